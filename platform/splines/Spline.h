#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace platform {

// A course through knots in its container's local space, straight between knots. Its parameter t
// runs from 0 at the first knot to 1 at the last in proportion to the distance along it.
class Spline {
  public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> knots) { SetKnots(std::move(knots)); }

    const std::vector<Vector3>& Knots() const { return _knots; }
    void SetKnots(std::vector<Vector3> knots);

    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    // The point at t (clamped to 0..1); the origin for a spline without knots.
    Vector3 Evaluate(float t) const;
    // The parameter of the point of the spline nearest to `point`; 0 for a spline without length.
    float NearestParameter(Vector3 point) const;
    // The distance along the spline from its start to t, with t clamped to 0..1.
    float DistanceAt(float t) const { return Length() * (t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t)); }

  private:
    std::vector<Vector3> _knots;
    // The distance from the first knot to each knot.
    std::vector<float> _lengths;
};

// Holds a spline on a scene object, whose transform is the spline's space.
class SplineContainer final : public Cloneable<SplineContainer> {
  public:
    Spline& GetSpline() { return _spline; }
    const Spline& GetSpline() const { return _spline; }

  private:
    Spline _spline;
};

}  // namespace platform
