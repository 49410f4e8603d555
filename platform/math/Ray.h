#pragma once

#include <iosfwd>
#include <string>

#include "platform/math/Vector3.h"

namespace platform {

// A half-line from an origin along a direction that is kept normalised.
class Ray {
  public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : _origin(origin), _direction(direction.Normalized()) {}

    constexpr Vector3 Origin() const { return _origin; }
    constexpr void SetOrigin(Vector3 origin) { _origin = origin; }
    constexpr Vector3 Direction() const { return _direction; }
    void SetDirection(Vector3 direction) { _direction = direction.Normalized(); }

    // The point `distance` along the ray.
    constexpr Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

    // "Origin: (x.xx, y.yy, z.zz), Dir: (x.xx, y.yy, z.zz)"
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const Ray& ray);

  private:
    Vector3 _origin;
    Vector3 _direction;
};

}  // namespace platform
