#pragma once

#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"

namespace qv::testing {

// Starts a fresh flow on "Out" when the test fires it.
class TriggerNode final : public platform::EventNode {
  public:
    void Fire() const;

  protected:
    void RegisterPorts() override;

  private:
    platform::FlowOutput* _out = nullptr;
};

}  // namespace qv::testing
