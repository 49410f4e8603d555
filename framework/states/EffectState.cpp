/*
 * Records an effect's source and target, taking the actor and blackboard from a main that is one.
 */
#include "framework/states/EffectState.h"

#include "framework/mains/IActor.h"

namespace varnel {

void EffectState::SetSource(IMainBehaviour* source) {
    _source = source;
    if (auto* actor = dynamic_cast<IActor*>(source)) {
        _sourceActor = actor;
        _sourceBlackboard = &actor->VariableBlackboard();
    }
}

void EffectState::SetTarget(IMainBehaviour* target) {
    _target = target;
    // Null fails this cast too, so it clears just _target.
    if (auto* actor = dynamic_cast<IActor*>(target)) {
        _targetActor = actor;
        _targetBlackboard = &actor->VariableBlackboard();
    }
}

}  // namespace varnel
