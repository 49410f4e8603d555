#pragma once

#include <span>
#include <string>

#include "framework/mains/relations/IRelationObject.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"

namespace varnel {

class Actor;
class ActorCVK;
class BlackboardKey;
class IMainBehaviour;
class IMainBehaviourCVK;
class IVariableBlackboard;
class RelationStackDefinition;

// The links a variable field follows to a blackboard through an actor, a main or a relation
// stack. The variable fields see the entity model through these declarations only. A link that
// is missing is a NullReferenceError naming the field's key and the link; failures of the links
// themselves (an unregistered global blackboard, a relation missing along the stack, an actor
// without a blackboard) pass unchanged.
namespace FieldRoutes {

// Reports a missing link of the field of `fieldKey`.
[[noreturn]] void MissingLink(const CustomVariableKey<>& fieldKey, const std::string& link);

// The actor held by the variable of `actorKey` in `blackboard`, through the typed lookup.
Actor& HeldActor(const ActorCVK* actorKey, IVariableBlackboard& blackboard,
                 const CustomVariableKey<>& fieldKey);
// The same in the global blackboard registered under `blackboardKey`.
Actor& GlobalActor(const ActorCVK* actorKey, const BlackboardKey* blackboardKey,
                   const CustomVariableKey<>& fieldKey);
// The main held by the variable of `mainKey` in `blackboard`, through the typed lookup.
IMainBehaviour& HeldMain(const IMainBehaviourCVK* mainKey, IVariableBlackboard& blackboard,
                         const CustomVariableKey<>& fieldKey);

IVariableBlackboard& OwnBlackboard(Actor& actor);
// The main's blackboard, the main or a component on its object being the owner.
IVariableBlackboard& MainBlackboard(IMainBehaviour& main, const CustomVariableKey<>& fieldKey);
// The main's own blackboard when it owns one, else the blackboard component on its object;
// nullptr when there is none.
IVariableBlackboard* OwnOrComponentBlackboard(IMainBehaviour& main);

// The blackboard of the owner actor of the relation `definer` reaches from the start.
IVariableBlackboard& ActorRelativeBlackboard(Actor& start, const RelationStackDefinition* definer,
                                             const CustomVariableKey<>& fieldKey);
IVariableBlackboard& OverridingRelativeBlackboard(IRelationObject* start,
                                                  const RelationStackDefinition* definer,
                                                  const CustomVariableKey<>& fieldKey);
// From the definer's own relation object.
IVariableBlackboard& DefinerBlackboard(const RelationStackDefinition* definer,
                                       const CustomVariableKey<>& fieldKey);
// The blackboard of the owner main of the relation `definer` reaches from the main, which must be
// a relation object itself.
IVariableBlackboard& MainRelativeBlackboard(IMainBehaviour& start, const RelationStackDefinition* definer,
                                            const CustomVariableKey<>& fieldKey);
// The blackboard of the owner main of the relation reached along `relationStack`, the main being
// the owner itself (no component search).
IVariableBlackboard& LinkedOwnerMainBlackboard(IRelationObject* start,
                                               std::span<const platform::Ref<RelationKey>> relationStack,
                                               const CustomVariableKey<>& fieldKey);

}  // namespace FieldRoutes
}  // namespace varnel
