#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/pathfinding/MovementPlane.h"

namespace platform {

// A cursor walking along a point list: the segment it stands on and how far along it.
class PathInterpolator {
  public:
    // No points, or fewer than two, leaves the interpolator without a path.
    void SetPath(const std::vector<Vector3>* points);
    bool Valid() const { return _valid; }

    Vector3 Position() const;
    Vector3 EndPoint() const { return _valid ? _points.back() : Vector3(); }
    // Along the path from the cursor to the end; 0 without a path.
    float RemainingDistance() const;
    // Appends the cursor's point and the corners after it.
    void GetRemainingPath(std::vector<Vector3>& buffer) const;

    // The cursor goes to the point of the path nearest to `point`, looking forwards and / or
    // backwards from where it stands.
    void MoveToLocallyClosestPoint(Vector3 point, bool allowForwards = true, bool allowBackwards = true);
    // The cursor moves forwards to where the path leaves the circle of `radius` around `center` in
    // the plane; to the end when the rest of the path stays inside.
    void MoveToCircleIntersection2D(Vector3 center, float radius, const GraphTransform& plane);

  private:
    float SegmentLength(int i) const;
    Vector3 At(int segment, float distance) const;

    std::vector<Vector3> _points;
    bool _valid = false;
    int _segment = 0;
    float _distance = 0.0f;
};

}  // namespace platform
