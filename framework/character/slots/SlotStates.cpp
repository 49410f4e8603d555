/*
 * Reacts to slots being claimed and released on behalf of one occupier. The first state claims
 * again when another occupier gives up a slot its own occupier wants; the second compares each
 * setup's slots with what the occupier holds, and enters or exits the setup's state to match. Both
 * fetch their data sets in OnGetVariablesFromAny, subscribe on enter and unsubscribe on exit from
 * the same data set.
 */
#include "framework/character/slots/SlotStates.h"

#include <utility>

#include "platform/core/RefMap.h"

namespace varnel {

void RodiOnReleaseSlotTryReOccupyState::OnGetVariablesFromAny() {
    InitializedMonoStateComponent::OnGetVariablesFromAny();
    if (IMainBehaviour* main = Main()) {
        _occupier.GetDataSet(*main);
        _slotDataSet.GetDataSet(*main);
    }
}

void RodiOnReleaseSlotTryReOccupyState::OnAnyMainEnter() {
    InitializedMonoStateComponent::OnAnyMainEnter();
    _subscribed = _slotDataSet.Data();
    if (_subscribed)
        _subscribed->onReleaseSlot().Add<&RodiOnReleaseSlotTryReOccupyState::OnReleaseSlot>(*this);
}

void RodiOnReleaseSlotTryReOccupyState::OnAnyMainExit() {
    InitializedMonoStateComponent::OnAnyMainExit();
    if (_subscribed)
        _subscribed->onReleaseSlot().Remove<&RodiOnReleaseSlotTryReOccupyState::OnReleaseSlot>(*this);
    _subscribed = nullptr;
}

void RodiOnReleaseSlotTryReOccupyState::OnReleaseSlot(IMainBehaviour*, const OccupationInfo& released) {
    RodiSlotOccupierDataSet* occupier = _occupier.Data();
    // The occupier's own release is passed over; otherwise giving up a slot would claim it back at
    // once.
    if (!occupier || !_subscribed || released.Occupier == occupier) return;
    // The released slot only decides whether to act; the claim is then made for the occupier as a
    // whole.
    if (occupier->IDToSlots().contains(released.ID())) _subscribed->BeginOccupation(*occupier);
}

void RodiRunStateIfSlotOccupiedState::OnInitialize(IScriptableObjectPool* pool) {
    for (RodiSlotsToStateSetup& setup : _availableSetups) setup.StateField.InitializeIfNeedsInitialize(pool);
}

void RodiRunStateIfSlotOccupiedState::OnGetVariablesFromAny() {
    InitializedMonoStateComponent::OnGetVariablesFromAny();
    if (IMainBehaviour* main = Main()) {
        _occupier.GetDataSet(*main);
        _slotDataSet.GetDataSet(*main);
    }
}

void RodiRunStateIfSlotOccupiedState::OnAnyMainEnter() {
    InitializedMonoStateComponent::OnAnyMainEnter();
    // Claims and releases made before this point raise no event for this state, so the starting
    // position is evaluated directly.
    EvaluateAll();
    _subscribed = _slotDataSet.Data();
    if (!_subscribed) return;
    using S = RodiRunStateIfSlotOccupiedState;
    _subscribed->onReleaseSlot().Add<&S::OnReleaseSlot>(*this);
    _subscribed->onClaimSlot().Add<&S::OnClaimSlot>(*this);
}

void RodiRunStateIfSlotOccupiedState::OnAnyMainExit() {
    InitializedMonoStateComponent::OnAnyMainExit();
    // Unsubscribed before the states are exited, so that a slot change caused by an exit does not
    // enter states again through these listeners.
    if (_subscribed) {
        using S = RodiRunStateIfSlotOccupiedState;
        _subscribed->onReleaseSlot().Remove<&S::OnReleaseSlot>(*this);
        _subscribed->onClaimSlot().Remove<&S::OnClaimSlot>(*this);
    }
    _subscribed = nullptr;
    // Taken first: an exit may ask for an evaluation, which fills the table afresh.
    const auto running = std::exchange(_runningStates, {});
    // The handle may no longer give a state, or give one that has stopped by itself; neither is
    // asked to exit.
    for (const auto& [identity, state] : running)
        if (IActorState* live = state.Get(); live && live->IsRunning()) live->CheckoutExit();
}

void RodiRunStateIfSlotOccupiedState::EvaluateAll() {
    for (RodiSlotsToStateSetup& setup : _availableSetups) Evaluate(setup);
}

void RodiRunStateIfSlotOccupiedState::Evaluate(RodiSlotsToStateSetup& setup) {
    RodiOccupiableSlotDataSet* slots = _slotDataSet.Data();
    RodiSlotOccupierDataSet* occupier = _occupier.Data();
    if (!slots || !occupier) return;
    // An empty slot list counts as held, so its state is not entered. A null key counts as not
    // held, which keeps the state running.
    bool held = true;
    for (const platform::Ref<GenericKey>& slot : setup.Slots) {
        if (!slot || !slots->IsSlotOccupiedByOccupier(*slot, *occupier)) {
            held = false;
            break;
        }
    }
    IActorState* state = setup.StateField.State();
    if (!state) return;
    platform::InterfaceRef<IActorState> handle(state);
    const bool running = _runningStates.contains(handle.Identity());
    // Acts just on a change. For a setup of Legs and Arms, holding Legs alone enters the state, a
    // repeated evaluation does nothing, and gaining Arms exits it.
    if (!held && !running) {
        // Recorded before the enter, and erased before the exit below, because either call may
        // change slots and evaluate this setup again. The inner evaluation must find the table up
        // to date, or it would enter or exit the state twice.
        _runningStates.emplace(handle.Identity(), handle);
        state->CheckoutEnter(Main());
    } else if (held && running) {
        _runningStates.erase(handle.Identity());
        state->CheckoutExit();
    }
}

void RodiRunStateIfSlotOccupiedState::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    // The setups' state references are remapped here; their slot keys are left as they are.
    for (RodiSlotsToStateSetup& setup : _availableSetups) map.RemapInPlace(setup.StateField.MonoState);
}

}  // namespace varnel
