#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace platform {

struct LaserBeamAuthored {
    // Where the beam ends; none draws no beam.
    Ref<Transform> target;
};

// A laser visual effect drawn from its object to a target transform. Headless, it keeps the target.
class LaserBeam final : public Cloneable<LaserBeam>, public LaserBeamAuthored {
  public:
    LaserBeam() = default;
    LaserBeam(const LaserBeam& o) : Cloneable(o), LaserBeamAuthored(o) {}

    Transform* Target() const { return target.Get(); }
    void SetTarget(Transform* value) { target = value; }
    void RemapRefs(const RefMap& map) override {
        Cloneable::RemapRefs(map);
        map.RemapInPlace(target);
    }
};

}  // namespace platform
