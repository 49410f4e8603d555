#include "companion/core/ScriptAnimations.h"

#include "companion/extensions/GameObjectExtensions.h"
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
        _movementPoints.push_back(place(transform.Position() + movementOffset));
        _movementPoints.push_back(place(transform.Position() - movementOffset));
    }
    if (randomizeParameters) {
        for (platform::Vector3& point : _movementPoints) {
            point += movementRandomizeVector * platform::Random::Range(-1.0f, 1.0f);
        }
        delay += platform::Random::Range(-delayRandomizeAmount, delayRandomizeAmount);
        duration += platform::Random::Range(-durationRandomizeAmount, durationRandomizeAmount);
    }
    UpdatePosition(delay, true);
}

void MovingScriptAnimation::UpdatePosition(float startDelay, bool forceUpdate) {
    if (_movementPoints.empty()) return;
    int next = _currentIndex + 1;
    if (next >= static_cast<int>(_movementPoints.size())) {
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

void RotatingScriptAnimation::Start() {
    if (Unparent) GetTransform()->SetParent(nullptr, true);
    _speedScale = 1.0f / RotateTime;
    if (!RotateInFixedUpdate) return;
    platform::Rigidbody* own =
        GameObjectExtensions::GetOrAddComponent<platform::Rigidbody>(*GetSceneObject());
    _rigidbody = own;
    for (platform::Rigidbody* body : GetComponentsInChildren<platform::Rigidbody>()) {
        if (body != own) platform::Destroy(body);
    }
}

float RotatingScriptAnimation::Advance(float dt) {
    _current += dt * _turnDirection * _speedScale;
    if (_current > 1.0f) {
        _current = 1.0f;
        if (!OneDirection) _turnDirection = -1.0f;
    } else if (_current < 0.0f) {
        _current = 0.0f;
        if (!OneDirection) _turnDirection = 1.0f;
    }
    return AnimationCurve.Evaluate(_current) * RotateSpeed * _turnDirection * dt;
}

void RotatingScriptAnimation::Update() {
    if (RotateInFixedUpdate) return;
    const float a = Advance(platform::Time::DeltaTime());
    platform::Transform& transform = *GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * platform::Quaternion::Euler(RotateDirection * a));
}

void RotatingScriptAnimation::FixedUpdate() {
    if (!RotateInFixedUpdate) return;
    const float a = Advance(platform::Time::FixedDeltaTime());
    if (platform::Rigidbody* body = _rigidbody.Get()) body->SetAngularVelocity(RotateDirection * a);
}

void ScalingScriptAnimation::Update() {
    _current += platform::Time::DeltaTime() * _moveDirection * _speedScale;
    if (_current > 1.0f) {
        _moveDirection = -1.0f;
        _current = 1.0f;
    } else if (_current < 0.0f) {
        _moveDirection = 1.0f;
        _current = 0.0f;
    }
    const float a = AnimationCurve.Evaluate(_current) * ScaleSpeed * _moveDirection;
    platform::Transform& transform = *GetTransform();
    transform.SetLocalScale(transform.LocalScale() + ScaleDir * a);
}

}  // namespace tavik
