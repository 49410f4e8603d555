#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/math/HashCombine.h"

namespace platform {

// One key of an animation curve: a value at a time, with the slopes arriving and leaving.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend constexpr bool operator==(const Keyframe& a, const Keyframe& b) = default;
};

// A float function of time through keys sorted by time: cubic Hermite between neighbouring keys,
// the end keys' values before the first and after the last key. An infinite tangent on either side
// of a segment holds the left key's value across it (a step).
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time (keys of equal time keep their order).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    // The number of keys.
    int Length() const { return static_cast<int>(_keys.size()); }
    // Throws ArgumentOutOfRangeError for an index outside the keys.
    const Keyframe& operator[](int index) const;

    // Inserts in time order and returns the key's index, or -1 when a key already has that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index and returns its new index. When another key already has the new
    // time, the moved key keeps the old key's time instead.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets both tangents of the key to the mean of the slopes towards its neighbours, blended
    // toward flat by weight in [0, 1] (0: the mean, 1: flat).
    void SmoothTangents(int index, float weight);

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) = default;

  private:
    void CheckIndex(int index) const;
    void SortKeys();

    std::vector<Keyframe> _keys;
};

}  // namespace platform

template <>
struct std::hash<platform::Keyframe> {
    std::size_t operator()(const platform::Keyframe& k) const {
        return platform::detail::HashFloats(k.time, k.value, k.inTangent, k.outTangent);
    }
};
