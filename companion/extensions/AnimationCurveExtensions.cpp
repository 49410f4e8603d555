/*
 * Works out slopes, integrals and areas of keyed curves by sampling them or by using their
 * tangents, and samples cubic Beziers into point lists. Derivative builds on the slope function:
 * it samples, optionally thins the samples, then makes a new smoothed curve. Invalid counts are
 * logged and answered with an empty or zero result, so callers get no exception.
 */
#include "companion/extensions/AnimationCurveExtensions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Vector2.h"

namespace tavik {

using platform::AnimationCurve;
using platform::Vector2;
using platform::Vector3;

namespace AnimationCurveExtensions {

// Dividing by the clipped width keeps the ends right: at x = xMin the quotient spans one Delta,
// not two. The range must have some width around x, since hi - lo is the divisor.
float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax) {
    const float lo = std::max(xMin, x - Delta);
    const float hi = std::min(xMax, x + Delta);
    return (curve.Evaluate(hi) - curve.Evaluate(lo)) / (hi - lo);
}

float Differentiate(const AnimationCurve& curve, float x) {
    // Must come before the first and last keys are read below.
    if (curve.Length() == 0) {
        platform::Log::Error("A curve without keys has no slope");
        return 0.0f;
    }
    return Differentiate(curve, x, curve[0].time, curve[curve.Length() - 1].time);
}

namespace {
// The cross product of the chord and the offset, divided by the chord's length. For p = (0, 1) and
// a chord from (0, 0) to (2, 0) that is |2 * -1| / 2 = 1. A chord of no length would divide by
// zero, so the distance to its single point is used.
float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.Magnitude();
    if (length == 0.0f) return (p - a).Magnitude();
    return std::abs(ab.x * (a.y - p.y) - (a.x - p.x) * ab.y) / length;
}

// Ramer-Douglas-Peucker: keeps the ends and every point further than the tolerance from the chord.
void Simplify(const std::vector<Vector2>& points, size_t first, size_t last, float tolerance,
              std::vector<size_t>& kept) {
    float furthest = 0.0f;
    size_t index = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToLine(points[i], points[first], points[last]);
        if (d > furthest) {
            furthest = d;
            index = i;
        }
    }
    if (furthest > tolerance && index != first) {
        Simplify(points, first, index, tolerance, kept);
        // Added between the two halves so that the kept indexes stay ascending. The ends are never
        // added here; the caller supplies them.
        kept.push_back(index);
        Simplify(points, index, last, tolerance, kept);
    }
}
}  // namespace

AnimationCurve Derivative(const AnimationCurve& curve, int resolution, float smoothing) {
    if (resolution <= 0) {
        platform::Log::Error("A derivative needs a resolution above 0");
        return {};
    }
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(resolution));
    for (int i = 0; i < resolution; ++i) {
        // Stops one step short of 1: a resolution of 100 ends at 0.99.
        const float x = static_cast<float>(i) / static_cast<float>(resolution);
        points.push_back({x, Differentiate(curve, x)});
    }
    // With two samples or fewer there is nothing between the ends to drop.
    if (smoothing > 0.0f && points.size() > 2) {
        std::vector<size_t> kept{0};
        Simplify(points, 0, points.size() - 1, smoothing, kept);
        kept.push_back(points.size() - 1);
        std::vector<Vector2> simplified;
        for (size_t i : kept) simplified.push_back(points[i]);
        points = std::move(simplified);
    }
    AnimationCurve result;
    for (const Vector2& p : points) result.AddKey(p.x, p.y);
    // A separate pass, so each key is smoothed with all its neighbours in place.
    for (int i = 0; i < result.Length(); ++i) result.SmoothTangents(i, 0.0f);
    return result;
}

float Integrate(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
    if (sliceCount <= 0) {
        platform::Log::Error("An integral needs at least one slice");
        return 0.0f;
    }
    const float step = (xEnd - xStart) / static_cast<float>(sliceCount);
    // The ends count half and each inner sample fully. For a curve equal to x over [0, 1] in two
    // slices the sum is 0.5 + 0.5 = 1, and times the step of 0.5 gives 0.5.
    float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) * 0.5f;
    for (int i = 1; i < sliceCount; ++i) sum += curve.Evaluate(xStart + step * static_cast<float>(i));
    return step * sum;
}

float IntegrateNew(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
    return Integrate(curve, xStart, xEnd, sliceCount);
}

float AreaUnderCurve(const AnimationCurve& curve, float w, float h) {
    if (curve.Length() < 2) return 0.0f;
    float area = 0.0f;
    for (int i = 0; i + 1 < curve.Length(); ++i) {
        const platform::Keyframe& k1 = curve[i];
        const platform::Keyframe& k2 = curve[i + 1];
        const float A = k1.value * h;
        const float D = k2.value * h;
        // A third of the segment's scaled width, the horizontal distance from a key to its Bezier
        // handle. The factor f turns a tangent into scaled units, so w must not be 0.
        const float e = (k2.time * w - k1.time * w) / 3.0f;
        const float f = h / w;
        const float B = A + k1.outTangent * e * f;
        const float C = D - k2.inTangent * e * f;
        // Coefficients of A + c*s + b*s^2 + a*s^3 for s from 0 to 1; the integral is the bracket
        // below. A straight segment from 0 to 1 with tangents 1 and w = h = 1 has B = 1/3 and C =
        // 2/3, so a = b = 0, c = 1 and the area is 0.5.
        const float a = -A + 3.0f * B - 3.0f * C + D;
        const float b = 3.0f * A - 6.0f * B + 3.0f * C;
        const float c = -3.0f * A + 3.0f * B;
        area += (k2.time - k1.time) * w * (A + c / 2.0f + b / 3.0f + a / 4.0f);
    }
    return area;
}

}  // namespace AnimationCurveExtensions

namespace BezierCurve {

namespace {
// Blends neighbouring points in three rounds, four to three to two to one.
Vector3 DeCasteljausAlgorithm(Vector3 A, Vector3 B, Vector3 C, Vector3 D, float t) {
    const float u = 1.0f - t;
    const Vector3 Q = A * u + B * t;
    const Vector3 R = B * u + C * t;
    const Vector3 S = C * u + D * t;
    const Vector3 P = Q * u + R * t;
    const Vector3 T = R * u + S * t;
    return P * u + T * t;
}
}  // namespace

// The corners are taken by value, so they may be elements of the very list that is cleared.
void GetBezierCurve(Vector3 A, Vector3 B, Vector3 C, Vector3 D, std::vector<Vector3>& allRopeSections) {
    allRopeSections.clear();
    // Single-precision steps of 0.1 end just above 1, so the samples stop at 0.9 and D closes the list.
    for (float t = 0.0f; t <= 1.0f; t += 0.1f)
        allRopeSections.push_back(DeCasteljausAlgorithm(A, B, C, D, t));
    allRopeSections.push_back(D);
}

}  // namespace BezierCurve

}  // namespace tavik
