/*
 * Feeds floats to animator parameters. One component hashes its parameter name at wake-up, and
 * SetValue relies on that hash; the other passes its authored value once at start.
 */
#include "companion/core/animator/AnimatorFloatParameterSyncer.h"

#include "platform/objects/SceneObject.h"

namespace tavik {

void AnimatorFloatParameterSyncer::Awake() {
    animatedParameterHash = platform::Animator::StringToHash(animatedParameterName);
    // An animator already set is kept; the lookup only fills an empty reference.
    if (!animator) animator = GetComponent<platform::Animator>();
}

void AnimatorFloatParameterSyncer::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(animator);
}

void AnimatorFloatParameterSyncer::SetValue(float value) {
    if (platform::Animator* target = animator.Get()) target->SetFloat(animatedParameterHash, value);
}

void SetAnimatorFloatParameter::Start() {
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetFloat(TriggerName, Speed);
}

}  // namespace tavik
