#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/pathfinding/MovementPlane.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathInterpolator.h"
#include "platform/pathfinding/Seeker.h"

namespace varnel {

// What a path-following mover follows: its claimed path, the cursor on it and the plane of the
// path's graph.
class PathTrack {
  public:
    // An x of positive infinity means no destination.
    static bool HasDestination(platform::Vector3 destination);

    // Takes a returned path over for `owner`: the cursor goes near `closestFrom`, then out of the
    // circle of `waypointDistance` around `circleCenter`. A path with an error is released and
    // answers false; a path that is not point-to-point throws ArgumentError, nothing changed.
    bool TakeOver(platform::Path& path, const void* owner, platform::Vector3 closestFrom,
                  platform::Vector3 circleCenter, float waypointDistance);
    void Clear() { interpolator.SetPath(nullptr); }
    bool Valid() const { return interpolator.Valid(); }

    // Positive infinity without a path; otherwise along the path plus the way to the cursor.
    float RemainingDistance(platform::Vector3 position) const;
    platform::Vector3 SteeringTarget(platform::Vector3 position) const {
        return Valid() ? interpolator.Position() : position;
    }
    // At the end, the end near the destination, and the destination within [-h / 2, h] of height.
    bool ReachedDestination(bool reachedEndOfPath, platform::Vector3 destination, platform::Vector3 position,
                            float endReachedDistance, float height) const;
    void GetRemainingPath(std::vector<platform::Vector3>& buffer, bool& stale,
                          platform::Vector3 position) const;

    platform::PathInterpolator interpolator;
    platform::GraphTransform plane;
    std::shared_ptr<platform::Path> path;
};

// What a mover does with a path handed to it: none clears its path; one not yet started is
// started on the seeker (and not taken over); a returned one that is not the seeker's own is
// taken over at once. Anything else throws ArgumentError.
enum class PathHandOver { Clear, Started, TakeOver };
PathHandOver HandOverPath(const std::shared_ptr<platform::Path>& path, platform::Seeker* seeker);

}  // namespace varnel
