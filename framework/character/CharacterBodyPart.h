#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/detection/ITagContainer.h"
#include "framework/detection/PointerSlots.h"
#include "framework/detection/contacts/IColliderHandler.h"
#include "framework/mains/IComponentInterface.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct CharacterBodyPartAuthored {
    // The owner until another is set.
    platform::Ref<MainBehaviour> _initialOwner;
    bool _alsoUseTagDefiners = false;
    std::vector<std::string> _tagList;
    IColliderHandler::ColliderList _colliders;
};

// A part of a character's rig on its ragdoll colliders: it tells detection which main owns a hit
// collider, carries tags, and switches those colliders on and off.
class CharacterBodyPart : public platform::Cloneable<CharacterBodyPart, ComponentInterfaceBehaviour>,
                          public CharacterBodyPartAuthored,
                          public MainPointerSlot,
                          public ITagContainer,
                          public ColliderGroupHandler,
                          public IColliderOwnerPointer {
  public:
    CharacterBodyPart() = default;
    CharacterBodyPart(const CharacterBodyPart& o) : Cloneable(o), CharacterBodyPartAuthored(o) {}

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

  protected:
    IMainBehaviour* PointedMain() override { return _currentOwner.Get(); }
    IMainBehaviour* FinalMain() override { return GetFinalOwner(); }

  private:
    std::unordered_set<std::string> _tagSet;
    bool _createdSet = false;
    bool _retrievedTagDefiners = false;
    platform::InterfaceRef<IMainBehaviour> _currentOwner;
    bool _currentOwnerHasSet = false;
};

}  // namespace varnel
