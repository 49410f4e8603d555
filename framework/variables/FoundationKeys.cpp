/*
 * Compiles the key and variable classes declared as compiled apart in the header, one line for
 * each of its value types; a new declaration there needs its matching line here.
 */
#include "framework/variables/FoundationKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(std::shared_ptr<AnimationEventWindow>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<platform::EngineEvent<>>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<EngineObjectPool>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<GOPoolMember>);
VARNEL_KEY_COMPILED_HERE(platform::InterfaceRef<IScriptableObjectPool>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<PositionalEventRegistry>);
VARNEL_KEY_COMPILED_HERE(platform::InterfaceRef<IGameObjectPoolKeeper>);

}  // namespace varnel
