/*
 * Holds a progress value and pushes it to the listed targets, either in one jump or through a
 * tween. SetValue records the goal and picks the route; both routes end in SetCurrentValue, which
 * stores the shown value and passes it on. OnEnable uses the same path to replay the last stretch.
 */
#include "companion/ui/Progressor.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace tavik::UI {

void Progressor::OnEnable() {
    if (ReanimateOnEnable) {
        // The replay animates whatever the author chose; the author's choice holds afterwards.
        const bool authored = Animated;
        // Kept aside because the jump below overwrites targetVal. With a target of 0.8 and
        // ReanimateT of 0.25, the value jumps to 0.55 and then animates to 0.8; a target of 0.1
        // starts from 0.
        const float t = targetVal;
        Animated = false;
        SetValue(std::max(t - ReanimateT, 0.0f), false);
        Animated = true;
        SetValue(t, true);
        Animated = authored;
    }
    platform::Log::Message(kTargetCountLog + std::to_string(progressorTargets.size()) + " name " + Name());
}

void Progressor::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (auto& target : progressorTargets) map.RemapInPlace(target);
}

void Progressor::SetValue(float value, bool animated) {
    targetVal = value;
    if (!Animated || !animated) {
        SetCurrentValue(value);
        return;
    }
    if (sequence.IsActive()) sequence.Kill(false);
    platform::Ref<Progressor> self = this;
    // The getter reads the shown value, so a change that interrupts another carries on from where
    // that one stood.
    platform::Tween change = platform::Tweens::To([self] { return self ? self->GetCurrentValue() : 0.0f; },
                                                  [self](float v) {
                                                      if (self) self->SetCurrentValue(v);
                                                  },
                                                  targetVal, Time);
    sequence = platform::Tweens::Sequence();
    sequence.Append(change).SetDelay(Delay).SetUpdate(true).SetTarget(*this).OnComplete(
        platform::Delegate<void()>::Bind<&Progressor::ReachedTarget>(*this));
}

void Progressor::ReachedTarget() {
    if (OnReachedTargetValue) OnReachedTargetValue(currentVal);
}

// Leaves targetVal untouched, so TargetValue keeps reporting the goal while a tween moves through
// here.
void Progressor::SetCurrentValue(float value) {
    currentVal = value;
    for (const auto& target : progressorTargets) {
        if (ProgressorTarget* shown = target.Get()) shown->SetValue(value);
    }
}

}  // namespace tavik::UI
