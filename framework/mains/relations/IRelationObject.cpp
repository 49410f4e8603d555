/*
 * Gives relation objects without relations of their own their refusals and an empty table, and
 * walks a key stack by asking each object reached so far for the next one.
 */
#include "framework/mains/relations/IRelationObject.h"

#include <string>

#include "platform/core/Errors.h"

namespace varnel {

void IRelationObject::AddRelation(const RelationKey& key, IRelationObject*) {
    throw platform::UsageError("This relation object holds no relations, so it cannot add " + key.Name());
}

void IRelationObject::RemoveRelation(const RelationKey& key) {
    throw platform::KeyNotFoundError("No relation under " + key.Name());
}

const RelationTable& IRelationObject::Objects() const {
    // One table serves every caller, so the returned reference outlives the call.
    static const RelationTable none;
    return none;
}

IRelationObject& IRelationObject::GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys) {
    IRelationObject* current = this;
    for (size_t i = 0; i < keys.size(); ++i) {
        const RelationKey* key = keys[i].Get();
        // An unset key ends the walk like a missing relation; the step in the error counts from 0.
        IRelationObject* next = key ? current->GetRelation(*key) : nullptr;
        if (!next) {
            throw platform::KeyNotFoundError("No relation under " +
                                             (key ? key->Name() : std::string("no key")) + " at step " +
                                             std::to_string(i) + " of the relation stack");
        }
        current = next;
    }
    return *current;
}

}  // namespace varnel
