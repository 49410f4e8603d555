/*
 * Works out how an actor should move along a path to its destination. On each update a timer may
 * send a new request to the seeker, whose answer arrives in OnPathCalculated and is taken over by
 * the track; MovementUpdate then turns the distance to the cursor into a velocity and a step for
 * the frame. The step is stored, not applied to the body here. A second component feeds the top
 * speed in from a blackboard variable and writes the resulting velocity back to another, so both
 * must be entered before values flow.
 */
#include "framework/detection/navigation/PathfindingCalculator.h"

#include <cmath>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/pathfinding/MovementUtilities.h"

namespace varnel {

using platform::Vector2;
using platform::Vector3;

namespace {
// Braking holds the velocity to this share of the top speed.
constexpr float kBrakingSpeedLimit = 0.04f;
}  // namespace

platform::Rigidbody* PathfindingCalculator::Body() const {
    return _rigidbody.Variable() ? _rigidbody.Variable()->Value().Get() : nullptr;
}

// Without a transform the scale counts as 1, so the plain height is used.
float PathfindingCalculator::BodyHeight() const {
    const platform::Transform* t = MainTransform();
    return (t ? t->LocalScale().y : 1.0f) * _height;
}

Vector3 PathfindingCalculator::position() const {
    const platform::Transform* t = Main() ? Main()->MovementTransform() : nullptr;
    return t ? t->Position() : Vector3();
}

// An unbound variable means a top speed of 0, which keeps the actor still.
float PathfindingCalculator::maxSpeed() const {
    return _maxSpeed.Variable() ? _maxSpeed.Variable()->Value() : 0.0f;
}

void PathfindingCalculator::SetMaxSpeed(float value) {
    if (IVariable<float>* variable = _maxSpeed.Variable()) variable->SetValue(value);
}

float PathfindingCalculator::SpeedFactor() const {
    IVariable<float>* variable = _speedFactor.Variable();
    return _hasSpeedFactor && variable ? variable->Value() : _defaultSpeedFactor;
}

Vector3 PathfindingCalculator::velocity() const {
    const platform::Rigidbody* body = Body();
    return body ? body->Velocity() : Vector3();
}

void PathfindingCalculator::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _hasSpeedFactor = false;
    // The key is looked up before binding to learn whether the board holds the variable at all. If
    // it does not, SpeedFactor falls back to the default.
    if (const floatCVK* key = _speedFactor.Key.Get(); key && board) {
        IVariable<float>* found = nullptr;
        _hasSpeedFactor = key->TryGet(*board, found) && found;
        if (_hasSpeedFactor) _speedFactor.Get(board);
    }
    _maxSpeed.Get(board);
    _rigidbody.Get(board);
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(UpdateAction::Bind<&PathfindingCalculator::OnUpdate>(*this));
    // Remembers which seeker was subscribed to, so that leaving unsubscribes from that same one
    // even if _seeker has been changed meanwhile.
    _listenedSeeker = _seeker;
    if (platform::Seeker* seeker = _listenedSeeker.Get())
        seeker->onPathComplete().Add<&PathfindingCalculator::OnPathCalculated>(*this);
}

void PathfindingCalculator::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (platform::Seeker* seeker = _listenedSeeker.Get())
        seeker->onPathComplete().Remove<&PathfindingCalculator::OnPathCalculated>(*this);
    _listenedSeeker = nullptr;
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(UpdateAction::Bind<&PathfindingCalculator::OnUpdate>(*this));
}

void PathfindingCalculator::OnUpdate() {
    _pathTimer.Tick();
    if (_pathTimer.IsFinished()) {
        // SearchPath returns early when there is no destination, so the timer is restarted here
        // too; otherwise it would stay finished and retry on every update.
        _pathTimer.Reset();
        SearchPath();
    }
    // The frame's own time: this step runs in the main's update, not in the physics step.
    MovementUpdate(platform::Time::DeltaTime());
}

void PathfindingCalculator::SearchPath() {
    if (!PathTrack::HasDestination(_destination)) return;
    // Runs before _destination is read for the request, so the callback can still move the
    // destination.
    if (_onSearchPath) _onSearchPath();
    _pathTimer.Reset();
    _pathPending = true;
    platform::Seeker* seeker = _seeker.Get();
    const platform::Rigidbody* body = Body();
    if (!seeker) return;
    seeker->CancelCurrentPathRequest();
    seeker->StartPath(body ? body->Position() : position(), _destination);
}

// Reached from the seeker's event and also directly from SetPath. The track is searched from the
// body's position if there is one, otherwise from the transform's.
void PathfindingCalculator::OnPathCalculated(platform::Path& path) {
    const platform::Rigidbody* body = Body();
    const bool taken =
        _track.TakeOver(path, this, body ? body->Position() : position(), position(), _pickNextWaypointDist);
    _pathPending = false;
    // A failed path ends the wait but leaves the old track and its end flag as they were.
    if (!taken) return;
    _reachedEndOfPath = false;
    // A path that already ends within reach announces the target at once. Setting the flag here
    // keeps MovementUpdate from announcing it a second time.
    if (remainingDistance() <= _endReachedDistance) {
        _reachedEndOfPath = true;
        _onTargetReached.Raise();
    }
    _onPathComplete.Raise();
}

void PathfindingCalculator::SetPath(const std::shared_ptr<platform::Path>& path) {
    switch (HandOverPath(path, _seeker.Get())) {
        case PathHandOver::Clear:
            CancelCurrentPathRequest();
            ClearPath();
            break;
        case PathHandOver::Started:
            // Restarting the timer gives the path just started a full interval before the next
            // search.
            _pathTimer.Reset();
            _pathPending = true;
            break;
        case PathHandOver::TakeOver:
            OnPathCalculated(*path);
            break;
    }
}

void PathfindingCalculator::CancelCurrentPathRequest() {
    _pathPending = false;
    if (platform::Seeker* seeker = _seeker.Get()) seeker->CancelCurrentPathRequest();
}

void PathfindingCalculator::ClearPath() {
    CancelCurrentPathRequest();
    _track.Clear();
    _reachedEndOfPath = false;
}

void PathfindingCalculator::Teleport(Vector3 newPosition, bool clearPath) {
    (void)clearPath;
    if (platform::Rigidbody* body = Body()) body->SetPosition(newPosition);
}

bool PathfindingCalculator::CanCheckRVO() {
    if (!_checkedRVO) {
        // The answer of the first call is kept, so a controller assigned later goes unnoticed. One
        // that disappears is caught by the callers, which test the pointer as well.
        _hasRVO = rvoController.Get() != nullptr;
        _checkedRVO = true;
    }
    return _hasRVO;
}

void PathfindingCalculator::MovementUpdate(float deltaTime) {
    const float top = maxSpeed();
    // A negative setting is a multiple of the top speed: -2 with a top speed of 3 gives an
    // acceleration of 6.
    const float a = _maxAcceleration < 0.0f ? -_maxAcceleration * top : _maxAcceleration;
    const platform::Rigidbody* body = Body();
    const Vector3 p = body ? body->Position() : position();
    // The cursor has to advance before the steering target is read, or the actor would aim at a
    // point it has already passed.
    _track.interpolator.MoveToCircleIntersection2D(p, _pickNextWaypointDist, _track.plane);
    const Vector2 d = _track.plane.ToPlane(steeringTarget() - p);
    const float rest = _track.interpolator.RemainingDistance();
    // Distance to the cursor plus the path beyond it: 0.8 and 3 make 3.8. A negative rest counts
    // as 0.
    const float r = d.Magnitude() + (rest < 0.0f ? 0.0f : rest);
    const bool wasAtEnd = _reachedEndOfPath;
    _reachedEndOfPath = r <= _endReachedDistance && _track.Valid();
    // Raised only on the change to true, not on each frame spent at the end.
    if (_reachedEndOfPath && !wasAtEnd) _onTargetReached.Raise();
    _reachedDestination =
        _track.ReachedDestination(_reachedEndOfPath, _destination, p, _endReachedDistance, BodyHeight());

    const Vector3 bodyForward = body ? body->Rotation() * Vector3::forward : Vector3::forward;
    const Vector2 forwards = _track.plane.ToPlane(bodyForward);
    bool stop = _isStopped || _reachedDestination;
    platform::RVOController* controller = rvoController.Get();
    if (CanCheckRVO() && controller) {
        rvoDensityBehavior.Update(_reachedDestination, stop, controller->priorityMultiplier,
                                  controller->flowFollowingStrength);
    }

    const float clampTop = top * SpeedFactor();
    float s = 1.0f;
    if (_track.Valid() && !stop) {
        // The square root eases the speed down late: with 1 left of a slowdown distance of 4 the
        // factor is 0.5, not 0.25.
        if (r < _slowdownDistance) s = std::sqrt(r / _slowdownDistance);
        _velocity2D += platform::MovementUtilities::CalculateAccelerationToReachPoint(
                           d, d.Normalized() * clampTop, _velocity2D, a, _rotationSpeed, top, forwards) *
                       deltaTime;
    } else {
        s = kBrakingSpeedLimit;
        // Takes at most a * deltaTime off the speed: 3 becomes 2.4 with an acceleration of 6 over
        // 0.1 seconds. A slower velocity is removed whole, so braking never turns into moving
        // backwards.
        _velocity2D -= Vector2::ClampMagnitude(_velocity2D, a * deltaTime);
    }
    _velocity2D = platform::MovementUtilities::ClampVelocity(_velocity2D, clampTop, s, false, true, forwards);

    if (CanCheckRVO() && controller) {
        // Limited to the remaining distance so that the avoidance target does not lie past the end
        // of the path.
        const Vector2 clamped = Vector2::ClampMagnitude(_velocity2D, r);
        controller->SetTarget(p + _track.plane.ToWorld(clamped, 0.0f), _velocity2D.Magnitude(), top);
        _finalVelocity2D = _track.plane.ToPlane(controller->CalculateMovementDelta(p, deltaTime));
    } else {
        // Despite its name this is a displacement for the frame: a speed of 2 over 0.02 seconds
        // gives 0.04, never more than the distance left.
        _finalVelocity2D = Vector2::ClampMagnitude(_velocity2D * deltaTime, r);
    }
}

// ---- PathfindingMoveMind

void PathfindingMoveMind::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _calculatedVelocity.Get(board);
    _moveSpeed.Get(board);
    _moveSpeed.AddOnVariableValueChanged(
        IVariable<float>::ValueCallback::Bind<&PathfindingMoveMind::OnMoveSpeedChanged>(*this));
    // The callback reports later changes only, so the present value is passed on by hand.
    if (PathfindingCalculator* mover = _pathfindingCalculator.Get(); mover && _moveSpeed.Variable())
        mover->SetMaxSpeed(_moveSpeed.Value());
    _canUpdate = true;
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(UpdateAction::Bind<&PathfindingMoveMind::OnUpdate>(*this));
}

void PathfindingMoveMind::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _moveSpeed.RemoveOnVariableValueChanged(
        IVariable<float>::ValueCallback::Bind<&PathfindingMoveMind::OnMoveSpeedChanged>(*this));
    _canUpdate = false;
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(UpdateAction::Bind<&PathfindingMoveMind::OnUpdate>(*this));
}

void PathfindingMoveMind::OnMoveSpeedChanged(const float& value) {
    if (PathfindingCalculator* mover = _pathfindingCalculator.Get()) mover->SetMaxSpeed(value);
}

void PathfindingMoveMind::OnUpdate() {
    const PathfindingCalculator* mover = _pathfindingCalculator.Get();
    if (!_canUpdate || !mover) return;
    const Vector2 v = mover->Velocity2D();
    // The plane's second axis becomes world z, so (1, 2) is written as (1, 0, 2). On arrival zero
    // is written, whatever velocity is left.
    _calculatedVelocity.SetValue(mover->reachedDestination() ? Vector3() : Vector3(v.x, 0.0f, v.y));
}

}  // namespace varnel
