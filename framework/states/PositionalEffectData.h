#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace varnel {

// Where an effect hit: carried unchanged by the interaction records.
struct PositionalEffectData {
    platform::Vector3 SourcePoint;
    platform::Ref<platform::Collider> SourceCollider;
    platform::Ref<platform::Collider> OtherCollider;
    platform::Vector3 Point;
    platform::Vector3 EffectDirection;
};

}  // namespace varnel
