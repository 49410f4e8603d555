/*
 * Both the incoming flow and the initialised callback fire the same stored output with a fresh
 * flow, so a graph continues once per trigger.
 */
#include "game/services/ads/QuenKitNodes.h"

namespace qv {

void WaitQuenKitInitialized::RegisterPorts() {
    AddFlowInput("In", [this](platform::Flow flow) { In(flow); });
    _outInitialized = &AddFlowOutput("Out Initialized");
}

void WaitQuenKitInitialized::In(platform::Flow) { _outInitialized->Call(platform::Flow::Fresh()); }

void WaitQuenKitInitialized::OnInitialized() {
    if (_isRegistered) _isRegistered = false;
    _outInitialized->Call(platform::Flow::Fresh());
}

}  // namespace qv
