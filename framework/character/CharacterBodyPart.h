#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/detection/ITagContainer.h"
#include "framework/detection/PointerSlots.h"
#include "framework/detection/contacts/IColliderHandler.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/IComponentInterface.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct CharacterBodyPartAuthored {
    // The owner until another is set.
    platform::Ref<MainBehaviour> _initialOwner;
    // The membership whose return to the pool is forwarded.
    platform::Ref<GOPoolMember> _poolMember;
    platform::Ref<platform::Transform> _pointedTransform;
    bool _alsoUseTagDefiners = false;
    std::vector<std::string> _tagList;
    IColliderHandler::ColliderList _colliders;
};

// A part of a character's rig on its ragdoll colliders: it tells detection which main owns a hit
// collider, carries tags, and switches those colliders on and off.
class CharacterBodyPart : public platform::Cloneable<CharacterBodyPart, ComponentInterfaceBehaviour>,
                          public CharacterBodyPartAuthored,
                          public TransformPointerSlot,
                          public MainPointerSlot,
                          public GameObjectPointerSlot,
                          public ITagContainer,
                          public ColliderGroupHandler,
                          public IColliderOwnerPointer,
                          public IGameObjectBeing {
  public:
    CharacterBodyPart() = default;
    CharacterBodyPart(const CharacterBodyPart& o) : Cloneable(o), CharacterBodyPartAuthored(o) {}

    GOPoolMember* PoolMember() const { return _poolMember.Get(); }
    void SetPoolMember(GOPoolMember* member) { _poolMember = member; }
    platform::Transform* PointedTransform() const { return _pointedTransform.Get(); }
    void SetPointed(platform::Transform* transform) { _pointedTransform = transform; }

    // Frozen after the first read: the authored list, then the tag definers on the object once.
    const std::unordered_set<std::string>& Tags() override;

    ColliderList& Colliders() override { return _colliders; }

    void SetInitialOwner(MainBehaviour* main) override { _initialOwner = main; }
    // A main that is none leaves the owner unset, so the next read falls back to the initial one.
    void SetOwner(IMainBehaviour* main) override;
    void SetOwner(platform::SceneObject* gameObject) override;
    IMainBehaviour* Owner() override;
    // The current owner's object, without the fall-back to the initial owner.
    platform::SceneObject* OwnerGameObject() override;
    IMainBehaviour* GetFinalOwner() override;
    platform::SceneObject* GetFinalGameObjectOwner() override;
    bool OwnerIsMainBehaviour() override { return true; }

    BeingEvent& onAnyDispose() override { return _onAnyDispose; }
    BeingEvent& onDestroy() override { return _onDestroy; }
    // Reaching it registers the part with its pool member once.
    BeingEvent& onReturnPool() override;

    void OnDestroy() override;
    // One that never woke is disposed of as it goes, too.
    void OnRelease() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    IMainBehaviour* PointedMain() override { return _currentOwner.Get(); }
    IMainBehaviour* FinalMain() override { return GetFinalOwner(); }
    platform::Transform* PointedRoot() override { return _pointedTransform.Get(); }
    platform::Transform* FinalRoot() override;
    platform::SceneObject* PointedObject() override { return OwnerGameObject(); }
    platform::SceneObject* FinalObject() override;

  private:
    std::unordered_set<std::string> _tagSet;
    bool _createdSet = false;
    bool _retrievedTagDefiners = false;
    platform::InterfaceRef<IMainBehaviour> _currentOwner;
    bool _currentOwnerHasSet = false;
    bool _destroyRaised = false;

  private:
    void OnPoolMemberReturned();

    BeingEvent _onAnyDispose;
    BeingEvent _onDestroy;
    BeingEvent _onReturnPoolPrivate;
    bool _isRegisteredToPoolMember = false;
};

}  // namespace varnel
