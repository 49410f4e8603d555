#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/Transform.h"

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
    // The parameter at a distance from the start, with the distance clamped to the length; 0 for a
    // spline without length.
    float ParameterAt(float distance) const;
    // The unit direction of travel at t (clamped), in the spline's space: that of the segment holding
    // t; zero for a spline without length.
    Vector3 Tangent(float t) const;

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

struct SplineControllerAuthored {
    Ref<SplineContainer> _spline;
    // World units per second along the spline.
    float _speed = 1.0f;
    // Starts moving when it starts.
    bool _playOnStart = true;
    // Loops at the end; otherwise stays there.
    bool _loop = true;
    // The transform moved: the controller's own when none.
    Ref<Transform> _target;
};

// Moves a transform along a spline each frame while playing; play and pause keep the travelled
// distance.
class SplineController final : public Cloneable<SplineController, Behaviour>,
                               public SplineControllerAuthored {
  public:
    SplineController() = default;
    SplineController(const SplineController& o) : Cloneable(o), SplineControllerAuthored(o) {}

    void Play() { _playing = true; }
    void Pause() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    float TravelledDistance() const { return _distance; }
    void SetTravelledDistance(float distance);
    void RemapRefs(const RefMap& map) override;

    void Start() override;
    void Update() override;

  private:
    void Place();

    bool _playing = false;
    float _distance = 0.0f;
};

}  // namespace platform
