#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/graph/GraphBlackboard.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/GraphPorts.h"
#include "platform/objects/SceneObject.h"

namespace varnel::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Starts a fresh flow on "Out" when the test fires it.
class Trigger : public platform::EventNode {
  public:
    void Fire() const;

  protected:
    void RegisterPorts() override;

  private:
    platform::FlowOutput* _out = nullptr;
};

// Writes its label into the journal when the flow reaches it, then passes the flow on.
class Mark : public InOutFlowNode {
  public:
    Mark(std::string label, Journal journal) : _label(std::move(label)), _journal(std::move(journal)) {}

  protected:
    void In(platform::Flow flow) override;

  private:
    std::string _label;
    Journal _journal;
};

// Reads "Read" each time the flow reaches it, then passes the flow on.
template <class T>
class Reader : public InOutFlowNode {
  public:
    std::vector<T> seen;

  protected:
    void RegisterPorts() override {
        InOutFlowNode::RegisterPorts();
        _read = &AddValueInput<T>("Read");
    }
    void In(platform::Flow flow) override {
        seen.push_back(_read->Value());
        _out->Call(flow);
    }

  private:
    platform::ValueInput<T>* _read = nullptr;
};

// The names of the node's ports, in registration order.
std::vector<std::string> PortNames(const platform::FlowNode& node);

template <class T>
platform::ValueInput<T>& Input(const platform::FlowNode& node, const std::string& name) {
    return dynamic_cast<platform::ValueInput<T>&>(*node.FindPort(name, true));
}
template <class T>
T Read(const platform::FlowNode& node, const std::string& name) {
    return dynamic_cast<platform::ValueOutput<T>&>(*node.FindPort(name, false)).Read();
}

// Fires fresh flows into the flow inputs of one node and journals, by name, the outputs of it that
// the flows reach.
class FlowProbe {
  public:
    FlowProbe(platform::Graph& graph, platform::FlowNode& node, const std::vector<std::string>& outputs);
    // A fresh flow into that input only.
    void Fire(const std::string& input);
    // The outputs reached since the last call, emptied.
    std::vector<std::string> Take();

    Journal journal = std::make_shared<std::vector<std::string>>();

  private:
    platform::Graph& _graph;
    platform::FlowNode& _node;
    Trigger& _trigger;
    std::string _linked;
};

// A graph owner with its own graph blackboard, on an object of its own.
struct GraphRig {
    GraphRig();
    platform::Graph& graph() const { return owner->GetGraph(); }

    platform::SceneObject* object;
    GraphBlackboard* blackboard;
    platform::GraphOwner* owner;
};

}  // namespace varnel::testing
