/*
 * Puts IK components on blackboards and switches their solvers' position weight when a state is
 * entered. Entry picks the target blackboard, then either writes the final weight and finishes, or
 * subscribes an update that follows the curve. SetWeights looks the components up again at each
 * call, so a variable that changes during a fade is followed.
 */
#include "framework/animation/locomotion/IKStates.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "platform/objects/Time.h"

namespace varnel {

void IKVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    if (!IKCVK) return;
    const platform::Ref<platform::IKComponent> value(IK.Get());
    blackboard.SetValueOrCreateNewAndSet(*IKCVK,
                                         IVariableBlackboard::VariablePtr(IKCVK->CreateVariable(value)));
}

void IKVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    map.RemapInPlace(IK);
}

void IKSwitchState::SetWeights(float weight) {
    IVariableBlackboard* board = _targetBB.Get();
    if (!board) return;
    for (const auto& key : _ikCVKs) {
        if (!key || !board->HasKey(*key, false)) continue;
        IVariable<platform::Ref<platform::IKComponent>>* variable = key->Get(*board);
        if (!variable) continue;
        if (platform::IKComponent* ik = variable->Value().Get())
            ik->GetIKSolver().SetIKPositionWeight(weight);
    }
}

void IKSwitchState::OnActorEnter() {
    // Cleared first so that an early return leaves no blackboard from a previous entry behind.
    _targetBB = nullptr;
    IVariableBlackboard* own = VariableBlackboard();
    if (_actorCVK) {
        IVariable<platform::Ref<varnel::Actor>>* held = own ? _actorCVK->Get(*own) : nullptr;
        varnel::Actor* actor = held ? held->Value().Get() : nullptr;
        if (actor && _skipDestroyedActor && actor->IsBeingDestroyed()) return;
        if (!actor) {
            // Nobody to switch: the state is done.
            FinishIfNot();
            return;
        }
        _targetBB = &actor->VariableBlackboard();
    } else {
        _targetBB = own;
    }
    if (_isInstant) {
        SetWeights(_finalWeight);
        FinishIfNot();
        return;
    }
    _elapsed = 0.0f;
    if (IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->AddOnUpdate(UpdateAction::Bind<&IKSwitchState::OnUpdate>(*this));
        _subscribed = true;
    }
}

void IKSwitchState::OnUpdate() {
    // The handler stays subscribed until the actor exits, so updates after the finish must do
    // nothing.
    if (IsFinished()) return;
    // With a duration of 2 and 0.5 elapsed, the curve is read at 0.25. The test for a positive
    // duration avoids dividing by zero.
    SetWeights(_curve.Evaluate(_duration > 0.0f ? _elapsed / _duration : 1.0f));
    _elapsed += platform::Time::DeltaTime();
    if (_elapsed >= _duration) {
        // The curve need not end on the final weight, so that weight is written explicitly.
        SetWeights(_finalWeight);
        FinishIfNot();
    }
}

void IKSwitchState::OnActorExit() {
    if (!_subscribed) return;
    if (IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(UpdateAction::Bind<&IKSwitchState::OnUpdate>(*this));
    _subscribed = false;
}

VARNEL_KEY_COMPILED_HERE(std::shared_ptr<IKDataBase>);

}  // namespace varnel
