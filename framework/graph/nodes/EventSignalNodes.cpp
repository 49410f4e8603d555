/*
 * Connects graph flows with plain event assets: the raise and clear nodes act on the asset and
 * then pass the flow on, while the listener starts fresh flows when its asset is raised.
 */
#include "framework/graph/nodes/EventSignalNodes.h"

namespace varnel {

std::string RaiseEventSignalNode::Title() const {
    return _eventSignal.IsNone() ? "Raise [NULL]" : "Raise " + _eventSignal.DisplayText();
}

void RaiseEventSignalNode::In(platform::Flow flow) {
    detail::HeldAsset(_eventSignal, Blackboard()).Raise();
    _out->Call(flow);
}

std::string ClearEventSignalNode::Title() const {
    return _eventSignal.IsNone() ? "Clear [NULL]" : "Clear " + _eventSignal.DisplayText();
}

void ClearEventSignalNode::In(platform::Flow flow) {
    detail::HeldAsset(_eventSignal, Blackboard()).ClearAllListeners();
    _out->Call(flow);
}

std::string EventSignalListenerNode::Title() const { return "On " + _eventSignal.DisplayText() + " Raised"; }

void EventSignalListenerNode::RegisterPorts() { _invoked = &AddFlowOutput("Invoked"); }

void EventSignalListenerNode::OnGraphStarted() {
    platform::EventNode::OnGraphStarted();
    if (_subscribed) return;
    // No asset leaves the node unsubscribed without an error; one assigned later is not picked up
    // until the next start.
    EventSignalContainer* asset = _eventSignal.Value(Blackboard()).Get();
    if (!asset) return;
    asset->Register<&EventSignalListenerNode::OnInvoked>(*this);
    _subscribed = asset;
}

void EventSignalListenerNode::OnGraphStoped() {
    platform::EventNode::OnGraphStoped();
    if (EventSignalContainer* asset = _subscribed.Get())
        asset->Unregister<&EventSignalListenerNode::OnInvoked>(*this);
    // Reset so that the next start can subscribe again, as OnGraphStarted returns early while this
    // is set.
    _subscribed = nullptr;
}

void EventSignalListenerNode::OnInvoked() { _invoked->Call(platform::Flow::Fresh()); }

std::string TestEventNode::Title() const { return "Test"; }

void TestEventNode::RegisterPorts() { Out = &AddFlowOutput("Out"); }

}  // namespace varnel
