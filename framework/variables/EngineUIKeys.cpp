/*
 * Compiles the key classes for values that are handles to UI components.
 */
#include "framework/variables/EngineKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::CanvasGroup>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Button>);
// The list is shared through a pointer, so copying the value copies the pointer and not the
// buttons.
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<platform::Button>>>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::EventTrigger>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Image>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::RawImage>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::RectTransform>);

}  // namespace varnel
