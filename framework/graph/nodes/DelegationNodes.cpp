/*
 * Lets graph nodes command, join and listen to the event delegation of an asset named by a graph
 * parameter. Command nodes call one member function on the asset, the delegator node registers
 * itself as a participant, and listener nodes turn a delegation event into a new flow. Joining
 * nodes remember the asset they joined, so leaving reaches that same asset even if the parameter
 * has changed since.
 */
#include "framework/graph/nodes/DelegationNodes.h"

#include "framework/graph/GraphBlackboard.h"
#include "platform/core/Errors.h"

namespace varnel {

namespace detail {

void RegisterDelegationVariable() { GraphVariables::Register<platform::Ref<EventDelegationContainer>>(); }

// The parameter is resolved at each call, so a changed value takes effect at the next use. An
// empty one throws, which ends the caller before it calls its output.
EventDelegationContainer& HeldDelegation(const DelegationParameter& parameter,
                                         platform::IGraphBlackboard* blackboard) {
    EventDelegationContainer* asset = parameter.Value(blackboard).Get();
    if (!asset) throw platform::NullReferenceError("The delegation parameter holds no delegation asset");
    return *asset;
}

void DelegationEventSubscription::Join(EventDelegationContainer* asset, const EventAction& action) {
    // A second Join is ignored until Leave has run. With no asset or no delegation nothing is
    // stored, so a later Join can still succeed.
    if (_joined || !asset || !asset->EventDelegation()) return;
    (asset->EventDelegation()->*_add)(action);
    // Leave needs exactly this asset and action to undo the subscription.
    _joined = asset;
    _action = action;
}

void DelegationEventSubscription::Leave() {
    // The delegation is asked for again because the asset may have none by now. _joined is cleared
    // in any case, so a repeated Leave does nothing.
    if (EventDelegationContainer* asset = _joined.Get()) {
        if (EventDelegation* delegation = asset->EventDelegation()) (delegation->*_remove)(_action);
    }
    _joined = nullptr;
}

namespace {
std::string NamedTitle(const DelegationParameter& parameter, const std::string& head,
                       const std::string& tail) {
    // A parameter named Door with the tail " Delegator" gives "Door Delegator"; an unset one gives
    // "[NULL] Delegator".
    return head + (parameter.IsNone() ? "[NULL]" : parameter.Name()) + tail;
}
}  // namespace

}  // namespace detail

std::string detail::DelegationCommandNode::Title() const {
    return NamedTitle(_eventDelegation, std::string(_verb) + " ", "");
}

void detail::DelegationCommandNode::RegisterPorts() {
    _out = &AddFlowOutput("Out");
    AddFlowInput("In", [this](platform::Flow flow) { Raise(flow); });
}

void detail::DelegationCommandNode::Raise(platform::Flow flow) {
    (HeldDelegation(_eventDelegation, Blackboard()).*_command)();
    _out->Call(flow);
}

std::string EventDelegatorNode::Title() const {
    return detail::NamedTitle(_eventDelegation, "", " Delegator");
}

void EventDelegatorNode::RegisterPorts() {
    _delegationInput = &AddValueInput<bool>("Delegation Input");
    AddFlowInput("Register", [this](platform::Flow flow) { Register(flow); });
    AddFlowInput("Unregister", [this](platform::Flow flow) { Unregister(flow); });
    AddFlowInput("Update Delegation", [this](platform::Flow flow) { UpdateDelegation(flow); });
    _outUpdated = &AddFlowOutput("Out Updated");
    _outBegin = &AddFlowOutput("Out Begin");
    _outComplete = &AddFlowOutput("Out Complete");
    _outCancelled = &AddFlowOutput("Out Cancelled");
}

void EventDelegatorNode::Participate() {
    EventDelegationContainer& asset = detail::HeldDelegation(_eventDelegation, Blackboard());
    EventDelegation* delegation = asset.EventDelegation();
    // The check keeps the node from being registered twice with the same delegation.
    if (delegation && !delegation->IsRegistered(*this)) delegation->Register(*this);
    _joined = &asset;
    _actuallyRegistered = true;
}

void EventDelegatorNode::Leave() {
    if (EventDelegationContainer* asset = _joined.Get()) asset->Unregister(*this);
    _joined = nullptr;
    _actuallyRegistered = false;
}

// _isRegistered records that the graph asked to take part, _actuallyRegistered that the node has
// joined. The first is set last, so if Participate throws, a later Register tries again.
void EventDelegatorNode::Register(platform::Flow) {
    if (_isRegistered) return;
    if (!_actuallyRegistered) Participate();
    _isRegistered = true;
}

void EventDelegatorNode::Unregister(platform::Flow) {
    if (!_isRegistered) return;
    _isRegistered = false;
    // After a graph stop the node has already left, so only the request is withdrawn.
    if (_actuallyRegistered) Leave();
}

void EventDelegatorNode::UpdateDelegation(platform::Flow flow) {
    EventDelegationContainer& asset = detail::HeldDelegation(_eventDelegation, Blackboard());
    // The input is read only while a delegation is running; otherwise the update is skipped, yet
    // the flow still goes on.
    if (asset.IsDelegating()) asset.UpdateDelegation(*this, _delegationInput->Value());
    _outUpdated->Call(flow);
}

// These callbacks receive no flow from the delegation, so each starts a new one.
void EventDelegatorNode::OnDelegationBegin() { _outBegin->Call(platform::Flow::Fresh()); }
void EventDelegatorNode::OnDelegationCompleted() { _outComplete->Call(platform::Flow::Fresh()); }
void EventDelegatorNode::OnDelegationCancelled() { _outCancelled->Call(platform::Flow::Fresh()); }

void EventDelegatorNode::OnGraphStarted() {
    platform::EventNode::OnGraphStarted();
    // Joins again when the request was still standing at the last stop.
    if (_isRegistered && !_actuallyRegistered) Participate();
}

void EventDelegatorNode::OnGraphStoped() {
    platform::EventNode::OnGraphStoped();
    // _isRegistered stays set here, which is what lets the next start rejoin.
    if (_isRegistered && _actuallyRegistered) Leave();
}

namespace detail {

DelegationListenerNode::DelegationListenerNode(DelegationEventSubscription::Edit add,
                                               DelegationEventSubscription::Edit remove, const char* event)
    : _event(event), _subscription(add, remove) {
    _eventDelegation.blackboardOnly = true;
}

std::string DelegationListenerNode::Title() const {
    return NamedTitle(_eventDelegation, "On ", std::string(" ") + _event);
}

void DelegationListenerNode::RegisterPorts() { _invoked = &AddFlowOutput("Invoked"); }

void DelegationListenerNode::OnGraphStarted() {
    platform::EventNode::OnGraphStarted();
    // The parameter is read once per start, so a later change is followed only after a restart. An
    // empty parameter is passed on as null, which Join ignores instead of throwing. The action is
    // bound to this node, so stopping has to remove it.
    _subscription.Join(_eventDelegation.Value(Blackboard()).Get(),
                       EventAction::Bind<&DelegationListenerNode::OnInvoked>(*this));
}

void DelegationListenerNode::OnGraphStoped() {
    platform::EventNode::OnGraphStoped();
    _subscription.Leave();
}

void DelegationListenerNode::OnInvoked() { _invoked->Call(platform::Flow::Fresh()); }

}  // namespace detail

}  // namespace varnel
