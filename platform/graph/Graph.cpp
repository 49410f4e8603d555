/*
 * Owns the nodes and tasks of a flow graph and binds the links between ports. Connect stores a
 * link by port names with its source node and a raw pointer to it with the target, and Bind turns
 * the names into direct port pointers. BindPorts rebuilds those pointers for one node after a
 * neighbour is removed, a link is disconnected or ports are registered anew. Start, Stop, Pause
 * and Update walk nodes or tasks through RunFlowOrigin and end the walk once IsGone is true.
 */
#include "platform/graph/Graph.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/objects/Behaviour.h"

namespace platform {

Graph::~Graph() {
    // The raw pointer lists go before _tasks, which owns what they point to.
    _actions.clear();
    _conditions.clear();
    _tasks.clear();
    // Each node holds the links from it; a node's links into it are not read on the way out.
    _nodes.clear();
}

FlowNode& Graph::AddNode(std::unique_ptr<FlowNode> node) {
    if (!node) throw ArgumentError("A graph cannot hold an empty node");
    if (node->_graph) throw InvalidOperationError(node->Title() + " belongs to a graph already");
    FlowNode& added = *node;
    // Set before GatherPorts, so RegisterPorts can already reach the graph's blackboard and agent.
    added._graph = this;
    _nodes.push_back(std::move(node));
    added.GatherPorts();
    return added;
}

void Graph::RemoveNode(FlowNode& node) {
    auto it =
        std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& held) { return held.get() == &node; });
    if (it == _nodes.end()) return;
    std::vector<FlowNode*> linked;
    // A link from the node to itself leaves _inLinks here, so the next loop meets only links from
    // other nodes.
    for (const auto& link : node._outLinks) {
        std::erase(link->target->_inLinks, link.get());
        if (link->target != &node) linked.push_back(link->target);
    }
    for (Link* link : std::exchange(node._inLinks, {})) {
        // The source is noted first, because the next statement destroys the link.
        linked.push_back(link->source);
        std::erase_if(link->source->_outLinks, [&](const auto& held) { return held.get() == link; });
    }
    // Keeps the node alive to the end of the function, so the neighbours drop their pointers to
    // its ports before those ports are freed.
    std::unique_ptr<FlowNode> removed = std::move(*it);
    _nodes.erase(it);
    // Sorting brings repeats together for unique: neighbours A, B, A become A, B, and each is
    // bound once.
    std::sort(linked.begin(), linked.end());
    linked.erase(std::unique(linked.begin(), linked.end()), linked.end());
    for (FlowNode* other : linked) BindPorts(*other);
}

void Graph::Connect(FlowNode& source, std::string_view output, FlowNode& target, std::string_view input) {
    if (source._graph != this || target._graph != this)
        throw ArgumentError("Only nodes of one graph can be linked");
    auto link = std::make_unique<Link>(Link{&source, std::string(output), &target, std::string(input)});
    Port* in = target.FindPort(input, true);
    const bool valueInput = in && in->Kind() == PortKind::ValueInput;
    // Strict binding throws before anything is stored or replaced, so a refused link leaves the
    // existing ones as they were.
    Bind(*link, true);
    // A value input takes one link; a new one replaces the old.
    if (valueInput) {
        // Runs backwards because Unlink erases from this same list: taking out index 2 leaves 0
        // and 1 in place. Unlink does not touch the port's _source, which Bind has just pointed at
        // the new output.
        for (size_t i = target._inLinks.size(); i-- > 0;)
            if (target._inLinks[i]->input == input) Unlink(*target._inLinks[i]);
    }
    // The raw pointer is taken before the move below empties the owner.
    target._inLinks.push_back(link.get());
    source._outLinks.push_back(std::move(link));
}

void Graph::Disconnect(FlowNode& source, std::string_view output, FlowNode& target, std::string_view input) {
    // When the same ports were linked twice, only the earlier link goes.
    auto it = std::find_if(source._outLinks.begin(), source._outLinks.end(), [&](const auto& link) {
        return link->output == output && link->target == &target && link->input == input;
    });
    if (it == source._outLinks.end()) return;
    Unlink(**it);
    // Unlink drops the link but not the pointers made from it. Binding the source refreshes a flow
    // output's targets, binding the target a value input's source.
    BindPorts(source);
    if (&target != &source) BindPorts(target);
}

void Graph::Unlink(const Link& link) {
    // The incoming pointer goes first: erasing the owner destroys the link, and the reference is
    // dead after that.
    std::erase(link.target->_inLinks, &link);
    std::erase_if(link.source->_outLinks, [&](const auto& held) { return held.get() == &link; });
}

void Graph::Rebind(FlowNode& node) {
    // The old ports are gone: what fed or called them binds again too.
    std::vector<FlowNode*> linked{&node};
    for (const auto& link : node._outLinks) linked.push_back(link->target);
    for (const Link* link : node._inLinks) linked.push_back(link->source);
    std::sort(linked.begin(), linked.end());
    linked.erase(std::unique(linked.begin(), linked.end()), linked.end());
    for (FlowNode* other : linked) BindPorts(*other);
}

// Clears the pointers that this node's ports hold and fills them again from its links. Only flow
// outputs and value inputs hold such pointers, so the links of its other ports are bound from the
// node at the far end. Without the clearing, a flow output would list each target twice after a
// second pass.
void Graph::BindPorts(FlowNode& node) {
    for (const auto& port : node._ports) {
        if (port->Kind() == PortKind::FlowOutput) static_cast<FlowOutput&>(*port)._targets.clear();
        if (port->Kind() == PortKind::ValueInput) static_cast<ValueInputBase&>(*port)._source = nullptr;
    }
    // A link whose ports are gone or no longer fit waits for a registration that brings them back.
    // A flow output is bound from its own node's links, a value input from its own node's.
    for (const auto& link : node._outLinks) {
        const Port* out = node.FindPort(link->output, false);
        if (out && out->Kind() == PortKind::FlowOutput) Bind(*link, false);
    }
    for (const Link* link : node._inLinks) {
        const Port* in = node.FindPort(link->input, true);
        if (in && in->Kind() == PortKind::ValueInput) Bind(*link, false);
    }
}

// Looks both ports up by name and stores one pointer: a flow output gains the input as a target, a
// value input takes the output as its source. A strict call throws when the ports are missing or
// do not fit; otherwise it returns false and the link stays stored but unbound.
bool Graph::Bind(const Link& link, bool strict) {
    Port* out = link.source->FindPort(link.output, false);
    Port* in = link.target->FindPort(link.input, true);
    if (!out || !in) {
        if (!strict) return false;
        throw ArgumentError("No port to link: " + link.source->Title() + "." + link.output + " -> " +
                            link.target->Title() + "." + link.input);
    }
    if (out->Kind() == PortKind::FlowOutput && in->Kind() == PortKind::FlowInput) {
        static_cast<FlowOutput&>(*out)._targets.push_back(static_cast<const FlowInput*>(in));
        return true;
    }
    if (out->Kind() == PortKind::ValueOutput && in->Kind() == PortKind::ValueInput) {
        auto& valueIn = static_cast<ValueInputBase&>(*in);
        const auto& valueOut = static_cast<const ValueOutputBase&>(*out);
        if (valueIn.Accepts(valueOut)) {
            valueIn._source = &valueOut;
            return true;
        }
        if (!strict) return false;
        throw TypeMismatchError("The output " + link.output + " gives " + out->ValueType().Name() +
                                ", the input " + link.input + " takes " + in->ValueType().Name());
    }
    if (!strict) return false;
    throw ArgumentError("A flow port links only to a flow port: " + link.output + " -> " + link.input);
}

// Needs a non-empty task. _tasks owns it, while the two typed lists keep raw pointers, so the
// walks below need no casts.
void Graph::AdoptTask(std::unique_ptr<GraphTask> task) {
    task->_graph = this;
    if (auto* action = dynamic_cast<ActionTask*>(task.get())) _actions.push_back(action);
    if (auto* condition = dynamic_cast<ConditionTask*>(task.get())) _conditions.push_back(condition);
    _tasks.push_back(std::move(task));
}

Behaviour* Graph::Agent() const { return _agent.Get(); }

void Graph::SetAgent(Behaviour* agent) {
    _agent = agent;
    // Kept apart from _agent, since a null agent alone does not tell whether an owner was ever
    // set.
    _owned = agent != nullptr;
}

const Object* Graph::LogContext() const { return _agent.Get(); }

std::string Graph::Describe() const {
    const Behaviour* agent = _agent.Get();
    return agent ? "The graph of " + agent->Name() : std::string("A graph without an owner");
}

void Graph::Start() {
    if (_running) return;
    // Set before the walk, so a Start called from a node's callback returns at once.
    _running = true;
    // A node may destroy the graph's owner: its memory stays until the walk is done.
    detail::EngineScope scope;
    // Walks by index and reads the size on each turn, because a callback may add nodes and move
    // the vector's storage. A node added meanwhile sits at the end and is started too.
    for (size_t i = 0; i < _nodes.size() && !IsGone(); ++i) {
        FlowNode* node = _nodes[i].get();
        detail::RunFlowOrigin([this] { return LogContext(); }, [node] { node->OnGraphStarted(); });
    }
}

void Graph::Stop() {
    if (!_running) return;
    _running = false;
    detail::EngineScope scope;
    // Actions are stopped and conditions disabled before the nodes are told, so OnGraphStoped runs
    // after the tasks have had their call.
    for (size_t i = 0; i < _actions.size() && !IsGone(); ++i) {
        ActionTask* action = _actions[i];
        detail::RunFlowOrigin([this] { return LogContext(); }, [action] { action->Stop(); });
    }
    for (size_t i = 0; i < _conditions.size() && !IsGone(); ++i) {
        ConditionTask* condition = _conditions[i];
        detail::RunFlowOrigin([this] { return LogContext(); }, [condition] { condition->Disable(); });
    }
    for (size_t i = 0; i < _nodes.size() && !IsGone(); ++i) {
        FlowNode* node = _nodes[i].get();
        detail::RunFlowOrigin([this] { return LogContext(); }, [node] { node->OnGraphStoped(); });
    }
}

// Leaves _running as it is: a later Start returns at once, and Update goes on asking each action
// whether it runs.
void Graph::Pause() {
    detail::EngineScope scope;
    for (size_t i = 0; i < _actions.size() && !IsGone(); ++i) {
        ActionTask* action = _actions[i];
        detail::RunFlowOrigin([this] { return LogContext(); }, [action] { action->Pause(); });
    }
    for (size_t i = 0; i < _nodes.size() && !IsGone(); ++i) {
        FlowNode* node = _nodes[i].get();
        detail::RunFlowOrigin([this] { return LogContext(); }, [node] { node->OnGraphPaused(); });
    }
}

void Graph::Update() {
    if (!_running) return;
    detail::EngineScope scope;
    for (size_t i = 0; i < _actions.size() && !IsGone(); ++i) {
        ActionTask* action = _actions[i];
        // Asked just before each update, so an action that an earlier one has ended in this pass
        // is skipped.
        if (action->IsRunning())
            detail::RunFlowOrigin([this] { return LogContext(); }, [action] { action->Update(); });
    }
}

// Raised without a look at _running, so listeners can hear an event while the graph is stopped.
void Graph::SendEvent(std::string_view name, const Boxed& value) { _onGraphEvent.Raise(name, value); }

}  // namespace platform
