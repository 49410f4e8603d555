/*
 * Keeps a running distance for each knot and answers queries by walking the segments with those
 * distances. Evaluate and Tangent turn t into a distance, while NearestParameter and ParameterAt
 * turn a place or a distance back into t. In the controller, Update advances the travelled
 * distance and Place then reads the container's spline and moves the target. The queries index
 * both vectors in parallel, so SetKnots has to fill them together.
 */
#include "platform/splines/Spline.h"

#include <cmath>

#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace platform {

void Spline::SetKnots(std::vector<Vector3> knots) {
    _knots = std::move(knots);
    // Knots (0,0,0), (10,0,0), (10,0,10) give 0, 10, 20. The sums never decrease, so a query can
    // stop at the first segment whose end reaches its distance.
    _lengths.assign(_knots.size(), 0.0f);
    for (size_t i = 1; i < _knots.size(); ++i)
        _lengths[i] = _lengths[i - 1] + Vector3::Distance(_knots[i - 1], _knots[i]);
}

Vector3 Spline::Evaluate(float t) const {
    if (_knots.empty()) return Vector3{};
    const float distance = DistanceAt(t);
    for (size_t i = 1; i < _knots.size(); ++i) {
        // The last segment is taken without the distance check. With lengths 0, 10, 20 a distance
        // of 15 skips the first segment and lands halfway along the second.
        if (distance > _lengths[i] && i + 1 < _knots.size()) continue;
        const float segment = _lengths[i] - _lengths[i - 1];
        // Repeated knots make a segment of zero length, which must not become the divisor.
        return segment > 0.0f
                   ? Vector3::Lerp(_knots[i - 1], _knots[i], (distance - _lengths[i - 1]) / segment)
                   : _knots[i];
    }
    return _knots.front();
}

float Spline::NearestParameter(Vector3 point) const {
    const float length = Length();
    if (length <= 0.0f) return 0.0f;
    float bestSqr = -1.0f;
    float bestDistance = 0.0f;
    for (size_t i = 1; i < _knots.size(); ++i) {
        const Vector3 from = _knots[i - 1];
        const Vector3 segment = _knots[i] - from;
        const float sqrLength = segment.SqrMagnitude();
        float along = sqrLength > 0.0f ? Vector3::Dot(point - from, segment) / sqrLength : 0.0f;
        // Without the clamp the nearest point could lie on the segment's extension, off the
        // course.
        along = along < 0.0f ? 0.0f : (along > 1.0f ? 1.0f : along);
        const float sqr = (from + segment * along - point).SqrMagnitude();
        // The earlier segment keeps a tie, so a point at a knot maps to one parameter.
        if (bestSqr < 0.0f || sqr < bestSqr) {
            bestSqr = sqr;
            bestDistance = _lengths[i - 1] + (_lengths[i] - _lengths[i - 1]) * along;
        }
    }
    return bestDistance / length;
}

float Spline::ParameterAt(float distance) const {
    const float length = Length();
    if (length <= 0.0f) return 0.0f;
    const float clamped = distance < 0.0f ? 0.0f : (distance > length ? length : distance);
    return clamped / length;
}

Vector3 Spline::Tangent(float t) const {
    if (Length() <= 0.0f) return Vector3{};
    const float distance = DistanceAt(t);
    for (size_t i = 1; i < _knots.size(); ++i) {
        // Repeated knots have no direction, so the search moves on to a segment that has one.
        if (_lengths[i] - _lengths[i - 1] <= 0.0f) continue;
        if (distance > _lengths[i] && i + 1 < _knots.size()) continue;
        return (_knots[i] - _knots[i - 1]).Normalized();
    }
    return Vector3{};
}

void SplineController::SetTravelledDistance(float distance) {
    // Stored unclamped: Place limits only what is shown, and the next playing Update wraps or
    // clamps the value itself.
    _distance = distance;
    Place();
}

void SplineController::RemapRefs(const RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_spline);
    map.RemapInPlace(_target);
}

void SplineController::Start() {
    if (_playOnStart) Play();
    Place();
}

void SplineController::Update() {
    if (!_playing) return;
    const SplineContainer* container = _spline.Get();
    const float length = container ? container->GetSpline().Length() : 0.0f;
    if (length <= 0.0f) return;
    _distance += _speed * Time::DeltaTime();
    if (_loop) {
        // fmod keeps the sign of the dividend: with length 20 and a negative speed, -1 stays -1
        // here and becomes 19 below.
        _distance = std::fmod(_distance, length);
        if (_distance < 0.0f) _distance += length;
    } else {
        _distance = _distance < 0.0f ? 0.0f : (_distance > length ? length : _distance);
    }
    Place();
}

void SplineController::Place() {
    const SplineContainer* container = _spline.Get();
    Transform* target = _target ? _target.Get() : GetTransform();
    if (!container || !target) return;
    const Spline& spline = container->GetSpline();
    const Transform& space = container->GetSceneObject()->GetTransform();
    target->SetPosition(space.TransformPoint(spline.Evaluate(spline.ParameterAt(_distance))));
}

}  // namespace platform
