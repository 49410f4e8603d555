/*
 * Follows a calculated path and turns it, step by step, into a desired velocity; a step leaves the
 * transform where it is. CheckoutStart enrols the object for batched updates, each of which ticks
 * the path timer, searches again when it has run out and then takes a movement step. A finished
 * path comes in through OnPathCalculated or SetPath, and TakeOverPath hands its points to the
 * interpolator that the steps read. CheckoutExit ends the enrolment.
 */
#include "framework/detection/PathfindingCalculatorLite.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/pathfinding/MovementUtilities.h"

namespace varnel {

using platform::Vector2;
using platform::Vector3;

PathfindingCalculatorLite::~PathfindingCalculatorLite() {
    // The batch refers to this object, so it has to be withdrawn before the object is gone.
    if (_started) CheckoutExit();
}

Vector3 PathfindingCalculatorLite::position() const {
    const platform::Transform* t = MovementTransform.Get();
    return t ? t->Position() : Vector3();
}

platform::Quaternion PathfindingCalculatorLite::rotation() const {
    const platform::Transform* t = MovementTransform.Get();
    return t ? t->Rotation() : platform::Quaternion::identity;
}

void PathfindingCalculatorLite::SetRotation(platform::Quaternion value) {
    if (platform::Transform* t = MovementTransform.Get()) t->SetRotation(value);
}

float PathfindingCalculatorLite::remainingDistance() const {
    // No path counts as infinitely far, so no arrival test can succeed.
    if (!_interpolator.Valid()) return platform::Mathf::Infinity;
    // The way left along the path plus the planar gap between the transform and the path point: 6
    // along and 2 beside it give 8.
    return _interpolator.RemainingDistance() +
           _movementPlane.ToPlane(_interpolator.Position() - position()).Magnitude();
}

bool PathfindingCalculatorLite::HasDestination() const {
    // Positive infinity in x stands for no destination; y and z are not looked at.
    return !(std::isinf(_destination.x) && _destination.x > 0.0f);
}

bool PathfindingCalculatorLite::reachedDestination() const {
    if (!_reachedEndOfPath || !HasDestination()) return false;
    // A path may end short of the destination, so that gap counts too: 0.3 left and a gap of 0.4
    // miss a limit of 0.5, although the path's end is within it.
    if (remainingDistance() + _movementPlane.ToPlane(_destination - _interpolator.EndPoint()).Magnitude() >
        EndReachedDistance)
        return false;
    const platform::Transform* t = MovementTransform.Get();
    const float h = (t ? t->LocalScale().y : 1.0f) * Height;
    float elevation = 0.0f;
    _movementPlane.ToPlane(_destination - position(), elevation);
    // With h at 2, a destination from 1 below to 2 above the position counts. One on another floor
    // does not, even at planar distance zero.
    return elevation >= -0.5f * h && elevation <= h;
}

// Starts no search itself; the new value is used when the timer next runs out or SearchPath is
// called.
void PathfindingCalculatorLite::SetDestination(Vector3 value) {
    if (value == _destination) return;
    _destination = value;
    if (rvoDensityBehavior.enabled && CanCheckRVO()) {
        rvoDensityBehavior.ClearDestinationReached();
        rvoDensityBehavior.OnDestinationChanged(value, reachedDestination());
    }
}

// Without a path this is the position itself, which makes the steering direction zero.
Vector3 PathfindingCalculatorLite::steeringTarget() const {
    return _interpolator.Valid() ? _interpolator.Position() : position();
}

void PathfindingCalculatorLite::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const {
    buffer.clear();
    buffer.push_back(position());
    if (!_interpolator.Valid()) {
        stale = true;
        return;
    }
    std::vector<Vector3> rest;
    _interpolator.GetRemainingPath(rest);
    buffer.insert(buffer.end(), rest.begin(), rest.end());
    stale = false;
}

void PathfindingCalculatorLite::SearchPath() {
    if (!HasDestination()) return;
    // Called before the destination is read below, so one set by the callback is the one searched
    // for.
    if (_onSearchPath) _onSearchPath();
    _pathTimer.Reset();
    _pathPending = true;
    platform::Seeker* seeker = Seeker.Get();
    if (!seeker) return;
    seeker->CancelCurrentPathRequest();
    // The handler comes off the superseded path, so its late result cannot replace the newer one.
    if (_waitedPath) _waitedPath->onComplete().Remove<&PathfindingCalculatorLite::OnPathCalculated>(*this);
    _waitedPath = seeker->StartPath(position(), _destination);
    _waitedPath->onComplete().Add<&PathfindingCalculatorLite::OnPathCalculated>(*this);
}

void PathfindingCalculatorLite::OnPathCalculated(platform::Path& path) { TakeOverPath(path); }

void PathfindingCalculatorLite::TakeOverPath(platform::Path& path) {
    // The start point used to place the interpolator below is taken from an ABPath, so other kinds
    // are refused before any state changes.
    auto* ab = dynamic_cast<platform::ABPath*>(&path);
    if (!ab)
        throw platform::ArgumentError("This function only handles ABPaths, do not use special path types");
    if (_waitedPath) _waitedPath->onComplete().Remove<&PathfindingCalculatorLite::OnPathCalculated>(*this);
    _waitedPath.reset();
    _pathPending = false;
    path.Claim(this);
    // A failed path is released at once, and the path followed so far stays in use.
    if (path.Error()) {
        path.Release(this);
        return;
    }
    if (_path) _path->Release(this);
    _path = path.shared_from_this();
    // A single point is doubled to give the interpolator a segment, of length zero.
    if (path.Points().size() == 1) path.Points().push_back(path.Points().front());
    // The points belong to the path, which _path keeps alive while they are followed.
    _interpolator.SetPath(&path.Points());
    const std::vector<platform::GraphNode>& nodes = path.Nodes();
    const platform::NavGraph* graph = nodes.empty() ? nullptr : nodes.front().Graph;
    _movementPlane =
        graph && graph->IsTransformed() ? graph->Transform() : platform::GraphTransform::Identity();
    _reachedEndOfPath = false;
    const Vector3 p = position();
    // The transform may have moved on during the calculation. Starting from x 0 and now at x 4,
    // the first call looks near x 2 and the second near x 4. Both search locally, so going by way
    // of the middle helps to settle on the right stretch where a path folds back.
    _interpolator.MoveToLocallyClosestPoint((p + ab->StartPoint()) * 0.5f);
    _interpolator.MoveToLocallyClosestPoint(p);
    _interpolator.MoveToCircleIntersection2D(p, InterpolatorWaypointDistance, _movementPlane);
    // Written before the events below, so their listeners read the new path's records.
    WriteStepRecords();
    if (remainingDistance() <= EndReachedDistance) {
        // Setting the flag here keeps the next step from raising the same arrival again.
        _reachedEndOfPath = true;
        _onTargetReached.Raise();
    }
    _onPathComplete.Raise();
}

void PathfindingCalculatorLite::SetPath(const std::shared_ptr<platform::Path>& path) {
    platform::Seeker* seeker = Seeker.Get();
    if (!path) {
        CancelCurrentPathRequest();
        ClearPath();
        return;
    }
    if (path->State() == platform::PathState::Created) {
        _pathTimer.Reset();
        _pathPending = true;
        if (seeker) {
            seeker->CancelCurrentPathRequest();
            seeker->StartPath(path);
        }
        return;
    }
    // A calculated path is taken over at once, after the seeker's own request is cancelled. Any
    // other state, or a path that is the seeker's current one, ends in the throw below.
    if (path->State() == platform::PathState::Returned && (!seeker || seeker->GetCurrentPath() != path)) {
        if (seeker) seeker->CancelCurrentPathRequest();
        TakeOverPath(*path);
        return;
    }
    throw platform::ArgumentError(
        "You must call the SetPath method with a path that either has been completely "
        "calculated or one whose path calculation has not been started at all");
}

void PathfindingCalculatorLite::Teleport(Vector3 newPosition, bool clearPath) {
    (void)clearPath;
    if (platform::Transform* t = MovementTransform.Get()) t->SetPosition(newPosition);
}

void PathfindingCalculatorLite::CheckoutStart() {
    platform::BatchedEvents::Add(*this, platform::BatchedEvents::Event::FixedUpdate,
                                 &PathfindingCalculatorLite::BatchUpdate);
    _started = true;
}

void PathfindingCalculatorLite::CheckoutExit() {
    platform::BatchedEvents::Remove(*this);
    _started = false;
    // The awaited path may finish later, so it must not keep a handler bound to this object.
    if (_waitedPath) _waitedPath->onComplete().Remove<&PathfindingCalculatorLite::OnPathCalculated>(*this);
}

void PathfindingCalculatorLite::CancelCurrentPathRequest() {
    _pathPending = false;
    if (platform::Seeker* seeker = Seeker.Get()) seeker->CancelCurrentPathRequest();
}

void PathfindingCalculatorLite::ClearPath() {
    CancelCurrentPathRequest();
    _interpolator.SetPath(nullptr);
    _reachedEndOfPath = false;
    WriteStepRecords();
}

// Looks for the controller once and keeps the answer, so one assigned after the first call goes
// unnoticed. MovementUpdate tests the pointer as well, because the kept answer can outlast the
// controller.
bool PathfindingCalculatorLite::CanCheckRVO() {
    if (!_checkedRVO) {
        _hasRVO = RVOController.Get() != nullptr;
        rvoDensityBehavior.enabled = _hasRVO;
        _checkedRVO = true;
    }
    return _hasRVO;
}

void PathfindingCalculatorLite::BatchUpdate(std::span<platform::IEntityIndex* const> items,
                                            platform::BatchedEvents::Event event) {
    // The headless platform runs no avoidance simulator, so there are no crowd densities to fill in.
    const float dt = event == platform::BatchedEvents::Event::FixedUpdate ? platform::Time::FixedDeltaTime()
                                                                          : platform::Time::DeltaTime();
    for (platform::IEntityIndex* item : items) {
        // The cast is unchecked and relies on CheckoutStart, which enrols objects of this class
        // with this callback.
        if (auto* mover = static_cast<PathfindingCalculatorLite*>(item)) mover->OnAfterBatchedUpdate(dt);
    }
}

void PathfindingCalculatorLite::OnAfterBatchedUpdate(float deltaTime) {
    _pathTimer.Tick();
    if (_pathTimer.IsFinished()) {
        _pathTimer.Reset();
        SearchPath();
    }
    MovementUpdate(deltaTime);
}

float PathfindingCalculatorLite::AccelerationOf() const {
    // A negative value is a multiple of the top speed: -2.5 with a MaxSpeed of 4 and a SpeedFactor
    // of 1 gives 10.
    return MaxAcceleration < 0.0f ? -MaxAcceleration * MaxSpeed * SpeedFactor : MaxAcceleration;
}

Vector2 PathfindingCalculatorLite::ClampedVelocity(float remaining) const {
    float f = NonSlowdownClampFactor;
    // Caps the speed by the distance left. With a SlowdownDistance of 2, 1 remaining and factors
    // of 1 (slowdown) and 3, the blend is 2 and the cap 2 * 1 = 2.
    if (remaining < SlowdownDistance) {
        f = platform::Mathf::Lerp(SlowdownClampFactor, NonSlowdownClampFactor,
                                  platform::Mathf::Clamp01(remaining / SlowdownDistance));
    }
    return Vector2::ClampMagnitude(_velocity2D, f * remaining);
}

void PathfindingCalculatorLite::MovementUpdate(float deltaTime, Vector3& nextPosition,
                                               platform::Quaternion& nextRotation) {
    MovementUpdate(deltaTime);
    nextPosition = Vector3();
    nextRotation = platform::Quaternion::identity;
}

void PathfindingCalculatorLite::MovementUpdate(float deltaTime) {
    const float a = AccelerationOf();
    const Vector3 p = position();
    // Must precede the reads below, as steering direction and remaining distance both depend on
    // the interpolator's point.
    _interpolator.MoveToCircleIntersection2D(p, InterpolatorWaypointDistance, _movementPlane);
    const Vector2 d = _movementPlane.ToPlane(steeringTarget() - p);
    const float r = _interpolator.RemainingDistance();
    const bool wasAtEnd = _reachedEndOfPath;
    _reachedEndOfPath = r <= EndReachedDistance && _interpolator.Valid();
    // Raised on the change only, so resting at the end does not repeat it.
    if (_reachedEndOfPath && !wasAtEnd) _onTargetReached.Raise();

    _reachedDestinationThisFrame = reachedDestination();
    bool stop = _isStopped || _reachedDestinationThisFrame;
    platform::RVOController* controller = RVOController.Get();
    if (CanCheckRVO() && controller) {
        rvoDensityBehavior.Update(_reachedDestinationThisFrame, stop, controller->priorityMultiplier,
                                  controller->flowFollowingStrength);
    }
    _stoppedThisFrame = stop;

    const float topSpeed = MaxSpeed * SpeedFactor;
    float s = 1.0f;
    if (_interpolator.Valid() && !stop) {
        // The square root holds speed until late: with a quarter of the slowdown distance left,
        // the factor is still 0.5.
        if (r < SlowdownDistance) s = std::sqrt(r / SlowdownDistance);
        _velocity2D += platform::MovementUtilities::CalculateAccelerationToReachPoint(
                           d, d.Normalized() * topSpeed, _velocity2D, a, RotationSpeed, topSpeed, d) *
                       deltaTime;
    } else {
        // Brakes without overshooting zero: at speed 3, with a at 10 and steps of 0.1, it falls to
        // 2, 1 and 0.
        _velocity2D -= Vector2::ClampMagnitude(_velocity2D, a * deltaTime);
    }
    _velocity2D =
        platform::MovementUtilities::ClampVelocity(_velocity2D, topSpeed, s, r < SlowdownDistance, true, d);

    const Vector2 clamped = ClampedVelocity(r);
    const bool avoidance = CanCheckRVO() && controller;
    if (avoidance) {
        // The controller gets its target either way; _preferUseRVO only chooses whose velocity is
        // put out.
        controller->SetTarget(p + Vector3(clamped.x, 0.0f, clamped.y), _velocity2D.Magnitude(), topSpeed);
    }
    const Vector2 final = avoidance && _preferUseRVO
                              ? _movementPlane.ToPlane(controller->CalculateMovementDelta(p, 1.0f))
                              : clamped;
    // The factor touches the output alone; _velocity2D goes unscaled into the next step.
    _finalVelocity2D = final * FinalVelocityFactor;
    WriteStepRecords();
}

// What the density step and the users read: written by every change of the path and every step.
void PathfindingCalculatorLite::WriteStepRecords() {
    _hasPath = _interpolator.Valid();
    // Without a path the end falls back to the destination, which may be the infinite mark for
    // none.
    _endOfPath = _hasPath ? _interpolator.EndPoint() : _destination;
    _desiredVelocity = _movementPlane.ToWorld(_finalVelocity2D);
}

}  // namespace varnel
