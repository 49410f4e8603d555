/*
 * Projects the four corners of the camera's view onto a horizontal plane and lays a box collider
 * along each edge between them. Awake creates the walls; with parenting on it also places them,
 * hangs them under a rigid body and keeps Update running to move that body. Without parenting the
 * component switches itself off, and the walls are placed when UpdateBounds is called.
 */
#include "framework/mains/movement/CameraHeightBoundHandler.h"

#include "platform/core/Log.h"
#include "platform/math/Finite.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

using platform::Vector3;

namespace {
platform::BoxCollider* NewWall(const char* name, int layer) {
    platform::SceneObject* wall = platform::SceneObject::Create(name);
    // An unnamed layer leaves the wall on the default one.
    if (layer >= 0) wall->SetLayer(layer);
    return wall->AddComponent<platform::BoxCollider>();
}

// The rotation points the wall's z axis along the edge, so size.z is its length, size.x its
// thickness and size.y its height.
void Place(platform::BoxCollider& wall, Vector3 position, Vector3 size, Vector3 facing) {
    wall.GetTransform()->SetPositionAndRotation(position, platform::Quaternion::LookRotation(facing));
    wall.SetSize(size);
}
}  // namespace

void CameraHeightBoundHandler::Awake() {
    CreateColliders();
    if (_parentedSelfMovement) {
        CreateColliderParent();
        SetEnabled(true);
    } else {
        SetEnabled(false);
    }
}

void CameraHeightBoundHandler::Update() {
    if (_parentedSelfMovement) UpdateParentFollow();
}

void CameraHeightBoundHandler::CreateColliders() {
    const int layer = platform::LayerMask::NameToLayer(_layer);
    _rightCollider = NewWall("RightCollider", layer);
    _leftCollider = NewWall("LeftCollider", layer);
    _topCollider = NewWall("TopCollider", layer);
    _bottomCollider = NewWall("BottomCollider", layer);
}

void CameraHeightBoundHandler::CreateColliderParent() {
    // Runs before the parenting because it also creates missing walls, so the loop below finds
    // them.
    UpdateBounds();
    platform::SceneObject* parent = platform::SceneObject::Create("CameraBoundParent");
    platform::Rigidbody* body = parent->AddComponent<platform::Rigidbody>();
    // So much mass and drag keep bodies that bump into the walls from shifting them noticeably;
    // the follow step moves this body explicitly.
    body->SetMass(9999.0f);
    body->SetUseGravity(false);
    body->SetDrag(9999.0f);
    body->SetAngularDrag(9999.0f);
    _colliderParent = &parent->GetTransform();
    _parentRigidbody = body;
    for (platform::BoxCollider* wall :
         {_bottomCollider.Get(), _topCollider.Get(), _rightCollider.Get(), _leftCollider.Get()}) {
        if (wall) wall->GetTransform()->SetParent(&parent->GetTransform());
    }
}

Vector3 CameraHeightBoundHandler::GetPointAtHeight(const platform::Ray& ray, float height) {
    const Vector3 origin = ray.Origin();
    const Vector3 direction = ray.Direction();
    // The quotient is the distance along the ray at which y equals height. From y = 10 with
    // direction.y = -0.5 and height 2 it is 8 / 0.5 = 16, and 10 - 16 * 0.5 = 2. A horizontal ray
    // divides by zero, and the caller catches the non-finite point.
    return origin + direction * ((origin.y - height) / -direction.y);
}

void CameraHeightBoundHandler::UpdateBounds() {
    if (!_rightCollider || !_leftCollider || !_topCollider || !_bottomCollider) CreateColliders();
    platform::Camera* camera = _camera.Get();
    if (!camera) return;
    // Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
    const Vector3 bl = GetPointAtHeight(camera->ViewportPointToRay({0, 0, 0}), _height);
    const Vector3 tl = GetPointAtHeight(camera->ViewportPointToRay({0, 1, 0}), _height);
    const Vector3 tr = GetPointAtHeight(camera->ViewportPointToRay({1, 1, 0}), _height);
    const Vector3 br = GetPointAtHeight(camera->ViewportPointToRay({1, 0, 0}), _height);
    if (!platform::IsFinite(bl) || !platform::IsFinite(tl) || !platform::IsFinite(tr) ||
        !platform::IsFinite(br)) {
        // A ray along the plane never meets it: keep the walls rather than send them to infinity.
        if (!_warnedParallel) platform::Log::Warning(kParallelRayWarning, this);
        // Warns once per component, since a camera held at such an angle would otherwise log on
        // each call.
        _warnedParallel = true;
        return;
    }
    const float k = _colliderFactor;
    // Half the wall's thickness plus the extra gap, so the inner face rather than the centre lies
    // on the edge. With factor 1.2 and no extra size the wall is 1.2 thick and its centre moves
    // out by 0.6.
    const float offset = _colliderFactor * 0.5f + _extraSize;
    const Vector3 right = camera->GetTransform()->Right();
    const Vector3 forward = Vector3::forward;
    Place(*_rightCollider, (br + tr) * 0.5f + right * offset,
          Vector3(1, 5, platform::Mathf::Abs(tr.z - br.z)) * k, br - tr);
    Place(*_leftCollider, (bl + tl) * 0.5f - right * offset,
          Vector3(1, 5, platform::Mathf::Abs(tl.z - bl.z)) * k, bl - tl);
    // Top and bottom walls shift along world z, which keeps them in the plane however far the
    // camera is pitched.
    Place(*_topCollider, (tl + tr) * 0.5f + forward * offset,
          Vector3(1, 5, platform::Mathf::Abs(tr.x - tl.x)) * k, tr - tl);
    Place(*_bottomCollider, (bl + br) * 0.5f - forward * offset,
          Vector3(1, 5, platform::Mathf::Abs(br.x - bl.x)) * k, br - bl);
}

void CameraHeightBoundHandler::UpdateParentFollow() {
    platform::Rigidbody* body = _parentRigidbody.Get();
    platform::Transform* target = _followTarget.Get();
    platform::Camera* camera = _camera.Get();
    if (!body) return;
    // Following and turning are independent: without a target the body still turns, and without a
    // camera it still follows.
    if (target) body->MovePosition(target->Position());
    if (camera) {
        Vector3 forward = camera->GetTransform()->Forward();
        forward.y = 0.0f;
        // A camera looking straight down has no horizontal heading, so the body keeps its
        // rotation.
        if (forward.SqrMagnitude() > 0.0f) body->MoveRotation(platform::Quaternion::LookRotation(forward));
    }
}

void CameraHeightBoundHandler::RemoveColliderParent() {
    // Does nothing when the walls were never parented.
    if (platform::Transform* parent = _colliderParent.Get()) platform::Destroy(parent->GetSceneObject());
}

}  // namespace varnel
