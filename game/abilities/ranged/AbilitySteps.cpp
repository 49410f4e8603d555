/*
 * Supplies small steps that tolerate missing parts, so ability routines can chain them without
 * checks of their own. Lookups give null or a fallback when the user, key or data is absent, and
 * actions such as Halt and Sound skip their work. No state is kept between calls; the swap flag
 * that Play flips belongs to the caller. Objects from Spawn come out of the ability main's pool,
 * and the caller hands them back through ReturnToPool.
 */
#include "game/abilities/ranged/AbilitySteps.h"

#include "framework/character/RodiBaseRoutineAbilityState.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"

namespace qv::AbilitySteps {

namespace {
constexpr float kFaceSpeed = 10.0f;
}

Ability* SkillRecord(varnel::IMainBehaviour* user) {
    auto* skills = user ? user->TryGetDataSet<AbilityTypeDataSet>("Skill") : nullptr;
    return skills ? skills->GetCurrentAbilityData() : nullptr;
}

float Attribute(varnel::IMainBehaviour* user, const varnel::GenericKey* key, float fallback) {
    if (!user || !key) return fallback;
    auto* attribute = user->TryGetDataSet<varnel::RodiNumericAttributeDataSet>(key->ID());
    // The fallback covers a missing attribute, not a low one: with a fallback of 5, an attribute
    // whose Current is 0 still gives 0.
    return attribute ? attribute->Current() : fallback;
}

platform::Transform* MoveTransformOf(varnel::IMainBehaviour* main) {
    auto* movement = UserData<varnel::RodiMovementDataSet>(main);
    return movement ? movement->MoveTransform() : nullptr;
}

platform::Transform* Pivot(TransformField& field, varnel::IMainBehaviour* main) {
    // Must run before Value() is read, since it resolves the field against this main's blackboard.
    field.Get(main ? varnel::VActorExtension::GetBlackboard(*main) : nullptr);
    return field.Value().Get();
}

platform::Transform* TargetPoint(varnel::IMainBehaviour* target, const varnel::TransformCVK* key) {
    varnel::IVariableBlackboard* blackboard =
        target ? varnel::VActorExtension::GetBlackboard(*target) : nullptr;
    if (!key || !blackboard) return nullptr;
    auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key);
    // A missing variable and a variable holding no transform both come back as null, so callers
    // need one check.
    return variable ? variable->Value().Get() : nullptr;
}

void FaceTarget(TargetedRoutineAbilityState& state) {
    if (platform::Transform* target = MoveTransformOf(state.CurrentTarget()))
        state.RotateToTargetDir(target->Position(), kFaceSpeed);
}

void Play(varnel::ClipdeckPlayData& playData, CharacterDataSet* character, int layer, bool& isSwap) {
    if (platform::AnimationDeck* deck = character ? character->Clipdeck() : nullptr)
        playData.PlayOnClipdeck(layer, *deck, true, isSwap, 0.0f);
    // Flipped after the play, so the call uses the old value: starting from false, the first call
    // passes false and the second true.
    isSwap = !isSwap;
}

platform::SceneObject* Spawn(varnel::IMainBehaviour* abilityMain, platform::Template* prefab,
                             platform::Vector3 position) {
    varnel::IGameObjectPoolKeeper* pool = abilityMain ? abilityMain->GOPool() : nullptr;
    if (!pool || !prefab) return nullptr;
    return varnel::VPoolExtension::Retrieve(*pool, prefab->Root(), position, platform::Quaternion::identity);
}

void Feedback(varnel::EventSignalContainer* event, varnel::IMainBehaviour* user) {
    projectiles::Feedback(event, user);
}

void Halt(varnel::RodiBaseRoutineAbilityState& state) {
    // Clears the velocity once and does not hold the body; later movement can set it going again.
    if (platform::Rigidbody* body = state.Rigidbody()) body->SetVelocity(platform::Vector3::zero);
}

void Sound(platform::AudioSource* source, platform::AudioClip* clip, float volume) {
    if (source) source->PlayOneShot(clip, volume);
}

void ReturnToPool(platform::SceneObject* object) {
    // An object without a pool member component is left as it is, neither returned nor destroyed.
    if (auto* member = object ? object->GetComponent<varnel::GOPoolMember>() : nullptr) member->ReturnPool();
}

}  // namespace qv::AbilitySteps
