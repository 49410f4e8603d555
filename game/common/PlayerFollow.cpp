/*
 * Moves a rig along with the player in late update and turns it inside corner zones. Entering a
 * zone picks the kind of turn and the pivot on the registered rig and switches rotation on; late
 * updates then derive a yaw from where the player stands around the pivot and ease towards it.
 * Leaving switches rotation off after a delay. Entry and exit share one toggle, so they have to
 * alternate.
 */
#include "game/common/PlayerFollow.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/timing/StaticUpdater.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

namespace qv {

namespace {
platform::Ref<PlayerFollow>& ThePlayerFollow() {
    static platform::Ref<PlayerFollow> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

bool IsPlayerCollider(const platform::Collider& other) {
    return other.GetSceneObject()->CompareTag("Player");
}
}  // namespace

PlayerFollow* PlayerFollow::instance() { return ThePlayerFollow().Get(); }

// Outside its quarter turn a case holds an end value. Left: 30 gives -60 and -20 holds -90. Right:
// -30 gives 60 and -120 holds 0. LeftToForward: 170 gives 80, and -170, past the wrap at 180,
// holds 90. RightToForward: -120 gives -30 and -45 holds 0.
float PlayerFollow::TargetYaw(Orientation orientation, float angle) {
    switch (orientation) {
        case Orientation::Left:
            return angle >= 90.0f ? 0.0f : std::max(angle - 90.0f, -90.0f);
        case Orientation::Right:
            return angle >= 0.0f ? 90.0f : std::max(angle + 90.0f, 0.0f);
        case Orientation::LeftToForward:
            return angle <= 0.0f ? 90.0f : std::max(angle - 90.0f, 0.0f);
        case Orientation::RightToForward:
            return angle > -180.0f && angle < 0.0f ? std::min(angle + 90.0f, 0.0f) : -90.0f;
    }
    return 0.0f;
}

void PlayerFollow::OnStart() {
    ThePlayerFollow() = this;
    // Replaces an authored Player by the first main of the player group, or by null when there is
    // none.
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    Player = player ? player->GetSceneObject() : nullptr;
    if (!PositionOverrided) FollowPlayer();
}

void PlayerFollow::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    varnel::StaticUpdater::onLateUpdate.Add<&PlayerFollow::OnLateUpdate>(*this);
}

void PlayerFollow::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    varnel::StaticUpdater::onLateUpdate.Remove<&PlayerFollow::OnLateUpdate>(*this);
}

void PlayerFollow::FollowPlayer() {
    if (platform::SceneObject* player = Player.Get()) {
        const platform::Vector3 at = player->GetTransform().Position();
        GetTransform()->SetPosition({at.x, kRigHeight, at.z});
    }
}

void PlayerFollow::SetPositionToPlayer() {
    if (platform::SceneObject* player = Player.Get())
        GetTransform()->SetPosition(player->GetTransform().Position());
}

void PlayerFollow::OnLateUpdate() {
    platform::SceneObject* player = Player.Get();
    if (!player) {
        // With the player gone there is nothing to follow; only OnGameModeInitialize subscribes
        // again.
        varnel::StaticUpdater::onLateUpdate.Remove<&PlayerFollow::OnLateUpdate>(*this);
        return;
    }
    if (!PositionOverrided) FollowPlayer();
    if (!Rotate) return;
    const platform::Vector3 at = player->GetTransform().Position();
    const platform::Vector3 pivot = Pivot ? Pivot->GetTransform().Position() : platform::Vector3::zero;
    // The x difference comes first, so 0 degrees points along +z and 90 along +x; without a pivot
    // the world origin serves.
    const float angle = std::atan2(at.x - pivot.x, at.z - pivot.z) * 57.29578f;
    AngleB = TargetYaw(orientation, angle);
    platform::Transform& rig = *GetTransform();
    // Turns by a share of the remaining angle, 0.2 for a frame of 0.02 s.
    rig.SetRotation(platform::Quaternion::Lerp(rig.Rotation(),
                                               platform::Quaternion::Euler(0.0f, AngleB, 0.0f),
                                               10.0f * platform::Time::DeltaTime()));
}

void PlayerFollow::ToggleRotate() {
    // Cancels an exit still waiting, so that re-entering within its two seconds is not followed by
    // a late switch-off of Rotate.
    StopAllRoutines();
    if (_toggle) {
        _toggle = false;
        StartRoutine(ExitCorner());
    } else {
        Rotate = true;
        _toggle = true;
    }
}

platform::Routine PlayerFollow::ExitCorner() {
    co_await Yielders::Get(2.0f);
    Rotate = false;
}

void RotateCorner::OnTriggerEnter(platform::Collider& other) {
    PlayerFollow* follow = PlayerFollow::instance();
    if (!IsPlayerCollider(other) || !follow) return;
    // With several flags set, the last match wins.
    if (ToRight) follow->orientation = PlayerFollow::Orientation::Right;
    if (ToLeft) follow->orientation = PlayerFollow::Orientation::Left;
    if (LeftToFront) follow->orientation = PlayerFollow::Orientation::LeftToForward;
    if (RightToFront) follow->orientation = PlayerFollow::Orientation::RightToForward;
    follow->ToggleRotate();
    follow->Pivot = Pivot;
    platform::Log::Message("ToggleRot");
}

void RotateCorner::OnTriggerExit(platform::Collider& other) {
    PlayerFollow* follow = PlayerFollow::instance();
    if (IsPlayerCollider(other) && follow) follow->ToggleRotate();
}

}  // namespace qv
