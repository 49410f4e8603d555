#pragma once

#include "platform/core/InterfaceRef.h"
#include "platform/graph/Graph.h"
#include "platform/objects/Behaviour.h"

namespace platform {

// The component a graph runs in: it binds the graph to itself and to its blackboard when
// initialised, starts and stops it, and updates its running actions every frame.
class GraphOwner : public Behaviour {
  public:
    PLATFORM_TYPE(GraphOwner, Behaviour);

    Graph& GetGraph() { return _graph; }
    IGraphBlackboard* Blackboard() const { return _blackboard.Get(); }
    void SetBlackboard(IGraphBlackboard* blackboard);

    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // Initialises first when needed; a running graph is left as it is.
    void StartGraph();
    bool IsRunning() const { return _graph.IsRunning(); }
    // Stopping a stopped graph does nothing.
    void StopGraph(bool success);
    // The success flag of the last stop.
    bool LastSuccess() const { return _lastSuccess; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    Graph _graph;
    InterfaceRef<IGraphBlackboard> _blackboard;
    bool _initialized = false;
    bool _lastSuccess = false;
};

}  // namespace platform
