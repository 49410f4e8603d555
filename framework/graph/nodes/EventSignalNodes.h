/*
 * Lets a flow graph raise, clear and listen to event assets, both plain ones and those that carry
 * an argument. Raise and clear nodes look up the asset as the flow arrives, act on it and then
 * call their output; without an asset they throw and the flow ends there. Listener nodes subscribe
 * when the graph starts and unsubscribe when it stops, remembering the asset in between. The typed
 * versions are templates over argument, signal and container, and small subclasses fix those types
 * and supply the metadata.
 */
#pragma once

#include <string>
#include <type_traits>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/EventSignalContainerOf.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/events/PanelSignalContainers.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "platform/core/Errors.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace detail {

// The asset a parameter holds now; raising or clearing through none stops the flow.
template <class TContainer>
TContainer& HeldAsset(const platform::BBParameter<platform::Ref<TContainer>>& parameter,
                      platform::IGraphBlackboard* blackboard) {
    // Resolved at each call, so an asset swapped on the blackboard is used from the next flow on.
    TContainer* asset = parameter.Value(blackboard).Get();
    if (!asset) throw platform::NullReferenceError("The event signal parameter holds no event asset");
    return *asset;
}

// A typed signal's argument as a node keeps it: an engine object through a handle.
template <class T>
struct HeldArgument {
    using Type = T;
    static const T& Out(const Type& held) { return held; }
};
// Chosen for pointers to classes derived from platform::Object; other types, pointers to other
// classes included, use the form above. U has to be a complete type here, as is_base_of needs its
// definition.
template <class U>
requires std::is_base_of_v<platform::Object, U>
struct HeldArgument<U*> {
    using Type = platform::Ref<U>;
    static U* Out(const Type& held) { return held.Get(); }
};

// The argument's part of a raise title: a record's own text, an object's default text (empty
// without one).
template <class T>
std::string ArgumentText(const T& argument) {
    // Tested first, for types with their own ToString. A pointer fails this test, since the dot
    // does not apply to it, and goes to the next branch.
    if constexpr (requires { argument.ToString(); }) {
        return argument.ToString();
    } else if constexpr (std::is_pointer_v<T>) {
        return argument ? argument->ToString() : std::string();
    } else {
        // The text depends on the type alone, so the title does not change with the value.
        return platform::TitleTypeName<T>();
    }
}

}  // namespace detail

// Raises a plain event asset, then passes the flow on.
class RaiseEventSignalNode : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Events/Raise", .name = "Raise Event Signal", .color = "ffff00"};

    std::string Title() const override;

    platform::BBParameter<platform::Ref<EventSignalContainer>> _eventSignal;

  protected:
    void In(platform::Flow flow) override;
};

// Raises a typed event asset with the value on "Arg1", then passes the flow on.
template <class T1, class TEventSignal, class TContainer>
requires std::is_base_of_v<EventSignalOf<T1>, TEventSignal> &&
    std::is_default_constructible_v<TEventSignal> &&
    std::is_base_of_v<EventSignalContainerOf<T1, TEventSignal>, TContainer>
class RaiseEventSignalNodeOf : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.color = "ffff00"};

    // Of the nodes in this header, just the typed raise nodes set this flag.
    RaiseEventSignalNodeOf() { _eventSignal.blackboardOnly = true; }

    std::string Title() const override {
        if (_eventSignal.IsNone()) return "Raise [NULL]";
        // Before the ports exist _arg1 is null and a default T1 stands in; for UIPanelKey* that is
        // a null pointer, so the second line is empty. Afterwards each title reads the input's
        // current value.
        return "Raise " + _eventSignal.Name() + "\n" + detail::ArgumentText(_arg1 ? _arg1->Value() : T1{});
    }

    platform::BBParameter<platform::Ref<TContainer>> _eventSignal;

  protected:
    void RegisterPorts() override {
        _arg1 = &AddValueInput<T1>("Arg1");
        // Needed for _out, which In calls but this class does not create itself.
        InOutFlowNode::RegisterPorts();
    }
    void In(platform::Flow flow) override {
        // Looked up before the argument is read, so without an asset the node throws before it
        // pulls "Arg1" or calls _out.
        TContainer& asset = detail::HeldAsset(_eventSignal, Blackboard());
        asset.Raise(_arg1->Value());
        _out->Call(flow);
    }

  private:
    platform::ValueInput<T1>* _arg1 = nullptr;
};

class RaisePanelCommandSignalNode
    : public RaiseEventSignalNodeOf<PanelCommandArg, PanelCommandSignal, PanelCommandSignalContainer> {
  public:
    // Hides the kMetadata of the template, so the colour given there is not seen through this
    // type; the same holds for the two raise nodes that follow.
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Events/Raise",
                                                      .name = "Raise Panel Command Signal"};
};
class RaisePanelRequestSignalNode
    : public RaiseEventSignalNodeOf<PanelRequestArg, PanelRequestSignal, PanelRequestSignalContainer> {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Events/Raise",
                                                      .name = "Raise Panel Request Signal"};
};
class RaiseUIPanelEventSignalNode
    : public RaiseEventSignalNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer> {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Events/Raise",
                                                      .name = "Raise UI Panel Event Signal"};
};

// Clears the listeners of an event asset of either kind (what that drops depends on the kind),
// then passes the flow on.
class ClearEventSignalNode : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Events/Clear", .name = "Clear Event Signal", .color = "ff0000"};

    std::string Title() const override;

    platform::BBParameter<platform::Ref<BaseEventSignalContainer>> _eventSignal;

  protected:
    void In(platform::Flow flow) override;
};

// Starts a fresh flow on "Invoked" at every raise of a plain event asset while its graph runs. It
// stays on the asset it subscribed to until the graph stops, whatever the parameter holds then.
class EventSignalListenerNode : public platform::EventNode, public platform::LifetimeToken {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Events/Listener",
                                                      .name = "On Event Signal Raised"};

    std::string Title() const override;
    void OnGraphStarted() override;
    void OnGraphStoped() override;
    void OnInvoked();

    platform::BBParameter<platform::Ref<EventSignalContainer>> _eventSignal;

  protected:
    void RegisterPorts() override;

  private:
    platform::FlowOutput* _invoked = nullptr;
    // Set from a start that found an asset until the stop; it doubles as the mark that a
    // subscription exists.
    platform::Ref<EventSignalContainer> _subscribed;
};

// The typed form: "Arg1" answers the argument of the latest raise.
template <class T1, class TEventSignal, class TContainer>
requires std::is_base_of_v<EventSignalOf<T1>, TEventSignal> &&
    std::is_default_constructible_v<TEventSignal> &&
    std::is_base_of_v<EventSignalContainerOf<T1, TEventSignal>, TContainer>
class EventSignalListenerNodeOf : public platform::EventNode, public platform::LifetimeToken {
  public:
    using Action = typename EventSignalOf<T1>::Action;

    std::string Title() const override {
        if (_eventSignal.IsNone()) return "On [NULL] Raised";
        return "On " + _eventSignal.DisplayText() + " Raised";
    }
    void OnGraphStarted() override {
        platform::EventNode::OnGraphStarted();
        // A second start without a stop between them would otherwise register twice, and one raise
        // could then start two flows.
        if (_subscribed) return;
        TContainer* asset = _eventSignal.Value(Blackboard()).Get();
        if (!asset) return;
        asset->Register(Action::template Bind<&EventSignalListenerNodeOf::OnInvoked>(*this));
        _subscribed = asset;
    }
    void OnGraphStoped() override {
        platform::EventNode::OnGraphStoped();
        // Leaves the asset recorded at the start: if the parameter went from A to B meanwhile, A
        // is the one to leave. The action is bound anew, which relies on two actions with the same
        // object and method counting as equal.
        if (TContainer* asset = _subscribed.Get())
            asset->Unregister(Action::template Bind<&EventSignalListenerNodeOf::OnInvoked>(*this));
        _subscribed = nullptr;
    }
    void OnInvoked(T1 argument) {
        // Kept before the flow starts, because nodes on that flow may read "Arg1" at once. A
        // pointer to an engine object is turned into a handle here.
        _arg1 = argument;
        _invoked->Call(platform::Flow::Fresh());
    }

    platform::BBParameter<platform::Ref<TContainer>> _eventSignal;

  protected:
    void RegisterPorts() override {
        _invoked = &AddFlowOutput("Invoked");
        // Turns the held form back into T1. Until the first raise this is the default argument;
        // later it is the latest one, even when the graph has stopped since.
        AddValueOutput<T1>("Arg1", [this] { return T1(detail::HeldArgument<T1>::Out(_arg1)); });
    }

  private:
    platform::FlowOutput* _invoked = nullptr;
    typename detail::HeldArgument<T1>::Type _arg1{};
    platform::Ref<TContainer> _subscribed;
};

class GameObjectEventSignalListenerNode
    : public EventSignalListenerNodeOf<platform::SceneObject*, GameObjectEventSignal,
                                       GameObjectEventSignalContainer> {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Events/Listener",
                                                      .name = "On GameObject Event Signal Raised"};
};
class UIPanelEventSignalListenerNode
    : public EventSignalListenerNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer> {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Events/Listener",
                                                      .name = "On UI Panel Event Signal Raised"};
};

// An event node with one output that nothing in the system calls.
class TestEventNode : public platform::EventNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Events", .name = "Test"};

    std::string Title() const override;

    // Public, and null until RegisterPorts sets it.
    platform::FlowOutput* Out = nullptr;

  protected:
    void RegisterPorts() override;
};

namespace detail {
// Runs during static initialisation, and once per program because the variable is inline, even
// when several sources include the header. The two templates are not registered themselves, just
// the classes that fix their types; a new one needs its own line.
inline const bool kEventSignalNodesRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<RaiseEventSignalNode>("RaiseEventSignalNode");
    NodeRegistry::Register<RaisePanelCommandSignalNode>("RaisePanelCommandSignalNode");
    NodeRegistry::Register<RaisePanelRequestSignalNode>("RaisePanelRequestSignalNode");
    NodeRegistry::Register<RaiseUIPanelEventSignalNode>("RaiseUIPanelEventSignalNode");
    NodeRegistry::Register<ClearEventSignalNode>("ClearEventSignalNode");
    NodeRegistry::Register<EventSignalListenerNode>("EventSignalListenerNode");
    NodeRegistry::Register<GameObjectEventSignalListenerNode>("GameObjectEventSignalListenerNode");
    NodeRegistry::Register<UIPanelEventSignalListenerNode>("UIPanelEventSignalListenerNode");
    NodeRegistry::Register<TestEventNode>("TestEventNode");
    return true;
}();
}  // namespace detail

}  // namespace varnel
