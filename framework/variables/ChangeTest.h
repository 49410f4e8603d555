#pragma once

#include <concepts>

#include "platform/math/Bounds.h"

namespace platform {
class Ray;
struct RaycastHit;
struct RaycastHit2D;
struct ContactPoint;
struct ContactPoint2D;
}  // namespace platform

namespace varnel {

// The default change test of a typed variable: changed unless the value type's own equality says
// the two are equal. Numbers compare exactly (NaN never equals itself); the platform's vectors
// and quaternion carry the system's thresholds in their ==; references (handles, shared
// pointers) compare by identity, a destroyed engine object counting as absent; text compares by
// its characters; value records compare member by member through a defaulted ==.
template <class T>
requires std::equality_comparable<T>
bool DefaultIsChanged(const T& oldValue, const T& newValue) { return !(oldValue == newValue); }

// A box counts as unchanged only when its centre and extents are exactly equal, without the
// vector threshold.
inline bool DefaultIsChanged(const platform::Bounds& oldValue, const platform::Bounds& newValue) {
    return !(oldValue.center.ExactlyEquals(newValue.center) &&
             oldValue.extents.ExactlyEquals(newValue.extents));
}

// Records without an equality of their own compare member by member, exactly.
bool DefaultIsChanged(const platform::Ray& oldValue, const platform::Ray& newValue);
bool DefaultIsChanged(const platform::RaycastHit& oldValue, const platform::RaycastHit& newValue);
bool DefaultIsChanged(const platform::RaycastHit2D& oldValue, const platform::RaycastHit2D& newValue);
bool DefaultIsChanged(const platform::ContactPoint& oldValue, const platform::ContactPoint& newValue);
bool DefaultIsChanged(const platform::ContactPoint2D& oldValue, const platform::ContactPoint2D& newValue);

}  // namespace varnel
