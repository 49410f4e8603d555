#pragma once

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/mains/IComponentInterface.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class ColliderOwnerPointer;

struct CollisionDetectableAuthored {
    platform::Ref<ColliderOwnerPointer> _colliderOwnerPointer;
    // The character's body part on this object, the other owner pointer of the system.
    platform::InterfaceRef<IColliderOwnerPointer> _characterBodyPart;
    bool _useBodyPart = false;
};

// Marks a collider as hittable by collision detection; every owner question goes to the owner
// pointer of its object, a body part when it has one, else a collider owner pointer. Asking without
// either pointer is a configuration error (a null-reference error).
class CollisionDetectable : public platform::Cloneable<CollisionDetectable, ComponentInterfaceBehaviour>,
                            public CollisionDetectableAuthored,
                            public IColliderOwnerPointer {
  public:
    CollisionDetectable() = default;
    CollisionDetectable(const CollisionDetectable& o) : Cloneable(o), CollisionDetectableAuthored(o) {}

    // Looks both pointers up on the object again; code that adds them at run time calls it.
    void GetOnObject();

    void SetInitialOwner(MainBehaviour* main) override { Pointer().SetInitialOwner(main); }
    void SetOwner(IMainBehaviour* main) override { Pointer().SetOwner(main); }
    void SetOwner(platform::SceneObject* gameObject) override { Pointer().SetOwner(gameObject); }
    IMainBehaviour* Owner() override { return Pointer().Owner(); }
    platform::SceneObject* OwnerGameObject() override { return Pointer().OwnerGameObject(); }
    IMainBehaviour* GetFinalOwner() override { return Pointer().GetFinalOwner(); }
    platform::SceneObject* GetFinalGameObjectOwner() override { return Pointer().GetFinalGameObjectOwner(); }
    bool OwnerIsMainBehaviour() override { return Pointer().OwnerIsMainBehaviour(); }

  private:
    IColliderOwnerPointer& Pointer();

    bool _checkOccured = false;
};

}  // namespace varnel
