#pragma once

#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace tavik {

// Calculus on keyed float curves.
namespace AnimationCurveExtensions {

// The half-width of the difference quotient.
inline constexpr float Delta = 1e-6f;

// The slope at x by a central difference, each side clipped to [xMin, xMax].
float Differentiate(const platform::AnimationCurve& curve, float x, float xMin, float xMax);
// Clipped to the first and last key times; a curve without keys answers 0 with one error.
float Differentiate(const platform::AnimationCurve& curve, float x);
// The slopes at i / resolution for i = 0 .. resolution - 1, smoothed into a new curve of keys over
// [0, 1) (Ramer-Douglas-Peucker with tolerance `smoothing` when positive). A resolution of 0 or less
// gives an empty curve with one error.
platform::AnimationCurve Derivative(const platform::AnimationCurve& curve, int resolution = 100,
                                    float smoothing = 0.05f);
// The trapezoid rule over sliceCount slices; 0 slices answer 0 with one error.
float Integrate(const platform::AnimationCurve& curve, float xStart = 0.0f, float xEnd = 1.0f,
                int sliceCount = 100);
float IntegrateNew(const platform::AnimationCurve& curve, float xStart = 0.0f, float xEnd = 1.0f,
                   int sliceCount = 100);
// The area under the curve scaled by w in time and h in value, each segment as the cubic Bezier its
// keys' values and tangents define.
float AreaUnderCurve(const platform::AnimationCurve& curve, float w, float h);

}  // namespace AnimationCurveExtensions

// One cubic Bezier sampled for ropes and paths.
namespace BezierCurve {
// Clears the list and fills it with the samples t = 0, 0.1, ..., 0.9, then D: 11 points.
void GetBezierCurve(platform::Vector3 A, platform::Vector3 B, platform::Vector3 C, platform::Vector3 D,
                    std::vector<platform::Vector3>& allRopeSections);
}  // namespace BezierCurve

}  // namespace tavik
