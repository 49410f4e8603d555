#pragma once

#include <memory>
#include <span>
#include <vector>

#include "framework/detection/navigation/PathTrack.h"
#include "framework/foundation/timing/Timer.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"
#include "platform/pathfinding/BatchedEvents.h"
#include "platform/pathfinding/LocalAvoidance.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathInterpolator.h"
#include "platform/pathfinding/Seeker.h"

namespace varnel {

struct PathfindingCalculatorLiteAuthored {
    platform::Ref<platform::Transform> MovementTransform;
    float MaxSpeed = 10.0f;
    float FinalVelocityFactor = 1.0f;
    float NonSlowdownClampFactor = 1.5f;
    float SlowdownClampFactor = 1.0f;
    float SpeedFactor = 1.0f;
    platform::Ref<platform::Seeker> Seeker;
    platform::Ref<platform::RVOController> RVOController;
    bool _preferUseRVO = true;
    float Radius = 0.5f;
    float Height = 2.0f;
    float RotationSpeed = 360.0f;
    float EndReachedDistance = 0.55f;
    float InterpolatorWaypointDistance = 2.0f;
    // Negative: that many times the top speed per second.
    float MaxAcceleration = -2.5f;
    float SlowdownDistance = 0.1f;
};

// Computes the planar velocity that follows a path to the destination for one walking body; it
// moves nothing itself. Started movers advance together in one batched physics-step callback:
// each searches again every 0.4 s while it has a destination and steers along its path.
class PathfindingCalculatorLite : public PathfindingCalculatorLiteAuthored,
                                  public platform::IEntityIndex,
                                  public platform::LifetimeToken {
  public:
    using TargetEvent = platform::Event<>;

    PathfindingCalculatorLite() = default;
    // A copy carries the authored settings and starts idle, without path or destination.
    PathfindingCalculatorLite(const PathfindingCalculatorLite& o)
        : PathfindingCalculatorLiteAuthored(o), platform::IEntityIndex(o), platform::LifetimeToken(o) {}
    PathfindingCalculatorLite& operator=(const PathfindingCalculatorLite&) = delete;
    ~PathfindingCalculatorLite() override;

    // The agent operations.
    float radius() const { return Radius; }
    void SetRadius(float v) { Radius = v; }
    float height() const { return Height; }
    void SetHeight(float v) { Height = v; }
    platform::Vector3 position() const;
    platform::Quaternion rotation() const;
    void SetRotation(platform::Quaternion value);
    float maxSpeed() const { return MaxSpeed; }
    void SetMaxSpeed(float v) { MaxSpeed = v; }
    // The final planar velocity lifted back through the movement plane.
    platform::Vector3 velocity() const { return _track.plane.ToWorld(_finalVelocity2D); }
    platform::Vector3 desiredVelocity() const { return _desiredVelocity; }
    platform::Vector3 desiredVelocityWithoutLocalAvoidance() const {
        return _desiredVelocityWithoutLocalAvoidance;
    }
    void SetDesiredVelocityWithoutLocalAvoidance(platform::Vector3 v) {
        _desiredVelocityWithoutLocalAvoidance = v;
    }
    float remainingDistance() const;
    bool reachedDestination() const;
    bool reachedEndOfPath() const { return _reachedEndOfPath; }
    void SetReachedEndOfPath(bool v) { _reachedEndOfPath = v; }
    platform::Vector3 endOfPath() const { return _endOfPath; }
    platform::Vector3 destination() const { return _destination; }
    // A new point is searched at the next timer expiry, not at once.
    void SetDestination(platform::Vector3 value);
    bool canSearch() const { return _canSearch; }
    void SetCanSearch(bool v) { _canSearch = v; }
    bool canMove() const { return _canMove; }
    void SetCanMove(bool v) { _canMove = v; }
    bool hasPath() const { return _hasPath; }
    bool pathPending() const { return _pathPending; }
    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool v) { _isStopped = v; }
    platform::Vector3 steeringTarget() const;
    const platform::Delegate<void()>& onSearchPath() const { return _onSearchPath; }
    void SetOnSearchPath(const platform::Delegate<void()>& callback) { _onSearchPath = callback; }
    void GetRemainingPath(std::vector<platform::Vector3>& buffer, bool& stale) const;
    void SearchPath();
    // Takes over a path: none clears; a new one is started on the seeker and not taken over; a
    // returned one that is not the seeker's own is taken over at once. Anything else throws.
    void SetPath(const std::shared_ptr<platform::Path>& path);
    void Teleport(platform::Vector3 newPosition, bool clearPath = true);
    void Move(platform::Vector3 deltaPosition) { (void)deltaPosition; }
    void MovementUpdate(float deltaTime, platform::Vector3& nextPosition, platform::Quaternion& nextRotation);
    void MovementUpdate(float deltaTime);
    void FinalizeMovement(platform::Vector3 nextPosition, platform::Quaternion nextRotation) {
        (void)nextPosition;
        (void)nextRotation;
    }
    int EntityIndex() const override { return _entityIndex; }
    void SetEntityIndex(int index) override { _entityIndex = index; }

    // Joins and leaves the physics-step batch. Leaving keeps a request in flight running but no
    // longer takes its path over.
    void CheckoutStart();
    void CheckoutExit();
    bool IsStarted() const { return _started; }
    void CancelCurrentPathRequest();
    void ClearPath();
    bool PreferUseRVO() const { return _preferUseRVO; }
    bool CanCheckRVO();
    platform::Vector2 FinalVelocity2D() const { return _finalVelocity2D; }
    platform::Vector2 Velocity2D() const { return _velocity2D; }
    Timer& PathTimer() { return _pathTimer; }
    TargetEvent& onTargetReached() { return _onTargetReached; }
    TargetEvent& onPathComplete() { return _onPathComplete; }
    const platform::RVODestinationCrowdedBehavior& CrowdedBehavior() const { return rvoDensityBehavior; }
    // The per-mover part of the batch: the search timer, then the movement step.
    void OnAfterBatchedUpdate(float deltaTime);

    // The least batch size of the crowd-density job for that many avoidance agents.
    static int DensityJobBatchSize(int agents) { return agents / 16 < 1 ? 1 : agents / 16; }
    static void BatchUpdate(std::span<platform::IEntityIndex* const> items,
                            platform::BatchedEvents::Event event);

  private:
    void OnPathCalculated(platform::Path& path);
    void TakeOverPath(platform::Path& path);
    float AccelerationOf() const;
    platform::Vector2 ClampedVelocity(float remaining) const;
    void WriteStepRecords();

    bool _checkedRVO = false;
    bool _hasRVO = false;
    PathTrack _track;
    platform::Vector3 _desiredVelocity;
    platform::Vector3 _desiredVelocityWithoutLocalAvoidance;
    bool _reachedEndOfPath = false;
    platform::Vector3 _endOfPath;
    platform::Vector3 _destination = platform::Vector3::positiveInfinity;
    bool _canSearch = false;
    bool _canMove = false;
    bool _hasPath = false;
    bool _pathPending = false;
    bool _isStopped = false;
    bool _stoppedThisFrame = false;
    bool _reachedDestinationThisFrame = false;
    platform::Vector2 _velocity2D;
    platform::Vector2 _finalVelocity2D;
    platform::Delegate<void()> _onSearchPath;
    Timer _pathTimer{0.4f};
    TargetEvent _onTargetReached;
    TargetEvent _onPathComplete;
    std::shared_ptr<platform::Path> _waitedPath;
    platform::RVODestinationCrowdedBehavior rvoDensityBehavior{true, 0.02f, false};
    int _entityIndex = 0;
    bool _started = false;
};

}  // namespace varnel
