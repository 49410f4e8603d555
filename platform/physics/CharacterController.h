#pragma once

#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace platform {

// A body moved by explicit calls rather than by forces. Headless, a move slides the object by the
// motion with nothing to stop it; a disabled controller does not move it.
class CharacterController final : public Cloneable<CharacterController> {
  public:
    void Move(Vector3 motion);
};

}  // namespace platform
