/*
 * Pushes the physics body behind a collider that sets off a trigger response, with one version for
 * 3D and one for 2D physics. Initialize has to run before OnResponse, because it prepares the
 * squared size and the centre transform that the response reads.
 */
#include "companion/core/responses/ForceResponses.h"

#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Rigidbody2DForce.h"

namespace tavik {

namespace {
// The squared-distance scaling of a push that is stronger in the centre.
float Magnitude(const T_ForceAuthored& authored, float sizeSqr, float distanceSqr) {
    return authored.StrongerInTheCenter ? distanceSqr / sizeSqr * authored.Force : authored.Force;
}
}  // namespace

void T_Force::Initialize() {
    BaseTriggerResponse::Initialize();
    // Kept from this moment on: a later change to Size has no effect until Initialize runs again.
    _sizeSqr = Size * Size;
    if (!CalculationTransform) CalculationTransform = GetTransform();
}

void T_Force::OnResponse(platform::Collider* other) {
    platform::Rigidbody* body = other->AttachedRigidbody();
    // A collider without a body has nothing to push and is ignored.
    if (!body) return;
    float distanceSqr = 0.0f;
    if (StrongerInTheCenter) {
        const platform::Vector3 center = CalculationTransform->Position();
        // The body's position takes no account of the shape; the closest point can lie much nearer
        // to the centre on a large collider.
        const platform::Vector3 point = FastCalculation ? body->Position() : other->ClosestPoint(center);
        distanceSqr = (point - center).SqrMagnitude();
    }
    // The push follows this object's forward axis, even when the centre comes from another
    // transform.
    body->AddForce(GetTransform()->Forward() * Magnitude(*this, _sizeSqr, distanceSqr));
}

void T2D_Force::Initialize() {
    BaseTrigger2DResponse::Initialize();
    _sizeSqr = Size * Size;
    if (!CalculationTransform) CalculationTransform = GetTransform();
}

void T2D_Force::OnResponse(platform::Collider2D* other) {
    platform::Rigidbody2D* body = other->AttachedRigidbody();
    if (!body) return;
    float distanceSqr = 0.0f;
    if (StrongerInTheCenter) {
        const platform::Vector3 center3 = CalculationTransform->Position();
        const platform::Vector2 center{center3.x, center3.y};
        // The 2D shapes have no closest point of their own: the shape's centre stands for it.
        const platform::Vector2 point = FastCalculation ? body->Position() : other->WorldCenter();
        distanceSqr = (point - center).SqrMagnitude();
    }
    const platform::Vector3 up = GetTransform()->Up();
    platform::AddForce(*body, platform::Vector2{up.x, up.y} * Magnitude(*this, _sizeSqr, distanceSqr));
}

}  // namespace tavik
