/*
 * Presets reach a blackboard here at one of two moments: when an actor's blackboard is ready, or
 * when a state is entered. The applier component either applies in Awake or subscribes Apply to
 * the actor's event; Apply then unsubscribes itself, so a later initialisation of the same actor
 * is left alone. The state picks its target blackboard, hands it to one overrider and finishes.
 */
#include "framework/mains/overriders/ActorVBOAppliers.h"

#include "framework/blackboards/vbos/VBOAppliers.h"
#include "platform/core/Errors.h"

namespace varnel {

Actor& ActorVBOApplier::RequireActor() const {
    Actor* actor = _actor.Get();
    if (!actor) throw platform::NullReferenceError("The actor applier " + Name() + " has no actor");
    return *actor;
}

void ActorVBOApplier::Awake() {
    Actor& actor = RequireActor();
    if (actor.IsInitialized()) {
        Apply();
        return;
    }
    _isListening = true;
    actor.onActorInitializedBlackboardBeforeInitializeAction().Add<&ActorVBOApplier::Apply>(*this);
}

void ActorVBOApplier::Apply() {
    Actor& actor = RequireActor();
    // Unsubscribing comes before the overriders run. Awake's direct path gets here too, with
    // nothing subscribed.
    actor.onActorInitializedBlackboardBeforeInitializeAction().Remove<&ActorVBOApplier::Apply>(*this);
    _isListening = false;
    _blackboard = &actor.VariableBlackboard();
    ApplyOverridersOf(_overriderObject.Get(), actor.VariableBlackboard());
}

void ActorVBOApplier::OnDestroy() {
    if (!_isListening) return;
    _isListening = false;
    // Unlike RequireActor, a missing actor is passed over: there is then no event left to leave.
    if (Actor* actor = _actor.Get())
        actor->onActorInitializedBlackboardBeforeInitializeAction().Remove<&ActorVBOApplier::Apply>(*this);
}

void ActorVBOApplier::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_actor);
    map.RemapInPlace(_overriderObject);
}

void ActorVBOApplierState::OnActorEnter() {
    Cloneable::OnActorEnter();
    // Only a default: with _toRelation set it is replaced, so null is checked after the choice.
    IVariableBlackboard* target = VariableBlackboard();
    if (_toRelation) {
        const RelationStackDefinition* relation = _relation.Get();
        if (!relation) throw platform::NullReferenceError("The applier state " + Name() + " has no relation");
        target = &relation->GetBlackboard();
    }
    VariableBlackboardOverrider* overrider = _vbo.Get();
    if (!overrider) throw platform::NullReferenceError("The applier state " + Name() + " has no overrider");
    if (!target) throw platform::NullReferenceError("The applier state " + Name() + " has no blackboard");
    overrider->TryApplyAllTypes(*target);
    FinishIfNot();
}

void ActorVBOApplierState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_relation);
    map.RemapInPlace(_vbo);
}

}  // namespace varnel
