/*
 * Walks a key stack from a start object, authored or given by the caller, and steps from the
 * relation reached to the variable blackboard of its owner actor. The walk comes first, so a
 * missing relation throws before any blackboard is looked for. A relation without a blackboard
 * owner then becomes an exception, because the callers get a reference.
 */
#include "framework/mains/relations/RelationStackDefinition.h"

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "platform/core/Errors.h"

namespace varnel {

namespace {
// The stack name serves only the error text.
IVariableBlackboard& OwnerActorBlackboard(const IRelationObject& relation, const std::string& stackName) {
    IVariableBlackboardOwner* owner = OwnerActorBlackboardOwner(relation);
    if (!owner) {
        throw platform::NullReferenceError("The relation reached by " + stackName +
                                           " has no owner actor with a blackboard");
    }
    return owner->VariableBlackboard();
}
}  // namespace

IVariableBlackboardOwner* OwnerActorBlackboardOwner(const IRelationObject& relation) {
    return KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(relation.OwnerActor());
}

IRelationObject& RelationStackDefinition::GetRelation() const {
    varnel::RelationObject* start = _relationObject.Get();
    if (!start)
        throw platform::NullReferenceError("The relation stack " + Name() + " has no relation object");
    return start->GetLinkedRelation(_relationStack);
}

IRelationObject& RelationStackDefinition::GetRelation(IRelationObject& overrideRelation) const {
    // The authored start is neither used nor required here.
    return overrideRelation.GetLinkedRelation(_relationStack);
}

IVariableBlackboard& RelationStackDefinition::GetBlackboard() const {
    return OwnerActorBlackboard(GetRelation(), Name());
}

void RelationStackDefinition::RemapRefs(const platform::RefMap& map) {
    Component::RemapRefs(map);
    // Only the start points into the scene; the stack holds data assets, which a copy shares.
    map.RemapInPlace(_relationObject);
}

IRelationObject& ExactRelationStackDefinitionSetup::GetRelation(IRelationObject& relationObject) const {
    return relationObject.GetLinkedRelation(_relationStack);
}

IVariableBlackboard& ExactRelationStackDefinitionSetup::GetBlackboard(
    IRelationObject& overrideRelation) const {
    // This struct has no name of its own, so a fixed phrase stands in the error.
    return OwnerActorBlackboard(GetRelation(overrideRelation), "an exact relation stack");
}

}  // namespace varnel
