/*
 * Pairs each VARNEL_KEY_COMPILED_APART line of the header with its VARNEL_KEY_COMPILED_HERE.
 */
#include "framework/events/EventKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(std::shared_ptr<ActorEvent>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<PanelEventSignalContainer>);

}  // namespace varnel
