#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The plane an agent moves in: a rotation whose x and z axes span the plane and whose y axis is the
// elevation. The identity maps (x, y, z) to (x, z) with elevation y.
class GraphTransform {
  public:
    GraphTransform() = default;
    explicit GraphTransform(Quaternion rotation)
        : _rotation(rotation), _inverse(Quaternion::Inverse(rotation)) {}

    static const GraphTransform& Identity() {
        static const GraphTransform identity;
        return identity;
    }

    Vector2 ToPlane(Vector3 v) const {
        const Vector3 local = _inverse * v;
        return {local.x, local.z};
    }
    Vector2 ToPlane(Vector3 v, float& elevation) const {
        const Vector3 local = _inverse * v;
        elevation = local.y;
        return {local.x, local.z};
    }
    Vector3 ToWorld(Vector2 p, float elevation = 0.0f) const {
        return _rotation * Vector3(p.x, elevation, p.y);
    }

  private:
    Quaternion _rotation = Quaternion::identity;
    Quaternion _inverse = Quaternion::identity;
};

}  // namespace platform
