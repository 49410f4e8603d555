/*
 * Runs the gun as an actor that enters and leaves its states by hand. Initialisation indexes the
 * mode states by key and passes the shared object pool to states that still need it. Begin enters
 * the variable replacer, subscribes to the mode variable, then enters the always-on states and the
 * current mode; later changes of the variable swap the mode state. Stop leaves whatever still runs
 * and drops the subscription.
 */
#include "framework/combat/projectiles/LaserGunActor.h"

#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Log.h"

namespace varnel {

void LaserGunActor::InitializeAction() {
    _scriptableObjectPool = nullptr;
    if (_scriptableObjectPoolCVK) {
        IVariable<platform::InterfaceRef<IScriptableObjectPool>>* pool = nullptr;
        if (_scriptableObjectPoolCVK->TryGet(VariableBlackboard(), pool) && pool)
            _scriptableObjectPool = pool->Value().Get();
    }
    for (const GunModePair& pair : _gunModes) {
        auto* subState = dynamic_cast<IInitializedSubState*>(pair.ModeState.Get());
        if (_scriptableObjectPoolCVK && subState && !subState->IsInitialized())
            subState->Initialize(_scriptableObjectPool);
        // The map holds copies of the references in _gunModes and RemapRefs does not touch it, so
        // remapping has to come before this step. A key listed twice keeps the state of its last
        // pair.
        _gunModeDictionary[pair.ModeKey.Get()] = pair.ModeState;
    }
    if (_scriptableObjectPoolCVK)
        for (StateField& state : _alwaysStates) state.InitializeIfNeedsInitialize(_scriptableObjectPool);
}

void LaserGunActor::Begin() {
    Actor::Begin();
    // The replacer has to be entered before the lookup below, because the mode variable can be one
    // of those it copies in.
    if (MonoStateComponent* replacer = _variableReplacer.Get()) replacer->CheckoutEnter(this);
    _shootingMode = _shootingModeCVK ? _shootingModeCVK->Get(VariableBlackboard()) : nullptr;
    if (_shootingMode)
        _shootingMode->onVariableValueChanged().Add<&LaserGunActor::OnShootingModeChanged>(*this);
    for (StateField& state : _alwaysStates)
        if (IActorState* entered = state.State()) entered->CheckoutEnter(this);
    EnterMode(_shootingMode ? _shootingMode->Value().Get() : nullptr);
    CheckoutBegin();
}

void LaserGunActor::Stop() {
    Actor::Stop();
    // A state that has already finished by itself is skipped, so it is not exited twice.
    for (StateField& state : _alwaysStates)
        if (IActorState* running = state.State(); running && running->IsRunning()) running->CheckoutExit();
    if (MonoStateComponent* replacer = _variableReplacer.Get()) replacer->CheckoutExitIfRunning();
    if (MonoStateComponent* current = _current.Get()) current->CheckoutExitIfRunning();
    if (_shootingMode)
        _shootingMode->onVariableValueChanged().Remove<&LaserGunActor::OnShootingModeChanged>(*this);
    _shootingMode = nullptr;
    CheckoutStop();
}

void LaserGunActor::OnShootingModeChanged(const platform::Ref<GenericKey>& mode) {
    // The old mode is left before the new one is entered, so their states do not overlap.
    if (MonoStateComponent* current = _current.Get()) current->CheckoutExitIfRunning();
    EnterMode(mode.Get());
}

void LaserGunActor::EnterMode(const GenericKey* mode) {
    auto found = _gunModeDictionary.find(mode);
    // A mode missing from the map clears _current, so the next change or Stop has no stale state
    // to act on.
    _current = found != _gunModeDictionary.end() ? found->second : platform::Ref<MonoStateComponent>();
    if (MonoStateComponent* current = _current.Get()) {
        current->CheckoutEnter(this);
        return;
    }
    platform::Log::Error("The laser gun " + Name() + " has no state for the shooting mode " +
                             (mode ? mode->Name() : std::string("null")),
                         this);
}

void LaserGunActor::RemapRefs(const platform::RefMap& map) {
    Actor::RemapRefs(map);
    for (StateField& field : _alwaysStates) map.RemapInPlace(field.MonoState);
    for (GunModePair& pair : _gunModes) map.RemapInPlace(pair.ModeState);
    map.RemapInPlace(_variableReplacer);
}

}  // namespace varnel
