/*
 * Adds a push to a body's velocity, a Force scaled by the fixed step, an Impulse in full.
 */
#include "platform/physics/Rigidbody2DForce.h"

#include "platform/objects/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

void AddForce(Rigidbody2D& body, Vector2 force, ForceMode2D mode) {
    const float scale = mode == ForceMode2D::Force ? Time::FixedDeltaTime() : 1.0f;
    body.SetVelocity(body.Velocity() + force * scale);
}

}  // namespace platform
