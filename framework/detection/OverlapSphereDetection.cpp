/*
 * Each request scans a sphere and compares the result with the potential detections already held:
 * those no longer found leave first, then newly found colliders enter in scan order.
 */
#include "framework/detection/OverlapSphereDetection.h"

#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace varnel {

void OverlapSphereDetection::OnBegin() {
    // The buffer bounds a scan: with 8 slots at most 8 colliders are reported, and a size of zero
    // or less finds none.
    _overlapColliders.assign(_bufferSize > 0 ? static_cast<size_t>(_bufferSize) : 0, nullptr);
    DetectionComponent::OnBegin();
}

void OverlapSphereDetection::OnRequirePotentialDetected() {
    const int n = platform::Physics::OverlapSphereNonAlloc(GetTransform()->Position(), _radius,
                                                           _overlapColliders, _layer.Value());
    _currentDetectedSet.clear();
    _currentDetectedOrder.clear();
    for (int i = 0; i < n; ++i) {
        platform::Collider* collider = _overlapColliders[static_cast<size_t>(i)];
        if (collider && _currentDetectedSet.insert(collider).second)
            _currentDetectedOrder.push_back(collider);
    }
    for (const auto& [key, args] : PotentialDetected()) {
        platform::Collider* collider = args.OtherCollider.Get();
        if (collider && _currentDetectedSet.erase(collider)) continue;
        _exitedSet.push_back(args.OtherCollider);
    }
    for (const platform::Ref<platform::Collider>& collider : _exitedSet) {
        for (const auto& [key, args] : PotentialDetected()) {
            if (args.OtherCollider == collider) {
                // Copied because the exit may remove the entry args refers to; the break then
                // abandons the loop over the changed table.
                const DetectionArgs record = args;
                TryLocalExit(record);
                break;
            }
        }
    }
    _exitedSet.clear();
    for (platform::Collider* collider : _currentDetectedOrder) {
        // Missing from the set means it was matched above and stays detected.
        if (!_currentDetectedSet.contains(collider)) continue;
        if (PotentialDetected().ContainsKey(collider->GetSceneObject())) continue;
        TryLocalEnter(DetectionArgs::Of(*collider));
    }
}

}  // namespace varnel
