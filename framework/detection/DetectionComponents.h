#pragma once

#include "framework/detection/ColliderHandler.h"
#include "framework/detection/CollisionDetectable.h"
#include "framework/detection/CollisionDetectors.h"
#include "framework/detection/EnterExitDetectorState.h"
#include "framework/detection/TriggerDetectorList.h"
#include "framework/detection/TriggerDetectors.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

// The detection components other subsystems name (value types of key classes).
class ActorDetector : public platform::Behaviour {};

}  // namespace varnel
