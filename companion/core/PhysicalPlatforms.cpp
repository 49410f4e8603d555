/*
 * Drives platform bodies by velocity, using coroutines called legs. Awake measures the speed
 * curve, OnEnable resets the position and calls OnActivate, and the derived classes choose a
 * target and start a leg. A leg sets velocity once per fixed step and calls its onEnd when done;
 * the looping and toggled kinds use that callback to start the next one. Legs share `_legRoutine`,
 * which is what StopLeg ends. The body may disappear at any time, so it is looked up again on each
 * step.
 */
#include "companion/core/PhysicalPlatforms.h"

#include <cmath>

#include "companion/core/Timer.h"
#include "companion/extensions/AnimationCurveExtensions.h"
#include "companion/extensions/BehaviourExtensions.h"
#include "companion/extensions/GameObjectExtensions.h"
#include "companion/extensions/RigidbodyExtension.h"
#include "companion/extensions/Vector3Extensions.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace tavik {

using platform::Rigidbody;
using platform::Vector3;

void PhysicalPlatform::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
    _firstLocalPosition = GetTransform()->LocalPosition();
    // Area under the speed curve from 0 to 1, which is its mean value. Speeds are divided by it,
    // so it must not be zero.
    _animationCurveIntegral = AnimationCurveExtensions::IntegrateNew(_animationCurve, 0.0f, 1.0f, 100);
    GameObjectExtensions::GetOrAddComponent<IPlatformHolder>(*GetSceneObject());
}

void PhysicalPlatform::OnEnable() {
    if (KinematicOnEnable()) {
        if (Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
    }
    // The reset comes before OnActivate, which may measure movement points from this position.
    GetTransform()->SetLocalPosition(_firstLocalPosition);
    OnActivate(_autoEnable);
}

void PhysicalPlatform::OnDisable() { StopLeg(); }

// The factory moves `leg` out of this call's parameter, so it can be used only once and must run
// before StartLeg returns.
void PhysicalPlatform::StartLeg(platform::Routine leg) {
    BehaviourExtensions::StartCleanCoroutine(
        *this, [&leg] { return std::move(leg); }, _legRoutine);
}

void PhysicalPlatform::StopLeg() { BehaviourExtensions::StopIfNotNull(*this, _legRoutine); }

// Holds the body still by rewriting zero velocity on each fixed step, so pushes during the wait do
// not build up; `angular` picks which velocity. The wait goes on even if the body disappears.
platform::Routine PhysicalPlatform::DelayPhase(platform::Ref<Rigidbody> body, float delay, bool angular) {
    Timer timer(delay);
    while (!timer.IsFinished()) {
        timer.TickFixed(1.0f);
        if (Rigidbody* b = body.Get()) {
            if (angular) {
                b->SetAngularVelocity(Vector3::zero);
            } else {
                b->SetVelocity(Vector3::zero);
            }
        }
        co_await platform::FixedStep();
    }
}

void PhysicalMovingPlatform::Rest(Rigidbody& body) {
    body.SetIsKinematic(true);
    StopLeg();
}

// A `delay` of 0 falls back to `laterDelay`. Follow-up legs pass 0 and so get the pause between
// points instead of the start delay.
void PhysicalMovingPlatform::MoveOn(Rigidbody& body, Vector3 point, float duration, float delay,
                                    float laterDelay, std::function<void()> onEnd) {
    body.SetIsKinematic(false);
    PhysicsDoMove(body, point, duration, std::move(onEnd), delay != 0.0f ? delay : laterDelay);
}

void PhysicalMovingPlatform::PhysicsDoMove(Rigidbody& rigidbody, Vector3 movementPoint, float duration,
                                           std::function<void()> onEnd, std::optional<float> delay) {
    // Distance 6, duration 3 and a curve mean of 0.5 give 6 / (3 * 0.5) = 4. Averaged over the
    // curve that is 2 per second, which covers 6 in 3 seconds. The duration must not be zero.
    const float baseSpeed =
        (movementPoint - rigidbody.Position()).Magnitude() / (duration * _animationCurveIntegral);
    StartLeg(MoveLeg(&rigidbody, movementPoint, duration, baseSpeed, std::move(onEnd), delay));
}

// Steers afresh at the point on each step, so a body pushed aside still heads for it. The leg ends
// by distance, not time, and if the body is destroyed it ends without calling onEnd.
platform::Routine PhysicalMovingPlatform::MoveLeg(platform::Ref<Rigidbody> body, Vector3 point,
                                                  float duration, float baseSpeed,
                                                  std::function<void()> onEnd, std::optional<float> delay) {
    float passedTime = 0.0f;
    if (delay) co_await DelayPhase(body, *delay, false);
    while (Rigidbody* b = body.Get()) {
        const Vector3 d = point - b->Position();
        const float dist = d.Magnitude();
        b->SetVelocity(d.Normalized() * _animationCurve.Evaluate(passedTime) * baseSpeed);
        // A share of the duration, not seconds: a fixed step of 0.02 with duration 2 adds 0.01.
        passedTime += platform::Time::FixedDeltaTime() / duration;
        if (dist < 0.3f) {
            // onEnd may start the next leg, so this one returns at once and sets no more velocity.
            if (onEnd) onEnd();
            co_return;
        }
        co_await platform::FixedStep();
    }
}

void PhysicalRotatingPlatform::PhysicsDoRotate(Rigidbody& rigidbody, Vector3 desiredForward, float duration,
                                               std::function<void()> onEnd, std::optional<float> delay) {
    StartLeg(TurnLeg(&rigidbody, desiredForward, duration, std::move(onEnd), delay));
}

void PhysicalRotatingPlatform::ApplyAngularRotation(Rigidbody& rigidbody, Vector3 velocity, float duration,
                                                    std::function<void()> onEnd, std::optional<float> delay) {
    StartLeg(SpinLeg(&rigidbody, velocity, duration, std::move(onEnd), delay));
}

// Unlike a move, the speed is worked out after the delay, from the angle at that moment. `delayed`
// is only held still during the wait; the turning is applied to `_rigidbody`.
platform::Routine PhysicalRotatingPlatform::TurnLeg(platform::Ref<Rigidbody> delayed, Vector3 desiredForward,
                                                    float duration, std::function<void()> onEnd,
                                                    std::optional<float> delay) {
    if (delay) co_await DelayPhase(delayed, *delay, true);
    Rigidbody* own = _rigidbody.Get();
    if (!own) co_return;
    const float angle0 = Vector3Extensions::CalculateSignedAngleTowards(*own->GetTransform(), desiredForward,
                                                                        _forwardVector, _upVector);
    const float baseSpeed = std::abs(angle0) / (duration * _animationCurveIntegral);
    float passedTime = 0.0f;
    while ((own = _rigidbody.Get())) {
        const float angle = Vector3Extensions::CalculateSignedAngleTowards(
            *own->GetTransform(), desiredForward, _forwardVector, _upVector);
        if (std::abs(angle) <= 3.0f) {
            if (onEnd) onEnd();
            co_return;
        }
        passedTime += platform::Time::FixedDeltaTime() / duration;
        RigidbodyExtension::ApplyAngularVelocityTowards(*own, desiredForward,
                                                        _animationCurve.Evaluate(passedTime) * baseSpeed,
                                                        _forwardVector, _upVector);
        co_await platform::FixedStep();
    }
}

// Ends by time rather than angle: with a fixed step of 0.25 and duration 1 it drives four steps
// and finishes on the fifth pass. The curve scales `velocity` directly, without dividing by the
// mean.
platform::Routine PhysicalRotatingPlatform::SpinLeg(platform::Ref<Rigidbody> delayed, Vector3 velocity,
                                                    float duration, std::function<void()> onEnd,
                                                    std::optional<float> delay) {
    if (delay) co_await DelayPhase(delayed, *delay, true);
    float passedTime = 0.0f;
    while (Rigidbody* own = _rigidbody.Get()) {
        if (passedTime >= 1.0f) {
            if (onEnd) onEnd();
            co_return;
        }
        passedTime += platform::Time::FixedDeltaTime() / duration;
        RigidbodyExtension::ApplyAngularVelocity(*own, velocity * _animationCurve.Evaluate(passedTime));
        co_await platform::FixedStep();
    }
}

void LoopingPhysicalPlatform::Awake() {
    PhysicalMovingPlatform::Awake();
    if (!_randomizeParameters) return;
    _startDelay += platform::Random::Range(-_delayRandomizeAmount, _delayRandomizeAmount);
    // The duration is a divisor later, so the random amount must stay below it: 4 with an amount
    // of 1 gives 3 to 5.
    _duration += platform::Random::Range(-_durationRandomizeAmount, _durationRandomizeAmount);
}

void LoopingPhysicalPlatform::OnActivate(bool activated) {
    if (Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(!activated);
    if (!activated) {
        StopLeg();
        return;
    }
    platform::Transform& transform = *GetTransform();
    // Back to the start first, since the offset points are measured from here: at x 10 an offset
    // of 3 gives 13 and 7. Points are stored as world positions and do not follow their transforms
    // afterwards.
    transform.SetLocalPosition(_firstLocalPosition);
    _movementPoints.clear();
    if (_useMovementPoints) {
        for (const auto& point : _movementPointTransforms) {
            if (point) _movementPoints.push_back(point->Position());
        }
    } else {
        _movementPoints.push_back(transform.Position() + _movementOffset);
        _movementPoints.push_back(transform.Position() - _movementOffset);
    }
    if (_randomizeParameters) {
        for (Vector3& point : _movementPoints)
            point += _movementRandomizeVector * platform::Random::Range(-1.0f, 1.0f);
    }
    // Forced, so that a non-looping platform left at its last point starts over instead of
    // resting.
    UpdatePosition(_startDelay, true);
}

void LoopingPhysicalPlatform::UpdatePosition(float delay, bool forceUpdate) {
    Rigidbody* body = _rigidbody.Get();
    const int count = static_cast<int>(_movementPoints.size());
    if (!body || count == 0) return;
    if (currentIndex + 1 < count) {
        ++currentIndex;
    } else if (_looping || forceUpdate) {
        // With three points, index 2 is followed by 0. When teleporting, the body is sent to point
        // 0 and the leg heads for 1, so a second point has to exist.
        if (_teleportToFirstPointOnEnd && count > 1) {
            body->MovePosition(_movementPoints[0]);
            currentIndex = 1;
        } else {
            currentIndex = 0;
        }
    } else {
        Rest(*body);
        return;
    }
    MoveOn(*body, _movementPoints[static_cast<size_t>(currentIndex)], _duration, delay, _loopingDelay,
           [this] { UpdatePosition(0.0f, false); });
}

// OnActivate flips `isActive`, so clearing it first makes each enable begin with the active
// points.
void ToggledPhysicalPlatform::OnEnable() {
    isActive = false;
    PhysicalMovingPlatform::OnEnable();
}

// The argument is ignored: each call toggles, and `was` selects the route for the state being
// entered.
void ToggledPhysicalPlatform::OnActivate(bool) {
    const bool was = isActive;
    isActive = !was;
    if (Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(was);
    _movementPoints.clear();
    for (const auto& point : was ? _deActiveMovementPointTransforms : _activeMovementPointTransforms) {
        if (point) _movementPoints.push_back(point->Position());
    }
    currentIndex = FindIndex();
    UpdatePosition(_startDelay, true);
}

// Finds the first segment whose start the body has not passed, by the sign of the dot product. For
// points at x 0, 10 and 20 and a body at 5, the first gives 1 and the second -1, so the result is
// 1. Writing `i + 1 < size` avoids unsigned wrap-around on an empty list.
int ToggledPhysicalPlatform::FindIndex() const {
    const Rigidbody* body = _rigidbody.Get();
    if (!body) return 0;
    for (size_t i = 0; i + 1 < _movementPoints.size(); ++i) {
        const Vector3 s = (_movementPoints[i + 1] - _movementPoints[i]).Normalized();
        const Vector3 r = (body->Position() - _movementPoints[i]).Normalized();
        if (Vector3::Dot(s, r) <= 0.0f) return static_cast<int>(i);
    }
    return 0;
}

void ToggledPhysicalPlatform::UpdatePosition(float delay, bool forceUpdate) {
    Rigidbody* body = _rigidbody.Get();
    const int count = static_cast<int>(_movementPoints.size());
    if (!body || count == 0) return;
    // There is no wrap-around here: the last point ends the run. When forced with a single point,
    // the index stays 0 and the body moves to it.
    if (currentIndex + 1 < count) {
        ++currentIndex;
    } else if (!forceUpdate) {
        Rest(*body);
        return;
    }
    MoveOn(*body, _movementPoints[static_cast<size_t>(currentIndex)], _duration, delay, _pointDelay,
           [this] { UpdatePosition(0.0f, false); });
}

void LoopingPhysicalRotatingPlatform::OnEnable() {
    rotateDir = 1;
    PhysicalRotatingPlatform::OnEnable();
}

// With direction switching on, deactivating reverses the spin rather than stopping it.
void LoopingPhysicalRotatingPlatform::OnActivate(bool activated) {
    if (_switchDirectionOnActive) {
        rotateDir = activated ? 1 : -1;
        UpdateBehavior(_startDelay);
    } else if (activated) {
        UpdateBehavior(_startDelay);
    } else {
        StopLeg();
    }
    platform::Log::Message("on active", this);
}

// Repeats itself through onEnd until the leg is stopped or the body is gone. `_rotateDir` gives
// the axis and `rotateDir` the sign, which is read again at each repeat.
void LoopingPhysicalRotatingPlatform::UpdateBehavior(float delay) {
    Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    ApplyAngularRotation(
        *body, _rotateDir * _rotateSpeed * static_cast<float>(rotateDir), _loopDuration,
        [this] { UpdateBehavior(_loopDelay); }, delay);
}

}  // namespace tavik
