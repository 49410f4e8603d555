/*
 * Holds the path a mover follows and answers how far it is from the end. TakeOver claims a
 * finished path, points the cursor at it and takes the movement plane from its graph; the distance
 * queries then add up what the cursor and that plane give. HandOverPath stands apart and decides
 * from a path's state whether a mover clears, waits or takes over.
 */
#include "framework/detection/navigation/PathTrack.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"

namespace varnel {

using platform::Vector3;

bool PathTrack::HasDestination(Vector3 destination) {
    // Only x is examined; negative infinity still counts as a destination.
    return !(std::isinf(destination.x) && destination.x > 0.0f);
}

bool PathTrack::TakeOver(platform::Path& taken, const void* owner, Vector3 closestFrom, Vector3 circleCenter,
                         float waypointDistance) {
    auto* ab = dynamic_cast<platform::ABPath*>(&taken);
    if (!ab)
        throw platform::ArgumentError("This function only handles ABPaths, do not use special path types");
    taken.Claim(owner);
    if (taken.Error()) {
        taken.Release(owner);
        return false;
    }
    // A failed path has already returned above, so the path in use is given up only when its
    // successor is good.
    if (path) path->Release(owner);
    path = taken.shared_from_this();
    // A lone point is doubled, giving the interpolator a segment with two ends.
    if (taken.Points().size() == 1) taken.Points().push_back(taken.Points().front());
    interpolator.SetPath(&taken.Points());
    const std::vector<platform::GraphNode>& nodes = taken.Nodes();
    const platform::NavGraph* graph = nodes.empty() ? nullptr : nodes.front().Graph;
    plane = graph && graph->IsTransformed() ? graph->Transform() : platform::GraphTransform::Identity();
    // The search is local, so the cursor is first led halfway: with the start at x 0 and
    // closestFrom at x 4 it aims for 2, then 4.
    interpolator.MoveToLocallyClosestPoint((closestFrom + ab->StartPoint()) * 0.5f);
    interpolator.MoveToLocallyClosestPoint(closestFrom);
    interpolator.MoveToCircleIntersection2D(circleCenter, waypointDistance, plane);
    return true;
}

float PathTrack::RemainingDistance(Vector3 position) const {
    if (!Valid()) return platform::Mathf::Infinity;
    return interpolator.RemainingDistance() + plane.ToPlane(interpolator.Position() - position).Magnitude();
}

bool PathTrack::ReachedDestination(bool reachedEndOfPath, Vector3 destination, Vector3 position,
                                   float endReachedDistance, float height) const {
    if (!reachedEndOfPath || !HasDestination(destination)) return false;
    // With 0.3 left to go and the path ending 0.4 short of the destination, 0.7 is compared.
    if (RemainingDistance(position) + plane.ToPlane(destination - interpolator.EndPoint()).Magnitude() >
        endReachedDistance)
        return false;
    float elevation = 0.0f;
    // ToPlane also writes the height difference; for a height of 2 it may run from -1 to 2.
    plane.ToPlane(destination - position, elevation);
    return elevation >= -0.5f * height && elevation <= height;
}

void PathTrack::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale, Vector3 position) const {
    buffer.clear();
    buffer.push_back(position);
    stale = !Valid();
    if (!stale) interpolator.GetRemainingPath(buffer);
}

PathHandOver HandOverPath(const std::shared_ptr<platform::Path>& path, platform::Seeker* seeker) {
    if (!path) return PathHandOver::Clear;
    if (path->State() == platform::PathState::Created) {
        if (seeker) {
            seeker->CancelCurrentPathRequest();
            seeker->StartPath(path);
        }
        return PathHandOver::Started;
    }
    if (path->State() == platform::PathState::Returned && (!seeker || seeker->GetCurrentPath() != path)) {
        // Cancelled first, so that a pending request cannot replace the path handed in.
        if (seeker) seeker->CancelCurrentPathRequest();
        return PathHandOver::TakeOver;
    }
    throw platform::ArgumentError(
        "You must call the SetPath method with a path that either has been completely "
        "calculated or one whose path calculation has not been started at all");
}

}  // namespace varnel
