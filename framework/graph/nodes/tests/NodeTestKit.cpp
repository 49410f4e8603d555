/*
 * Implements the helpers with which node tests send flows in and see where they come out. A probe
 * links its trigger to one input of the node under test and hangs a mark on each watched output;
 * the marks share one journal, which Take hands over and empties.
 */
#include "framework/graph/nodes/tests/NodeTestKit.h"

#include <utility>

namespace varnel::testing {

void Trigger::Fire() const { _out->Call(platform::Flow::Fresh()); }

void Trigger::RegisterPorts() { _out = &AddFlowOutput("Out"); }

void Mark::In(platform::Flow flow) {
    // Written before the flow goes on, so entries stand in the order reached and remain even if a
    // later node fails.
    _journal->push_back(_label);
    _out->Call(flow);
}

std::vector<std::string> PortNames(const platform::FlowNode& node) {
    std::vector<std::string> names;
    for (const auto& port : node.Ports()) names.push_back(port->Name());
    return names;
}

FlowProbe::FlowProbe(platform::Graph& graph, platform::FlowNode& node,
                     const std::vector<std::string>& outputs)
    : _graph(graph), _node(node), _trigger(graph.AddNode<Trigger>()) {
    for (const std::string& output : outputs)
        graph.Connect(node, output, graph.AddNode<Mark>(output, journal), "In");
}

void FlowProbe::Fire(const std::string& input) {
    // The trigger has one output, so the link to the previous input must go first, or the flow
    // would enter that one too. An empty name means that nothing is linked yet.
    if (!_linked.empty()) _graph.Disconnect(_trigger, "Out", _node, _linked);
    _graph.Connect(_trigger, "Out", _node, input);
    _linked = input;
    _trigger.Fire();
}

// Only the contents are swapped out. The marks hold the same vector and go on writing into it.
std::vector<std::string> FlowProbe::Take() { return std::exchange(*journal, {}); }

GraphRig::GraphRig()
    : object(platform::SceneObject::Create("Graph")),
      blackboard(object->AddComponent<GraphBlackboard>()),
      owner(object->AddComponent<platform::GraphOwner>()) {
    owner->SetBlackboard(blackboard);
}

}  // namespace varnel::testing
