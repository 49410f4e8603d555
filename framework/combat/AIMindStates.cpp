/*
 * AI states that link variables on a blackboard, mostly by watching one value and writing a flag
 * when it changes. The watching states find their variables first, subscribe on entering and
 * unsubscribe on exit, so changes made while a state is not entered go unnoticed. Variables that
 * cannot be found are passed over and not treated as errors.
 */
#include "framework/combat/AIMindStates.h"

#include "framework/blackboards/IVariableBlackboard.h"

namespace varnel {

namespace {
// The key's variable in the state's blackboard; none without a key or a blackboard.
template <class T, class K>
IVariable<T>* Resolve(const platform::Ref<K>& key, IVariableBlackboard* blackboard) {
    const K* live = key.Get();
    return live && blackboard ? live->Get(*blackboard) : nullptr;
}
}  // namespace

// The velocity is set to zero once, on entering; nothing here holds it there if something else
// writes it later.
void NoMoveMind::OnActorEnter() {
    _calculatedVelocity = Resolve<platform::Vector3>(_calculatedVelocityCVK, VariableBlackboard());
    if (IVariable<platform::Vector3>* velocity = _calculatedVelocity.Get())
        velocity->SetValue(platform::Vector3());
}

// Must run before OnActorEnter, which subscribes through the variable found here.
void CanAndShouldUseAbilityOnDesireState::OnGetVariablesFromActor() {
    _canAndShouldUseAbility.Get(VariableBlackboard());
    _isDesireUseAbility.Get(VariableBlackboard());
    _isBusyUsingAbility.Get(VariableBlackboard());
}

void CanAndShouldUseAbilityOnDesireState::OnActorEnter() {
    if (IVariable<bool>* desire = _isDesireUseAbility.Variable())
        desire->onVariableValueChanged().Add<&CanAndShouldUseAbilityOnDesireState::OnDesireChanged>(*this);
}

// Sets the flag but never clears it, and reacts to changes of the desire alone. If the desire
// arrives while the ability is busy, the end of the busy phase does not set the flag afterwards.
void CanAndShouldUseAbilityOnDesireState::OnDesireChanged(const bool&) {
    if (_isDesireUseAbility.Value() && !_isBusyUsingAbility.Value()) _canAndShouldUseAbility.SetValue(true);
}

void CanAndShouldUseAbilityOnDesireState::OnActorExit() {
    if (IVariable<bool>* desire = _isDesireUseAbility.Variable())
        desire->onVariableValueChanged().Remove<&CanAndShouldUseAbilityOnDesireState::OnDesireChanged>(*this);
}

void AbilityOwnerContinueAbilityOnWindowedInputState::OnActorEnter() {
    _canAndShouldUseAbility.Get(VariableBlackboard());
    _isBusyUsingAbility.Get(VariableBlackboard());
    if (IVariable<bool>* desire = _isDesireUseAbility.Get(VariableBlackboard()))
        desire->onVariableValueChanged()
            .Add<&AbilityOwnerContinueAbilityOnWindowedInputState::OnDesireChanged>(*this);
}

// While the desire is on, the flag is written either way: busy gives false, free gives true. When
// the desire goes off, the flag keeps its last value.
void AbilityOwnerContinueAbilityOnWindowedInputState::OnDesireChanged(const bool&) {
    if (_isDesireUseAbility.Value()) _canAndShouldUseAbility.SetValue(!_isBusyUsingAbility.Value());
}

void AbilityOwnerContinueAbilityOnWindowedInputState::OnActorExit() {
    if (IVariable<bool>* desire = _isDesireUseAbility.Variable())
        desire->onVariableValueChanged()
            .Remove<&AbilityOwnerContinueAbilityOnWindowedInputState::OnDesireChanged>(*this);
}

// Health is not compared on entering, so a value already at the limit has no effect until it next
// changes.
void EnemyOverchargeRequirementState::OnActorEnter() {
    _overchargeValue = Resolve<float>(_overchargeValueCVK, VariableBlackboard());
    _shouldDie = Resolve<bool>(_shouldDieCVK, VariableBlackboard());
    _healthDefiner = Resolve<float>(_healthDefinerCVK, VariableBlackboard());
    if (IVariable<float>* health = _healthDefiner.Get())
        health->onVariableValueChanged().Add<&EnemyOverchargeRequirementState::OnHealthChanged>(*this);
}

void EnemyOverchargeRequirementState::OnHealthChanged(const float& value) {
    IVariable<float>* overcharge = _overchargeValue.Get();
    IVariable<bool>* shouldDie = _shouldDie.Get();
    // The limit is inclusive and works upwards: with an overcharge value of 100, a health of 100
    // sets the flag and 99 does not. The flag is not reset if health falls again.
    if (overcharge && shouldDie && value >= overcharge->Value()) shouldDie->SetValue(true);
}

void EnemyOverchargeRequirementState::OnActorExit() {
    if (IVariable<float>* health = _healthDefiner.Get())
        health->onVariableValueChanged().Remove<&EnemyOverchargeRequirementState::OnHealthChanged>(*this);
    // Cleared after the removal above, which still needs the pointer.
    _healthDefiner = nullptr;
}

}  // namespace varnel
