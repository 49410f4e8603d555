#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

struct AnimatorFloatParameterSyncerAuthored {
    std::string animatedParameterName;
    // The object's own animator when left empty.
    platform::Ref<platform::Animator> animator;
    // Whatever animates or sets this field drives the parameter.
    float ParameterValue = 0.0f;
};

// Mirrors its ParameterValue into one float parameter of an animator every frame.
class AnimatorFloatParameterSyncer final : public platform::Cloneable<AnimatorFloatParameterSyncer>,
                                           public AnimatorFloatParameterSyncerAuthored {
  public:
    AnimatorFloatParameterSyncer() = default;
    AnimatorFloatParameterSyncer(const AnimatorFloatParameterSyncer& o)
        : Cloneable(o), AnimatorFloatParameterSyncerAuthored(o) {}

    void Awake() override;
    void Update() override { SetValue(ParameterValue); }
    void RemapRefs(const platform::RefMap& map) override;

    int AnimatedParameterHash() const { return animatedParameterHash; }

  private:
    void SetValue(float value);

    int animatedParameterHash = 0;
};

struct SetAnimatorFloatParameterAuthored {
    // The name of a float parameter.
    std::string TriggerName;
    float Speed = 1.0f;
};

// Sets one float parameter of its object's animator once, at start.
class SetAnimatorFloatParameter final : public platform::Cloneable<SetAnimatorFloatParameter>,
                                        public SetAnimatorFloatParameterAuthored {
  public:
    void Start() override;
};

}  // namespace tavik
