/*
 * Three ways of driving the disable receiver on a state's own main: assign a template one frame
 * after entry, clear it on entry, or assign one when a health attribute drops low enough. The
 * health state listens only between entry and exit, and both of its callbacks work on the data set
 * pointers looked up on entry.
 */
#include "game/possession/disables/DisableAppliers.h"

#include "framework/foundation/devtools/VDebug.h"

namespace qv {

void QVApplyDisableState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _disableReceiverData = &Main()->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    StartRoutine(ApplyNextFrame());
}

// Suspends before touching the receiver, so OnBBMainEnter must have set _disableReceiverData
// before it starts this routine.
platform::Routine QVApplyDisableState::ApplyNextFrame() {
    co_await platform::NextFrame();
    _disableReceiverData->SetActiveDisablePrefab(nullptr);
    _disableReceiverData->SetActiveDisablePrefab(_disablePrefab.Get());
}

void QVClearDisableState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    Main()->GetDataSet<varnel::RodiDisableReceiverDataSet>().SetActiveDisablePrefab(nullptr);
}

void DisableOnHealthSmallerThanValueState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _disableReceiver = &Main()->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    const varnel::GenericKey* key = _healthAttributeKey.Get();
    _healthData = &Main()->GetDataSet<varnel::RodiNumericAttributeDataSet>(key ? key->ID() : std::string());
    _healthData->onCurrentChanged().Add<&DisableOnHealthSmallerThanValueState::OnHealthChanged>(*this);
    if (_alsoClampsOnValue)
        _healthData->AddOnDelegateValue(varnel::RodiNumericAttributeDataSet::ValueDelegate::Bind<
                                        &DisableOnHealthSmallerThanValueState::ClampOnValue>(*this));
}

void DisableOnHealthSmallerThanValueState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _healthData->onCurrentChanged().Remove<&DisableOnHealthSmallerThanValueState::OnHealthChanged>(*this);
    _healthData->RemoveOnDelegateValue(varnel::RodiNumericAttributeDataSet::ValueDelegate::Bind<
                                       &DisableOnHealthSmallerThanValueState::ClampOnValue>(*this));
}

// Acts as a floor: with _valueRequired at 1, a proposed 0.4 becomes 1 and a proposed 3 stays 3.
float DisableOnHealthSmallerThanValueState::ClampOnValue(varnel::IMainBehaviour*, float, float value) {
    return value < _valueRequired ? _valueRequired : value;
}

void DisableOnHealthSmallerThanValueState::OnHealthChanged(varnel::IMainBehaviour*, float, float) {
    // Equality has to pass, because the clamp stops health exactly on the threshold: at 1 with a
    // threshold of 1, the test 1 > 1 is false and the disable is applied.
    if (_healthData->Current() > _valueRequired) return;
    if (_clearDisables) _disableReceiver->SetActiveDisablePrefab(nullptr);
    platform::Template* disable = _disablePrefab.Get();
    _disableReceiver->SetActiveDisablePrefab(disable);
    varnel::VDebug::Log(std::string(kApplyingDisable) + (disable ? disable->Name() : std::string()));
}

}  // namespace qv
