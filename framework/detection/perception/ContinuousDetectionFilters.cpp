/*
 * Decides whether a sensed record may count as a detection, by its angle from the sensor, its
 * collider's tag, its main's tags, or what a ray towards it hits first. The tag filters and the
 * ray filter prepare their ID sets and hit buffer at the first call and reuse them, so later edits
 * to the keys or the buffer size have no effect; a copied filter starts unprepared.
 */
#include "framework/detection/perception/ContinuousDetectionFilters.h"

#include <limits>

#include "framework/mains/IMainBehaviour.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace varnel {

namespace {

void CacheIds(const std::vector<platform::Ref<GenericKey>>& keys, std::unordered_set<std::string>& ids,
              bool& initialized) {
    if (initialized) return;
    initialized = true;
    for (const platform::Ref<GenericKey>& key : keys) {
        if (const GenericKey* live = key.Get()) ids.insert(live->ID());
    }
}

platform::Vector3 DirectionTo(DetectionComponent& component, const DetectionArgs& args) {
    const platform::SceneObject* other = args.OtherGameObject.Get();
    const platform::Vector3 target = other ? other->GetTransform().Position() : platform::Vector3();
    return (target - component.GetTransform()->Position()).Normalized();
}

}  // namespace

bool AngleFilterCDF::Filter(DetectionComponent& component, const DetectionArgs& args) {
    const float a =
        platform::Vector3::Angle(component.GetTransform()->Forward(), DirectionTo(component, args));
    // The angle is taken from forward to one side, so 45 gives a cone 90 wide. Both comparisons
    // are strict: exactly 45 fails with and without _inverse.
    return _inverse ? a > _angle : a < _angle;
}

bool ColliderTagFilterCDF::Filter(DetectionComponent& component, const DetectionArgs& args) {
    (void)component;
    CacheIds(_allowedTagKeys, _tagSet, _initialized);
    const platform::Collider* collider = args.OtherCollider.Get();
    return collider && _tagSet.contains(collider->GetSceneObject()->Tag());
}

bool MainTagFilterCDF::Filter(DetectionComponent& component, const DetectionArgs& args) {
    (void)component;
    CacheIds(_mustSubsetKeys, _tagSet, _initialized);
    IMainBehaviour* main = args.OtherMain.Get();
    if (!main) return false;
    const std::unordered_set<std::string>& tags = main->Tags();
    // With no keys the loop is skipped and a record with a live main passes; the collider tag
    // filter, by contrast, then passes nothing.
    for (const std::string& id : _tagSet) {
        if (!tags.contains(id)) return false;
    }
    return true;
}

bool RayBlockFilterCDF::Filter(DetectionComponent& component, const DetectionArgs& args) {
    if (!_initialized) {
        _buffer.resize(_bufferSize > 0 ? static_cast<size_t>(_bufferSize) : 0);
        _initialized = true;
    }
    const platform::Vector3 origin = component.GetTransform()->Position();
    const int n = platform::Physics::RaycastNonAlloc(origin, DirectionTo(component, args), _buffer,
                                                     _maxDistance, _layer.Value());
    if (n <= 0) return _hitCountZeroMeansNoBlock;
    // Hits are compared by distance, not by their order: with hits at 6 and 2, the one at 2
    // decides and a blocker at 6 is ignored. If no hit has a live collider, the first stays the
    // candidate and the record is refused.
    const platform::RaycastHit* candidate = &_buffer[0];
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < n; ++i) {
        const platform::RaycastHit& hit = _buffer[static_cast<size_t>(i)];
        if (!hit.collider.Get()) continue;
        const float d = platform::Vector3::Distance(hit.point, origin);
        if (d < best) {
            best = d;
            candidate = &hit;
        }
    }
    const platform::Collider* collider = candidate->collider.Get();
    if (!collider) return false;
    return !collider->GetSceneObject()->CompareTag(_blockerTag);
}

}  // namespace varnel
