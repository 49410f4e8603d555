/*
 * Lets an asset state run other states for its actor: a set of clones, a nested machine beside
 * clones, or a machine component found through the blackboard. Clones are entered with the main on
 * entry, then exited and given back on exit to the pool resolved at entry. Since a child may cause
 * its parent to be left while the parent is still entering, each exit of a parent with clones
 * marks its leave count, and the entry compares that count before going on.
 */
#include "framework/states/composites/AssetComposites.h"

#include <utility>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/StateInstances.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {

// The pool the key names in the blackboard; none without either.
IScriptableObjectPool* PoolFrom(const IScriptableObjectPoolCVK* key, IVariableBlackboard* blackboard) {
    // The pool is optional: a missing key, blackboard or variable gives null, and the callers pass
    // that null on to TakeInstance and GiveBackInstance.
    if (!key || !blackboard) return nullptr;
    IVariable<platform::InterfaceRef<IScriptableObjectPool>>* variable = nullptr;
    if (!key->TryGet(*blackboard, variable) || !variable) return nullptr;
    return variable->Value().Get();
}

// Enters a clone of every asset with the main and keeps it, before its entry, so an exit during
// that entry leaves it and gives it back too; false once an entry left the parent.
bool EnterClones(const AssetStateList& assets, IScriptableObjectPool* pool, IMainBehaviour* main,
                 AssetStateList& out, const LeaveCount& leaves) {
    const uint32_t entry = leaves.Now();
    for (size_t i = 0; i < assets.size(); ++i) {
        auto* clone =
            platform::InterfaceCast<ActorState>(VStateExtensions::TakeInstance(assets[i].Get(), pool));
        if (!clone) continue;
        out.emplace_back(clone);
        clone->CheckoutEnter(main);
        // With three assets, if entering the second leaves the parent, the exit has already taken
        // both clones out of the list and the third is never taken. The list may by now belong to
        // a newer entry, so it is not touched again.
        if (leaves.Now() != entry) return false;
    }
    return true;
}

void LeaveClones(AssetStateList& clones, IScriptableObjectPool* pool) {
    // Taken out first: a clone's exit may enter the parent again, which fills a new list.
    const AssetStateList leaving = std::move(clones);
    clones.clear();
    for (const auto& clone : leaving) {
        if (!clone) continue;
        // A clone that has already stopped is not exited a second time, but it still goes back to
        // the pool.
        if (clone->IsRunning()) clone->CheckoutExit();
        VStateExtensions::GiveBackInstance(clone.Get(), pool);
    }
}

}  // namespace

void MultiActorState::OnActorEnter() {
    ActorState::OnActorEnter();
    _soPool = PoolFrom(_soPoolCVK.Get(), VariableBlackboard());
    _finishCount = 0;
    // Going on after a false result would add listeners for an entry that is over, or add them
    // twice if the state was entered again meanwhile.
    if (!EnterClones(_actorStates, _soPool, Main(), _instanceStates, _leaves)) return;
    // Listening after entry: a child that finishes during its own entry is not counted.
    for (const auto& clone : _instanceStates) {
        clone->onStateFinish().Add(
            IActorState::StateEvent::DelegateType::Bind<&MultiActorState::OnChildFinished>(*this));
    }
}

void MultiActorState::OnChildFinished(IActorState*) {
    if (_finishIfAnyFinish) {
        Finish();
        return;
    }
    // With three states and _finishIfAnyFinish off, the first two finishes only raise the count to
    // 1 and 2, and the third calls Finish.
    if (++_finishCount == static_cast<int>(_actorStates.size())) Finish();
}

void MultiActorState::OnActorExit() {
    ActorState::OnActorExit();
    // Marked before the clones are left, so an EnterClones still on the stack sees the change when
    // control returns to it.
    _leaves.Left();
    // Listeners come off before the clones exit, so a finish raised by an exit does not reach
    // OnChildFinished.
    for (const auto& clone : _instanceStates) {
        if (clone) {
            clone->onStateFinish().Remove(
                IActorState::StateEvent::DelegateType::Bind<&MultiActorState::OnChildFinished>(*this));
        }
    }
    LeaveClones(_instanceStates, _soPool);
}

void SubStateMachineActorState::OnActorEnter() {
    ActorState::OnActorEnter();
    _soPool = PoolFrom(_soPoolCVK.Get(), VariableBlackboard());
    if (!_actorStateMachine.IsInitialized()) _actorStateMachine.Initialize(_soPool);
    _finishCount = 0;
    if (!EnterClones(_parallelStates, _soPool, Main(), _instanceStates, _leaves)) return;
    // A main without IUpdateBehaviour gives null: the machine still begins, but Update is not
    // called to evaluate its transitions.
    _subscribed = platform::InterfaceCast<IUpdateBehaviour>(Main());
    // Subscribed before Begin, so that if Begin leads to this state being left, OnActorExit finds
    // the subscription and removes it.
    if (_subscribed) _subscribed->AddOnUpdate(UpdateAction::Bind<&SubStateMachineActorState::Update>(*this));
    _actorStateMachine.Begin(Main());
}

void SubStateMachineActorState::Update() {
    if (!_actorStateMachine.IsRunning()) return;
    // From a countdown of 0, with a wait of 0.5 and frames of 0.2, the first update gives -0.2 and
    // evaluates. The next three give 0.3, 0.1 and -0.1, so the third of them evaluates again.
    _elapsedWaitTime -= platform::Time::DeltaTime();
    if (_elapsedWaitTime < 0.0f) {
        _actorStateMachine.EvaluateTransitions();
        _elapsedWaitTime = _evaluateWaitTime;
    }
}

void SubStateMachineActorState::OnActorExit() {
    ActorState::OnActorExit();
    _leaves.Left();
    LeaveClones(_instanceStates, _soPool);
    if (_subscribed)
        _subscribed->RemoveOnUpdate(UpdateAction::Bind<&SubStateMachineActorState::Update>(*this));
    // Cleared so that an exit during a later entry's EnterClones, before a new subscription is
    // made, has nothing to remove.
    _subscribed = nullptr;
    // IsStarting is tested too, so a machine still inside Begin is also finished.
    if (_actorStateMachine.IsRunning() || _actorStateMachine.IsStarting()) _actorStateMachine.Finish();
}

StateMachineComponent* LinkedSubStateMachineActorState::Held() const {
    IVariableBlackboard* blackboard = VariableBlackboard();
    const StateMachineComponentCVK* key = _stateMachineComponent.Get();
    if (!key || !blackboard) return nullptr;
    IVariable<platform::Ref<StateMachineComponent>>* variable = nullptr;
    if (!key->TryGet(*blackboard, variable) || !variable) return nullptr;
    // May be null even when the variable exists, as its reference can be empty; both callers then
    // do nothing beyond the base call.
    return variable->Value().Get();
}

void LinkedSubStateMachineActorState::OnActorEnter() {
    ActorState::OnActorEnter();
    if (StateMachineComponent* machine = Held()) machine->CheckoutEnter(Main());
}

void LinkedSubStateMachineActorState::OnActorExit() {
    ActorState::OnActorExit();
    if (StateMachineComponent* machine = Held()) machine->CheckoutExit();
}

}  // namespace varnel
