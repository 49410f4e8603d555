#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// One point where two colliders touch.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;

    bool operator==(const ContactPoint&) const = default;
    // Without the vectors' tolerance: for change tests of records that carry contacts.
    bool ExactlyEquals(const ContactPoint& o) const {
        return point.ExactlyEquals(o.point) && normal.ExactlyEquals(o.normal) && separation == o.separation;
    }
};

// What a contact callback reports about the other side of a collision.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    bool operator==(const Collision&) const = default;
    bool ExactlyEquals(const Collision& o) const {
        return collider == o.collider && rigidbody == o.rigidbody &&
               relativeVelocity.ExactlyEquals(o.relativeVelocity) &&
               std::ranges::equal(contacts, o.contacts, [](const ContactPoint& a, const ContactPoint& b) {
                   return a.ExactlyEquals(b);
               });
    }
};

}  // namespace platform
