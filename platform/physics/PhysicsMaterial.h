#pragma once

#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

struct PhysicsMaterialAuthored {
    // 0 slides, 1 grips.
    float friction = 0.6f;
    // 0 stops, 1 keeps the speed.
    float bounciness = 0.0f;
};

// The surface of a collider, shared by the colliders it is given to.
class PhysicsMaterial : public Cloneable<PhysicsMaterial, DataAsset>, public PhysicsMaterialAuthored {};

}  // namespace platform
