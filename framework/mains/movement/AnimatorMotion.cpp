/*
 * While enabled, listens to one animator, copies its velocities on each callback and passes itself
 * to its own listeners.
 */
#include "framework/mains/movement/AnimatorMotion.h"

namespace varnel {

void AnimatorMotion::Rebind() {
    if (platform::Animator* target = animator.Get()) target->Rebind();
    // Raised even when there is no animator to rebind.
    _onAnimatorRebind.Raise();
}

void AnimatorMotion::Awake() {
    if (!animator) animator = GetComponent<platform::Animator>();
}

void AnimatorMotion::OnEnable() {
    // Remembered separately so that disabling unsubscribes from this animator even if the field
    // was reassigned meanwhile.
    _listened = animator;
    if (platform::Animator* target = _listened.Get())
        target->onAnimatorMove().Add<&AnimatorMotion::OnAnimatorMove>(*this);
}

void AnimatorMotion::OnDisable() {
    if (platform::Animator* target = _listened.Get())
        target->onAnimatorMove().Remove<&AnimatorMotion::OnAnimatorMove>(*this);
    _listened = nullptr;
}

void AnimatorMotion::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(animator); }

void AnimatorMotion::OnAnimatorMove() {
    platform::Animator* target = animator.Get();
    if (!target) return;
    // Stored before the event, because listeners read them from this component.
    _velocity = target->Velocity();
    _angularVelocity = target->AngularVelocity();
    _onAnimatorMove.Raise(*this);
}

}  // namespace varnel
