/*
 * Builds the text forms of Rect, Bounds and Ray; each stream operator writes the same text as
 * ToString.
 */
#include <ostream>

#include "platform/math/Bounds.h"
#include "platform/math/MathText.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace platform {

std::string Rect::ToString() const {
    return detail::FormatFloats("(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
}
std::ostream& operator<<(std::ostream& out, const Rect& r) { return out << r.ToString(); }

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}
std::ostream& operator<<(std::ostream& out, const Bounds& b) { return out << b.ToString(); }

std::string Ray::ToString() const {
    // The direction was normalised when it was set, so this prints the unit vector: a ray given
    // (0, 0, 5) shows (0.00, 0.00, 1.00).
    return "Origin: " + _origin.ToString() + ", Dir: " + _direction.ToString();
}
std::ostream& operator<<(std::ostream& out, const Ray& ray) { return out << ray.ToString(); }

}  // namespace platform
