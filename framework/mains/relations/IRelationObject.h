#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Delegate.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class IActor;
class IRelationObject;

// Names one kind of relation between mains.
class RelationKey : public platform::DataAsset {};

// The keys walked in order from one relation object to a related one.
using RelationStack = std::vector<platform::Ref<RelationKey>>;

// The key -> primary relative table of a relation object.
using RelationTable = std::unordered_map<const RelationKey*, platform::InterfaceRef<IRelationObject>>;
using RelationCallback = platform::Delegate<void(const RelationKey&, IRelationObject*)>;

// An entity in the relation model. The changing members default to an object that holds no
// relations of its own, so that light stand-ins need only the look-ups.
class IRelationObject : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IRelationObject, ICastableInterface);
    // A key that has a primary already is a DuplicateKeyError.
    virtual void AddRelation(const RelationKey& key, IRelationObject* relationObject);
    // A key without a primary is a KeyNotFoundError.
    virtual void RemoveRelation(const RelationKey& key);
    virtual void RemoveAllRelations() {}
    // Whether the object is the primary relative under some key.
    virtual bool HasRelative(const IRelationObject* relationObject) const {
        (void)relationObject;
        return false;
    }
    // The primary when the key has none, else a further relative.
    virtual void TryAddRelation(const RelationKey& key, IRelationObject* relationObject) {
        AddRelation(key, relationObject);
    }
    // Nothing when the key has no primary; without an object the primary goes.
    virtual void TryRemoveRelation(const RelationKey& key, IRelationObject* relationObject) {
        (void)key;
        (void)relationObject;
    }
    // The primaries.
    virtual std::vector<IRelationObject*> GetRelationObjects() const { return {}; }
    virtual const RelationTable& Objects() const;
    virtual IUnit* OwnerUnit() const { return nullptr; }
    virtual void AddOnRelationAdded(const RelationCallback& callback) { (void)callback; }
    virtual void RemoveOnRelationAdded(const RelationCallback& callback) { (void)callback; }
    virtual void AddOnRelationRemoved(const RelationCallback& callback) { (void)callback; }
    virtual void RemoveOnRelationRemoved(const RelationCallback& callback) { (void)callback; }
    virtual bool ContainsKey(const RelationKey& relationKey) const = 0;
    // The related object for that kind, or nullptr when unset.
    virtual IRelationObject* GetRelation(const RelationKey& key) const = 0;
    virtual IMainBehaviour* OwnerMain() const = 0;
    // nullptr when the owning main is not an actor.
    virtual IActor* OwnerActor() const = 0;
    // The relation reached from this object along the keys; this object for no keys. A relation
    // missing on the way is a KeyNotFoundError.
    virtual IRelationObject& GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys);
};

}  // namespace varnel
