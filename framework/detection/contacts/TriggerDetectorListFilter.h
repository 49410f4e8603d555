#pragma once

#include "platform/objects/Behaviour.h"

namespace platform {
class Collider;
class Transform;
}  // namespace platform

namespace varnel {

// A further test the trigger detector list runs on each collider it would accept; all must pass.
class TriggerDetectorListFilter : public platform::Behaviour {
  public:
    virtual bool Evaluate(platform::Collider& other, platform::Transform* pointedRoot) = 0;
};

}  // namespace varnel
