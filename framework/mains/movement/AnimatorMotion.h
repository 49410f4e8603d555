#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct AnimatorMotionAuthored {
    // The animator on the same object; taken from the object when left unset.
    platform::Ref<platform::Animator> animator;
};

// Hands the animator's root-motion velocities to listeners after each animation evaluation; it
// does not move the object itself.
class AnimatorMotion : public platform::Cloneable<AnimatorMotion>, public AnimatorMotionAuthored {
  public:
    AnimatorMotion() = default;
    AnimatorMotion(const AnimatorMotion& other)
        : platform::Cloneable<AnimatorMotion>(other), AnimatorMotionAuthored(other) {}

    platform::Animator* Animator() const { return animator.Get(); }
    platform::Vector3 Velocity() const { return _velocity; }
    platform::Vector3 AngularVelocity() const { return _angularVelocity; }

    // Rebinds the animator (it re-reads the animated object and starts over), then tells the
    // rebind listeners.
    void Rebind();

    platform::Event<AnimatorMotion&>& onAnimatorMove() { return _onAnimatorMove; }
    platform::Event<>& onAnimatorRebind() { return _onAnimatorRebind; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const platform::RefMap& map) override;
    // The animator's root-motion callback.
    void OnAnimatorMove();

  private:
    platform::Vector3 _velocity;
    platform::Vector3 _angularVelocity;
    // The animator this component listens to while enabled.
    platform::Ref<platform::Animator> _listened;

  private:
    platform::Event<AnimatorMotion&> _onAnimatorMove;
    platform::Event<> _onAnimatorRebind;
};

}  // namespace varnel
