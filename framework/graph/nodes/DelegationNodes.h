#pragma once

#include <string>

#include "framework/events/EventDelegation.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventSignal.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/NodeRegistry.h"

namespace varnel {

using DelegationParameter = platform::BBParameter<platform::Ref<EventDelegationContainer>>;

namespace detail {

// The asset a parameter holds now; none stops the flow.
EventDelegationContainer& HeldDelegation(const DelegationParameter& parameter,
                                         platform::IGraphBlackboard* blackboard);

// One callback on the completion or the cancellation of a delegation, kept on the delegation it
// joined until it leaves.
class DelegationEventSubscription {
  public:
    using Edit = void (EventDelegation::*)(const EventAction&);

    DelegationEventSubscription(Edit add, Edit remove) : _add(add), _remove(remove) {}
    // Joins the delegation of the asset unless it is joined already; no asset joins nothing.
    void Join(EventDelegationContainer* asset, const EventAction& action);
    void Leave();

  private:
    Edit _add;
    Edit _remove;
    platform::Ref<EventDelegationContainer> _joined;
    EventAction _action;
};

}  // namespace detail

namespace detail {
// A flow node that starts or cancels the delegation, then passes the flow on; either only logs
// the delegation's error when it does not apply.
class DelegationCommandNode : public platform::FlowNode {
  public:
    std::string Title() const override;
    void Raise(platform::Flow flow);

    DelegationParameter _eventDelegation;

  protected:
    using Command = bool (EventDelegationContainer::*)();
    // `verb` heads the title: "Start" or "Cancel".
    DelegationCommandNode(Command command, const char* verb) : _command(command), _verb(verb) {
        _eventDelegation.blackboardOnly = true;
    }
    void RegisterPorts() override;

  private:
    Command _command;
    const char* _verb;
    platform::FlowOutput* _out = nullptr;
};
}  // namespace detail

class StartDelegationNode : public detail::DelegationCommandNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Delegation", .name = "Start Event Delegation", .color = "77ff55"};
    StartDelegationNode() : DelegationCommandNode(&EventDelegationContainer::Start, "Start") {}
};

class CancelDelegationNode : public detail::DelegationCommandNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Delegation", .name = "Cancel Event Delegation", .color = "77ff55"};
    CancelDelegationNode() : DelegationCommandNode(&EventDelegationContainer::Cancel, "Cancel") {}
};

// A participant of the delegation while the graph has asked it to take part ("Register" to
// "Unregister") and the graph runs. "Update Delegation" reports "Delegation Input" as its done
// flag during a run; the begin, completion and cancellation of a run start fresh flows.
class EventDelegatorNode : public platform::EventNode,
                           public IEventDelegator,
                           public platform::LifetimeToken {
  public:
    static constexpr platform::NodeMetadata kMetadata{.name = "Event Delegator", .color = "ff22dd"};

    EventDelegatorNode() { _eventDelegation.blackboardOnly = true; }
    std::string Title() const override;

    void Register(platform::Flow flow);
    void Unregister(platform::Flow flow);
    void UpdateDelegation(platform::Flow flow);
    void OnDelegationBegin() override;
    void OnDelegationCompleted() override;
    void OnDelegationCancelled() override;
    void OnGraphStarted() override;
    void OnGraphStoped() override;

    bool IsRegistered() const { return _isRegistered; }
    bool IsActuallyRegistered() const { return _actuallyRegistered; }

    DelegationParameter _eventDelegation;

  protected:
    void RegisterPorts() override;

  private:
    // Joins the delegation of the asset held now; a participant there already is kept as it is.
    void Participate();
    void Leave();

    platform::ValueInput<bool>* _delegationInput = nullptr;
    platform::FlowOutput* _outUpdated = nullptr;
    platform::FlowOutput* _outBegin = nullptr;
    platform::FlowOutput* _outComplete = nullptr;
    platform::FlowOutput* _outCancelled = nullptr;
    // Not saved: a loaded graph starts not asked.
    bool _isRegistered = false;
    bool _actuallyRegistered = false;
    platform::Ref<EventDelegationContainer> _joined;
};

namespace detail {
// A listener node: a fresh flow on "Invoked" at every raise of one event of the delegation while
// the graph runs.
class DelegationListenerNode : public platform::EventNode, public platform::LifetimeToken {
  public:
    std::string Title() const override;
    void OnGraphStarted() override;
    void OnGraphStoped() override;
    void OnInvoked();

    DelegationParameter _eventDelegation;

  protected:
    // `event` ends the title: "Completed" or "Cancelled".
    DelegationListenerNode(DelegationEventSubscription::Edit add, DelegationEventSubscription::Edit remove,
                           const char* event);
    void RegisterPorts() override;

  private:
    const char* _event;
    platform::FlowOutput* _invoked = nullptr;
    DelegationEventSubscription _subscription;
};
}  // namespace detail

class DelegationCompletedListenerNode : public detail::DelegationListenerNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.name = "On Delegation Completed", .color = "ff22dd"};
    DelegationCompletedListenerNode()
        : DelegationListenerNode(&EventDelegation::AddOnComplete, &EventDelegation::RemoveOnComplete,
                                 "Completed") {}
};

class DelegationCancelledListenerNode : public detail::DelegationListenerNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.name = "On Delegation Cancelled", .color = "ff22dd"};
    DelegationCancelledListenerNode()
        : DelegationListenerNode(&EventDelegation::AddOnCanceled, &EventDelegation::RemoveOnCanceled,
                                 "Cancelled") {}
};

namespace detail {
// Graph blackboards hold the delegation assets the nodes' parameters link to.
void RegisterDelegationVariable();

inline const bool kDelegationNodesRegistered = [] {
    using platform::NodeRegistry;
    RegisterDelegationVariable();
    NodeRegistry::Register<StartDelegationNode>("StartDelegationNode");
    NodeRegistry::Register<CancelDelegationNode>("CancelDelegationNode");
    NodeRegistry::Register<EventDelegatorNode>("EventDelegatorNode");
    NodeRegistry::Register<DelegationCompletedListenerNode>("DelegationCompletedListenerNode");
    NodeRegistry::Register<DelegationCancelledListenerNode>("DelegationCancelledListenerNode");
    return true;
}();
}  // namespace detail

}  // namespace varnel
