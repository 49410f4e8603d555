#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

struct CameraHeightBoundHandlerAuthored {
    // Height of the walled plane.
    float _height = 0.0f;
    // Physics layer of the four walls.
    std::string _layer;
    // Scale of every wall's size, and twice the base of its outward offset.
    float _colliderFactor = 1.2f;
    float _extraSize = 0.0f;
    platform::Ref<platform::Camera> _camera;
    // The walls hang under one heavy body that follows _followTarget and turns with the camera.
    bool _parentedSelfMovement = false;
    platform::Ref<platform::Transform> _followTarget;
};

// Walls in the part of a horizontal plane that the camera shows with four box colliders along the
// edges of its view, so that bodies on the plane cannot leave the screen.
class CameraHeightBoundHandler final : public platform::Cloneable<CameraHeightBoundHandler>,
                                       public CameraHeightBoundHandlerAuthored {
  public:
    static constexpr const char* kParallelRayWarning =
        "CameraHeightBoundHandler: a view ray runs parallel to the bounded plane; the walls stay where they "
        "are.";

    CameraHeightBoundHandler() = default;
    CameraHeightBoundHandler(const CameraHeightBoundHandler& other)
        : platform::Cloneable<CameraHeightBoundHandler>(other), CameraHeightBoundHandlerAuthored(other) {}

    platform::Transform* FollowTarget() const { return _followTarget.Get(); }
    void SetFollowTarget(platform::Transform* target) { _followTarget = target; }

    void CreateColliders();
    void CreateColliderParent();
    // Places and sizes the walls along the view's edges on the plane (creating them when missing).
    void UpdateBounds();
    void UpdateParentFollow();
    void RemoveColliderParent();
    // Where the ray meets the plane y = height.
    static platform::Vector3 GetPointAtHeight(const platform::Ray& ray, float height);

    platform::BoxCollider* RightCollider() const { return _rightCollider.Get(); }
    platform::BoxCollider* LeftCollider() const { return _leftCollider.Get(); }
    platform::BoxCollider* TopCollider() const { return _topCollider.Get(); }
    platform::BoxCollider* BottomCollider() const { return _bottomCollider.Get(); }
    platform::Rigidbody* ParentRigidbody() const { return _parentRigidbody.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override { RemoveColliderParent(); }

  private:
    platform::Ref<platform::BoxCollider> _rightCollider;
    platform::Ref<platform::BoxCollider> _leftCollider;
    platform::Ref<platform::BoxCollider> _topCollider;
    platform::Ref<platform::BoxCollider> _bottomCollider;
    platform::Ref<platform::Transform> _colliderParent;
    platform::Ref<platform::Rigidbody> _parentRigidbody;
    bool _warnedParallel = false;
};

}  // namespace varnel
