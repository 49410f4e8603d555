/*
 * Flips a character's bones between animation and physics through one shared switch. Waking
 * gathers the colliders from the authored bodies, and later calls walk both lists, skipping
 * references that read as empty. Mass scaling is independent of the mode.
 */
#include "companion/core/RagdollController.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace tavik {

void RagdollController::Awake() {
    // Cleared first so that a repeated wake-up does not list a collider twice.
    colliders.clear();
    for (const auto& body : rigidbodies) {
        if (!body) continue;
        if (auto* collider = body->GetComponent<platform::Collider>()) colliders.emplace_back(collider);
    }
}

void RagdollController::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // Only the bodies need remapping: the copy constructor leaves the collider list out, and Awake
    // gathers it from the bodies.
    for (auto& body : rigidbodies) map.RemapInPlace(body);
}

void RagdollController::Start() {
    if (setKinematicOnStart) ConvertToNormal(platform::Vector3::zero);
}

void RagdollController::Switch(bool ragdoll, platform::Vector3 inheritedVelocity) {
    for (const auto& body : rigidbodies) {
        if (!body) continue;
        body->SetIsKinematic(!ragdoll);
        body->SetVelocity(inheritedVelocity);
    }
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(ragdoll);
    }
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetEnabled(!ragdoll);
    _convertedToRagdoll = ragdoll;
}

void RagdollController::ConvertToNormal(platform::Vector3 inheritedVelocity) {
    Switch(false, inheritedVelocity);
}

void RagdollController::ConvertToRagdoll(platform::Vector3 inheritedVelocity) {
    Switch(true, inheritedVelocity);
}

void RagdollController::ConvertToRagdoll(int layer, platform::Vector3 inheritedVelocity) {
    Switch(true, inheritedVelocity);
    // The layer outlasts the ragdoll state, because ConvertToNormal touches no layers.
    for (const auto& body : rigidbodies) {
        if (body) body->GetSceneObject()->SetLayer(layer);
    }
}

void RagdollController::SetTotalMass(float mass) {
    float total = 0.0f;
    for (const auto& body : rigidbodies) {
        if (body) total += body->Mass();
    }
    platform::Log::Message("Old total mass : " + platform::CultureText::Float(total));
    // Every body weighs at least the platform's minimum, so a total of 0 means no bodies.
    if (total <= 0.0f) return;
    // Bodies of 1 and 3 with a requested mass of 8 give a factor of 2, so they become 2 and 6.
    const float factor = mass / total;
    for (const auto& body : rigidbodies) {
        if (body) body->SetMass(body->Mass() * factor);
    }
}

}  // namespace tavik
