#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/GraphPorts.h"
#include "platform/graph/GraphVariables.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

class Component;
class Graph;
class FlowNode;

namespace detail {
// A link between an output of `source` and an input of `target`, by port name; its source holds it.
struct GraphLink {
    FlowNode* source;
    std::string output;
    FlowNode* target;
    std::string input;
};
}  // namespace detail

enum class NodeKind : uint8_t { Flow, Event, FlowControl, Value };

// A node of a flow graph: ports registered by name, in order, and the graph's start and stop
// notifications. Registering again replaces the whole set; the graph's links find their ports
// again by name.
class FlowNode {
  public:
    FlowNode() = default;
    FlowNode(const FlowNode&) = delete;
    FlowNode& operator=(const FlowNode&) = delete;
    virtual ~FlowNode();

    virtual NodeKind Kind() const { return NodeKind::Flow; }
    // The editor's title; the class name unless the node says otherwise.
    virtual std::string Title() const;

    // Runs RegisterPorts again; the graph does it once when the node is added.
    void GatherPorts();
    // In registration order.
    const std::vector<std::unique_ptr<Port>>& Ports() const { return _ports; }
    // The input or output of that name, or nullptr.
    Port* FindPort(std::string_view name, bool input) const;
    FlowInput* GetFlowInput(std::string_view name) const;
    FlowOutput* GetFlowOutput(std::string_view name) const;

    Graph* GetGraph() const { return _graph; }
    // The blackboard of the node's graph, or nullptr.
    IGraphBlackboard* Blackboard() const;
    // The component that owns the node's graph, or nullptr.
    Component* Agent() const;

    // Sent to every node when its graph starts and stops.
    virtual void OnGraphStarted() {}
    virtual void OnGraphStoped() {}
    virtual void OnGraphPaused() {}

  protected:
    virtual void RegisterPorts() {}

    FlowOutput& AddFlowOutput(std::string name);
    FlowInput& AddFlowInput(std::string name, FlowInput::Handler handler);
    template <class T>
    ValueInput<T>& AddValueInput(std::string name) {
        CheckNewPort(name, true, false);
        return Adopt(std::make_unique<ValueInput<T>>(*this, std::move(name)));
    }
    template <class T>
    ValueOutput<T>& AddValueOutput(std::string name, typename ValueOutput<T>::Getter getter) {
        CheckNewPort(name, false, false);
        return Adopt(std::make_unique<ValueOutput<T>>(*this, std::move(name), std::move(getter)));
    }

    // A routine the graph's owner runs for this node: its first step runs inside this call. It
    // ends with the owner, not when the graph stops.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);

  private:
    friend class Graph;

    // Refuses a second port of one name on the same side, and flow ports on a value node.
    void CheckNewPort(const std::string& name, bool input, bool flow) const;
    template <class P>
    P& Adopt(std::unique_ptr<P> port) {
        P& added = *port;
        _ports.push_back(std::move(port));
        return added;
    }

    Graph* _graph = nullptr;
    std::vector<std::unique_ptr<Port>> _ports;
    // The links from this node's outputs, in link order, and those into its inputs: a change of one
    // node binds its own links again, never the whole graph's.
    std::vector<std::unique_ptr<detail::GraphLink>> _outLinks;
    std::vector<detail::GraphLink*> _inLinks;
};

// Told when its graph starts and stops; starts fresh flows from outside callbacks.
class EventNode : public FlowNode {
  public:
    NodeKind Kind() const override { return NodeKind::Event; }
};

// Branches and waits.
class FlowControlNode : public FlowNode {
  public:
    NodeKind Kind() const override { return NodeKind::FlowControl; }
};

// Value ports only.
class ValueNode : public FlowNode {
  public:
    NodeKind Kind() const override { return NodeKind::Value; }
};

}  // namespace platform
