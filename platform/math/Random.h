#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// A seedable pseudo-random generator (xorshift128). Float ranges include both ends, integer
// ranges exclude the upper end.
class RandomGenerator {
  public:
    explicit RandomGenerator(int32_t seed = 0) { InitState(seed); }

    void InitState(int32_t seed);
    uint32_t NextBits();
    // In [0, 1], both ends included.
    float Value();
    // In [min, max], both ends included.
    float Range(float min, float max);
    // In [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // Uniform in the unit ball, the unit disc and on the unit sphere; two or three draws each.
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

  private:
    uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
};

// The engine's process-wide random source; every reset returns it to the same fixed seed.
class Random {
  public:
    static constexpr int32_t kDefaultSeed = 0;

    static void InitState(int32_t seed) { Generator().InitState(seed); }
    static float Value() { return Generator().Value(); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static int32_t Range(int32_t min, int32_t max) { return Generator().Range(min, max); }
    static Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }

    static RandomGenerator& Generator();
};

}  // namespace platform
