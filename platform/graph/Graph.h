#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphTasks.h"
#include "platform/objects/Behaviour.h"

namespace platform {

class Behaviour;

// A flow graph built in code: nodes in order, links between their ports by name, the tasks its
// nodes run, the blackboard its parameters read and the component that owns it.
class Graph : public LifetimeToken {
  public:
    // A named graph event with its value (a missing value when sent without one).
    using GraphEvent = Event<std::string_view, const Boxed&>;

    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    ~Graph();

    template <class T, class... Args>
    T& AddNode(Args&&... args) {
        return static_cast<T&>(AddNode(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Adds the node and registers its ports.
    FlowNode& AddNode(std::unique_ptr<FlowNode> node);
    // Removes the node with its links.
    void RemoveNode(FlowNode& node);
    const std::vector<std::unique_ptr<FlowNode>>& Nodes() const { return _nodes; }

    // Links an output of `source` to an input of `target`, by port name: a flow output to a flow
    // input (several links per output, called in link order) or a value output to a value input of
    // the same type (one link per input; a new one replaces it). A missing port is an
    // ArgumentError, a value of another type a TypeMismatchError.
    void Connect(FlowNode& source, std::string_view output, FlowNode& target, std::string_view input);
    void Disconnect(FlowNode& source, std::string_view output, FlowNode& target, std::string_view input);

    template <class T, class... Args>
    T& AddTask(Args&&... args) {
        auto task = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *task;
        AdoptTask(std::move(task));
        return added;
    }

    IGraphBlackboard* Blackboard() const { return _blackboard; }
    void SetBlackboard(IGraphBlackboard* blackboard) { _blackboard = blackboard; }
    Behaviour* Agent() const;
    void SetAgent(Behaviour* agent);

    bool IsRunning() const { return _running; }
    // True once the component it ran in was destroyed: its flows run no further node.
    bool IsGone() const { return _owned && !_agent; }
    // Tells every node, in order; starting a running graph does nothing.
    void Start();
    // Ends the running actions, disables the enabled conditions, then tells every node; stopping a
    // stopped graph does nothing. Node routines go on.
    void Stop();
    void Pause();
    // One frame of the running actions.
    void Update();

    // Sends a named event to whoever listens to the graph's events.
    void SendEvent(std::string_view name, const Boxed& value = {});
    GraphEvent& onGraphEvent() { return _onGraphEvent; }

  private:
    friend class FlowNode;
    friend class FlowInput;
    using Link = detail::GraphLink;

    void AdoptTask(std::unique_ptr<GraphTask> task);
    // After `node` registered its ports anew: binds its ports and those linked to it again.
    void Rebind(FlowNode& node);
    // Binds the node's flow outputs and value inputs from its links, in link order.
    void BindPorts(FlowNode& node);
    bool Bind(const Link& link, bool strict);
    // Drops the link from both of its nodes.
    static void Unlink(const Link& link);
    const Object* LogContext() const;
    // The graph as a log line names it: by the object it runs on.
    std::string Describe() const;

    std::vector<std::unique_ptr<FlowNode>> _nodes;
    std::vector<std::unique_ptr<GraphTask>> _tasks;
    // The same tasks by kind, so a frame walks its actions without a cast.
    std::vector<ActionTask*> _actions;
    std::vector<ConditionTask*> _conditions;
    IGraphBlackboard* _blackboard = nullptr;
    Ref<Behaviour> _agent;
    bool _owned = false;
    bool _running = false;
    GraphEvent _onGraphEvent;
};

}  // namespace platform
