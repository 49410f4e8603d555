#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

namespace varnel {

// What one cast of a raycast detector changed, filled for the caller.
struct RaycastExtraArgs {
    platform::Ref<platform::Transform> EnteredTarget;
    platform::Ref<platform::Transform> ExitedTarget;
    bool IsEnterAny = false;
    bool IsExitAll = false;
    bool IsEnterTarget = false;
    bool IsExitTarget = false;
};

// Casts rays for its owner and turns the changes from cast to cast into events: a target (a
// collider whose engine tag is in the given set, counted by its pointed root) starts or stops
// being hit or changes, and any surface starts or stops being hit.
class RaycastDetector {
  public:
    using HitEvent = platform::Event<const platform::RaycastHit&>;
    using TargetEvent = platform::Event<platform::Transform*, const platform::RaycastHit&>;
    using TagSet = std::unordered_set<std::string>;
    using ColliderSet = std::unordered_set<platform::Ref<platform::Collider>>;
    static constexpr int kBufferSize = 500;

    RaycastDetector() : _nonAllocHits(kBufferSize) {}
    // A copy keeps the settings and starts without listeners, hits or state.
    RaycastDetector(const RaycastDetector& o) : RaycastDetector() {
        RayMask = o.RayMask;
        _showDebug = o._showDebug;
    }

    // The nearest hit along the ray; without a mask, RayMask.
    bool Raycast(platform::RaycastHit& hit, RaycastExtraArgs& extra, platform::Vector3 origin,
                 platform::Vector3 direction, float maxLength, const TagSet& tagSet,
                 std::optional<platform::LayerMask> layerMask = std::nullopt);
    bool Raycast(platform::RaycastHit& hit, platform::Vector3 origin, platform::Vector3 direction,
                 float maxLength, const TagSet& tagSet,
                 std::optional<platform::LayerMask> layerMask = std::nullopt);
    // Every hit into the buffer, then the first that is not ignored and is a target.
    bool RaycastNonAllocFirstValid(platform::RaycastHit& validHit, platform::Vector3 origin,
                                   platform::Vector3 direction, float maxLength, const TagSet& tagSet,
                                   const ColliderSet& ignoredColliders, platform::LayerMask layerMask);
    bool EvaluateNonAllocValidFirstHit(platform::RaycastHit& validHit, int count, const TagSet& tagSet,
                                       const ColliderSet& ignoredColliders);
    // Forgets the target and both episodes, raising nothing; from a listener, it also ends the cast
    // under way.
    void Reset();

    platform::Transform* CurrentTarget() const { return _currentTarget.Get(); }
    bool IsHittingTarget() const { return _isHittingTarget; }
    const platform::RaycastHit& RaycastHit() const { return _raycastHit; }
    const std::vector<platform::RaycastHit>& NonAllocHits() const { return _nonAllocHits; }
    platform::Transform* LatestHit() const { return _latestHit.Get(); }

    HitEvent& onStartHitAnyTarget() { return _onStartHitAnyTarget; }
    TargetEvent& onStartHitTarget() { return _onStartHitTarget; }
    TargetEvent& onStopHitTarget() { return _onStopHitTarget; }
    HitEvent& onStopHitAnyTarget() { return _onStopHitAnyTarget; }
    HitEvent& onAnySurfaceHit() { return _onAnySurfaceHit; }
    HitEvent& onAnyTargetHit() { return _onAnyTargetHit; }
    HitEvent& onStartAnyHit() { return _onStartAnyHit; }
    HitEvent& onStopAllHit() { return _onStopAllHit; }

    // Authored.
    platform::LayerMask RayMask = platform::LayerMask(~0);
    bool _showDebug = false;

  private:
    // Starts, switches or keeps the target; fills `extra` when given.
    void HitTarget(platform::Transform* root, const platform::RaycastHit& hit, RaycastExtraArgs* extra);
    void EndTarget(const platform::RaycastHit& hit, RaycastExtraArgs* extra);
    // Whether that root is still the target being hit.
    bool IsHitting(const platform::Transform* root) const;
    // Start or end the any-hit episode when it is not in that state already.
    void StartAnyHit(const platform::RaycastHit& hit);
    void StopAllHit(const platform::RaycastHit& hit);

    platform::RaycastHit _raycastHit;
    std::vector<platform::RaycastHit> _nonAllocHits;
    int _nonAllocHitCounts = 0;
    platform::Ref<platform::Transform> _currentTarget;
    bool _isHittingTarget = false;
    bool _isHittingAnySurface = false;
    bool _wasHittingAnySurface = false;
    platform::Ref<platform::Transform> _latestHit;
    // Resets so far, so a cast can tell that a listener reset the detector meanwhile.
    uint32_t _resets = 0;

    HitEvent _onStartHitAnyTarget;
    TargetEvent _onStartHitTarget;
    TargetEvent _onStopHitTarget;
    HitEvent _onStopHitAnyTarget;
    HitEvent _onAnySurfaceHit;
    HitEvent _onAnyTargetHit;
    HitEvent _onStartAnyHit;
    HitEvent _onStopAllHit;
};

}  // namespace varnel
