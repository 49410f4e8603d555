#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tweening/Ease.h"

namespace qv {

struct CameraFollowAuthored {
    enum class Orientation { Left = 0, Right = 1, Forward = 2 };

    Orientation orientation = Orientation::Forward;
    platform::Ref<platform::SceneObject> target;
    float smoothSpeed = 0.2f;
    // x and z are added to the target's position; y is the camera's height.
    platform::Vector3 offset;
    platform::Vector3 CameraRotation;
    float RotateSpeed = 0.0f;
    bool RotateMode = false;
    bool ManualControl = false;
    platform::Vector3 ManualPos;
    platform::Ease easeType = platform::Ease::Unset;
    platform::Vector3 _leftOffset;
    platform::Vector3 _rightOffset;
    platform::Vector3 _forwardOffset;
};

// On the main camera: normally the virtual cameras drive the view; in manual control this follows
// a target at a fixed height, turns to one of three directions on request and runs the boss
// introduction.
class CameraFollow final : public platform::Cloneable<CameraFollow>, public CameraFollowAuthored {
  public:
    using Ended = platform::Delegate<void()>;

    CameraFollow() = default;
    CameraFollow(const CameraFollow& o) : Cloneable(o), CameraFollowAuthored(o) {}

    // The first follower awakened that is still alive; a duplicate that destroyed itself never is.
    static CameraFollow* instance();

    void Awake() override;
    void LateUpdate() override;

    // Holds the boss in view, then the player, then hands back to the virtual cameras and calls
    // `onEnded`. Direction requests do not cut it short.
    void BossSequence(Ended onEnded);
    void CameraDirectionForward() { RequestDirection(Orientation::Forward); }
    void CameraDirectionLeft() { RequestDirection(Orientation::Left); }
    void CameraDirectionRight() { RequestDirection(Orientation::Right); }
    // Moves the camera along z to `newZ` and back, each way over `duration`.
    void CameraDoMove(float newZ, float duration);
    // Manual control until the camera stands at ManualPos; then ManualPos holds where it started.
    platform::Routine ManualPosCo(platform::Vector3 position);

    platform::Vector3 velocity;
    bool IsRotating() const { return rotate; }

  private:
    void RequestDirection(Orientation direction);
    platform::Routine SmoothStep();
    platform::Routine BossRoutine(Ended onEnded);
    void SetBrainEnabled(bool enabled);

    platform::Vector3 _initOffset;
    float _initSmoothStep = 0.0f;
    bool rotate = false;
    platform::RoutineHandle _smoothStep;
};

}  // namespace qv
