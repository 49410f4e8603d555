/*
 * Casts along a ray, compares the outcome with what the previous cast left behind and raises the
 * difference as events. Raycast judges a single hit, while RaycastNonAllocFirstValid searches a
 * buffer of hits; both use HitTarget and EndTarget for the target and StartAnyHit and StopAllHit
 * for the surface, so they share one target and one surface episode. Listeners run in the middle
 * of a cast and may cast again or reset the detector, so state is written before a raise and
 * _resets is compared after it.
 */
#include "framework/detection/hits/RaycastDetector.h"

#include <span>

#include "framework/detection/VDetectionUtil.h"
#include "platform/debug/DebugDraw.h"
#include "platform/physics/Physics.h"

namespace varnel {

namespace {
// The tag is read from the collider's own object, not from its pointed root, and an empty set
// makes nothing a target.
bool IsTarget(const platform::Collider& collider, const RaycastDetector::TagSet& tagSet) {
    return tagSet.contains(collider.GetSceneObject()->Tag());
}
}  // namespace

// Each change of target is recorded before it is raised, so a listener that casts again sees it
// made; the second event of a change is raised only while the change still stands.
void RaycastDetector::HitTarget(platform::Transform* root, const platform::RaycastHit& hit,
                                RaycastExtraArgs* extra) {
    const uint32_t resets = _resets;
    if (!_isHittingTarget) {
        _currentTarget = root;
        _isHittingTarget = true;
        if (extra) {
            extra->IsEnterTarget = true;
            extra->EnteredTarget = root;
        }
        _onStartHitAnyTarget.Raise(hit);
        if (IsHitting(root)) _onStartHitTarget.Raise(root, hit);
    } else if (_currentTarget.Get() != root) {
        // Taken before the overwrite below, because the stop event and ExitedTarget still need the
        // previous root.
        platform::Transform* old = _currentTarget.Get();
        if (extra) {
            extra->IsExitTarget = true;
            extra->IsEnterTarget = true;
            extra->EnteredTarget = root;
            extra->ExitedTarget = old;
        }
        _currentTarget = root;
        _onStopHitTarget.Raise(old, hit);
        // Both tests are needed: the stop listener may have reset the detector, or a nested cast
        // may have moved on to another root.
        if (_resets == resets && IsHitting(root)) _onStartHitTarget.Raise(root, hit);
    }
}

void RaycastDetector::EndTarget(const platform::RaycastHit& hit, RaycastExtraArgs* extra) {
    platform::Transform* old = _currentTarget.Get();
    if (extra) {
        extra->IsExitTarget = true;
        extra->ExitedTarget = old;
    }
    _currentTarget = nullptr;
    _isHittingTarget = false;
    const uint32_t resets = _resets;
    _onStopHitTarget.Raise(old, hit);
    // A stop listener whose nested cast found a new target has begun a new episode, so the end of
    // all targets is not announced.
    if (_resets == resets && !_isHittingTarget) _onStopHitAnyTarget.Raise(hit);
}

// The flag is tested as well as the pointer, since with no target a null root would compare equal.
bool RaycastDetector::IsHitting(const platform::Transform* root) const {
    return _isHittingTarget && _currentTarget.Get() == root;
}

void RaycastDetector::StartAnyHit(const platform::RaycastHit& hit) {
    if (_wasHittingAnySurface) return;
    _wasHittingAnySurface = true;
    _onStartAnyHit.Raise(hit);
}

void RaycastDetector::StopAllHit(const platform::RaycastHit& hit) {
    if (!_wasHittingAnySurface) return;
    _wasHittingAnySurface = false;
    _onStopAllHit.Raise(hit);
}

bool RaycastDetector::Raycast(platform::RaycastHit& hit, RaycastExtraArgs& extra, platform::Vector3 origin,
                              platform::Vector3 direction, float maxLength, const TagSet& tagSet,
                              std::optional<platform::LayerMask> layerMask) {
    platform::RaycastHit found;
    const bool any =
        platform::Physics::Raycast(origin, direction, found, maxLength, layerMask.value_or(RayMask));
    // Cleared on each cast, so a caller reusing the same struct sees no changes from an earlier
    // one.
    extra = RaycastExtraArgs{};
    _raycastHit = any ? found : platform::RaycastHit{};
    hit = _raycastHit;
    // A listener that resets the detector ends the cast: nothing more of it is raised or recorded.
    const uint32_t resets = _resets;
    const auto reset = [&] { return _resets != resets; };
    if (any && hit.collider) {
        _isHittingAnySurface = true;
        platform::Collider& collider = *hit.collider;
        platform::Transform* root = KColliderExtension::GetPointedRootTransform(collider);
        if (IsTarget(collider, tagSet)) {
            HitTarget(root, hit, &extra);
            if (reset()) return true;
            _onAnyTargetHit.Raise(hit);
        } else if (_isHittingTarget) {
            // A surface outside the tag set ends the target but not the surface episode. Passing
            // from target A to a plain wall sets IsExitTarget and ExitedTarget to A, while
            // IsExitAll stays false.
            EndTarget(hit, &extra);
        }
        if (reset()) return true;
        _onAnySurfaceHit.Raise(hit);
        if (reset()) return true;
        // Read before StartAnyHit, which sets the flag this depends on.
        if (!_wasHittingAnySurface) extra.IsEnterAny = true;
        StartAnyHit(hit);
        return true;
    }
    if (_isHittingTarget) EndTarget(hit, &extra);
    if (reset()) return false;
    _isHittingTarget = false;
    _isHittingAnySurface = false;
    if (_wasHittingAnySurface) extra.IsExitAll = true;
    StopAllHit(hit);
    return false;
}

bool RaycastDetector::Raycast(platform::RaycastHit& hit, platform::Vector3 origin,
                              platform::Vector3 direction, float maxLength, const TagSet& tagSet,
                              std::optional<platform::LayerMask> layerMask) {
    RaycastExtraArgs extra;
    return Raycast(hit, extra, origin, direction, maxLength, tagSet, layerMask);
}

bool RaycastDetector::RaycastNonAllocFirstValid(platform::RaycastHit& validHit, platform::Vector3 origin,
                                                platform::Vector3 direction, float maxLength,
                                                const TagSet& tagSet, const ColliderSet& ignoredColliders,
                                                platform::LayerMask layerMask) {
    _nonAllocHitCounts = 0;
    _nonAllocHitCounts =
        platform::Physics::RaycastNonAlloc(origin, direction, std::span(_nonAllocHits), maxLength, layerMask);
    const uint32_t resets = _resets;
    // When no target is found, validHit is not necessarily empty: it holds the last entry that was
    // neither ignored nor a target. With a wall and then a crate, both untagged, the result is
    // false and validHit is the crate.
    const bool valid = EvaluateNonAllocValidFirstHit(validHit, _nonAllocHitCounts, tagSet, ignoredColliders);
    _raycastHit = validHit;
    // A listener that reset the detector has ended the cast.
    if (_resets != resets) return valid;
    if (valid) {
        _isHittingAnySurface = true;
        if (_showDebug) platform::DebugDraw::Line(origin, validHit.point, platform::Color::blue);
        StartAnyHit(validHit);
        return true;
    }
    if (_showDebug) platform::DebugDraw::Line(origin, origin + direction * maxLength, platform::Color::blue);
    _isHittingTarget = false;
    _isHittingAnySurface = false;
    StopAllHit(validHit);
    return false;
}

bool RaycastDetector::EvaluateNonAllocValidFirstHit(platform::RaycastHit& validHit, int count,
                                                    const TagSet& tagSet,
                                                    const ColliderSet& ignoredColliders) {
    validHit = platform::RaycastHit{};
    // The method is public, so the count is also bounded by the buffer's size and cannot index
    // past it.
    for (int i = 0; i < count && i < kBufferSize; ++i) {
        const platform::RaycastHit& entry = _nonAllocHits[static_cast<size_t>(i)];
        platform::Collider* collider = entry.collider.Get();
        if (!collider || ignoredColliders.contains(entry.collider)) continue;
        platform::Transform* root = KColliderExtension::GetPointedRootTransform(*collider);
        validHit = entry;
        _latestHit = root;
        if (!IsTarget(*collider, tagSet)) continue;
        const uint32_t resets = _resets;
        HitTarget(root, validHit, nullptr);
        // Tested anew before each raise, as either listener may reset; the caller makes its own
        // comparison afterwards.
        if (_resets == resets) _onAnyTargetHit.Raise(validHit);
        if (_resets == resets) _onAnySurfaceHit.Raise(validHit);
        return true;
    }
    if (_isHittingTarget) EndTarget(validHit, nullptr);
    _latestHit = nullptr;
    return false;
}

// Leaves the last hits, the buffer and LatestHit as they were.
void RaycastDetector::Reset() {
    // A counter serves nested casts where a flag would not: each cast compares it with its own
    // earlier reading, and nobody has to clear it.
    ++_resets;
    _isHittingTarget = false;
    _isHittingAnySurface = false;
    _wasHittingAnySurface = false;
    _currentTarget = nullptr;
}

}  // namespace varnel
