/*
 * Holds at most one pending request, which FixedUpdate turns into a returned path and announces.
 * Point-to-point requests draw their path object from a small pool, where the reference count
 * tells whether a path is free.
 */
#include "platform/pathfinding/Seeker.h"

namespace platform {

void Seeker::CancelCurrentPathRequest() {
    if (!_pending) return;
    _pending->FailWithError("Canceled by script");
    _pending.reset();
}

std::shared_ptr<ABPath> Seeker::StartPath(Vector3 start, Vector3 end) {
    std::shared_ptr<ABPath> path = FreshPath(start, end);
    StartPath(path);
    return path;
}

std::shared_ptr<ABPath> Seeker::FreshPath(Vector3 start, Vector3 end) {
    for (const std::shared_ptr<ABPath>& kept : _kept) {
        // A count of one means only the pool holds the path. The current and the pending path are
        // counted more than once, so neither is handed out.
        if (kept.use_count() != 1) continue;
        kept->Restart(start, end);
        return kept;
    }
    auto path = std::make_shared<ABPath>(start, end);
    // Once the pool is full, further paths are ordinary ones, freed with their last holder.
    if (_kept.size() < kKeptPaths) _kept.push_back(path);
    return path;
}

void Seeker::StartPath(const std::shared_ptr<Path>& path) {
    CancelCurrentPathRequest();
    path->SetState(PathState::Calculating);
    _current = path;
    _pending = path;
}

void Seeker::FixedUpdate() {
    if (!_pending) return;
    // The request leaves _pending before the callbacks run, so a listener can start the next one
    // without it being cleared here; the local pointer keeps this path alive meanwhile.
    std::shared_ptr<Path> path = std::move(_pending);
    _pending.reset();
    if (auto* ab = dynamic_cast<ABPath*>(path.get()); ab && path->Points().empty()) {
        path->Points().push_back(ab->StartPoint());
        path->Points().insert(path->Points().end(), viaPoints.begin(), viaPoints.end());
        path->Points().push_back(ab->EndPoint());
    }
    path->SetState(PathState::Returned);
    path->onComplete().Raise(*path);
    _onPathComplete.Raise(*path);
}

}  // namespace platform
