/*
 * Decides whether a write to a ray, hit or contact variable counts as a change, which
 * CustomVariable<T> asks before raising its change events. Each overload negates a chain of
 * equalities, so the first differing member settles the answer as changed. Vectors go through
 * ExactlyEquals because their == tolerates small differences.
 */
#include "framework/variables/ChangeTest.h"

#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics2D.h"

namespace varnel {

// A ray moved by less than the vector threshold still counts as changed.
bool DefaultIsChanged(const platform::Ray& oldValue, const platform::Ray& newValue) {
    return !(oldValue.Origin().ExactlyEquals(newValue.Origin()) &&
             oldValue.Direction().ExactlyEquals(newValue.Direction()));
}

// A NaN distance never equals itself, so such a hit always counts as changed.
bool DefaultIsChanged(const platform::RaycastHit& oldValue, const platform::RaycastHit& newValue) {
    return !(oldValue.point.ExactlyEquals(newValue.point) && oldValue.normal.ExactlyEquals(newValue.normal) &&
             oldValue.distance == newValue.distance && oldValue.collider == newValue.collider);
}

bool DefaultIsChanged(const platform::RaycastHit2D& oldValue, const platform::RaycastHit2D& newValue) {
    return !(oldValue.point.ExactlyEquals(newValue.point) && oldValue.normal.ExactlyEquals(newValue.normal) &&
             oldValue.distance == newValue.distance && oldValue.fraction == newValue.fraction &&
             oldValue.collider == newValue.collider);
}

// Point, normal and separation alone decide here; the 2D overload below also compares both
// colliders.
bool DefaultIsChanged(const platform::ContactPoint& oldValue, const platform::ContactPoint& newValue) {
    return !(oldValue.point.ExactlyEquals(newValue.point) && oldValue.normal.ExactlyEquals(newValue.normal) &&
             oldValue.separation == newValue.separation);
}

bool DefaultIsChanged(const platform::ContactPoint2D& oldValue, const platform::ContactPoint2D& newValue) {
    return !(oldValue.point.ExactlyEquals(newValue.point) && oldValue.normal.ExactlyEquals(newValue.normal) &&
             oldValue.separation == newValue.separation && oldValue.collider == newValue.collider &&
             oldValue.otherCollider == newValue.otherCollider);
}

}  // namespace varnel
