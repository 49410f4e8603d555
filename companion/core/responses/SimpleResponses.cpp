/*
 * Carries out one small effect per collision or trigger contact: destroying, raising events,
 * haptics, damage, moving or slowing. Each OnResponse works from its authored fields and the
 * object it is handed, and most keep no state between calls. T_SlowDown is the exception:
 * Initialize has to run before its first contact.
 */
#include "companion/core/responses/SimpleResponses.h"

#include "companion/core/combat/DamageHandler.h"
#include "platform/core/Errors.h"
#include "platform/haptics/Haptics.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tavik {

namespace {
// Turns an unset reference into an error that names the response, instead of a dereference of
// null.
template <class T>
T& Required(const platform::Ref<T>& ref, const char* what) {
    if (!ref) throw platform::NullReferenceError(what);
    return *ref;
}
}  // namespace

void C_Destroy::OnResponse(const platform::Collision& collision) {
    // The collider reference may be empty, in which case there is nothing to destroy.
    if (platform::Collider* other = collision.collider.Get()) platform::Destroy(other->GetSceneObject());
}

void C_GameEvent::OnResponse(const platform::Collision&) {
    Required(GameEvent, "C_GameEvent has no game event").Raise(nullptr);
}

void C_EngineEvent::OnResponse(const platform::Collision&) { Event.Invoke(); }

void T_Destroy::OnResponse(platform::Collider* other) { platform::Destroy(other->GetSceneObject()); }

void T_GameEvent::OnResponse(platform::Collider*) {
    Required(Event, "T_GameEvent has no game event").Raise(nullptr);
}

void T_EngineEvent::OnResponse(platform::Collider* other) { Event.Invoke(other); }

void PlayHaptic(HapticPattern pattern) {
    if (pattern) platform::Haptics::Play(*pattern, false);
}

void T_Vibrate::OnResponse(platform::Collider*) { PlayHaptic(Haptic); }

void T_Damage::OnResponse(platform::Collider* other) {
    auto* handler = other->GetSceneObject()->GetComponent<DamageHandler>();
    // Objects without a handler are ignored; the response's own object is passed along with the
    // damage.
    if (handler && handler->Team() != Team) handler->TakeDamage(GetSceneObject(), Damage);
}

void T_SetPosition::OnResponse(platform::Collider* other) {
    platform::Transform& transform = other->GetSceneObject()->GetTransform();
    const platform::Vector3 position = transform.Position();
    transform.SetPosition(OffetPosition
                              ? position + OffsetVector
                              : Vector3Extensions::Set(position, TeleportPosition, AxisCombination));
}

void T_SlowDown::Initialize() {
    BaseTriggerResponse::Initialize();
    // Squared once so that contacts compare without a square root; a later change of TargetSpeed
    // has no effect until this runs again.
    targetSpeedSquared = TargetSpeed * TargetSpeed;
}

void T_SlowDown::OnResponse(platform::Collider* other) {
    platform::Rigidbody* body = other->AttachedRigidbody();
    if (!body || body->Velocity().SqrMagnitude() <= targetSpeedSquared) return;
    // With an effect of 0.1 and a step of 0.02 the velocity is multiplied by 0.998.
    body->SetVelocity(body->Velocity() * (1.0f - SlowingEffect * platform::Time::FixedDeltaTime()));
}

}  // namespace tavik
