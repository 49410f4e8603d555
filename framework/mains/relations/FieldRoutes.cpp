/*
 * Resolves the chain of links from a variable field to the blackboard it reads, through a held
 * actor or main, or through a relation stack. Each route checks one link at a time and calls
 * MissingLink at the first gap, so the routes that return references never yield a null. The small
 * helpers in the unnamed namespace hold the checks several routes share. OwnOrComponentBlackboard
 * is the exception: it returns null and leaves the decision to its caller.
 */
#include "framework/mains/relations/FieldRoutes.h"

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/Errors.h"
#include "platform/objects/Component.h"

namespace varnel::FieldRoutes {

// For a field key with ID Health and the link "no actor key", the message reads "The field of
// Health has no actor key". It never returns, which is why callers dereference right after their
// null check.
void MissingLink(const CustomVariableKey<>& fieldKey, const std::string& link) {
    throw platform::NullReferenceError("The field of " + fieldKey.ID() + " has " + link);
}

namespace {

// Folds two cases into one null: no variable under the key, and a variable whose reference is
// empty. Callers report both with the same message.
template <class Handle>
auto* HeldValue(IVariable<Handle>* variable) {
    return variable ? variable->Value().Get() : nullptr;
}

const RelationStackDefinition& Definer(const RelationStackDefinition* definer,
                                       const CustomVariableKey<>& fieldKey) {
    if (!definer) MissingLink(fieldKey, "no relation stack definer");
    return *definer;
}

// Shared last step of the three routes that end at an owner actor.
IVariableBlackboard& OwnerActorBlackboard(const IRelationObject& relation,
                                          const CustomVariableKey<>& fieldKey) {
    IVariableBlackboardOwner* owner = OwnerActorBlackboardOwner(relation);
    if (!owner) MissingLink(fieldKey, "a relation without an owner actor that owns a blackboard");
    return owner->VariableBlackboard();
}

IVariableBlackboard& OwnerBlackboard(IVariableBlackboardOwner* owner, const CustomVariableKey<>& fieldKey) {
    if (!owner) MissingLink(fieldKey, "a main that owns no blackboard");
    return owner->VariableBlackboard();
}

}  // namespace

Actor& HeldActor(const ActorCVK* actorKey, IVariableBlackboard& blackboard,
                 const CustomVariableKey<>& fieldKey) {
    if (!actorKey) MissingLink(fieldKey, "no actor key");
    Actor* actor = HeldValue(actorKey->Get(blackboard));
    if (!actor) MissingLink(fieldKey, "no actor in the variable of " + actorKey->ID());
    return *actor;
}

Actor& GlobalActor(const ActorCVK* actorKey, const BlackboardKey* blackboardKey,
                   const CustomVariableKey<>& fieldKey) {
    // With both keys missing, the blackboard key is the one reported.
    if (!blackboardKey) MissingLink(fieldKey, "no global blackboard key");
    if (!actorKey) MissingLink(fieldKey, "no actor key");
    Actor* actor = HeldValue(actorKey->GetGlobal(*blackboardKey));
    if (!actor) MissingLink(fieldKey, "no actor in the global variable of " + actorKey->ID());
    return *actor;
}

IMainBehaviour& HeldMain(const IMainBehaviourCVK* mainKey, IVariableBlackboard& blackboard,
                         const CustomVariableKey<>& fieldKey) {
    if (!mainKey) MissingLink(fieldKey, "no main key");
    IMainBehaviour* main = HeldValue(mainKey->Get(blackboard));
    if (!main) MissingLink(fieldKey, "no main in the variable of " + mainKey->ID());
    return *main;
}

IVariableBlackboard& OwnBlackboard(Actor& actor) { return actor.VariableBlackboard(); }

IVariableBlackboard& MainBlackboard(IMainBehaviour& main, const CustomVariableKey<>& fieldKey) {
    return OwnerBlackboard(KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(&main),
                           fieldKey);
}

// A main that says it owns a blackboard but yields no owner gives null; the component search is
// not tried as a fallback.
IVariableBlackboard* OwnOrComponentBlackboard(IMainBehaviour& main) {
    if (main.OwnsBlackboard()) {
        auto* owner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(&main);
        return owner ? &owner->VariableBlackboard() : nullptr;
    }
    // The main interface need not belong to a component, and without one there is no object to
    // search.
    auto* component = dynamic_cast<platform::Component*>(&main);
    return component ? component->GetComponent<IVariableBlackboard>() : nullptr;
}

// If the stack holds one key that links the start's relation to another actor's, the result is
// that other actor's blackboard, not the start's.
IVariableBlackboard& ActorRelativeBlackboard(Actor& start, const RelationStackDefinition* definer,
                                             const CustomVariableKey<>& fieldKey) {
    return OwnerActorBlackboard(Definer(definer, fieldKey).GetRelation(start), fieldKey);
}

IVariableBlackboard& OverridingRelativeBlackboard(IRelationObject* start,
                                                  const RelationStackDefinition* definer,
                                                  const CustomVariableKey<>& fieldKey) {
    // The definer is checked before the start, so it is the link named when both are missing.
    const RelationStackDefinition& stack = Definer(definer, fieldKey);
    if (!start) MissingLink(fieldKey, "no overriding relation to start from");
    return OwnerActorBlackboard(stack.GetRelation(*start), fieldKey);
}

IVariableBlackboard& DefinerBlackboard(const RelationStackDefinition* definer,
                                       const CustomVariableKey<>& fieldKey) {
    return OwnerActorBlackboard(Definer(definer, fieldKey).GetRelation(), fieldKey);
}

IVariableBlackboard& MainRelativeBlackboard(IMainBehaviour& start, const RelationStackDefinition* definer,
                                            const CustomVariableKey<>& fieldKey) {
    const RelationStackDefinition& stack = Definer(definer, fieldKey);
    auto* relations = KGameObjectExtension::InterfaceAs<IRelationObject>(&start);
    if (!relations) MissingLink(fieldKey, "a main that is no relation object");
    IMainBehaviour* owner = stack.GetRelation(*relations).OwnerMain();
    if (!owner) MissingLink(fieldKey, "a relation without an owner main");
    // Goes through the component-aware lookup, so another component on the owner's object may
    // supply the blackboard.
    return MainBlackboard(*owner, fieldKey);
}

IVariableBlackboard& LinkedOwnerMainBlackboard(IRelationObject* start,
                                               std::span<const platform::Ref<RelationKey>> relationStack,
                                               const CustomVariableKey<>& fieldKey) {
    if (!start) MissingLink(fieldKey, "no relation object to start from");
    IMainBehaviour* owner = start->GetLinkedRelation(relationStack).OwnerMain();
    if (!owner) MissingLink(fieldKey, "a relation without an owner main");
    // Asks the owner main itself only: a blackboard owner sitting beside it on the same object is
    // not found, and the link is reported as missing.
    return OwnerBlackboard(KGameObjectExtension::InterfaceAs<IVariableBlackboardOwner>(owner), fieldKey);
}

}  // namespace varnel::FieldRoutes
