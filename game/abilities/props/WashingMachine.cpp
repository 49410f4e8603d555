/*
 * Keeps at most one requested main running for the prop. Entering starts locomotion, the update
 * callback swaps in a random ability once the cooldown has ended with someone near, and the
 * finish-or-cancel event brings locomotion back after an ability. These paths share
 * _currentRunning and _isLocomotion, which must change together with the requests.
 */
#include "game/abilities/props/WashingMachine.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/math/Random.h"

namespace qv {

void QVWashingMachineMind::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _proximity = _proximityData.GetDataSet(*Main());
    _onFinishOrCancelMain.Register(
        Main(),
        decltype(_onFinishOrCancelMain)::Action::Bind<&QVWashingMachineMind::OnFinishOrCancelMain>(*this));
    // Started after the listener is registered, so a main that ends during its own start is still
    // noticed.
    RaiseLocomotion();
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&QVWashingMachineMind::OnUpdate>(*this));
}

void QVWashingMachineMind::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    CancelRunning();
    _onFinishOrCancelMain.Unregister(
        Main(),
        decltype(_onFinishOrCancelMain)::Action::Bind<&QVWashingMachineMind::OnFinishOrCancelMain>(*this));
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVWashingMachineMind::OnUpdate>(*this));
}

void QVWashingMachineMind::CancelRunning() {
    // The cancel's own notification finds nothing running and is ignored.
    platform::SceneObject* running = _currentRunning.Get();
    if (!running) return;
    // Still set, it would match a notification raised inside RequestCancel, and a cancelled
    // ability would start locomotion halfway through the cancel.
    _currentRunning = nullptr;
    _prefabRequester.RequestCancel(Main(), running);
}

void QVWashingMachineMind::RaiseLocomotion() {
    CancelRunning();
    _isLocomotion = true;
    _currentRunning = _locomotionPrefab;
    _prefabRequester.RequestStart(Main(), _currentRunning.Get());
    _perSkillCooldown.Reset();
}

void QVWashingMachineMind::RaiseAbility(int index) {
    CancelRunning();
    _currentRunning = _abilityPrefabs.at(static_cast<size_t>(index));
    _isLocomotion = false;
    _prefabRequester.RequestStart(Main(), _currentRunning.Get());
}

void QVWashingMachineMind::OnUpdate() {
    const bool near = _proximity && !_proximity->DetectedMainList().empty();
    if (near) {
        _perSkillCooldown.Tick();
        // The empty check comes first because RaiseAbility looks the index up with at(), which
        // throws outside the list.
        if (_isLocomotion && _perSkillCooldown.IsFinished() && !_abilityPrefabs.empty())
            RaiseAbility(platform::Random::Range(0, static_cast<int>(_abilityPrefabs.size())));
    } else if (!_isLocomotion && _currentRunning) {
        // Nobody is near any more, so the ability is cut short and the cooldown starts over.
        RaiseLocomotion();
    }
}

void QVWashingMachineMind::OnFinishOrCancelMain(varnel::DMREventArgs args) {
    platform::SceneObject* running = _currentRunning.Get();
    if (!running) return;
    // The event may concern some other main; only the one requested here counts.
    if (varnel::PoolIdentifierOf(running) != args.MainID) return;
    _currentRunning = nullptr;
    if (!_isLocomotion) RaiseLocomotion();
}

}  // namespace qv
