/*
 * Holds the longer scalar helpers: list extremes, rounding to even, and a damped approach whose
 * velocity the caller keeps between calls.
 */
#include "platform/math/Mathf.h"

#include <algorithm>

namespace platform::Mathf {

namespace {
template <typename T>
T MinOf(std::initializer_list<T> values) {
    // std::min on an empty list is undefined, so that case is answered first.
    return values.size() == 0 ? T{} : std::min(values);
}
template <typename T>
T MaxOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::max(values);
}
}  // namespace

float Min(std::initializer_list<float> values) { return MinOf(values); }
float Max(std::initializer_list<float> values) { return MaxOf(values); }
int Min(std::initializer_list<int> values) { return MinOf(values); }
int Max(std::initializer_list<int> values) { return MaxOf(values); }

float Round(float f) {
    if (!std::isfinite(f)) return f;
    const float floor = std::floor(f);
    const float fraction = f - floor;
    if (fraction < 0.5f) return floor;
    if (fraction > 0.5f) return floor + 1.0f;
    // An exact tie: 2.5 has the even floor 2 and stays there, 3.5 has floor 3 and goes to 4.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division below defined for a zero or negative time.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // A gap wider than maxChange is cut and target moves closer to match; originalTarget keeps the
    // real goal for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Landing on or past the target stops there at rest.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace platform::Mathf
