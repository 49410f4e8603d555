#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace tavik {

// What authored content switches: a platform's one operation.
class IPlatform {
  public:
    virtual ~IPlatform() = default;
    virtual void Activate(bool enable) = 0;
};

// Lets other components reach the platform of an object; platforms add it to their own object.
class IPlatformHolder final : public platform::Cloneable<IPlatformHolder> {
  public:
    void Awake() override { _platform = GetComponent<IPlatform>(); }
    IPlatform* Platform() const { return _platform.Get(); }

  private:
    platform::InterfaceRef<IPlatform> _platform;
};

struct PhysicalPlatformAuthored {
    platform::AnimationCurve _animationCurve;  // speed over a leg's normalised time
    platform::Ref<platform::Rigidbody> _rigidbody;
    bool _autoEnable = true;
};

// What the moving and the turning platforms share: the body they drive once per physics step from
// one leg routine at a time, shaped by the speed curve, and their return to the first local place
// on every enable.
class PhysicalPlatform : public platform::Behaviour, public PhysicalPlatformAuthored, public IPlatform {
  public:
    void Activate(bool enable) override { OnActivate(enable); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    PhysicalPlatform() = default;
    PhysicalPlatform(const PhysicalPlatform& o) : platform::Behaviour(o), PhysicalPlatformAuthored(o) {}

    virtual void OnActivate(bool activated) = 0;
    // Kinematic on every enable for the moving platforms.
    virtual bool KinematicOnEnable() const { return false; }

    // Zeroes the body each physics step until `delay` has passed (a delay of 0 costs one step).
    platform::Routine DelayPhase(platform::Ref<platform::Rigidbody> body, float delay, bool angular);
    void StartLeg(platform::Routine leg);
    void StopLeg();

    float _animationCurveIntegral = 0.0f;
    platform::Vector3 _firstLocalPosition;
    platform::RoutineHandle _legRoutine;
};

// Straight legs toward points, by velocity.
class PhysicalMovingPlatform : public PhysicalPlatform {
  protected:
    PhysicalMovingPlatform() = default;
    PhysicalMovingPlatform(const PhysicalMovingPlatform& o) : PhysicalPlatform(o) {}

    bool KinematicOnEnable() const override { return true; }
    // Ends once the body is measured within 0.3 of the point; the last velocity stays.
    void PhysicsDoMove(platform::Rigidbody& rigidbody, platform::Vector3 movementPoint, float duration,
                       std::function<void()> onEnd, std::optional<float> delay = std::nullopt);
    // The body comes to rest: kinematic, no leg running.
    void Rest(platform::Rigidbody& body);
    // Frees the body and starts its leg to `point`; a delay of 0 waits `laterDelay` instead.
    void MoveOn(platform::Rigidbody& body, platform::Vector3 point, float duration, float delay,
                float laterDelay, std::function<void()> onEnd);

  private:
    platform::Routine MoveLeg(platform::Ref<platform::Rigidbody> body, platform::Vector3 point,
                              float duration, float baseSpeed, std::function<void()> onEnd,
                              std::optional<float> delay);
};

struct PhysicalRotatingPlatformAuthored {
    platform::Vector3 _forwardVector{0.0f, 0.0f, 1.0f};
    platform::Vector3 _upVector{0.0f, 1.0f, 0.0f};
};

// Turning legs, by angular velocity.
class PhysicalRotatingPlatform : public PhysicalPlatform, public PhysicalRotatingPlatformAuthored {
  protected:
    PhysicalRotatingPlatform() = default;
    PhysicalRotatingPlatform(const PhysicalRotatingPlatform& o)
        : PhysicalPlatform(o), PhysicalRotatingPlatformAuthored(o) {}

    // Turns the body's forward toward desiredForward until within 3 degrees.
    void PhysicsDoRotate(platform::Rigidbody& rigidbody, platform::Vector3 desiredForward, float duration,
                         std::function<void()> onEnd, std::optional<float> delay = std::nullopt);
    // Spins at velocity (degrees per second) times the curve for `duration` seconds.
    void ApplyAngularRotation(platform::Rigidbody& rigidbody, platform::Vector3 velocity, float duration,
                              std::function<void()> onEnd, std::optional<float> delay = std::nullopt);

  private:
    platform::Routine TurnLeg(platform::Ref<platform::Rigidbody> delayed, platform::Vector3 desiredForward,
                              float duration, std::function<void()> onEnd, std::optional<float> delay);
    platform::Routine SpinLeg(platform::Ref<platform::Rigidbody> delayed, platform::Vector3 velocity,
                              float duration, std::function<void()> onEnd, std::optional<float> delay);
};

struct LoopingPhysicalPlatformAuthored {
    bool _randomizeParameters = false;
    float _startDelay = 0.0f;
    float _duration = 1.0f;
    float _loopingDelay = 0.0f;
    bool _looping = true;
    bool _useMovementPoints = true;
    bool _teleportToFirstPointOnEnd = false;
    float _durationRandomizeAmount = 0.0f;
    float _delayRandomizeAmount = 0.0f;
    platform::Vector3 _movementRandomizeVector;
    std::vector<platform::Ref<platform::Transform>> _movementPointTransforms;
    platform::Vector3 _movementOffset;
};

// Runs through its points (or back and forth around its start), with delays and optional
// randomisation.
class LoopingPhysicalPlatform final
    : public platform::Cloneable<LoopingPhysicalPlatform, PhysicalMovingPlatform>,
      public LoopingPhysicalPlatformAuthored {
  public:
    LoopingPhysicalPlatform() = default;
    LoopingPhysicalPlatform(const LoopingPhysicalPlatform& o)
        : Cloneable(o), LoopingPhysicalPlatformAuthored(o) {}

    void Awake() override;
    int CurrentIndex() const { return currentIndex; }
    const std::vector<platform::Vector3>& MovementPoints() const { return _movementPoints; }

  protected:
    void OnActivate(bool activated) override;

  private:
    void UpdatePosition(float delay = 0.0f, bool forceUpdate = false);

    std::vector<platform::Vector3> _movementPoints;
    int currentIndex = 0;
};

struct ToggledPhysicalPlatformAuthored {
    float _startDelay = 0.0f;
    float _pointDelay = 0.0f;
    float _duration = 1.0f;
    std::vector<platform::Ref<platform::Transform>> _activeMovementPointTransforms;
    std::vector<platform::Ref<platform::Transform>> _deActiveMovementPointTransforms;
};

// Switches between its active and its inactive list of points on every activation.
class ToggledPhysicalPlatform final
    : public platform::Cloneable<ToggledPhysicalPlatform, PhysicalMovingPlatform>,
      public ToggledPhysicalPlatformAuthored {
  public:
    ToggledPhysicalPlatform() = default;
    ToggledPhysicalPlatform(const ToggledPhysicalPlatform& o)
        : Cloneable(o), ToggledPhysicalPlatformAuthored(o) {}

    void OnEnable() override;
    bool IsActive() const { return isActive; }
    int CurrentIndex() const { return currentIndex; }
    // The first segment whose start the body is not past; 0 when there is none.
    int FindIndex() const;

  protected:
    void OnActivate(bool activated) override;

  private:
    void UpdatePosition(float delay = 0.0f, bool forceUpdate = false);

    std::vector<platform::Vector3> _movementPoints;
    int currentIndex = 0;
    bool isActive = false;
};

struct LoopingPhysicalRotatingPlatformAuthored {
    platform::Vector3 _rotateDir{0.0f, 0.0f, 1.0f};
    float _rotateSpeed = 10.0f;
    bool _switchDirectionOnActive = false;
    float _loopDuration = 1.0f;
    float _loopDelay = 0.0f;
    float _startDelay = 0.0f;
};

// Repeats timed spins; with _switchDirectionOnActive a deactivation reverses the spin.
class LoopingPhysicalRotatingPlatform final
    : public platform::Cloneable<LoopingPhysicalRotatingPlatform, PhysicalRotatingPlatform>,
      public LoopingPhysicalRotatingPlatformAuthored {
  public:
    LoopingPhysicalRotatingPlatform() = default;
    LoopingPhysicalRotatingPlatform(const LoopingPhysicalRotatingPlatform& o)
        : Cloneable(o), LoopingPhysicalRotatingPlatformAuthored(o) {}

    void OnEnable() override;
    int RotateDir() const { return rotateDir; }

  protected:
    void OnActivate(bool activated) override;

  private:
    void UpdateBehavior(float delay);

    int rotateDir = 1;
};

}  // namespace tavik
