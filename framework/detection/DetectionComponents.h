#pragma once

#include "platform/objects/Behaviour.h"

namespace varnel {

// The detection components as far as other subsystems name them (value types of key classes);
// the detection subsystem gives them their behaviour.
class BaseTriggerDetector : public platform::Behaviour {};
class CollisionDetector : public platform::Behaviour {};
class CollisionDetectable : public platform::Behaviour {};
class ColliderHandler : public platform::Behaviour {};
class TriggerDetectorList : public platform::Behaviour {};
class ActorDetector : public platform::Behaviour {};
class EnterExitDetectorState : public platform::Behaviour {};

}  // namespace varnel
