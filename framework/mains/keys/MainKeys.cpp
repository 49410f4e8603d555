/*
 * Compiles the key and variable classes for the value types that the header declares as compiled
 * apart. Both lists name the same ten types, so change them together.
 */
#include "framework/mains/keys/MainKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<Actor>);
VARNEL_KEY_COMPILED_HERE(platform::InterfaceRef<IMainBehaviour>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<MainBehaviour>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<ActorGroup>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<MainBehaviourGroup>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<GameObjectGroup>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<AnimatorMotion>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<MobileJoystick>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<SwipeInput>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<ActionKeyListener>);

}  // namespace varnel
