#pragma once

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

struct ArrowMoveAuthored {
    // Units per second.
    float MoveSpeed = 0.0f;
};

// An arrow or thorn in flight: flies to its target, or straight ahead without one, until stopped.
class ArrowMove final : public platform::Cloneable<ArrowMove, varnel::VizizozGameModeBehaviour>,
                        public ArrowMoveAuthored {
  public:
    ArrowMove() = default;
    ArrowMove(const ArrowMove& o) : Cloneable(o), ArrowMoveAuthored(o) {}

    void Update() override;

    // Where the arrow flies; none flies straight along its forward.
    platform::Ref<platform::Transform> target;
    // No more movement.
    bool _stop = false;
};

}  // namespace qv
