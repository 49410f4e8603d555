#pragma once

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
};

// What a contact callback reports about the other side of a collision.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    bool operator==(const Collision&) const = default;
};

}  // namespace platform
