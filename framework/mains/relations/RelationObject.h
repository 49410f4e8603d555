#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "framework/mains/IActor.h"
#include "framework/mains/relations/IRelationObject.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace varnel {

class MainBehaviour;

// Speaks for one main in the relation model: its primary relative per relation key, further
// relatives added later under a key that has one, and the owner main, actor and unit. It
// initialises itself from its authored relations on first use.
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

    using RelationEvent = platform::Event<const RelationKey&, IRelationObject*>;

    bool ContainsKey(const RelationKey& relationKey) const override;
    IRelationObject* GetRelation(const RelationKey& key) const override;
    // -1 gives the primary, 0 the first further relative, and so on; nullptr when there is none.
    IRelationObject* GetRelation(const RelationKey& key, int index) const;
    IMainBehaviour* OwnerMain() const override;
    IActor* OwnerActor() const override;
    IUnit* OwnerUnit() const override;
    IRelationObject& GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys) override;

    void AddRelation(const RelationKey& key, IRelationObject* relationObject) override;
    void TryAddRelation(const RelationKey& key, IRelationObject* relationObject) override;
    void RemoveRelation(const RelationKey& key) override;
    // Removing the primary of a key with further relatives promotes the earliest of them
    // silently; it is then the key's primary in every respect.
    void RemoveRelation(const RelationKey& key, IRelationObject* relationObject);
    void TryRemoveRelation(const RelationKey& key, IRelationObject* relationObject) override;
    void RemoveAllRelations() override;
    bool HasRelative(const IRelationObject* relationObject) const override;
    std::vector<IRelationObject*> GetRelationObjects() const override;
    const RelationTable& Objects() const override { return Initialized()._relationObjects; }

    RelationEvent& onRelationAdded() { return _onRelationAdded; }
    RelationEvent& onRelationRemoved() { return _onRelationRemoved; }
    void AddOnRelationAdded(const RelationCallback& callback) override { _onRelationAdded.Add(callback); }
    void RemoveOnRelationAdded(const RelationCallback& callback) override {
        _onRelationAdded.Remove(callback);
    }
    void AddOnRelationRemoved(const RelationCallback& callback) override { _onRelationRemoved.Add(callback); }
    void RemoveOnRelationRemoved(const RelationCallback& callback) override {
        _onRelationRemoved.Remove(callback);
    }

    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    platform::Ref<MainBehaviour> _mainObject;
    std::vector<Setup> _relationSetupList;

  private:
    RelationObject& Initialized() const;
    void Record(IRelationObject* relationObject, const RelationKey& key);
    void Forget(const IRelationObject* relationObject, const RelationKey& key);

    platform::InterfaceRef<IMainBehaviour> _mainBehaviour;
    platform::InterfaceRef<IActor> _actor;
    platform::InterfaceRef<IUnit> _unit;
    RelationTable _relationObjects;
    std::unordered_map<const RelationKey*, std::vector<platform::InterfaceRef<IRelationObject>>>
        _manyRelations;
    // The keys under which an object is a primary relative, by the relative's handle identity, which
    // no later object at its address shares; a relative that went is no relative.
    struct RelativeRecord {
        platform::InterfaceRef<IRelationObject> relative;
        std::vector<const RelationKey*> keys;
    };
    std::unordered_map<const void*, RelativeRecord> _objectToRelation;
    bool _isInitialized = false;
    RelationEvent _onRelationAdded;
    RelationEvent _onRelationRemoved;
};

}  // namespace varnel
