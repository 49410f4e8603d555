/*
 * Builds a node's ports by name and reaches through the graph for its blackboard, agent and
 * routines. GatherPorts swaps in a fresh set from RegisterPorts, where each Add method runs
 * CheckNewPort before the port is adopted, and then has the graph bind the node's links to the new
 * ports. Outside a graph the accessors return nullptr, while StartRoutine throws.
 */
#include "platform/graph/FlowNode.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/graph/Graph.h"
#include "platform/objects/Behaviour.h"

namespace platform {

FlowNode::~FlowNode() = default;

std::string FlowNode::Title() const { return ShortTypeName(typeid(*this)); }

void FlowNode::GatherPorts() {
    // The old ports live until the links have found the new ones.
    std::vector<std::unique_ptr<Port>> old = std::exchange(_ports, {});
    // When registration throws, the old set returns whole and the bound links still fit it, as
    // Rebind has not run yet.
    try {
        RegisterPorts();
    } catch (...) {
        _ports = std::move(old);
        throw;
    }
    if (_graph) _graph->Rebind(*this);
}

Port* FlowNode::FindPort(std::string_view name, bool input) const {
    for (const auto& port : _ports) {
        // An input and an output may share a name, so the side is part of the key.
        if (port->IsInput() == input && port->Name() == name) return port.get();
    }
    return nullptr;
}

FlowInput* FlowNode::GetFlowInput(std::string_view name) const {
    Port* port = FindPort(name, true);
    // The kind is tested before the cast: a value input of that name gives nullptr.
    return port && port->Kind() == PortKind::FlowInput ? static_cast<FlowInput*>(port) : nullptr;
}

FlowOutput* FlowNode::GetFlowOutput(std::string_view name) const {
    Port* port = FindPort(name, false);
    return port && port->Kind() == PortKind::FlowOutput ? static_cast<FlowOutput*>(port) : nullptr;
}

IGraphBlackboard* FlowNode::Blackboard() const { return _graph ? _graph->Blackboard() : nullptr; }

Component* FlowNode::Agent() const { return _graph ? _graph->Agent() : nullptr; }

FlowOutput& FlowNode::AddFlowOutput(std::string name) {
    CheckNewPort(name, false, true);
    return Adopt(std::make_unique<FlowOutput>(*this, std::move(name)));
}

FlowInput& FlowNode::AddFlowInput(std::string name, FlowInput::Handler handler) {
    CheckNewPort(name, true, true);
    if (!handler) throw ArgumentError("The flow input " + name + " needs a handler");
    return Adopt(std::make_unique<FlowInput>(*this, std::move(name), std::move(handler)));
}

// Kind and Title are virtual, so ports belong in RegisterPorts; during a base constructor these
// calls would not reach the derived class.
void FlowNode::CheckNewPort(const std::string& name, bool input, bool flow) const {
    if (flow && Kind() == NodeKind::Value)
        throw InvalidOperationError("A value node has no flow ports: " + Title() + " asked for " + name);
    if (FindPort(name, input))
        throw DuplicateKeyError(Title() + " registers the " + (input ? "input " : "output ") + name +
                                " twice");
}

RoutineHandle FlowNode::StartRoutine(Routine routine) {
    Behaviour* agent = _graph ? _graph->Agent() : nullptr;
    if (!agent) throw InvalidOperationError(Title() + " starts a routine outside a graph owner");
    return agent->StartRoutine(std::move(routine));
}

void FlowNode::StopRoutine(RoutineHandle handle) {
    // Starting throws without an agent, but stopping just ignores the handle.
    if (Behaviour* agent = _graph ? _graph->Agent() : nullptr) agent->StopRoutine(handle);
}

}  // namespace platform
