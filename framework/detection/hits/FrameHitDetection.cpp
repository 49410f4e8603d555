/*
 * Turns the path of a moving point into hit events. Movement adds samples to a trail; each
 * detection update then queries the shape at the trail's samples, filters the colliders found,
 * files them in per-sample maps and raises onMainHit, plus onUniqueMainHit for the first hit on a
 * root. UpdateHitFrameMovement has to run before UpdateHitFrameDetection, which takes the frame
 * direction from the position recorded there. Listeners run in the middle of the detection loop
 * and may reset the sweep, so the loop works with indices, copies and handles.
 */
#include "framework/detection/hits/FrameHitDetection.h"

#include <algorithm>

#include "framework/detection/VDetectionUtil.h"
#include "framework/mains/relations/IRelationObject.h"
#include "platform/debug/DebugDraw.h"
#include "platform/physics/Physics.h"

namespace varnel {

namespace {
// The result points into the vector, so it holds only until the map next grows or is cleared.
HitFrameInfo* Find(BaseFrameHitDetection::PerSampleMap& map, const platform::Collider& collider) {
    for (auto& [listed, info] : map)
        if (listed.Get() == &collider) return &info;
    return nullptr;
}
}  // namespace

// ---- BaseFrameHitDetection

BaseFrameHitDetection::BaseFrameHitDetection() : _results(kResultsSize) { _found.reserve(kResultsSize); }

BaseFrameHitDetection::BaseFrameHitDetection(const BaseFrameHitDetection& o)
    : BaseFrameHitDetectionAuthored(o), _results(kResultsSize) {
    _found.reserve(kResultsSize);
}

void BaseFrameHitDetection::Initialize() {
    // A sweep always keeps one map, so a count below one still files hits.
    _perDetectorHits.assign(static_cast<size_t>(std::max(1, MaxDetectorHits)), {});
}

// Replaces the whole set rather than adding to it; null entries are dropped. The set survives
// Reset and is consulted only while DoIgnoreChecks is on.
void BaseFrameHitDetection::UpdateIgnoredColliders(std::span<platform::Collider* const> colliders) {
    _ignoredColliders.clear();
    for (platform::Collider* collider : colliders)
        if (collider) _ignoredColliders.insert(platform::Ref<platform::Collider>(collider));
}

void BaseFrameHitDetection::UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) {
    _owner = relationObject ? OwnerRelation.GetRelation(*relationObject).OwnerMain() : nullptr;
    PerDetectionDistance.Get(bb, relationObject);
    LayerMask.Get(bb, relationObject);
    ResolveShape(bb, relationObject);
}

void BaseFrameHitDetection::UpdateHitFrameMovement(platform::Vector3 position, platform::Quaternion rotation,
                                                   platform::Vector3 deltaMove) {
    _distanceTravelled += deltaMove.Magnitude();
    // The first call after a reset takes a sample whatever the travel. After that travel must
    // exceed the distance: with 0.5 and steps of 0.25, the second step reaches 0.5 and adds
    // nothing, the third reaches 0.75 and adds a sample. The count then restarts at zero, without
    // carrying over the extra 0.25.
    if (_detectionTransforms.empty() || _distanceTravelled > PerDetectionDistance.Value()) {
        _distanceTravelled = 0.0f;
        _detectionTransforms.push_back({position, rotation});
    }
    // Recorded even when no sample was taken, so the frame direction follows the real movement and
    // not the spacing of the trail.
    _currentPosition = position;
}

// Drops the trail only; colliders and roots already hit still count as hit.
void BaseFrameHitDetection::CheckoutHitFramesEnd() { _detectionTransforms.clear(); }

void BaseFrameHitDetection::UpdateHitFrameDetection() {
    // The per-sample maps are indexed below, so at least one must exist even if Initialize was not
    // called.
    if (_perDetectorHits.empty()) Initialize();
    _frameDirection = (_currentPosition - _previousPosition).Normalized();
    const std::span<platform::Collider*> results(_results);
    // By index: a listener may end the run and clear the trail.
    for (size_t i = 0; i < _detectionTransforms.size(); ++i) {
        // A copy, because a listener that clears the trail would leave a reference dangling while
        // the sample is still in use.
        const DetectionTransform sample = _detectionTransforms[i];
        const int count = Overlap(sample, results);
        // Held by handle: a listener of an earlier hit may destroy what the query found after it.
        _found.assign(_results.begin(), _results.begin() + count);
        int perHitIndex = 0;
        HandleDetectionTransformHitStart(SampleIndex(static_cast<int>(i)), perHitIndex);
        for (size_t k = 0; k < _found.size(); ++k)
            if (platform::Collider* collider = _found[k].Get())
                HandlePerCollisionHit(perHitIndex, *collider, sample);
    }
    HandleAfterIteration();
}

// Forgets the run but keeps the owner, the ignored colliders and the resolved parameters. The
// per-sample maps are emptied one by one and not removed, so a map index held by a running update
// stays valid when a listener resets the sweep.
void BaseFrameHitDetection::Reset() {
    _distanceTravelled = 0.0f;
    _detectionTransforms.clear();
    _uniqueHits.clear();
    _uniqueRoots.clear();
    _colliderToUniqueRoots.clear();
    for (PerSampleMap& map : _perDetectorHits) map.clear();
    _previousPosition = {};
    _currentPosition = {};
}

void BaseFrameHitDetection::ResetAt(platform::Vector3 position) {
    // Has to come first, since Reset sets both positions to zero.
    Reset();
    _previousPosition = position;
    _currentPosition = position;
}

void BaseFrameHitDetection::DrawGizmos(platform::Color colour) const {
    for (const DetectionTransform& sample : _detectionTransforms) DrawSample(sample, colour);
}

// The search ends at listIndex at the latest, so the result is never larger. In a trail A, B, A,
// index 2 gives 0, and both A samples use the same hit map.
int BaseFrameHitDetection::FirstEqualSample(int listIndex) const {
    const DetectionTransform& sample = _detectionTransforms[static_cast<size_t>(listIndex)];
    return static_cast<int>(std::find(_detectionTransforms.begin(), _detectionTransforms.end(), sample) -
                            _detectionTransforms.begin());
}

// With 20 maps, samples 0 to 19 use their own and sample 20 onwards use map 0. The map is emptied
// before each check, so a shared one holds the hits of the latest check only.
void BaseFrameHitDetection::HandleDetectionTransformHitStart(int index, int& perHitIndex) {
    perHitIndex = index < static_cast<int>(_perDetectorHits.size()) ? index : 0;
    _perDetectorHits[static_cast<size_t>(perHitIndex)].clear();
}

void BaseFrameHitDetection::HandleAfterIteration() {
    _previousPosition = _currentPosition;
    // ResetAt clears the trail as well, so the next movement takes a new sample at once.
    if (EveryCheckIsUnique) {
        // A fresh start for the uniqueness, not for the point's path: the next direction is still
        // its own movement.
        ResetAt(_currentPosition);
    }
}

void BaseFrameHitDetection::HandlePerCollisionHit(int perHitIndex, platform::Collider& collider,
                                                  const DetectionTransform& sample) {
    // Tag, uniqueness and ignore checks need only the collider, so they run before its owner is
    // looked up.
    if (!EvaluateColliderBeforeGetComponent(perHitIndex, collider)) return;
    IMainBehaviour* owner = nullptr;
    platform::Transform* root = nullptr;
    KColliderExtension::GetPointedColliderOwner(collider, owner, root);
    if (!EvaluateHitCollider(collider, owner)) return;
    const platform::Vector3 hitPoint = collider.ClosestPoint(sample.position);
    PerSampleMap& map = _perDetectorHits[static_cast<size_t>(perHitIndex)];
    // An entry can be found here only when MustBeUniqueCollidersPerBox is off; it then keeps its
    // first hit point and direction.
    HitFrameInfo* info = Find(map, collider);
    if (!info) {
        map.emplace_back(platform::Ref<platform::Collider>(&collider),
                         HitFrameInfo{nullptr, {}, hitPoint, _frameDirection});
        info = &map.back().second;
    }
    // Holds copies, as a listener may reset the sweep and clear the map that info points into.
    const DetectionEventArg arg{owner, platform::Ref<platform::Collider>(&collider), sample, root, *info};
    // Filed before the event, so a listener reading UniqueHits() finds this hit. A repeated
    // collider keeps its first record.
    if (_uniqueHits.try_emplace(arg.Collider, arg).second) _colliderToUniqueRoots[arg.Collider] = root;
    _onMainHit.Raise(arg);
    // What a listener of that hit destroyed is hit no further.
    if (!arg.Collider || !arg.ColliderOwnerTransform) return;
    // Two colliders under one root both raise onMainHit, but only the first raises
    // onUniqueMainHit. A hit with no root has already returned above.
    if (_uniqueRoots.try_emplace(arg.ColliderOwnerTransform, arg.Collider).second)
        _onUniqueMainHit.Raise(arg);
}

bool BaseFrameHitDetection::EvaluateColliderBeforeGetComponent(int perHitIndex,
                                                               const platform::Collider& collider) const {
    if (DoTagChecks && collider.GetSceneObject()->Tag() != RequiredTag) return false;
    const platform::Ref<platform::Collider> ref(const_cast<platform::Collider*>(&collider));
    if (MustBeUniqueCollidersAll && _uniqueHits.contains(ref)) return false;
    // Makes a difference only with MustBeUniqueCollidersAll off, since a collider filed in a
    // sample map is entered in _uniqueHits too.
    if (MustBeUniqueCollidersPerBox) {
        for (const auto& entry : _perDetectorHits[static_cast<size_t>(perHitIndex)])
            if (entry.first == ref) return false;
    }
    return !(DoIgnoreChecks && _ignoredColliders.contains(ref));
}

bool BaseFrameHitDetection::EvaluateHitCollider(const platform::Collider& collider,
                                                const IMainBehaviour* owner) const {
    (void)collider;
    // Compares plain pointers, so if the sweep has no owner, colliders without an owner are
    // skipped as well.
    return !(DoOwnerChecks && owner == _owner.Get());
}

// ---- shapes

int BoxFrameHitDetection::Overlap(const DetectionTransform& sample, std::span<platform::Collider*> results) {
    return platform::Physics::OverlapBoxNonAlloc(sample.position, HalfExtents.Value(), results,
                                                 sample.rotation, LayerMask.Value());
}

void BoxFrameHitDetection::DrawSample(const DetectionTransform& sample, platform::Color colour) const {
    platform::DebugDraw::WireBox(sample.position, HalfExtents.Value(), sample.rotation, colour);
}

// Called from UpdateParameters, so the size is resolved before a run's first overlap reads it.
void BoxFrameHitDetection::ResolveShape(IVariableBlackboard* bb, IRelationObject* relationObject) {
    HalfExtents.Get(bb, relationObject);
}

int SphereFrameHitDetection::Overlap(const DetectionTransform& sample,
                                     std::span<platform::Collider*> results) {
    return platform::Physics::OverlapSphereNonAlloc(sample.position, Radius.Value(), results,
                                                    LayerMask.Value());
}

void SphereFrameHitDetection::DrawSample(const DetectionTransform& sample, platform::Color colour) const {
    platform::DebugDraw::WireSphere(sample.position, Radius.Value(), colour);
}

void SphereFrameHitDetection::ResolveShape(IVariableBlackboard* bb, IRelationObject* relationObject) {
    Radius.Get(bb, relationObject);
}

int ConeFrameHitDetection::Overlap(const DetectionTransform& sample, std::span<platform::Collider*> results) {
    const float radius = Radius.Value();
    const float angle = Angle.Value();
    const int count =
        platform::Physics::OverlapSphereNonAlloc(sample.position, radius, results, LayerMask.Value());
    const platform::Vector3 axis = sample.rotation * platform::Vector3::forward;
    int kept = 0;
    for (int k = 0; k < count; ++k) {
        platform::Collider* collider = results[static_cast<size_t>(k)];
        // Measured to the collider's transform, not its surface: a large collider may reach into
        // the cone and still be dropped because its origin lies outside.
        const platform::Vector3 toCollider = collider->GetTransform()->Position() - sample.position;
        // Angle is measured from the axis, so 30 gives a cone 60 degrees wide. Kept colliders are
        // packed to the front in place; kept never passes k, so no unread entry is overwritten. If
        // the second of three fails, the third moves to slot 1 and 2 is returned.
        if (toCollider.Magnitude() < radius && platform::Vector3::Angle(axis, toCollider) < angle)
            results[static_cast<size_t>(kept++)] = collider;
    }
    return kept;
}

void ConeFrameHitDetection::DrawSample(const DetectionTransform& sample, platform::Color colour) const {
    const float radius = Radius.Value();
    const platform::Quaternion turn = sample.rotation;
    const platform::Vector3 axis = turn * platform::Vector3::forward;
    const float angle = Angle.Value();
    // The outline: the axis and the four edge rays at the cone's angle.
    platform::DebugDraw::Line(sample.position, sample.position + axis * radius, colour);
    for (const platform::Vector3 side : {platform::Vector3::up, platform::Vector3::right,
                                         -platform::Vector3::up, -platform::Vector3::right}) {
        // Each turned side is perpendicular to the axis, so rotating about it tilts the axis by
        // exactly the cone's angle; opposite sides give opposite edges.
        const platform::Vector3 edge = platform::Quaternion::AngleAxis(angle, turn * side) * axis;
        platform::DebugDraw::Line(sample.position, sample.position + edge * radius, colour);
    }
}

void ConeFrameHitDetection::ResolveShape(IVariableBlackboard* bb, IRelationObject* relationObject) {
    Radius.Get(bb, relationObject);
    Angle.Get(bb, relationObject);
}

}  // namespace varnel
