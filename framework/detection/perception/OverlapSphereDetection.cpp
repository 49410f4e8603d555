/*
 * Feeds the potential detections with the colliders a sphere query finds around the component,
 * using a buffer sized in OnBegin.
 */
#include "framework/detection/perception/OverlapSphereDetection.h"

#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace varnel {

void OverlapSphereDetection::OnBegin() {
    _overlapColliders.assign(_bufferSize > 0 ? static_cast<size_t>(_bufferSize) : 0, nullptr);
    DetectionComponent::OnBegin();
}

void OverlapSphereDetection::OnRequirePotentialDetected() {
    const int n = platform::Physics::OverlapSphereNonAlloc(GetTransform()->Position(), _radius,
                                                           _overlapColliders, _layer.Value());
    _currentDetectedSet.Clear();
    // Only the first n slots belong to this query; later ones may still hold colliders of an
    // earlier one.
    for (int i = 0; i < n; ++i) _currentDetectedSet.Add(_overlapColliders[static_cast<size_t>(i)]);
    SyncPotentialWith(_currentDetectedSet, _exitedSet);
}

}  // namespace varnel
