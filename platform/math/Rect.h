/*
 * Holds a rectangle as a corner and a signed size, and answers edge, centre, hit and overlap
 * queries on it. A negative width or height is stored as given; XMin, XMax, YMin and YMax put the
 * two edges in order, and Contains and Overlaps build on them. The edge setters and the normalised
 * conversions work on x and x + width as stored instead, so they keep the direction of a mirrored
 * rectangle.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "platform/math/HashCombine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// An axis-aligned 2D rectangle by its position (the minimum corner) and size. Compares exactly.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    // Only declared here because Rect is still incomplete inside its own body; the constexpr
    // definition follows the class.
    static const Rect zero;

    // The corners are not sorted: xmin 5 and xmax 2 store x = 5 and width = -3, for which XMin()
    // is 2 and XMax() is 5.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Works from the current size, so a new size has to be set first. With width 4, a centre x of
    // 5 puts x at 3.
    constexpr void SetCenter(Vector2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    constexpr float XMin() const { return Mathf::Min(x, x + width); }
    constexpr float YMin() const { return Mathf::Min(y, y + height); }
    constexpr float XMax() const { return Mathf::Max(x, x + width); }
    constexpr float YMax() const { return Mathf::Max(y, y + height); }
    // Moving one edge keeps the opposite edge in place.
    constexpr void SetXMin(float v) {
        // The far edge must be read before x changes. With x = 2 and width = 3, moving x to 1
        // gives width 5 - 1 = 4.
        const float oldXMax = x + width;
        x = v;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float v) {
        const float oldYMax = y + height;
        y = v;
        height = oldYMax - y;
    }
    // x stays put, and a v below it leaves a negative width.
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Minimum edges inclusive, maximum edges exclusive; a negative size counts as mirrored.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // Building the Vector2 explicitly selects the overload above; passing point on unchanged would
    // call this one again without end.
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2{point.x, point.y}); }
    // True when the interiors overlap.
    constexpr bool Overlaps(const Rect& other) const {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap:
        // spans 0..2 and 2..4 fail on 2 < 2.
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    // The point at normalised coordinates (0..1 each, clamped) inside the rectangle, and back.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized) {
        // With x = 10 and width = 20, 0.25 maps to 15. In a mirrored rectangle 0 still means x,
        // and 1 means x + width.
        return {Mathf::Lerp(rect.x, rect.x + rect.width, normalized.x),
                Mathf::Lerp(rect.y, rect.y + rect.height, normalized.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.x + rect.width, point.x),
                Mathf::InverseLerp(rect.y, rect.y + rect.height, point.y)};
    }

    // "(x:0.00, y:0.00, width:0.00, height:0.00)"
    std::string ToString() const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rect& r);
};

inline constexpr Rect Rect::zero{};

}  // namespace platform

template <>
struct std::hash<platform::Rect> {
    std::size_t operator()(const platform::Rect& r) const {
        return platform::detail::HashFloats(r.x, r.y, r.width, r.height);
    }
};
