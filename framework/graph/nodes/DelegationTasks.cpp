/*
 * Lets a graph start a delegation as an action and wait for its completion or cancellation as a
 * condition, joining the delegation on enable and leaving it on disable.
 */
#include "framework/graph/nodes/DelegationTasks.h"

namespace varnel {

std::string StartEventDelegationAction::Name() const {
    return _eventDelegation.Value(Blackboard()) ? "Start " + _eventDelegation.DisplayText()
                                                : "Start Event Delegation";
}

void StartEventDelegationAction::OnExecute() {
    // Without an asset the action is ended as failed first; HeldDelegation then stops the flow, so
    // the success below is not reported.
    if (!_eventDelegation.Value(Blackboard())) EndAction(false);
    detail::HeldDelegation(_eventDelegation, Blackboard()).Start();
    EndAction(true);
}

void detail::DelegationLatch::OnEnable() {
    // Cleared before joining, so a raise from an earlier enable cannot satisfy this one.
    _latched = false;
    _subscription.Join(_eventDelegation.Value(Blackboard()).Get(),
                       EventAction::Bind<&DelegationLatch::OnComplete>(*this));
}

void detail::DelegationLatch::OnDisable() { _subscription.Leave(); }

std::string EventDelegationCompleteCondition::Name() const {
    return _eventDelegation.Value(Blackboard()) ? "Complete " + _eventDelegation.DisplayText()
                                                : "Complete Event Delegation";
}

std::string EventDelegationCancelledCondition::Name() const {
    EventDelegationContainer* asset = _eventDelegation.Value(Blackboard()).Get();
    return asset ? "Cancelled " + asset->Name() : "Cancelled Event Delegation";
}

}  // namespace varnel
