#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/pathfinding/MovementPlane.h"

namespace platform {

// A graph of walkable nodes; a transformed graph carries the plane its agents move in.
class NavGraph {
  public:
    NavGraph() = default;
    explicit NavGraph(GraphTransform transform) : _transformed(true), _transform(transform) {}

    bool IsTransformed() const { return _transformed; }
    const GraphTransform& Transform() const { return _transform; }

  private:
    bool _transformed = false;
    GraphTransform _transform;
};

struct GraphNode {
    const NavGraph* Graph = nullptr;
};

enum class PathState { Created, Calculating, Returned };

// One path request and its result. Users that keep a path claim it and release it when done; the
// completion callbacks run once when the seeker returns it.
class Path : public std::enable_shared_from_this<Path> {
  public:
    using CompleteEvent = Event<Path&>;

    virtual ~Path() = default;

    PathState State() const { return _state; }
    void SetState(PathState state) { _state = state; }
    bool Error() const { return _error; }
    const std::string& ErrorLog() const { return _errorLog; }
    void FailWithError(const std::string& message) {
        _error = true;
        _errorLog = message;
    }

    std::vector<Vector3>& Points() { return _points; }
    const std::vector<Vector3>& Points() const { return _points; }
    std::vector<GraphNode>& Nodes() { return _nodes; }
    const std::vector<GraphNode>& Nodes() const { return _nodes; }

    void Claim(const void* owner) {
        if (!IsClaimedBy(owner)) _claims.push_back(owner);
    }
    void Release(const void* owner) { std::erase(_claims, owner); }
    bool IsClaimedBy(const void* owner) const { return std::ranges::find(_claims, owner) != _claims.end(); }

    CompleteEvent& onComplete() { return _onComplete; }

  protected:
    // Back to a request not yet started, its buffers kept: no points, nodes, claims, error or
    // listeners.
    void Reset() {
        _state = PathState::Created;
        _error = false;
        _errorLog.clear();
        _points.clear();
        _nodes.clear();
        _claims.clear();
        _onComplete.Clear();
    }

  private:
    PathState _state = PathState::Created;
    bool _error = false;
    std::string _errorLog;
    std::vector<Vector3> _points;
    std::vector<GraphNode> _nodes;
    // A path has an owner or two; a short list keeps claiming free of allocations.
    std::vector<const void*> _claims;
    CompleteEvent _onComplete;
};

// A path from one point to another; it remembers the point it was requested from.
class ABPath : public Path {
  public:
    ABPath(Vector3 start, Vector3 end) : _startPoint(start), _endPoint(end) {}

    // The same object as a fresh request from `start` to `end`.
    void Restart(Vector3 start, Vector3 end) {
        Reset();
        _startPoint = start;
        _endPoint = end;
    }
    Vector3 StartPoint() const { return _startPoint; }
    Vector3 EndPoint() const { return _endPoint; }
    // A path whose result is already known: returned, with these points.
    static std::shared_ptr<ABPath> Calculated(std::vector<Vector3> points) {
        auto path = std::make_shared<ABPath>(points.empty() ? Vector3() : points.front(),
                                             points.empty() ? Vector3() : points.back());
        path->Points() = std::move(points);
        path->SetState(PathState::Returned);
        return path;
    }

  private:
    Vector3 _startPoint;
    Vector3 _endPoint;
};

}  // namespace platform
