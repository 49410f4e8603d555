/*
 * Moves the main camera by hand while ManualControl is set: LateUpdate damps it towards the target
 * plus offset and, while rotate is set, turns it towards CameraRotation. Direction requests and
 * the boss sequence do not move the transform themselves; they change those shared fields and
 * LateUpdate acts on them. CameraDoMove differs in tweening the transform directly. Awake has to
 * run before the boss sequence, which restores the offset and smoothing saved there.
 */
#include "game/shell/camera/CameraFollow.h"

#include <limits>

#include "framework/character/RodiMovementDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "game/scripted/Abilities.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {

// The static outlives any one scene, so the registered reset is what clears it together with the
// other static state.
platform::Ref<CameraFollow>& TheCameraFollow() {
    static platform::Ref<CameraFollow> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

// The object that carries the main's movement; none without a main or a movement record.
platform::SceneObject* MovementObject(varnel::IMainBehaviour* main) {
    if (!main) return nullptr;
    auto* movement = main->TryGetDataSet<varnel::RodiMovementDataSet>();
    platform::Transform* transform = movement ? movement->MoveTransform() : nullptr;
    return transform ? transform->GetSceneObject() : nullptr;
}

constexpr platform::Vector3 kBossOffset{0.0f, 6.5f, -4.5f};

}  // namespace

CameraFollow* CameraFollow::instance() { return TheCameraFollow().Get(); }

void CameraFollow::Awake() {
    // The count includes this object when it carries the tag, so more than one means another
    // tagged camera exists. Returning here leaves the shared instance as it was.
    if (platform::SceneObject::FindObjectsWithTag(platform::Camera::kMainCameraTag).size() > 1) {
        platform::Destroy(GetSceneObject());
        return;
    }
    if (!TheCameraFollow()) TheCameraFollow() = this;
    _initOffset = offset;
    _initSmoothStep = smoothSpeed;
}

void CameraFollow::LateUpdate() {
    if (!ManualControl) return;
    platform::Transform& own = *GetTransform();
    if (platform::SceneObject* followed = target.Get()) {
        const platform::Vector3 at = followed->GetTransform().Position();
        // The target's own height is ignored: a target at (2, 1, 5) with offset (0, 6.5, -4.5)
        // gives the goal (2, 6.5, 0.5).
        const platform::Vector3 goal{at.x + offset.x, offset.y, at.z + offset.z};
        // smoothSpeed is a damping time, so a larger value makes the camera slower. velocity
        // carries over between frames and must not be reset while following.
        own.SetPosition(platform::Vector3::SmoothDamp(own.Position(), goal, velocity, smoothSpeed,
                                                      std::numeric_limits<float>::infinity(),
                                                      platform::Time::DeltaTime()));
    }
    if (rotate) {
        // CameraRotation gives the heading; multiplying on the right then tilts the view 50
        // degrees about the camera's own x axis.
        const platform::Quaternion goal = platform::Quaternion::LookRotation(CameraRotation) *
                                          platform::Quaternion::Euler(50.0f, 0.0f, 0.0f);
        own.SetRotation(
            platform::Quaternion::Lerp(own.Rotation(), goal, RotateSpeed * platform::Time::DeltaTime()));
    }
}

void CameraFollow::RequestDirection(Orientation direction) {
    // Repeating the current direction must not restart the softening. While orientation is still
    // its default Forward, a first forward request therefore changes nothing.
    if (orientation == direction || !RotateMode) return;
    orientation = direction;
    // Only the softening of an earlier turn is cut short; a boss sequence or camera move runs on.
    StopRoutine(_smoothStep);
    _smoothStep = StartRoutine(SmoothStep());
    switch (direction) {
        case Orientation::Left:
            offset = _leftOffset;
            // Only x changes, so y and z keep their authored values: with y 0 and z 1, this
            // heading lies 45 degrees to the side.
            CameraRotation.x = -1.0f;
            break;
        case Orientation::Right:
            offset = _rightOffset;
            CameraRotation.x = 1.0f;
            break;
        case Orientation::Forward:
            offset = _forwardOffset;
            CameraRotation.x = 0.0f;
            break;
    }
}

// Raises the damping time to 0.3 and holds it for 0.6 seconds, then closes a tenth of the gap each
// frame: from 0.3 towards 0.2 it passes 0.29 and 0.281. rotate stays set throughout, so LateUpdate
// keeps turning the camera until the last wait ends.
platform::Routine CameraFollow::SmoothStep() {
    rotate = true;
    const float initial = smoothSpeed;
    smoothSpeed = 0.3f;
    co_await Yielders::Get(0.6f);
    while (smoothSpeed > initial) {
        const float next = platform::Mathf::Lerp(smoothSpeed, initial, 0.1f);
        // Near the end a tenth of the gap no longer moves the float: then it is there.
        if (platform::Mathf::Approximately(next, initial) || next == smoothSpeed) {
            smoothSpeed = initial;
            break;
        }
        smoothSpeed = next;
        co_await platform::NextFrame();
    }
    co_await Yielders::Get(0.2f);
    rotate = false;
}

void CameraFollow::BossSequence(Ended onEnded) { StartRoutine(BossRoutine(std::move(onEnded))); }

platform::Routine CameraFollow::BossRoutine(Ended onEnded) {
    // The brain goes off before manual control begins, so that the two do not both drive the
    // camera.
    SetBrainEnabled(false);
    ManualControl = true;
    // Without a boss the target is null and LateUpdate leaves the position alone, but the waits
    // still run and the callback still follows.
    target = MovementObject(QVMainGroups::Boss());
    offset = kBossOffset;
    co_await Yielders::Get(3.0f);
    smoothSpeed = 0.3f;
    target = MovementObject(QVMainGroups::Player());
    offset = _initOffset;
    co_await Yielders::Get(1.0f);
    smoothSpeed = _initSmoothStep;
    SetBrainEnabled(true);
    ManualControl = false;
    // Comes last, about four seconds after the start, so the callback already finds the brain
    // enabled and manual control off.
    if (onEnded.IsAlive()) onEnded.Invoke();
}

void CameraFollow::SetBrainEnabled(bool enabled) {
    if (auto* brain = GetSceneObject()->GetComponent<platform::CameraBrain>()) brain->SetEnabled(enabled);
}

void CameraFollow::CameraDoMove(float newZ, float duration) {
    ManualControl = true;
    platform::Transform& own = *GetTransform();
    const platform::Vector3 from = own.Position();
    // The start position is captured by value, so the second tween returns exactly there. It
    // starts when the first completes, which makes the whole move last twice the duration.
    platform::Tweens::Move(own, {from.x, from.y, newZ}, duration)
        .SetEase(easeType)
        .OnComplete(this, [this, from, duration] {
            platform::Tweens::Move(*GetTransform(), from, duration)
                .SetEase(easeType)
                .OnComplete(this, [this] {
                    ManualControl = false;
                    Abilities* abilities = Abilities::instance();
                    if (Enemy* host = abilities ? abilities->hostEnemySc.Get() : nullptr)
                        host->canControl = true;
                });
        });
}

platform::Routine CameraFollow::ManualPosCo(platform::Vector3 position) {
    (void)position;
    ManualControl = true;
    // ManualPos is read again each frame, so changing it moves the point being waited for. The
    // comparison is exact: standing merely close to it does not end the wait.
    const platform::Vector3 started = GetTransform()->Position();
    while (!GetTransform()->Position().ExactlyEquals(ManualPos)) co_await platform::NextFrame();
    ManualPos = started;
}

}  // namespace qv
