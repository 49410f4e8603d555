#include "framework/variables/ChangeTest.h"

#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"

namespace varnel {

bool DefaultIsChanged(const platform::Ray& oldValue, const platform::Ray& newValue) {
    return !(oldValue.Origin().ExactlyEquals(newValue.Origin()) &&
             oldValue.Direction().ExactlyEquals(newValue.Direction()));
}

bool DefaultIsChanged(const platform::RaycastHit& oldValue, const platform::RaycastHit& newValue) {
    return !(oldValue.point.ExactlyEquals(newValue.point) && oldValue.normal.ExactlyEquals(newValue.normal) &&
             oldValue.distance == newValue.distance && oldValue.collider == newValue.collider);
}

}  // namespace varnel
