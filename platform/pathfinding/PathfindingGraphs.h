#pragma once

#include <string>
#include <vector>

#include "platform/objects/Cloneable.h"

namespace platform {

struct PathfindingGraphsAuthored {
    // The names of the scene's navigation graphs.
    std::vector<std::string> graphs;
};

// The scene's navigation graphs, rebuilt on request after the level's geometry has changed; the
// headless platform keeps only how often they were rebuilt.
class PathfindingGraphs final : public Cloneable<PathfindingGraphs>, public PathfindingGraphsAuthored {
  public:
    PathfindingGraphs() = default;
    PathfindingGraphs(const PathfindingGraphs& o) : Cloneable(o), PathfindingGraphsAuthored(o) {}

    // Rebuilds every graph.
    void Scan() { ++_scans; }
    int ScanCount() const { return _scans; }

  private:
    int _scans = 0;
};

}  // namespace platform
