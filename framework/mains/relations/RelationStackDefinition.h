#pragma once

#include <string>

#include "framework/mains/relations/IRelationObject.h"
#include "framework/mains/relations/RelationObject.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace varnel {

class IVariableBlackboard;
class IVariableBlackboardOwner;

// The blackboard owner behind a reached relation: its owner actor, itself or a component on its
// object; nullptr when the relation has no owner actor or that actor owns no blackboard.
IVariableBlackboardOwner* OwnerActorBlackboardOwner(const IRelationObject& relation);

// A relation stack that starts at an authored relation object, so that a component can reach a
// related entity and its blackboard by keys instead of a scene reference.
class RelationStackDefinition : public platform::Cloneable<RelationStackDefinition, platform::Component> {
  public:
    // From the authored relation object; none authored is a NullReferenceError.
    IRelationObject& GetRelation() const;
    IRelationObject& GetRelation(IRelationObject& overrideRelation) const;
    // The blackboard of the owner actor of GetRelation(); a relation without an owner actor that
    // owns a blackboard is a NullReferenceError.
    IVariableBlackboard& GetBlackboard() const;

    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    std::string _definitionType;
    platform::Ref<varnel::RelationObject> _relationObject;
    RelationStack _relationStack;
};

// A relation stack whose start the caller gives.
struct ExactRelationStackDefinitionSetup {
    IRelationObject& GetRelation(IRelationObject& relationObject) const;
    // The blackboard of the owner actor of GetRelation(overrideRelation), failing as
    // RelationStackDefinition::GetBlackboard does.
    IVariableBlackboard& GetBlackboard(IRelationObject& overrideRelation) const;

    // Authored.
    RelationStack _relationStack;
};

}  // namespace varnel
