/*
 * Draws pseudo-random bits from four 32-bit words of state and shapes them into floats, ints and
 * points. The draws all go through NextBits, which advances the state, so the same seed and the
 * same order of calls repeat the same results. Generator holds the one instance behind the static
 * Random calls.
 */
#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/StaticReset.h"

namespace platform {

void RandomGenerator::InitState(int32_t seed) {
    // Spread the seed over the four words; the state must never be all zero.
    uint32_t s = static_cast<uint32_t>(seed);
    _x = s;
    _y = _x * 1812433253u + 1u;
    _z = _y * 1812433253u + 1u;
    _w = _z * 1812433253u + 1u;
    if ((_x | _y | _z | _w) == 0) _w = 1;
}

uint32_t RandomGenerator::NextBits() {
    uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
    return _w;
}

float RandomGenerator::Value() {
    constexpr uint32_t kSteps = 0x7FFFFF;  // 23 bits: exact in single precision, both ends reachable
    return static_cast<float>(NextBits() & kSteps) / static_cast<float>(kSteps);
}

float RandomGenerator::Range(float min, float max) {
    float t = Value();
    // Returning max itself keeps the upper end exact, since the sum below can round to a
    // neighbouring float.
    return t >= 1.0f ? max : min + (max - min) * t;
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // The 64-bit difference holds even the full int range. For min -2 and max 3 the span is 5, and
    // a draw of 12 gives 12 % 5 = 2, hence 0.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(NextBits() % span));
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Uniform height and angle give a uniform point on the sphere.
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3{ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 RandomGenerator::InsideUnitSphere() {
    Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
    // centre: 0.125 becomes 0.5.
    float radius = std::cbrt(Value());
    return Vector3{direction.x * radius, direction.y * radius, direction.z * radius};
}

Vector2 RandomGenerator::InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    float radius = std::sqrt(Value());
    return Vector2{radius * std::cos(angle), radius * std::sin(angle)};
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(kDefaultSeed);
    // Declared after generator, so the callback refers to an object that is already constructed.
    static StaticReset::Registration reset([] { generator.InitState(kDefaultSeed); });
    return generator;
}

}  // namespace platform
