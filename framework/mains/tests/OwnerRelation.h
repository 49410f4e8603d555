/*
 * Lets a test choose an actor's owner by setting one field, while lookups by relation key find
 * nothing.
 */
#pragma once

#include "framework/mains/relations/IRelationObject.h"
#include "platform/objects/Cloneable.h"

namespace varnel::testing {

// Relations of an actor: only its owner.
class OwnerRelation : public platform::Cloneable<OwnerRelation>, public IRelationObject {
  public:
    bool ContainsKey(const RelationKey&) const override { return false; }
    IRelationObject* GetRelation(const RelationKey&) const override { return nullptr; }
    IMainBehaviour* OwnerMain() const override { return owner; }
    IActor* OwnerActor() const override { return owner; }
    // Null means no owner. It may point to its own actor or form a loop.
    IActor* owner = nullptr;
};

}  // namespace varnel::testing
