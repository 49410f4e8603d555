#pragma once

#include "framework/detection/DetectionComponents.h"
#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/detection/ITagContainer.h"
#include "framework/detection/TagContainer.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

namespace detail {
// A main held by its component's handle, so a destroyed main reads as none.
template <class I>
I* InterfaceOf(const platform::Ref<platform::Component>& component) {
    return dynamic_cast<I*>(component.Get());
}
template <class I>
platform::Ref<platform::Component> HandleOf(I* main) {
    return platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(main));
}
}  // namespace detail

// A contact reported by a collision detector.
struct CollisionEventArgs {
    platform::Ref<CollisionDetector> Detector;
    platform::Ref<CollisionDetectable> Detectable;
    platform::Collision Collision;
    platform::Ref<platform::Component> collidedMain;

    IMainBehaviour* CollidedMain() const { return detail::InterfaceOf<IMainBehaviour>(collidedMain); }
    void SetCollidedMain(IMainBehaviour* main) { collidedMain = detail::HandleOf(main); }

    // Member by member and exact, as every record's change test is.
    bool operator==(const CollisionEventArgs& o) const {
        return Detector == o.Detector && Detectable == o.Detectable && Collision.ExactlyEquals(o.Collision) &&
               collidedMain == o.collidedMain;
    }
};

// A collider entering or leaving a trigger detector, with its owner when it has an owner pointer.
struct TriggerEventArgs {
    platform::Ref<BaseTriggerDetector> Detector;
    platform::InterfaceRef<IColliderOwnerPointer> ColliderOwnerPointer;
    platform::Ref<platform::Collider> OtherCollider;
    bool HasCollidedMain = false;
    // The final owner main.
    platform::InterfaceRef<IMainBehaviour> CollidedMain;
    // The final owner main's tags, else those on the final owner object.
    platform::InterfaceRef<ITagContainer> OwnerTagContainer;
    platform::Ref<platform::SceneObject> CollidedGameObject;

    bool operator==(const TriggerEventArgs&) const = default;
};

// An actor entering or leaving a detector, as actor filters see it.
struct EnterExitDetectedActorInfo {
    platform::Ref<platform::Component> actor;
    platform::Ref<TagContainer> DetectionContainer;
    platform::Ref<platform::SceneObject> DetectionObject;

    IActor* Actor() const { return detail::InterfaceOf<IActor>(actor); }
    void SetActor(IActor* value) { actor = detail::HandleOf(value); }

    bool operator==(const EnterExitDetectedActorInfo&) const = default;
};

// What a ground check found under its owner.
struct GroundDetectionArg {
    bool IsHittingGround = false;
    platform::Ref<platform::Transform> GroundTransform;
    platform::Ref<platform::Rigidbody> GroundRigidbody;
    platform::Vector3 GroundVelocity;

    bool operator==(const GroundDetectionArg& o) const {
        return IsHittingGround == o.IsHittingGround && GroundTransform == o.GroundTransform &&
               GroundRigidbody == o.GroundRigidbody && GroundVelocity.ExactlyEquals(o.GroundVelocity);
    }
};

// One sample of an attack's trail: where the detection point was and how it was turned.
struct DetectionTransform {
    platform::Vector3 position;
    platform::Quaternion rotation;

    bool operator==(const DetectionTransform&) const = default;
};

// Where a hit landed; a frame sweep fills the hit point and the frame direction only.
struct HitFrameInfo {
    platform::Ref<platform::Transform> Root;
    platform::Vector3 HitFrameCenter;
    platform::Vector3 HitPoint;
    platform::Vector3 FrameDirection;

    bool operator==(const HitFrameInfo&) const = default;
};

// A collider an attack's sweep hit, with its owner, the trail sample that found it and its root.
struct DetectionEventArg {
    platform::InterfaceRef<IMainBehaviour> ColliderOwner;
    platform::Ref<platform::Collider> Collider;
    varnel::DetectionTransform DetectionTransform;
    platform::Ref<platform::Transform> ColliderOwnerTransform;
    varnel::HitFrameInfo HitFrameInfo;

    bool operator==(const DetectionEventArg&) const = default;
};

}  // namespace varnel
