#include "platform/graph/GraphOwner.h"

namespace platform {

void GraphOwner::SetBlackboard(IGraphBlackboard* blackboard) {
    _blackboard = blackboard;
    if (_initialized) _graph.SetBlackboard(blackboard);
}

void GraphOwner::Initialize() {
    _graph.SetAgent(this);
    _graph.SetBlackboard(_blackboard.Get());
    _initialized = true;
}

void GraphOwner::StartGraph() {
    if (_graph.IsRunning()) return;
    if (!_initialized) Initialize();
    _graph.Start();
}

void GraphOwner::StopGraph(bool success) {
    if (!_graph.IsRunning()) return;
    _lastSuccess = success;
    _graph.Stop();
}

void GraphOwner::Update() { _graph.Update(); }

void GraphOwner::OnApplicationPause(bool paused) {
    if (paused && _graph.IsRunning()) _graph.Pause();
}

void GraphOwner::OnDestroy() { StopGraph(false); }

}  // namespace platform
