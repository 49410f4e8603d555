#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tweening/Tween.h"

namespace tavik {

struct MovingScriptAnimationAuthored {
    platform::Ease ease = platform::Ease::Linear;
    float duration = 1.0f;
    float delay = 0.0f;
    bool looping = true;
    bool useMovementPoints = true;
    bool randomizeParameters = false;
    bool useLocalPoint = false;
    float durationRandomizeAmount = 0.0f;
    float delayRandomizeAmount = 0.0f;
    platform::Vector3 movementRandomizeVector;
    std::vector<platform::Ref<platform::Transform>> movementPointTransforms;
    platform::Vector3 movementOffset;
};

// Moves its object from point to point with tweens: only the first move waits the delay.
class MovingScriptAnimation final : public platform::Cloneable<MovingScriptAnimation>,
                                    public MovingScriptAnimationAuthored {
  public:
    MovingScriptAnimation() = default;
    MovingScriptAnimation(const MovingScriptAnimation& o) : Cloneable(o), MovingScriptAnimationAuthored(o) {}

    void Start() override;
    // Kills the running move without completing it; enabling again does not restart the motion.
    void OnDisable() override;

    const std::vector<platform::Vector3>& MovementPoints() const { return _movementPoints; }
    int CurrentIndex() const { return _currentIndex; }

  private:
    void UpdatePosition(float delay = 0.0f, bool forceUpdate = false);
    void MoveFinished() { UpdatePosition(0.0f, false); }

    std::vector<platform::Vector3> _movementPoints;
    int _currentIndex = 0;
    platform::Tween _sequence;
};

struct RotatingScriptAnimationAuthored {
    platform::AnimationCurve AnimationCurve;
    float RotateTime = 1.0f;
    float RotateSpeed = 1.0f;
    bool OneDirection = false;
    bool RotateInFixedUpdate = false;
    bool Unparent = false;
    platform::Vector3 RotateDirection{0.0f, 1.0f, 0.0f};
};

// Turns its object back and forth (or one way) along a curve: the transform every frame, or a body's
// angular velocity every physics step.
class RotatingScriptAnimation final : public platform::Cloneable<RotatingScriptAnimation>,
                                      public RotatingScriptAnimationAuthored {
  public:
    RotatingScriptAnimation() = default;
    RotatingScriptAnimation(const RotatingScriptAnimation& o)
        : Cloneable(o), RotatingScriptAnimationAuthored(o) {}

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    float Current() const { return _current; }
    float TurnDirection() const { return _turnDirection; }

  private:
    // Advances the phase and answers the turn for this step, in degrees.
    float Advance(float dt);

    float _current = 0.0f;
    float _speedScale = 1.0f;
    float _turnDirection = 1.0f;
    platform::Ref<platform::Rigidbody> _rigidbody;
};

struct ScalingScriptAnimationAuthored {
    platform::Vector3 ScaleDir;
    platform::AnimationCurve AnimationCurve;
    float ScaleTime = 1.0f;
    float ScaleSpeed = 1.0f;
};

// Grows and shrinks its object along a curve, by the curve's rate over the frame's time.
class ScalingScriptAnimation final : public platform::Cloneable<ScalingScriptAnimation>,
                                     public ScalingScriptAnimationAuthored {
  public:
    ScalingScriptAnimation() = default;
    ScalingScriptAnimation(const ScalingScriptAnimation& o)
        : Cloneable(o), ScalingScriptAnimationAuthored(o) {}

    void Start() override;
    void Update() override;

  private:
    float _current = 0.0f;
    float _speedScale = 1.0f;
    float _moveDirection = 1.0f;
};

}  // namespace tavik
