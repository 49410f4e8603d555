/*
 * Keeps a private copy of a point list and a cursor on it, stored as a segment index plus a
 * distance in world units along that segment. SetPath puts the cursor at the start; the two Move
 * methods shift it, and the const queries read it. Segment i runs from point i to point i + 1, so
 * the last valid index is the point count minus two.
 */
#include "platform/pathfinding/PathInterpolator.h"

#include <cmath>
#include <limits>

namespace platform {

void PathInterpolator::SetPath(const std::vector<Vector3>* points) {
    _segment = 0;
    _distance = 0.0f;
    // The cursor is reset even when the new list is refused, so the old position never carries
    // over to another path.
    _valid = points && points->size() >= 2;
    if (_valid) {
        _points = *points;
    } else {
        _points.clear();
    }
}

float PathInterpolator::SegmentLength(int i) const {
    return Vector3::Distance(_points[static_cast<size_t>(i)], _points[static_cast<size_t>(i) + 1]);
}

Vector3 PathInterpolator::At(int segment, float distance) const {
    const Vector3 a = _points[static_cast<size_t>(segment)];
    const Vector3 b = _points[static_cast<size_t>(segment) + 1];
    const float length = SegmentLength(segment);
    // A segment between two equal points has no direction to divide by, so its end point stands
    // for all of it.
    return length <= 0.0f ? b : Vector3::Lerp(a, b, distance / length);
}

Vector3 PathInterpolator::Position() const { return _valid ? At(_segment, _distance) : Vector3(); }

float PathInterpolator::RemainingDistance() const {
    if (!_valid) return 0.0f;
    // Only the untravelled part of the cursor's own segment counts; later segments count in full.
    float remaining = SegmentLength(_segment) - _distance;
    for (int i = _segment + 1; i + 1 < static_cast<int>(_points.size()); ++i) remaining += SegmentLength(i);
    return remaining < 0.0f ? 0.0f : remaining;
}

void PathInterpolator::GetRemainingPath(std::vector<Vector3>& buffer) const {
    if (!_valid) return;
    buffer.push_back(Position());
    for (size_t i = static_cast<size_t>(_segment) + 1; i < _points.size(); ++i) {
        // Repeated points are skipped, so a cursor at the very end yields one point, not two.
        if (!(_points[i] == buffer.back())) buffer.push_back(_points[i]);
    }
}

void PathInterpolator::MoveToLocallyClosestPoint(Vector3 point, bool allowForwards, bool allowBackwards) {
    if (!_valid) return;
    const int last = static_cast<int>(_points.size()) - 2;
    const int from = allowBackwards ? 0 : _segment;
    const int to = allowForwards ? last : _segment;
    float best = std::numeric_limits<float>::infinity();
    for (int i = from; i <= to; ++i) {
        const Vector3 a = _points[static_cast<size_t>(i)];
        const Vector3 ab = _points[static_cast<size_t>(i) + 1] - a;
        const float length = ab.Magnitude();
        // Dividing the dot product by the length once gives t as a distance along the segment, the
        // same unit as _distance, not a 0 to 1 fraction.
        float t = length <= 0.0f ? 0.0f : Vector3::Dot(point - a, ab) / length;
        if (t < 0.0f) t = 0.0f;
        if (t > length) t = length;
        // Standing still wins ties, so a cursor at a corner stays where it is.
        if (i == _segment && !allowBackwards && t < _distance) t = _distance;
        if (i == _segment && !allowForwards && t > _distance) t = _distance;
        const float d = (At(i, t) - point).SqrMagnitude();
        // The strict comparison keeps the earlier segment when two are equally near.
        if (d < best) {
            best = d;
            _segment = i;
            _distance = t;
        }
    }
}

void PathInterpolator::MoveToCircleIntersection2D(Vector3 center, float radius, const GraphTransform& plane) {
    if (!_valid) return;
    const Vector2 c = plane.ToPlane(center);
    const int last = static_cast<int>(_points.size()) - 2;
    for (int i = _segment; i <= last; ++i) {
        const Vector2 a = plane.ToPlane(At(i, i == _segment ? _distance : 0.0f));
        const Vector2 b = plane.ToPlane(_points[static_cast<size_t>(i) + 1]);
        // The path is still inside the circle at this corner, so the exit lies on a later segment.
        if (Vector2::Distance(b, c) < radius) continue;
        // The later root of |a + (b - a) u - c| = radius on this segment.
        const Vector2 ab = b - a;
        const Vector2 ac = a - c;
        const float qa = Vector2::Dot(ab, ab);
        float u = 1.0f;
        if (qa > 0.0f) {
            const float qb = 2.0f * Vector2::Dot(ab, ac);
            const float qc = Vector2::Dot(ac, ac) - radius * radius;
            const float disc = qb * qb - 4.0f * qa * qc;
            u = disc < 0.0f ? 1.0f : (-qb + std::sqrt(disc)) / (2.0f * qa);
            if (u < 0.0f) u = 0.0f;
            if (u > 1.0f) u = 1.0f;
        }
        const float start = i == _segment ? _distance : 0.0f;
        const float length = SegmentLength(i);
        // u covers only the stretch from the cursor to the segment's end. From (4, 0, 0) to (4, 0,
        // 3) with radius 2 around the first point, qa = 9, qb = 0, qc = -4, so u = 12 / 18 and
        // along = 2.
        const float along = start + (length - start) * u;
        if (i > _segment || along > _distance) {
            _segment = i;
            _distance = along;
        }
        return;
    }
    _segment = last;
    _distance = SegmentLength(last);
}

}  // namespace platform
