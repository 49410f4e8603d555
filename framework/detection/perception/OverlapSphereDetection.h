#pragma once

#include <vector>

#include "framework/detection/perception/DetectionComponent.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct OverlapSphereDetectionAuthored {
    platform::LayerMask _layer = platform::LayerMask(0);
    float _radius = 1.0f;
    // Most colliders one query reports.
    int _bufferSize = 500;
};

// Senses the colliders inside a sphere around the component; an object with several colliders
// inside is one potential detection, under whichever of them was sensed first.
class OverlapSphereDetection final : public platform::Cloneable<OverlapSphereDetection, DetectionComponent>,
                                     public OverlapSphereDetectionAuthored {
  public:
    OverlapSphereDetection() = default;
    OverlapSphereDetection(const OverlapSphereDetection& o)
        : Cloneable(o), OverlapSphereDetectionAuthored(o) {}

  protected:
    void OnBegin() override;
    void OnRequirePotentialDetected() override;

  private:
    ColliderSet _exitedSet;
    ColliderSet _currentDetectedSet;
    std::vector<platform::Collider*> _overlapColliders;
};

}  // namespace varnel
