#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class IActor;

// Names one kind of relation between mains.
class RelationKey : public platform::DataAsset {};

class IRelationObject : public virtual ICastableInterface {
  public:
    virtual bool ContainsKey(const RelationKey& relationKey) const = 0;
    // The related object for that kind, or nullptr when unset.
    virtual IRelationObject* GetRelation(const RelationKey& key) const = 0;
    virtual IMainBehaviour* OwnerMain() const = 0;
    // nullptr when the owning main is not an actor.
    virtual IActor* OwnerActor() const = 0;
};

}  // namespace varnel
