#pragma once

#include "platform/graph/FlowNode.h"

namespace varnel {

// The base of every node that does one piece of work when the flow reaches it, then passes it on.
class InOutFlowNode : public platform::FlowNode {
  protected:
    // "Out" before "In"; a subclass registers its own ports after calling this.
    void RegisterPorts() override {
        _out = &AddFlowOutput("Out");
        AddFlowInput("In", [this](platform::Flow flow) { In(flow); });
    }
    // The node's work; by convention it ends with _out->Call(flow).
    virtual void In(platform::Flow flow) = 0;

    platform::FlowOutput* _out = nullptr;
};

}  // namespace varnel
