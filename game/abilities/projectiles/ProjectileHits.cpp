/*
 * Small helpers without state of their own, used by projectiles to find the main they touched,
 * report the hit and turn objects. A missing component, event or user ends the call early, so
 * callers can pass unset references on.
 */
#include "game/abilities/projectiles/ProjectileHits.h"

#include "framework/events/InteractionArgs.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace qv::projectiles {

varnel::IMainBehaviour* MainOn(const platform::Component* component) {
    platform::SceneObject* object = component ? component->GetSceneObject() : nullptr;
    return object ? object->GetComponent<varnel::IMainBehaviour>() : nullptr;
}

void RaiseHit(varnel::MainToMainEventSignalContainer* event, varnel::IMainBehaviour* applier,
              varnel::IMainBehaviour* source, varnel::IMainBehaviour* target, platform::Vector3 at) {
    if (!event) return;
    varnel::MainToMainInteractionArgs args;
    args.Applier = applier;
    // Source or applier may be none; both are passed on unchecked.
    args.Source = source;
    args.Target = target;
    args.PositionalEffectData.SourcePoint = at;
    event->Raise(args);
}

void Feedback(varnel::EventSignalContainer* event, varnel::IMainBehaviour* user) {
    if (!event || !user) return;
    const auto& tags = user->Tags();
    // Either tag is enough.
    if (tags.contains("Player") || tags.contains("Occupied")) event->Raise();
}

void SetForward(platform::Transform& transform, platform::Vector3 forward) {
    // A zero vector gives LookRotation no direction to face. The comparison is exact, so even a
    // very short vector still turns the transform.
    if (forward.SqrMagnitude() == 0.0f) return;
    transform.SetRotation(platform::Quaternion::LookRotation(forward));
}

void LookAt(platform::Transform& transform, platform::Vector3 point) {
    SetForward(transform, point - transform.Position());
}

}  // namespace qv::projectiles
