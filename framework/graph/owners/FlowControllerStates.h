#pragma once

#include "framework/graph/owners/FlowsheetControllerVBOList.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/IVariable.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct FlowControllerStateAuthored {
    platform::Ref<platform::GraphOwner> _flowsheetController;
};

// Runs a flow graph while the state is entered with an actor.
class FlowControllerState : public platform::Cloneable<FlowControllerState, MonoStateComponent>,
                            public FlowControllerStateAuthored {
  public:
    FlowControllerState() = default;
    FlowControllerState(const FlowControllerState& o) : Cloneable(o), FlowControllerStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Starts the graph unless it runs already.
    void OnActorEnter() override;
    // Asks the graph to stop, also when it stopped by itself.
    void OnActorExit() override;
};

struct ActivationFlowsheetControllerStateAuthored {
    // True: run `_exactFlow` at every enter; false: run the owner the state's blackboard holds
    // under `_flowsheetControllerCVK` while entered with an actor.
    bool _useExact = false;
    platform::Ref<platform::GraphOwner> _exactFlow;
    platform::Ref<FlowsheetControllerCVK> _flowsheetControllerCVK;
};

class ActivationFlowsheetControllerState
    : public platform::Cloneable<ActivationFlowsheetControllerState, MonoStateComponent>,
      public ActivationFlowsheetControllerStateAuthored {
  public:
    ActivationFlowsheetControllerState() = default;
    ActivationFlowsheetControllerState(const ActivationFlowsheetControllerState& o)
        : Cloneable(o), ActivationFlowsheetControllerStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    // A blackboard without the key is logged once and leaves the state without a graph until the
    // next enter.
    void OnActorEnter() override;
    // Stops the owner the variable holds now.
    void OnActorExit() override;

  private:
    platform::InterfaceRef<IVariable<platform::Ref<platform::GraphOwner>>> _flowsheetController;
};

}  // namespace varnel
