/*
 * Ties flow graphs to the enter and exit hooks of two states. FlowControllerState runs one fixed
 * owner from the actor hooks. ActivationFlowsheetControllerState has two modes: the exact one
 * works from the "any" hooks, the other looks its owner up in the blackboard from the actor hooks.
 * The second mode keeps the variable it found, not the owner, between enter and exit.
 */
#include "framework/graph/owners/FlowControllerStates.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

namespace {
// Initialises the graph when it never was, then starts it.
void Run(platform::GraphOwner& owner) {
    if (!owner.IsInitialized()) owner.Initialize();
    owner.StartGraph();
}
}  // namespace

void FlowControllerState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_flowsheetController);
}

void FlowControllerState::OnActorEnter() {
    Cloneable::OnActorEnter();
    platform::GraphOwner& owner = *_flowsheetController;
    if (!owner.IsRunning()) Run(owner);
}

void FlowControllerState::OnActorExit() {
    Cloneable::OnActorExit();
    _flowsheetController->StopGraph(true);
}

void ActivationFlowsheetControllerState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_exactFlow);
}

void ActivationFlowsheetControllerState::OnAnyEnter() {
    Cloneable::OnAnyEnter();
    if (_useExact) Run(*_exactFlow);
}

void ActivationFlowsheetControllerState::OnAnyExit() {
    Cloneable::OnAnyExit();
    if (_useExact) _exactFlow->StopGraph(true);
}

void ActivationFlowsheetControllerState::OnActorEnter() {
    Cloneable::OnActorEnter();
    if (_useExact) return;
    // Cleared before the lookup, so that after a failed enter OnActorExit finds null and doesn't
    // stop the graph of an earlier enter.
    _flowsheetController = nullptr;
    const FlowsheetControllerCVK& key = *_flowsheetControllerCVK;
    IVariableBlackboard* blackboard = VariableBlackboard();
    if (!blackboard)
        throw platform::NullReferenceError(ToString() + " has no blackboard to find its flow graph in");
    IVariable<platform::Ref<platform::GraphOwner>>* variable = nullptr;
    // A lookup that succeeds but yields a null variable is treated like a missing key.
    if (!key.TryGet(*blackboard, variable) || !variable) {
        platform::Log::Error("Couldn't find " + key.ToString() + " in the blackboard of " + ToString(), this);
        return;
    }
    _flowsheetController = variable;
    Run(*variable->Value());
}

void ActivationFlowsheetControllerState::OnActorExit() {
    Cloneable::OnActorExit();
    if (_useExact) return;
    // Null when the last actor enter found no variable; there is nothing to stop then.
    if (IVariable<platform::Ref<platform::GraphOwner>>* variable = _flowsheetController.Get())
        variable->Value()->StopGraph(true);
}

}  // namespace varnel
