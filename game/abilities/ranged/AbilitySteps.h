#pragma once

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/EngineKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace varnel {
class GenericKey;
class RodiBaseRoutineAbilityState;
}  // namespace varnel

namespace qv {

struct Ability;
class CharacterDataSet;
class TargetedRoutineAbilityState;

using TransformField = varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>>;

// The steps the ranged and special abilities share, each as its name says.
namespace AbilitySteps {

// The user's data set of the type (keyed when an ID is given), or none without a user.
template <class T>
T* UserData(varnel::IMainBehaviour* user) {
    return user ? user->TryGetDataSet<T>() : nullptr;
}
// The current record of the user's "Skill" ability type, or none.
Ability* SkillRecord(varnel::IMainBehaviour* user);
// The Current of the user's numeric attribute named by the key; `fallback` without one.
float Attribute(varnel::IMainBehaviour* user, const varnel::GenericKey* key, float fallback);

// The main's movement transform, or none.
platform::Transform* MoveTransformOf(varnel::IMainBehaviour* main);
// Pivot: the field resolved against the main's blackboard, then read.
platform::Transform* Pivot(TransformField& field, varnel::IMainBehaviour* main);
// Target point: the transform the key names in the target's blackboard.
platform::Transform* TargetPoint(varnel::IMainBehaviour* target, const varnel::TransformCVK* key);
// Face the target: one turn toward the current target's move transform, when there is one.
void FaceTarget(TargetedRoutineAbilityState& state);
// Play on the user's animation component when it has one; the swap copy alternates either way.
void Play(varnel::ClipdeckPlayData& playData, CharacterDataSet* character, int layer, bool& isSwap);
// Spawn: a copy from the ability main's pool at the position, unturned; none without a pool.
platform::SceneObject* Spawn(varnel::IMainBehaviour* abilityMain, platform::Template* prefab,
                             platform::Vector3 position);
// Feedback: raised only for the player creature or a host it occupies.
void Feedback(varnel::EventSignalContainer* event, varnel::IMainBehaviour* user);
// Halt: the user's body stops.
void Halt(varnel::RodiBaseRoutineAbilityState& state);
// Sound: one one-shot play.
void Sound(platform::AudioSource* source, platform::AudioClip* clip, float volume = 1.0f);
// Returns a spawned object to the pool it came from.
void ReturnToPool(platform::SceneObject* object);

}  // namespace AbilitySteps
}  // namespace qv
