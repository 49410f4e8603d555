/*
 * Three scripted motions: Start prepares the values and later steps move the object. Moving chains
 * tweens, each completion starting the next. Rotating and scaling sweep a phase between 0 and 1,
 * sample a curve there and apply the result times the elapsed time, so the curve gives a rate
 * rather than a pose. A sweep speed of 0 stops their updates.
 */
#include "companion/core/ScriptAnimations.h"

#include "companion/extensions/GameObjectExtensions.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/tweening/TweenShortcuts.h"

namespace tavik {

void MovingScriptAnimation::Start() {
    platform::Transform& transform = *GetTransform();
    platform::Transform* parent = transform.Parent();
    // Local points are converted through the parent, so without one the points and the tweens stay
    // in world space.
    if (!parent) useLocalPoint = false;
    auto place = [&](platform::Vector3 world) {
        return useLocalPoint ? parent->InverseTransformPoint(world) : world;
    };
    _movementPoints.clear();
    if (useMovementPoints) {
        for (const auto& point : movementPointTransforms) {
            if (point) _movementPoints.push_back(place(point->Position()));
        }
    } else {
        // The two points lie on either side of the starting place: from x = 5 with an offset of 2
        // they are x = 7 and x = 3.
        _movementPoints.push_back(place(transform.Position() + movementOffset));
        _movementPoints.push_back(place(transform.Position() - movementOffset));
    }
    if (randomizeParameters) {
        for (platform::Vector3& point : _movementPoints) {
            // One random factor scales the whole vector, so a point shifts along that vector's
            // line and not freely in each axis.
            point += movementRandomizeVector * platform::Random::Range(-1.0f, 1.0f);
        }
        delay += platform::Random::Range(-delayRandomizeAmount, delayRandomizeAmount);
        duration += platform::Random::Range(-durationRandomizeAmount, durationRandomizeAmount);
    }
    // The index starts at 0, so the first move heads for the second point. With a single point,
    // index 1 wraps to 0, which the forced first call allows even without looping.
    UpdatePosition(delay, true);
}

void MovingScriptAnimation::UpdatePosition(float startDelay, bool forceUpdate) {
    if (_movementPoints.empty()) return;
    int next = _currentIndex + 1;
    if (next >= static_cast<int>(_movementPoints.size())) {
        // Without looping, three points give moves to index 1 and then 2, and the next completion
        // ends the chain here.
        if (!looping && !forceUpdate) return;
        next = 0;
    }
    _currentIndex = next;
    platform::Transform& transform = *GetTransform();
    const platform::Vector3 target = _movementPoints[static_cast<size_t>(_currentIndex)];
    _sequence = platform::Tweens::Sequence();
    _sequence.SetEase(ease);
    if (startDelay != 0.0f) _sequence.SetDelay(startDelay);
    _sequence.OnComplete(platform::Delegate<void()>::Bind<&MovingScriptAnimation::MoveFinished>(*this));
    _sequence.Append(useLocalPoint ? platform::Tweens::LocalMove(transform, target, duration)
                                   : platform::Tweens::Move(transform, target, duration));
}

void MovingScriptAnimation::OnDisable() {
    if (_sequence.IsActive()) _sequence.Kill(false);
}

namespace {

// A sweep time of 0 has no phase speed: the animation stays still rather than jump to infinity.
float SpeedScale(float sweepTime, const char* field, const platform::Object* context) {
    if (sweepTime == 0.0f) {
        platform::Log::Error(std::string(field) + " is 0, so the animation stays still", context);
        return 0.0f;
    }
    return 1.0f / sweepTime;
}

}  // namespace

void RotatingScriptAnimation::Start() {
    if (Unparent) GetTransform()->SetParent(nullptr, true);
    // Set before the early return, since both the frame and the physics path test it.
    _speedScale = SpeedScale(RotateTime, "RotateTime", this);
    if (!RotateInFixedUpdate) return;
    // The object's own body turns; bodies of its children are pieces of their own and stay.
    platform::Rigidbody* own =
        GameObjectExtensions::GetOrAddComponent<platform::Rigidbody>(*GetSceneObject());
    _rigidbody = own;
    for (platform::Rigidbody* body : GetComponents<platform::Rigidbody>()) {
        if (body != own) platform::Destroy(body);
    }
}

float RotatingScriptAnimation::Advance(float dt) {
    // With a RotateTime of 2, a dt of 0.5 moves the phase by 0.25.
    _current += dt * _turnDirection * _speedScale;
    // One-way turning keeps its direction at the end, so the phase stays at 1 and the curve's last
    // value sets a steady rate.
    if (_current > 1.0f) {
        _current = 1.0f;
        if (!OneDirection) _turnDirection = -1.0f;
    } else if (_current < 0.0f) {
        _current = 0.0f;
        if (!OneDirection) _turnDirection = 1.0f;
    }
    // The direction counts again here, after any flip above, so the return sweep turns the object
    // back.
    return AnimationCurve.Evaluate(_current) * RotateSpeed * _turnDirection * dt;
}

void RotatingScriptAnimation::Update() {
    // The flag lets only one of the two update callbacks advance the shared phase.
    if (RotateInFixedUpdate || _speedScale == 0.0f) return;
    const float a = Advance(platform::Time::DeltaTime());
    platform::Transform& transform = *GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * platform::Quaternion::Euler(RotateDirection * a));
}

void RotatingScriptAnimation::FixedUpdate() {
    if (!RotateInFixedUpdate || _speedScale == 0.0f) return;
    const float dt = platform::Time::FixedDeltaTime();
    const float a = Advance(dt);
    // The step's turn in degrees, as the body's angular velocity in radians a second.
    platform::Rigidbody* body = _rigidbody.Get();
    // Dividing by dt makes the step's turn a rate again: 1.8 degrees in 0.02 seconds is 90 degrees
    // a second, about 1.57 radians.
    if (body && dt > 0.0f) body->SetAngularVelocity(RotateDirection * (a / dt * platform::Mathf::Deg2Rad));
}

void ScalingScriptAnimation::Start() { _speedScale = SpeedScale(ScaleTime, "ScaleTime", this); }

void ScalingScriptAnimation::Update() {
    if (_speedScale == 0.0f) return;
    _current += platform::Time::DeltaTime() * _moveDirection * _speedScale;
    if (_current > 1.0f) {
        _moveDirection = -1.0f;
        _current = 1.0f;
    } else if (_current < 0.0f) {
        _moveDirection = 1.0f;
        _current = 0.0f;
    }
    const float a =
        AnimationCurve.Evaluate(_current) * ScaleSpeed * _moveDirection * platform::Time::DeltaTime();
    platform::Transform& transform = *GetTransform();
    // Added to the current scale, not to a stored start: a curve value of 1, speed 2 and a frame
    // of 0.1 seconds add 0.2 times ScaleDir while growing.
    transform.SetLocalScale(transform.LocalScale() + ScaleDir * a);
}

}  // namespace tavik
