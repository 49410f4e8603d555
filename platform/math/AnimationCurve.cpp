/*
 * Keeps the keys sorted by time and evaluates by binary search for the surrounding pair, which
 * Hermite then blends. The constructors and SetKeys sort the whole list, while AddKey and MoveKey
 * insert at a searched position. TimeLess is the one ordering behind both sorting and searching,
 * so the two must stay in step. Methods taking an index go through CheckIndex before they touch a
 * key.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {

bool TimeLess(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Slope of the straight line through two keys; flat when they share a time.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
}

float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    const float dt = right.time - left.time;
    if (dt <= 0.0f) return right.value;
    // Handled before the polynomial, because an infinite slope times a zero weight would give NaN.
    if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
    const float s = (time - left.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt below.
    // For flat keys (0, 0) and (2, 10) at time 0.5, s is 0.25, h01 is 0.15625 and the result is
    // 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * left.value + h10 * dt * left.outTangent + h01 * right.value + h11 * dt * right.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // A single key avoids dividing by a zero time span; the curve is then valueStart at every
    // time.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0.0f, tangent}, {timeEnd, valueEnd, tangent, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // With equal values and flat tangents the blend stays at value, since h00 and h01 add up to 1.
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // NaN fails both comparisons above, and the search would then return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return _keys.front().value;
    // First key strictly after time; the segment is [right - 1, right].
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time}, TimeLess);
    // The end checks guarantee a key on both sides. Where inner keys share a time, the search
    // passes all of them, so at that time the last one's value counts.
    return Hermite(*(right - 1), *right, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    SortKeys();
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return _keys[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, TimeLess);
    // lower_bound stops at the first key not earlier than the new one, so an equal time can only
    // be found here. The curve is left unchanged.
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    Keyframe moved = key;
    const auto& old = _keys[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (static_cast<int>(i) != index && _keys[i].time == key.time) {
            // old refers into _keys, so its time has to be copied before the erase below.
            moved.time = old.time;
            break;
        }
    }
    _keys.erase(_keys.begin() + index);
    // Searching after the erase makes the returned index the final one: with keys at 0, 1 and 2,
    // moving index 0 to time 1.5 returns 1.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), moved, TimeLess);
    const auto inserted = _keys.insert(at, moved);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    const auto i = static_cast<std::size_t>(index);
    // A lone key has no neighbour to slope towards and stays flat; an end key uses its one
    // neighbour.
    float tangent = 0.0f;
    if (_keys.size() > 1) {
        if (i == 0) {
            tangent = Slope(_keys[0], _keys[1]);
        } else if (i + 1 == _keys.size()) {
            tangent = Slope(_keys[i - 1], _keys[i]);
        } else {
            tangent = (Slope(_keys[i - 1], _keys[i]) + Slope(_keys[i], _keys[i + 1])) * 0.5f;
        }
    }
    // Slopes of 2 and 4 average to 3, and a weight of 0.5 leaves 1.5.
    tangent *= 1.0f - Mathf::Clamp01(weight);
    _keys[i].inTangent = tangent;
    _keys[i].outTangent = tangent;
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) {
        throw ArgumentOutOfRangeError("Key index " + std::to_string(index) + " is out of range (" +
                                      std::to_string(Length()) + " keys).");
    }
}

void AnimationCurve::SortKeys() { std::stable_sort(_keys.begin(), _keys.end(), TimeLess); }

}  // namespace platform
