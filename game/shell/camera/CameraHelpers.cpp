/*
 * Connects trigger zones, states and scene objects to the cameras. The zones pass a direction to
 * the shared CameraFollow, which decides whether to turn. QVCameraPositionOverrider and
 * UIRotationState subscribe an update callback on entry and remove it on exit, so they work only
 * while entered. The other components act from their own Start, Update or LateUpdate.
 */
#include "game/shell/camera/CameraHelpers.h"

#include <limits>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/common/PlayerFollow.h"
#include "game/common/QVMainGroups.h"
#include "game/shell/camera/CameraFollow.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/physics/Collider.h"

namespace qv {

namespace {
bool IsPlayer(const platform::Collider& other) { return other.GetSceneObject()->CompareTag("Player"); }

// Copies the camera's direction instead of aiming at its position, so objects in different places
// all face the same way, parallel to the view.
void FaceAlong(platform::Transform& transform, const platform::Transform& camera) {
    transform.SetRotation(platform::Quaternion::LookRotation(camera.Forward()));
}
}  // namespace

void TurnCameraForward::OnTriggerEnter(platform::Collider& other) {
    // The follower is looked up at each crossing, so the zone does nothing while none exists.
    if (CameraFollow* follow = CameraFollow::instance(); follow && IsPlayer(other))
        follow->CameraDirectionForward();
}

void TurnCameraLeft::OnTriggerEnter(platform::Collider& other) {
    if (CameraFollow* follow = CameraFollow::instance(); follow && IsPlayer(other))
        follow->CameraDirectionLeft();
}

void TurnCameraRight::OnTriggerEnter(platform::Collider& other) {
    if (CameraFollow* follow = CameraFollow::instance(); follow && IsPlayer(other))
        follow->CameraDirectionRight();
}

void QVCameraPositionOverrider::OnBBMainEnter() {
    _playerFollow = platform::FindObjectOfType<PlayerFollow>();
    // The flag marks the rig's position as taken over; it is set before the first OnUpdate can
    // move the rig.
    if (PlayerFollow* follow = _playerFollow.Get()) follow->PositionOverrided = true;
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&QVCameraPositionOverrider::OnUpdate>(*this));
}

void QVCameraPositionOverrider::OnBBMainExit() {
    // Binding the same method and object again yields the callback that was added on entry, so the
    // two bindings must stay identical.
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVCameraPositionOverrider::OnUpdate>(*this));
    // Uses the reference found on entry, so the flag is cleared on the same follower that had it
    // set.
    if (PlayerFollow* follow = _playerFollow.Get()) follow->PositionOverrided = false;
}

void QVCameraPositionOverrider::OnUpdate() {
    PlayerFollow* follow = _playerFollow.Get();
    // The player is fetched on every update, so a missing or replaced player is handled without
    // entering the state again.
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    auto* movement = player ? player->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    if (!follow || !movement || !movement->MoveTransform()) return;
    platform::Transform& rig = *follow->GetTransform();
    const platform::Vector3 goal = movement->MoveTransform()->Position() + _cameraOffset;
    // Covers a share of the remaining distance: speed 2 and a 0.1 second frame close 20 percent of
    // it. The clamp keeps frames longer than half a second from overshooting the goal.
    rig.SetPosition(platform::Vector3::Lerp(rig.Position(), goal,
                                            platform::Mathf::Clamp01(_speed * platform::Time::DeltaTime())));
}

void WorldUICameraRotator::Start() {
    platform::Camera* camera = platform::Camera::Main();
    // Fetched once: a main camera that appears or changes later is not picked up, and without one
    // Update leaves the rotation alone.
    _cameraTransform = camera ? camera->GetTransform() : nullptr;
}

void WorldUICameraRotator::Update() {
    if (platform::Transform* camera = _cameraTransform.Get()) FaceAlong(*GetTransform(), *camera);
}

void QVAlwaysLookAtCamera::Update() {
    if (platform::Camera* camera = platform::Camera::Main())
        FaceAlong(*GetTransform(), *camera->GetTransform());
}

void UIRotationState::OnActorEnter() {
    varnel::IVariable<platform::Ref<platform::Transform>>* variable =
        _transformToLookAt.Get(VariableBlackboard());
    // The variable is read only here, so a new value takes effect on the next entry.
    _lookedAt = variable ? variable->Value() : nullptr;
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&UIRotationState::OnUpdate>(*this));
}

void UIRotationState::OnActorExit() {
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&UIRotationState::OnUpdate>(*this));
}

void UIRotationState::OnUpdate() {
    platform::Transform* looking = _lookingTransform.Get();
    platform::Transform* lookedAt = _lookedAt.Get();
    // While either transform is missing this logs on every update, with an empty name if there is
    // no actor object.
    if (!looking || !lookedAt) {
        varnel::IActor* actor = Actor();
        const platform::Object* context = actor ? actor->GetSceneObject() : nullptr;
        platform::Log::Message((context ? context->Name() : std::string()) + " returning null!!!", context);
        return;
    }
    const platform::Vector3 angles = lookedAt->EulerAngles();
    // An x angle of 30 with an offset of 10 gives 40. z is fixed at 0, so roll is never taken
    // over.
    looking->SetEulerAngles({angles.x + _offset.x, angles.y + _offset.y, 0.0f});
}

void FollowObjectWithY::LateUpdate() {
    platform::SceneObject* followed = target.Get();
    if (!followed) return;
    platform::Transform& own = *GetTransform();
    const platform::Vector3 at = own.Position();
    // The goal repeats the object's own x and z, so damping changes only the height: a target at y
    // 3 with offset 2 gives 5.
    const platform::Vector3 goal{at.x, followed->GetTransform().Position().y + offset.y, at.z};
    own.SetPosition(platform::Vector3::SmoothDamp(at, goal, velocity, smoothSpeed,
                                                  std::numeric_limits<float>::infinity(),
                                                  platform::Time::DeltaTime()));
}

void OnStartAddToMainCamera::Start() {
    platform::Camera* main = platform::Camera::Main();
    platform::Camera* own = GetSceneObject()->GetComponent<platform::Camera>();
    // Appending places this camera after those already in the stack, so the order in which several
    // such objects start decides their order there.
    if (main && own) main->cameraStack.emplace_back(own);
}

void OnEnterInjectCameraAsOverlayState::OnActorEnter() { _uiCamera.Get(VariableBlackboard()); }

}  // namespace qv
