#include "framework/graph/nodes/tests/NodeTestKit.h"

namespace varnel::testing {

void Trigger::Fire() const { _out->Call(platform::Flow::Fresh()); }

void Trigger::RegisterPorts() { _out = &AddFlowOutput("Out"); }

void Mark::In(platform::Flow flow) {
    _journal->push_back(_label);
    _out->Call(flow);
}

std::vector<std::string> PortNames(const platform::FlowNode& node) {
    std::vector<std::string> names;
    for (const auto& port : node.Ports()) names.push_back(port->Name());
    return names;
}

GraphRig::GraphRig()
    : object(platform::SceneObject::Create("Graph")),
      blackboard(object->AddComponent<GraphBlackboard>()),
      owner(object->AddComponent<platform::GraphOwner>()) {
    owner->SetBlackboard(blackboard);
}

}  // namespace varnel::testing
