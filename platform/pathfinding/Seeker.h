#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/pathfinding/Path.h"

namespace platform {

struct SeekerAuthored {
    // Corners every point-to-point path passes between its start and its end.
    std::vector<Vector3> viaPoints;
};

// The path requester of one body. A request is calculated and returned at the next physics step,
// never inside the call that starts it: first the request's own callbacks, then every listener of
// onPathComplete. Paths go straight from start to end through the via points. A point-to-point
// request reuses a path of this seeker that nobody else holds any more, so a body that re-plans
// steadily allocates nothing.
class Seeker final : public Cloneable<Seeker>, public SeekerAuthored {
  public:
    using PathEvent = Event<Path&>;

    Seeker() = default;
    Seeker(const Seeker& o) : Cloneable(o), SeekerAuthored(o) {}

    // The request in flight is dropped: it is never returned.
    void CancelCurrentPathRequest();
    std::shared_ptr<ABPath> StartPath(Vector3 start, Vector3 end);
    // A path not yet started is calculated like a request; its points, when it has any, are kept.
    void StartPath(const std::shared_ptr<Path>& path);
    // The last path started, returned or not.
    const std::shared_ptr<Path>& GetCurrentPath() const { return _current; }
    bool IsDone() const { return !_pending; }

    PathEvent& onPathComplete() { return _onPathComplete; }

    void FixedUpdate() override;

  private:
    static constexpr size_t kKeptPaths = 4;

    std::shared_ptr<ABPath> FreshPath(Vector3 start, Vector3 end);

    // The point-to-point paths this seeker has made, for reuse once only it holds them.
    std::vector<std::shared_ptr<ABPath>> _kept;
    std::shared_ptr<Path> _current;
    std::shared_ptr<Path> _pending;
    PathEvent _onPathComplete;
};

}  // namespace platform
