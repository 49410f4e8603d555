#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// What an author sets on an actor applier.
struct ActorVBOApplierAuthored {
    platform::Ref<Actor> _actor;
    platform::Ref<platform::SceneObject> _overriderObject;
};

// Applies the overriders of an object to an actor's own blackboard as soon as that blackboard is
// ready: when it wakes for an actor already initialised, else at the actor's blackboard-ready event.
class ActorVBOApplier : public platform::Cloneable<ActorVBOApplier>, public ActorVBOApplierAuthored {
  public:
    ActorVBOApplier() = default;
    ActorVBOApplier(const ActorVBOApplier& other) : Cloneable(other), ActorVBOApplierAuthored(other) {}

    // Applies now and stops listening.
    void Apply();
    bool IsListening() const { return _isListening; }
    IVariableBlackboard* Blackboard() const { return _blackboard.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    Actor& RequireActor() const;

    platform::InterfaceRef<IVariableBlackboard> _blackboard;
    bool _isListening = false;
};

// What an author sets on an applier state.
struct ActorVBOApplierStateAuthored {
    bool _toRelation = false;
    platform::Ref<RelationStackDefinition> _relation;
    platform::Ref<VariableBlackboardOverrider> _vbo;
};

// A state that, entered by an actor, applies one overrider to the state's blackboard or to the
// blackboard of a related entity, then finishes at once.
class ActorVBOApplierState : public platform::Cloneable<ActorVBOApplierState, MonoStateComponent>,
                             public ActorVBOApplierStateAuthored {
  public:
    ActorVBOApplierState() = default;
    ActorVBOApplierState(const ActorVBOApplierState& other)
        : Cloneable(other), ActorVBOApplierStateAuthored(other) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
};

}  // namespace varnel
