#pragma once

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/detection/PointerSlots.h"
#include "framework/mains/IComponentInterface.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

struct ColliderOwnerPointerAuthored {
    // Main mode: the owning main.
    platform::Ref<MainBehaviour> _initialOwner;
    // Game-object mode: the owner is this object (and its main, when it has one).
    bool _useGameObject = false;
    platform::Ref<platform::SceneObject> _initialGameObjectOwner;
};

// Names the main or scene object that owns the colliders of its object. The owner is resolved once,
// at the first question, and chains of pointers lead on to the final owner.
class ColliderOwnerPointer : public platform::Cloneable<ColliderOwnerPointer, ComponentInterfaceBehaviour>,
                             public ColliderOwnerPointerAuthored,
                             public MainPointerSlot,
                             public TransformPointerSlot,
                             public IColliderOwnerPointer {
  public:
    ColliderOwnerPointer() = default;
    ColliderOwnerPointer(const ColliderOwnerPointer& o) : Cloneable(o), ColliderOwnerPointerAuthored(o) {}

    // The initial owner object and its main; the mode stays as authored.
    void SetInitialOwner(platform::SceneObject* gameObject);
    void SetInitialOwner(MainBehaviour* main) override;
    void SetOwner(IMainBehaviour* main) override;
    void SetOwner(platform::SceneObject* gameObject) override;
    IMainBehaviour* Owner() override;
    platform::SceneObject* OwnerGameObject() override;
    IMainBehaviour* GetFinalOwner() override;
    platform::SceneObject* GetFinalGameObjectOwner() override;
    bool OwnerIsMainBehaviour() override;

  protected:
    IMainBehaviour* PointedMain() override;
    IMainBehaviour* FinalMain() override { return GetFinalOwner(); }
    platform::Transform* PointedRoot() override;
    platform::Transform* FinalRoot() override;

  private:
    void Resolve();

    platform::Ref<platform::SceneObject> _currentGameObjectOwner;
    platform::InterfaceRef<IMainBehaviour> _currentOwner;
    bool _isCurrentOwnerSet = false;
    platform::Ref<platform::Transform> _pointedTransform;
    bool _ownerIsMain = false;
};

}  // namespace varnel
