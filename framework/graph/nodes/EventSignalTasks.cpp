/*
 * Raises an event asset held in a graph parameter, or watches one for a raise. The action raises
 * and ends within a single execute. The condition registers a callback on enable, which latches a
 * flag for later checks, and takes the callback off again on disable.
 */
#include "framework/graph/nodes/EventSignalTasks.h"

#include "framework/graph/nodes/EventSignalNodes.h"

namespace varnel {

namespace {
std::string RaiseText(const platform::BBParameter<platform::Ref<EventSignalContainer>>& parameter,
                      platform::IGraphBlackboard* blackboard) {
    return parameter.Value(blackboard) ? "Raise " + parameter.DisplayText() : "Raise Event Signal";
}
}  // namespace

std::string RaiseEventSignalAction::Name() const { return RaiseText(_eventSignal, Blackboard()); }

void RaiseEventSignalAction::OnExecute() {
    if (!_eventSignal.Value(Blackboard())) EndAction(false);
    detail::HeldAsset(_eventSignal, Blackboard()).Raise();
    EndAction(true);
}

std::string EventSignalCondition::Name() const { return RaiseText(_eventSignal, Blackboard()); }

void EventSignalCondition::OnEnable() {
    // Cleared before the early return, so enabling again while still subscribed forgets an earlier
    // raise without registering a second time.
    _completed = false;
    if (_subscribed) return;
    EventSignalContainer* asset = _eventSignal.Value(Blackboard()).Get();
    if (!asset) return;
    asset->Register<&EventSignalCondition::OnComplete>(*this);
    _subscribed = asset;
}

void EventSignalCondition::OnDisable() {
    if (EventSignalContainer* asset = _subscribed.Get())
        asset->Unregister<&EventSignalCondition::OnComplete>(*this);
    _subscribed = nullptr;
}

}  // namespace varnel
