#pragma once

#include <iosfwd>
#include <string>

#include "platform/math/HashCombine.h"
#include "platform/math/Vector3.h"

namespace platform {

// An axis-aligned box by its centre and extents (half its size). Faces count as inside.
class Bounds {
  public:
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}

    constexpr Vector3 Center() const { return center; }
    constexpr void SetCenter(Vector3 c) { center = c; }
    constexpr Vector3 Extents() const { return extents; }
    constexpr void SetExtents(Vector3 e) { extents = e; }
    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMin(Vector3 min) { SetMinMax(min, Max()); }
    constexpr void SetMax(Vector3 max) { SetMinMax(Min(), max); }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box to hold the point or the other box.
    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    // Grows the size (not the extents) by the amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool Contains(Vector3 p) const {
        const Vector3 min = Min();
        const Vector3 max = Max();
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // True when the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 min = Min();
        const Vector3 max = Max();
        const Vector3 otherMin = other.Min();
        const Vector3 otherMax = other.Max();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }
    // The point of the box nearest to p; p itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, Min()), Max()); }
    constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

    // "Center: (x.xx, y.yy, z.zz), Extents: (x.xx, y.yy, z.zz)"
    std::string ToString() const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend std::ostream& operator<<(std::ostream& out, const Bounds& b);
};

}  // namespace platform

template <>
struct std::hash<platform::Bounds> {
    std::size_t operator()(const platform::Bounds& b) const {
        std::size_t seed = std::hash<platform::Vector3>{}(b.center);
        platform::detail::HashCombine(seed, std::hash<platform::Vector3>{}(b.extents));
        return seed;
    }
};
