/*
 * Picks a direction from one of three sources, turns towards it, then optionally levels the
 * result, all written to the object's transform within one call.
 */
#include "companion/core/CharacterRotater.h"

#include "companion/extensions/Vector3Extensions.h"
#include "platform/core/Errors.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace tavik {

void CharacterRotater::SetRotation(platform::SceneObject& gameObject, Type TurnType, platform::Vector3 Vector,
                                   bool SmoothLookAt, float TurnSpeed, bool FreezeY) {
    platform::Transform& transform = gameObject.GetTransform();
    if (TurnType == Type::UseRigidbody) {
        auto* body = gameObject.GetComponent<platform::Rigidbody>();
        if (!body)
            throw platform::NullReferenceError("CharacterRotater needs a rigid body on " + gameObject.Name());
        Vector = body->Velocity();
    }
    const platform::Vector3 direction =
        TurnType == Type::LookAtVector ? Vector - transform.Position() : Vector;
    // A zero direction gives LookRotation nothing to face, so the turn is skipped; the levelling
    // below still runs.
    if (direction.SqrMagnitude() > 0.0f) {
        const platform::Quaternion look =
            platform::Quaternion::LookRotation(direction, platform::Vector3::up);
        // With TurnSpeed 0.25 and 80 degrees to go, one call turns 20 and the next 15 of the
        // remaining 60.
        transform.SetRotation(
            SmoothLookAt ? platform::Quaternion::Slerp(transform.Rotation(), look, TurnSpeed) : look);
    }
    // Only the x angle is replaced: (20, 90, 0) becomes (0, 90, 0).
    if (FreezeY) {
        transform.SetRotation(
            platform::Quaternion::Euler(Vector3Extensions::WithValues(transform.EulerAngles(), 0.0f)));
    }
}

}  // namespace tavik
