#include "platform/pathfinding/Seeker.h"

namespace platform {

void Seeker::CancelCurrentPathRequest() {
    if (!_pending) return;
    _pending->FailWithError("Canceled by script");
    _pending.reset();
}

namespace {
// A body holds its followed path and a request at most; more made paths are not kept.
constexpr size_t kKeptPaths = 4;
}  // namespace

std::shared_ptr<ABPath> Seeker::StartPath(Vector3 start, Vector3 end) {
    std::shared_ptr<ABPath> path;
    for (const std::shared_ptr<ABPath>& made : _made)
        if (made.use_count() == 1 && !made->IsClaimed()) {
            path = made;
            path->Restart(start, end);
            break;
        }
    if (!path) {
        path = std::make_shared<ABPath>(start, end);
        if (_made.size() < kKeptPaths) {
            if (_made.capacity() == 0) _made.reserve(kKeptPaths);
            _made.push_back(path);
        }
    }
    StartPath(path);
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
