#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/core/InterfaceRef.h"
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
    // Who shot it and with what: the shooter's move transform, the hit's damage, the shooter and
    // the ability main that applies the hit.
    platform::Ref<platform::Transform> UserTransform;
    float Damage = 0.0f;
    platform::InterfaceRef<varnel::IMainBehaviour> Owner;
    platform::InterfaceRef<varnel::IMainBehaviour> Applier;
    // No more movement.
    bool _stop = false;
};

}  // namespace qv
