// The trigger node's body, compiled once for every test file that fires a graph.
#include "game/services/tests/TriggerNode.h"

namespace qv::testing {

void TriggerNode::Fire() const { _out->Call(platform::Flow::Fresh()); }

void TriggerNode::RegisterPorts() { _out = &AddFlowOutput("Out"); }

}  // namespace qv::testing
