#pragma once

#include "framework/graph/nodes/InOutFlowNode.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"

// The graph nodes that stand for the publisher's kit. The kit is not there, so both go on at once.
namespace qv {

// Would initialise the kit once; passes the flow on.
class InitializeQuenKitIfNot final : public varnel::InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Ads",
                                                      .name = "Initialize Quen Kit If Not"};

  protected:
    void In(platform::Flow flow) override { _out->Call(flow); }
};

// Would wait for the kit to be initialised; goes on at once, on a flow of its own.
class WaitQuenKitInitialized final : public platform::EventNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Ads",
                                                      .name = "Wait Quen Kit Initialized"};

    // The kit's initialised callback.
    void OnInitialized();
    bool IsRegistered() const { return _isRegistered; }

  protected:
    void RegisterPorts() override;

  private:
    void In(platform::Flow flow);

    platform::FlowOutput* _outInitialized = nullptr;
    bool _isRegistered = false;
};

inline const bool kQuenKitNodesRegistered = [] {
    platform::NodeRegistry::Register<InitializeQuenKitIfNot>("InitializeQuenKitIfNot");
    platform::NodeRegistry::Register<WaitQuenKitInitialized>("WaitQuenKitInitialized");
    return true;
}();

}  // namespace qv
