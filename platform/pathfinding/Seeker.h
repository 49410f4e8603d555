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
// onPathComplete. Paths go straight from start to end through the via points.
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
    std::shared_ptr<Path> _current;
    std::shared_ptr<Path> _pending;
    // The point-to-point paths it made; one nobody else holds any more is the next request, so a
    // body that searches again and again allocates nothing once warm.
    std::vector<std::shared_ptr<ABPath>> _made;
    PathEvent _onPathComplete;
};

}  // namespace platform
