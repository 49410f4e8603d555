#pragma once

#include <span>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class IActor;

// Names one kind of relation between mains.
class RelationKey : public platform::DataAsset {};

// The keys walked in order from one relation object to a related one.
using RelationStack = std::vector<platform::Ref<RelationKey>>;

class IRelationObject : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IRelationObject, ICastableInterface);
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
