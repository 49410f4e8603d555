#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Names the bones of a humanoid body; the character module fills and reads the bone map.
class HumanoidBodyTransform : public platform::Cloneable<HumanoidBodyTransform> {
  public:
    platform::Animator* Animator() const { return _animator.Get(); }
    void SetAnimator(platform::Animator* animator) { _animator = animator; }

  private:
    platform::Ref<platform::Animator> _animator;
};

}  // namespace varnel
