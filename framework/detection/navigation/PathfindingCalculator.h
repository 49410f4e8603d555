#pragma once

#include <memory>
#include <vector>

#include "framework/detection/navigation/PathTrack.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/pathfinding/LocalAvoidance.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

struct PathfindingCalculatorAuthored {
    // The top speed lives in a blackboard variable.
    VarField<floatCVK, float> _maxSpeed;
    // Optional speed factor variable.
    VarField<floatCVK, float> _speedFactor;
    float _defaultSpeedFactor = 0.0f;
    platform::Ref<platform::Seeker> _seeker;
    platform::Ref<platform::RVOController> rvoController;
    float _radius = 0.0f;
    float _height = 0.0f;
    float _rotationSpeed = 0.0f;
    VarField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
    float _endReachedDistance = 0.05f;
    float _pickNextWaypointDist = 2.0f;
    // Negative: that many times the top speed per second.
    float _maxAcceleration = -2.5f;
    float _slowdownDistance = 0.1f;
};

// The state form of the path-following mover: while entered, it follows a path to its
// destination for the rigid body of its actor, in the main's update, and produces the planar
// velocity and the step's displacement. Paths arrive through the seeker's callback.
class PathfindingCalculator final : public platform::Cloneable<PathfindingCalculator, MonoStateComponent>,
                                    public PathfindingCalculatorAuthored {
  public:
    using TargetEvent = platform::Event<>;

    PathfindingCalculator() = default;
    PathfindingCalculator(const PathfindingCalculator& o) : Cloneable(o), PathfindingCalculatorAuthored(o) {}

    platform::Vector3 position() const;
    float maxSpeed() const;
    void SetMaxSpeed(float value);
    float SpeedFactor() const;
    platform::Vector3 velocity() const;
    platform::Vector2 Velocity2D() const { return _velocity2D; }
    // The step's displacement, not a velocity.
    platform::Vector2 FinalVelocity2D() const { return _finalVelocity2D; }
    // The arrival of the last step, by the batched mover's rule.
    bool reachedDestination() const { return _reachedDestination; }
    bool reachedEndOfPath() const { return _reachedEndOfPath; }
    platform::Vector3 destination() const { return _destination; }
    // Stores the point; it is searched at the next timer expiry.
    void SetDestination(platform::Vector3 value) { _destination = value; }
    bool hasPath() const { return _hasPath; }
    void SetHasPath(bool value) { _hasPath = value; }
    bool pathPending() const { return _pathPending; }
    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool value) { _isStopped = value; }
    float remainingDistance() const { return _track.RemainingDistance(position()); }
    platform::Vector3 steeringTarget() const { return _track.SteeringTarget(position()); }
    void GetRemainingPath(std::vector<platform::Vector3>& buffer, bool& stale) const {
        _track.GetRemainingPath(buffer, stale, position());
    }
    void SetOnSearchPath(const platform::Delegate<void()>& callback) { _onSearchPath = callback; }
    void SearchPath();
    void SetPath(const std::shared_ptr<platform::Path>& path);
    void CancelCurrentPathRequest();
    void ClearPath();
    // Through the physics engine; the path stays.
    void Teleport(platform::Vector3 newPosition, bool clearPath = true);
    bool CanCheckRVO();
    Timer& PathTimer() { return _pathTimer; }
    TargetEvent& onTargetReached() { return _onTargetReached; }
    TargetEvent& onPathComplete() { return _onPathComplete; }

    void MovementUpdate(float deltaTime);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    void OnPathCalculated(platform::Path& path);
    platform::Rigidbody* Body() const;
    float BodyHeight() const;

    bool _hasSpeedFactor = false;
    bool _checkedRVO = false;
    bool _hasRVO = false;
    PathTrack _track;
    platform::Vector3 _desiredVelocity;
    bool _reachedDestination = false;
    bool _reachedEndOfPath = false;
    platform::Vector3 _destination = platform::Vector3::positiveInfinity;
    bool _hasPath = false;
    bool _pathPending = false;
    bool _isStopped = false;
    platform::Vector2 _velocity2D;
    platform::Vector2 _finalVelocity2D;
    platform::Delegate<void()> _onSearchPath;
    Timer _pathTimer{0.4f};
    TargetEvent _onTargetReached;
    TargetEvent _onPathComplete;
    platform::RVODestinationCrowdedBehavior rvoDensityBehavior{true, 0.5f, false};
    platform::Ref<platform::Seeker> _listenedSeeker;
};

struct PathfindingMoveMindAuthored {
    VarField<Vector3CVK, platform::Vector3> _calculatedVelocity;
    VarField<floatCVK, float> _moveSpeed;
    platform::Ref<PathfindingCalculator> _pathfindingCalculator;
};

// Feeds the move speed into the mover and writes its planar velocity into a variable each frame.
class PathfindingMoveMind final : public platform::Cloneable<PathfindingMoveMind, MonoStateComponent>,
                                  public PathfindingMoveMindAuthored {
  public:
    PathfindingMoveMind() = default;
    PathfindingMoveMind(const PathfindingMoveMind& o) : Cloneable(o), PathfindingMoveMindAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnMoveSpeedChanged(const float& value);
    void OnUpdate();

    bool _canUpdate = false;
};

}  // namespace varnel
