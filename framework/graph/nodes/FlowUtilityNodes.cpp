/*
 * Implements small flow nodes that wait on a boolean, write to the log, switch haptics or read a
 * camera. RegisterPorts stores the port pointers that the flow handlers dereference, so it has to
 * run before a flow arrives. Only the wait can outlast the incoming call, by continuing in a
 * routine.
 */
#include "framework/graph/nodes/FlowUtilityNodes.h"

#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"

namespace varnel {

void WaitForCondition::RegisterPorts() {
    _condition = &AddValueInput<bool>("Condition");
    _expected = &AddValueInput<bool>("Expected");
    _start = &AddFlowOutput("Out Start");
    _finished = &AddFlowOutput("Out Finished");
    AddFlowInput("In", [this](platform::Flow flow) { In(flow); });
}

void WaitForCondition::In(platform::Flow flow) {
    _start->Call(flow);
    // An earlier wait ends even when the condition is met by now; left running, it would call "Out
    // Finished" a second time.
    if (_routine) {
        StopRoutine(_routine);
        _routine = {};
    }
    if (Met()) {
        _finished->Call(flow);
        return;
    }
    _routine = StartRoutine(WaitRoutine());
}

platform::Routine WaitForCondition::WaitRoutine() {
    while (!Met()) co_await platform::NextFrame();
    // Cleared before the call, so a flow that loops back into In does not try to stop the routine
    // it is running in.
    _routine = {};
    _finished->Call(platform::Flow::Fresh());
}

void DebugLogNode::RegisterPorts() {
    _text = &AddValueInput<std::string>("Log Text");
    _out = &AddFlowOutput("Out");
    AddFlowInput("In", [this](platform::Flow flow) { Raise(flow); });
}

void DebugLogNode::Raise(platform::Flow flow) {
    platform::Log::Message(_text->Value());
    _out->Call(flow);
}

void ToggleVibration::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _isActive = &AddValueInput<bool>("Is Active");
}

void ToggleVibration::In(platform::Flow flow) {
    platform::Haptics::SetEnabled(_isActive->Value());
    _out->Call(flow);
}

void InjectCameraAsOverlay::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _camera = &AddValueInput<platform::Ref<platform::Camera>>("Overlay Camera");
}

void InjectCameraAsOverlay::In(platform::Flow) { InjectCamera(_camera->Value().Get()); }

void InjectCameraAsOverlay::InjectCamera(platform::Camera*) { platform::Camera::Main(); }

}  // namespace varnel
