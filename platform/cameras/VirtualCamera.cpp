/*
 * Chooses one of the enabled virtual cameras and copies its pose to the real camera. Enabling a
 * camera enters it in a shared list with a rising stamp, and disabling takes it out. In LateUpdate
 * the brain picks a winner from that list, asks it for its pose and applies position, rotation and
 * field of view. Poses are computed on request and not stored.
 */
#include "platform/cameras/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraTargetGroup.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"

namespace platform {

namespace {

struct LiveCameras {
    std::vector<Ref<VirtualCameraBase>> cameras;
    uint64_t stamps = 0;
};

LiveCameras& Live() {
    static LiveCameras live;
    // Registered once, on first use. A reset clears the list and the stamp counter together.
    static StaticReset::Registration reset([] { live = LiveCameras(); });
    return live;
}

Vector3 FollowPoint(const Transform& follow) {
    if (const CameraTargetGroup* group = follow.GetSceneObject()->GetComponent<CameraTargetGroup>())
        return group->Center();
    return follow.Position();
}

}  // namespace

void VirtualCameraBase::OnEnable() {
    LiveCameras& live = Live();
    _stamp = ++live.stamps;
    live.cameras.emplace_back(this);
}

void VirtualCameraBase::OnDisable() {
    // Entries whose camera no longer exists are swept out along with this one.
    std::erase_if(Live().cameras, [this](const Ref<VirtualCameraBase>& c) { return !c || c.Get() == this; });
}

CameraPose VirtualCamera::Pose() const {
    const Transform& own = *GetTransform();
    CameraPose pose{own.Position(), own.Rotation(), fieldOfView};
    if (follow) pose.position = FollowPoint(*follow) + followOffset;
    if (lookAt) {
        const Vector3 toTarget = FollowPoint(*lookAt) - pose.position;
        // A target exactly at the camera's position gives no direction to look in, so the
        // transform's own rotation is kept.
        if (toTarget.SqrMagnitude() > 0.0f) pose.rotation = Quaternion::LookRotation(toTarget);
    }
    return pose;
}

VirtualCameraBase* StateDrivenCamera::LiveChild() const {
    VirtualCameraBase* best = nullptr;
    const Transform& own = *GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        auto* child = own.GetChild(i)->GetSceneObject()->GetComponent<VirtualCameraBase>();
        if (!child || !child->IsActiveAndEnabled()) continue;
        // The strict comparison leaves a tie with the earlier child, unlike Choose(), where the
        // camera enabled last wins.
        if (!best || child->priority > best->priority) best = child;
    }
    return best;
}

CameraPose StateDrivenCamera::Pose() const {
    if (const VirtualCameraBase* child = LiveChild()) return child->Pose();
    const Transform& own = *GetTransform();
    return {own.Position(), own.Rotation(), 60.0f};
}

VirtualCameraBase* CameraBrain::Choose() {
    VirtualCameraBase* best = nullptr;
    for (const Ref<VirtualCameraBase>& ref : Live().cameras) {
        VirtualCameraBase* camera = ref.Get();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // A child of a state-driven camera is shown through its parent.
        const Transform* parent = camera->GetTransform()->Parent();
        if (parent && parent->GetSceneObject()->GetComponent<StateDrivenCamera>()) continue;
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->ActivationStamp() > best->ActivationStamp()))
            best = camera;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    VirtualCameraBase* chosen = Choose();
    // Stored before the early return, so that nullptr is reported when no camera is live. The real
    // camera then stays at its last pose.
    _active = chosen;
    if (!chosen) return;
    const CameraPose pose = chosen->Pose();
    GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetSceneObject()->GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace platform
