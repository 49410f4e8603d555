/*
 * Hands an agent over from its animated body to its physics bones and back, with Enter and Leave
 * as mirrored halves that keep no state between them.
 */
#include "game/possession/disables/Ragdoll.h"

#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qv::Ragdoll {

// Each part is optional: a missing body, collider, humanoid or animator is skipped and the rest
// still switches.
void Enter(CharacterDataSet& character, platform::Rigidbody* ownBody) {
    if (ownBody) ownBody->SetIsKinematic(true);
    if (platform::Collider* collider = character.Collider.Get()) collider->SetEnabled(false);
    if (const QVHumanoidCharacter* humanoid = character.HumanoidCharacterInstance()) humanoid->DoRagdoll();
    if (platform::Animator* animator = character.Animator()) animator->SetEnabled(false);
}

void Leave(CharacterDataSet& character, platform::Rigidbody* ownBody) {
    if (const QVHumanoidCharacter* humanoid = character.HumanoidCharacterInstance()) {
        // Leave writes fixed values instead of restoring saved ones, so bones that were never
        // switched end up the same way. Empty entries in either list are skipped.
        for (const auto& body : humanoid->Rigidbodies())
            if (body) body->SetIsKinematic(true);
        for (const auto& collider : humanoid->Colliders()) {
            if (!collider) continue;
            collider->SetEnabled(false);
            collider->SetIsTrigger(true);
        }
    }
    if (ownBody) ownBody->SetIsKinematic(false);
    if (platform::Collider* collider = character.Collider.Get()) collider->SetEnabled(true);
    if (platform::Animator* animator = character.Animator()) animator->SetEnabled(true);
}

}  // namespace qv::Ragdoll
