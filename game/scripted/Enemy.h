#pragma once

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// The enemy of the component-scripted possession path; so far only what the camera hands back.
class Enemy final : public platform::Cloneable<Enemy, varnel::VizizozGameModeBehaviour> {
  public:
    // The joystick may steer the enemy.
    bool canControl = false;
};

}  // namespace qv
