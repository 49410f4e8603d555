#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "framework/mains/IActor.h"
#include "framework/mains/IRelationObject.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace varnel {

class MainBehaviour;

// Speaks for one main in the relation model: its primary relative per relation key and the owner
// main, actor and unit. It initialises itself from its authored relations on first use.
class RelationObject : public platform::Cloneable<RelationObject, platform::Component>,
                       public virtual IRelationObject {
  public:
    // One authored relation.
    struct Setup {
        platform::Ref<RelationKey> Key;
        platform::Ref<varnel::RelationObject> RelationObject;
    };

    RelationObject() = default;
    // Authored fields only; the relations are rebuilt by the copy's own initialisation.
    RelationObject(const RelationObject& other);

    // Resolves the owners and adds the authored relations; two relations under one key are a
    // DuplicateKeyError, after which the object stays uninitialised.
    void InitializeIfNot();
    bool IsInitialized() const { return _isInitialized; }

    bool ContainsKey(const RelationKey& relationKey) const override;
    IRelationObject* GetRelation(const RelationKey& key) const override;
    IMainBehaviour* OwnerMain() const override;
    IActor* OwnerActor() const override;
    IUnit* OwnerUnit() const;
    IRelationObject& GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys) override;

    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    platform::Ref<MainBehaviour> _mainObject;
    std::vector<Setup> _relationSetupList;

  private:
    RelationObject& Initialized() const;

    platform::InterfaceRef<IMainBehaviour> _mainBehaviour;
    platform::InterfaceRef<IActor> _actor;
    platform::InterfaceRef<IUnit> _unit;
    std::unordered_map<const RelationKey*, platform::InterfaceRef<IRelationObject>> _relationObjects;
    bool _isInitialized = false;
};

}  // namespace varnel
