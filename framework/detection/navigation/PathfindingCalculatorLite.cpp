/*
 * Runs one walking body's path following: each physics step ticks a search timer and then advances
 * a planar velocity along the current path. Searches go out through the seeker and come back
 * through a completion callback, which hands the path to the track that the movement step reads. A
 * path handed in directly can take the same route at once. The results stay in the mover as
 * records for others to read, and the transform is written only by the explicit rotation and
 * teleport calls. Stepping begins with CheckoutStart and ends with CheckoutExit or destruction.
 */
#include "framework/detection/navigation/PathfindingCalculatorLite.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/pathfinding/MovementUtilities.h"

namespace varnel {

using platform::Vector2;
using platform::Vector3;

// The batch works on plain pointers, so a started mover has to leave it before its memory goes.
PathfindingCalculatorLite::~PathfindingCalculatorLite() {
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

float PathfindingCalculatorLite::remainingDistance() const { return _track.RemainingDistance(position()); }

// The height follows the body's vertical scale: Height 2 at scale 1.5 counts as 3. Without a
// transform the scale is 1.
bool PathfindingCalculatorLite::reachedDestination() const {
    const platform::Transform* t = MovementTransform.Get();
    return _track.ReachedDestination(_reachedEndOfPath, _destination, position(), EndReachedDistance,
                                     (t ? t->LocalScale().y : 1.0f) * Height);
}

void PathfindingCalculatorLite::SetDestination(Vector3 value) {
    // An unchanged point returns early, so callers may set the destination every frame without
    // resetting the crowd state.
    if (value == _destination) return;
    _destination = value;
    if (rvoDensityBehavior.enabled && CanCheckRVO()) {
        rvoDensityBehavior.ClearDestinationReached();
        rvoDensityBehavior.OnDestinationChanged(value, reachedDestination());
    }
}

Vector3 PathfindingCalculatorLite::steeringTarget() const { return _track.SteeringTarget(position()); }

void PathfindingCalculatorLite::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const {
    _track.GetRemainingPath(buffer, stale, position());
}

// Without a destination nothing happens, not even the callback. The callback runs before the
// destination is read for the request, so a point it sets is the one searched. Resetting the timer
// here puts the next automatic search a full interval after a manual one.
void PathfindingCalculatorLite::SearchPath() {
    if (!PathTrack::HasDestination(_destination)) return;
    if (_onSearchPath) _onSearchPath();
    _pathTimer.Reset();
    _pathPending = true;
    platform::Seeker* seeker = Seeker.Get();
    if (!seeker) return;
    seeker->CancelCurrentPathRequest();
    // The replaced path must lose its listener, or its completion could still be taken over in
    // place of the newer one.
    if (_waitedPath) _waitedPath->onComplete().Remove<&PathfindingCalculatorLite::OnPathCalculated>(*this);
    _waitedPath = seeker->StartPath(position(), _destination);
    _waitedPath->onComplete().Add<&PathfindingCalculatorLite::OnPathCalculated>(*this);
}

void PathfindingCalculatorLite::OnPathCalculated(platform::Path& path) { TakeOverPath(path); }

// Reached from the search callback and from SetPath. Either way a search still awaited is dropped
// and no longer pending, even when the track declines the path; in that case the end flag and
// records stay and no event is raised.
void PathfindingCalculatorLite::TakeOverPath(platform::Path& path) {
    const Vector3 p = position();
    const bool taken = _track.TakeOver(path, this, p, p, InterpolatorWaypointDistance);
    if (_waitedPath) _waitedPath->onComplete().Remove<&PathfindingCalculatorLite::OnPathCalculated>(*this);
    _waitedPath.reset();
    _pathPending = false;
    if (!taken) return;
    _reachedEndOfPath = false;
    WriteStepRecords();
    // A path ending within reach, say 0.3 away with the default 0.55, counts as arrived at once.
    // Setting the flag before raising keeps the next step from seeing a fresh arrival and raising
    // the event twice.
    if (remainingDistance() <= EndReachedDistance) {
        _reachedEndOfPath = true;
        _onTargetReached.Raise();
    }
    _onPathComplete.Raise();
}

void PathfindingCalculatorLite::SetPath(const std::shared_ptr<platform::Path>& path) {
    switch (HandOverPath(path, Seeker.Get())) {
        case PathHandOver::Clear:
            CancelCurrentPathRequest();
            ClearPath();
            break;
        case PathHandOver::Started:
            _pathTimer.Reset();
            _pathPending = true;
            break;
        case PathHandOver::TakeOver:
            TakeOverPath(*path);
            break;
    }
}

// Only the transform moves. Track, velocity and pending request are kept whatever clearPath says,
// so the next step steers from the new position.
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
    if (_waitedPath) _waitedPath->onComplete().Remove<&PathfindingCalculatorLite::OnPathCalculated>(*this);
}

void PathfindingCalculatorLite::CancelCurrentPathRequest() {
    _pathPending = false;
    if (platform::Seeker* seeker = Seeker.Get()) seeker->CancelCurrentPathRequest();
}

// The velocity is not zeroed here; without a valid path the following steps brake it.
void PathfindingCalculatorLite::ClearPath() {
    CancelCurrentPathRequest();
    _track.Clear();
    _reachedEndOfPath = false;
    WriteStepRecords();
}

// The controller is looked up once and the answer kept, so one assigned after the first call goes
// unnoticed. MovementUpdate therefore still tests the pointer itself before using it.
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
        if (auto* mover = static_cast<PathfindingCalculatorLite*>(item)) mover->OnAfterBatchedUpdate(dt);
    }
}

void PathfindingCalculatorLite::OnAfterBatchedUpdate(float deltaTime) {
    _pathTimer.Tick();
    if (_pathTimer.IsFinished()) {
        // SearchPath returns before its own reset when there is no destination; without this reset
        // the timer would stay finished and retry every step.
        _pathTimer.Reset();
        SearchPath();
    }
    MovementUpdate(deltaTime);
}

// With the defaults, -2.5 at top speed 10 and factor 1 gives 25 units per second squared. Zero or
// a positive setting is used as it is.
float PathfindingCalculatorLite::AccelerationOf() const {
    return MaxAcceleration < 0.0f ? -MaxAcceleration * MaxSpeed * SpeedFactor : MaxAcceleration;
}

// Caps the speed in proportion to the distance left, so it falls to zero at the end. With the
// defaults, 4 left allows 6; 0.05 left is halfway through the slowdown, giving factor 1.25 and a
// cap of 0.0625. A zero SlowdownDistance never reaches the division, as the distance left is not
// below it.
Vector2 PathfindingCalculatorLite::ClampedVelocity(float remaining) const {
    float f = NonSlowdownClampFactor;
    if (remaining < SlowdownDistance) {
        f = platform::Mathf::Lerp(SlowdownClampFactor, NonSlowdownClampFactor,
                                  platform::Mathf::Clamp01(remaining / SlowdownDistance));
    }
    return Vector2::ClampMagnitude(_velocity2D, f * remaining);
}

// Runs the step, but the outputs are always the origin and identity, not a pose to apply to the
// body.
void PathfindingCalculatorLite::MovementUpdate(float deltaTime, Vector3& nextPosition,
                                               platform::Quaternion& nextRotation) {
    MovementUpdate(deltaTime);
    nextPosition = Vector3();
    nextRotation = platform::Quaternion::identity;
}

void PathfindingCalculatorLite::MovementUpdate(float deltaTime) {
    const float a = AccelerationOf();
    const Vector3 p = position();
    // The interpolator advances first, since the distance left, and with it arrival and slowdown,
    // is read from it below.
    _track.interpolator.MoveToCircleIntersection2D(p, InterpolatorWaypointDistance, _track.plane);
    const Vector2 d = _track.plane.ToPlane(steeringTarget() - p);
    const float r = _track.interpolator.RemainingDistance();
    const bool wasAtEnd = _reachedEndOfPath;
    _reachedEndOfPath = r <= EndReachedDistance && _track.Valid();
    // Raised only on the step that enters the end range, not on each step spent there.
    if (_reachedEndOfPath && !wasAtEnd) _onTargetReached.Raise();

    // Must follow the update of the end flag, which reachedDestination passes to the track.
    _reachedDestinationThisFrame = reachedDestination();
    // A local value, so whatever the crowd rule makes of it, _isStopped keeps the user's setting.
    bool stop = _isStopped || _reachedDestinationThisFrame;
    platform::RVOController* controller = RVOController.Get();
    if (CanCheckRVO() && controller) {
        rvoDensityBehavior.Update(_reachedDestinationThisFrame, stop, controller->priorityMultiplier,
                                  controller->flowFollowingStrength);
    }
    _stoppedThisFrame = stop;

    const float topSpeed = MaxSpeed * SpeedFactor;
    float s = 1.0f;
    if (_track.Valid() && !stop) {
        // The square root brakes late: at a quarter of the slowdown distance half the top speed is
        // still allowed.
        if (r < SlowdownDistance) s = std::sqrt(r / SlowdownDistance);
        // The steering point is to be passed at top speed, as it may be a mere corner; slowing for
        // the end comes from the factor s.
        _velocity2D += platform::MovementUtilities::CalculateAccelerationToReachPoint(
                           d, d.Normalized() * topSpeed, _velocity2D, a, RotationSpeed, topSpeed, d) *
                       deltaTime;
    } else {
        // Subtracting a clamped copy of the velocity cannot overshoot. At 25 and a 0.02 s step it
        // takes off 0.5, and a speed of 0.3 becomes exactly zero.
        _velocity2D -= Vector2::ClampMagnitude(_velocity2D, a * deltaTime);
    }
    _velocity2D =
        platform::MovementUtilities::ClampVelocity(_velocity2D, topSpeed, s, r < SlowdownDistance, true, d);

    const Vector2 clamped = ClampedVelocity(r);
    const bool avoidance = CanCheckRVO() && controller;
    if (avoidance) {
        controller->SetTarget(p + Vector3(clamped.x, 0.0f, clamped.y), _velocity2D.Magnitude(), topSpeed);
    }
    // A delta over one second has the same numbers as a velocity, which matches the clamped
    // alternative. When avoidance is not preferred, the controller still gets its target above but
    // its answer is not used.
    const Vector2 final = avoidance && _preferUseRVO
                              ? _track.plane.ToPlane(controller->CalculateMovementDelta(p, 1.0f))
                              : clamped;
    // The factor scales only the output; _velocity2D stays unscaled, so the factor does not
    // compound from step to step.
    _finalVelocity2D = final * FinalVelocityFactor;
    WriteStepRecords();
}

// What the density step and the users read: written by every change of the path and every step.
void PathfindingCalculatorLite::WriteStepRecords() {
    _hasPath = _track.Valid();
    _endOfPath = _hasPath ? _track.interpolator.EndPoint() : _destination;
    _desiredVelocity = _track.plane.ToWorld(_finalVelocity2D);
}

}  // namespace varnel
