#pragma once

#include "framework/mains/DirectionalInput.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

// Types that the variable keys name as their value types; the groups, inputs and listeners get
// their behaviour with the rest of the entity model.

// A group of actors with added, removed and count-changed events.
class ActorGroup : public platform::Behaviour {};
// A group of mains.
class MainBehaviourGroup : public platform::Behaviour {};
// A group of scene objects.
class GameObjectGroup : public platform::Behaviour {};
// A motion an animator plays.
class AnimatorMotion : public platform::Behaviour {};
// The on-screen joystick.
class MobileJoystick : public DirectionalInput {};
// Swipe gestures of the touch input.
class SwipeInput : public platform::Behaviour {};
// Runs the callbacks registered for an action key.
class ActionKeyListener : public platform::Behaviour {};

}  // namespace varnel
