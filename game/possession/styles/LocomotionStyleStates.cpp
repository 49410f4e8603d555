/*
 * Turns a locomotion index into running states. The selection state looks the index up in a usage
 * data set, takes a style instance from the pool and publishes one state per slot there; the slot
 * states hear the change events, leave the old state and enter the new one. The data set is found
 * by a mode key that can change at run time, so both kinds of state drop their subscription on the
 * old set before they take up the new one. A last small state starts the chain by writing the
 * index.
 */
#include "game/possession/styles/LocomotionStyleStates.h"

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/states/StateReferences.h"
#include "platform/core/RefMap.h"

namespace qv {

namespace {

using ModeCallback = StyleModeField::ValueCallback;

// Null stands for both no owner and no data set under the current key. Callers keep that null and
// treat it as nothing to follow.
AgentLocomotionStyleUsageData* UsageUnder(varnel::IMainBehaviour* main, StyleModeField& mode) {
    return main ? main->TryGetDataSet<AgentLocomotionStyleUsageData>(mode.Value()) : nullptr;
}

}  // namespace

// Passes each slot ref through the map so that a cloned style can point at its own cloned states.
// A new ref field needs a line here as well.
void QVEquipmentStyle::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_equipment);
    map.RemapInPlace(_baseBodyGroundedMovement);
    map.RemapInPlace(_upperBodyGroundedMovement);
}

// The field is resolved against the blackboard before its value is used as a key. The index event
// reports later changes only, so the first style is published directly before the subscription.
void AgentLocomotionStyleSelectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _locomotionMode.Get(VariableBlackboard());
    _locomotionMode.AddOnVariableValueChanged(
        ModeCallback::Bind<&AgentLocomotionStyleSelectionState::OnModeChanged>(*this));
    _locomotionData = UsageUnder(Main(), _locomotionMode);
    RefreshStyle();
    Follow(true);
}

// Gives the instance back but leaves the slots of the data set as last published; nothing here
// resets them to the defaults.
void AgentLocomotionStyleSelectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _locomotionMode.RemoveOnVariableValueChanged(
        ModeCallback::Bind<&AgentLocomotionStyleSelectionState::OnModeChanged>(*this));
    Follow(false);
    ReturnInstance();
}

// Does nothing without a data set, so callers need no test of their own. Both branches must name
// the same method, or the removal would not match the subscription.
void AgentLocomotionStyleSelectionState::Follow(bool follow) {
    if (!_locomotionData) return;
    auto& changed = _locomotionData->onCurrentLocomotionIndexChanged();
    if (follow)
        changed.Add<&AgentLocomotionStyleSelectionState::OnIndexChanged>(*this);
    else
        changed.Remove<&AgentLocomotionStyleSelectionState::OnIndexChanged>(*this);
}

// The ref is emptied before the instance goes back, so a repeated call finds null and the same
// instance is not returned twice.
void AgentLocomotionStyleSelectionState::ReturnInstance() {
    platform::SceneObject* instance = _currentInstance.Get();
    _currentInstance = nullptr;
    if (!instance) return;
    if (auto* member = instance->GetComponent<varnel::GOPoolMember>()) member->ReturnPool();
}

// Returns the old instance before asking for a new one, so the pool may hand the same object out
// again. A missing index and an entry without a template end alike: with entries 0 and 1, index 7
// publishes all three defaults.
void AgentLocomotionStyleSelectionState::RefreshStyle() {
    ReturnInstance();
    AgentLocomotionStyleUsageData* data = _locomotionData;
    if (!data) return;
    const auto& table = data->Locomotions();
    const auto found = table.find(data->CurrentLocomotionIndex());
    platform::Template* prefab = found != table.end() ? found->second.StylePrefab.Get() : nullptr;
    if (!prefab) {
        data->SetCurrentEquipmentState(_defaultEquipmentState.Get());
        data->SetCurrentBaseBodyGroundedState(_defaultBaseBodyGroundedState.Get());
        data->SetCurrentUpperBodyGroundedState(_defaultUpperBodyGroundedState.Get());
        return;
    }
    varnel::IGameObjectPoolKeeper* pool = Main()->GOPool();
    // Without a pool the instance and the style are both null, and each pick below then yields its
    // default.
    platform::SceneObject* instance = pool ? pool->Retrieve(prefab->Root()) : nullptr;
    _currentInstance = instance;
    QVEquipmentStyle* style = instance ? instance->GetComponent<QVEquipmentStyle>() : nullptr;
    // Decides slot by slot: a style with just an equipment state publishes that one and the
    // defaults for the two body slots. The styled state is initialized before it is returned,
    // because publishing it can make a slot state enter it straight away.
    auto pick = [&](varnel::MonoStateComponent* styled, varnel::MonoStateComponent* fallback) {
        if (!styled) return fallback;
        varnel::VStateExtensions::TryInitializeIfInitializedSubState(styled, Main()->SOPool());
        return styled;
    };
    data->SetCurrentEquipmentState(pick(style ? style->Equipment() : nullptr, _defaultEquipmentState.Get()));
    data->SetCurrentBaseBodyGroundedState(
        pick(style ? style->BaseBodyGroundedMovement() : nullptr, _defaultBaseBodyGroundedState.Get()));
    data->SetCurrentUpperBodyGroundedState(
        pick(style ? style->UpperBodyGroundedMovement() : nullptr, _defaultUpperBodyGroundedState.Get()));
}

// Unsubscribes while _locomotionData still points at the old set. Once the pointer is replaced the
// old set is out of reach, and its index changes would go on refreshing this state.
void AgentLocomotionStyleSelectionState::OnModeChanged(const std::string&) {
    Follow(false);
    _locomotionData = UsageUnder(Main(), _locomotionMode);
    RefreshStyle();
    Follow(true);
}

void QVLocomotionStyleState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _locomotionMode.Get(VariableBlackboard());
    _locomotionMode.AddOnVariableValueChanged(
        ModeCallback::Bind<&QVLocomotionStyleState::OnModeChanged>(*this));
    _locomotionData = UsageUnder(Main(), _locomotionMode);
    _currentState = DesiredState();
    // Tolerates a state that is already running, unlike EnterDesired.
    if (varnel::MonoStateComponent* state = _currentState.Get()) state->CheckoutEnterIfNotRunning(Main());
    if (_locomotionData) AddRegisteredEvent(*_locomotionData);
}

void QVLocomotionStyleState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _locomotionMode.RemoveOnVariableValueChanged(
        ModeCallback::Bind<&QVLocomotionStyleState::OnModeChanged>(*this));
    LeaveCurrent();
    if (_locomotionData) RemoveRegisteredEvent(*_locomotionData);
}

// The running test lets this be called for a state that has already ended by itself. The ref is
// kept, so CurrentState() still names the state afterwards.
void QVLocomotionStyleState::LeaveCurrent() {
    if (varnel::MonoStateComponent* state = _currentState.Get()) state->CheckoutExitIfRunning();
}

// Entered without the running test: a second entry is refused by the state itself.
void QVLocomotionStyleState::EnterDesired() {
    _currentState = DesiredState();
    if (varnel::MonoStateComponent* state = _currentState.Get()) state->CheckoutEnter(Main());
}

// Ignores the states passed in and reads the slot again, so the data set must already hold the new
// value when it raises the event.
void QVLocomotionStyleState::OnSlotChanged(varnel::IMainBehaviour*, varnel::MonoStateComponent*,
                                           varnel::MonoStateComponent*) {
    LeaveCurrent();
    EnterDesired();
}

// The order matters: the old state is left and the old set dropped before the pointer changes, and
// EnterDesired comes last because it reads the slot from the new set. If the new key names no set,
// nothing is entered.
void QVLocomotionStyleState::OnModeChanged(const std::string&) {
    LeaveCurrent();
    if (_locomotionData) RemoveRegisteredEvent(*_locomotionData);
    _locomotionData = UsageUnder(Main(), _locomotionMode);
    if (_locomotionData) AddRegisteredEvent(*_locomotionData);
    EnterDesired();
}

// Uses a fixed key instead of a mode field, and an agent without that data set is left as it is.
void QVChangeGroundLocomotionStyleState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (auto* data = Main()->TryGetDataSet<AgentLocomotionStyleUsageData>("LocomotionStyle"))
        data->SetCurrentLocomotionIndex(_desiredStyleIndex);
}

}  // namespace qv
