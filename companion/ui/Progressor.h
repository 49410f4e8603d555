#pragma once

#include <vector>

#include "companion/ui/ProgressorTargets.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/tweening/Tween.h"

namespace tavik::UI {

struct ProgressorAuthored {
    std::vector<platform::Ref<ProgressorTarget>> progressorTargets;
    // Seconds an animated change takes.
    float Time = 0.0f;
    // Allows animated changes.
    bool Animated = true;
    // Seconds before an animated change starts.
    float Delay = 0.0f;
    // Replays the last stretch of the progress whenever enabled.
    bool ReanimateOnEnable = false;
    // How far below the target the replay starts.
    float ReanimateT = 0.25f;
};

// Moves a progress value to its target, at once or animated in unscaled time, and shows it on
// every target.
class Progressor final : public platform::Cloneable<Progressor>, public ProgressorAuthored {
  public:
    static constexpr const char* kTargetCountLog = "Progressor target Length : ";

    Progressor() = default;
    Progressor(const Progressor& o) : Cloneable(o), ProgressorAuthored(o) {}

    void OnEnable() override;
    void RemapRefs(const platform::RefMap& map) override;

    // Animated only when both the component and the call allow it; an animated change replaces the
    // one running and ends with OnReachedTargetValue, a jump leaves a running change alone.
    void SetValue(float value, bool animated);
    void SetCurrentValue(float value);
    float GetCurrentValue() const { return currentVal; }
    float TargetValue() const { return targetVal; }

    // Set by code: called with the value reached at the end of an animated change.
    platform::Delegate<void(float)> OnReachedTargetValue;

  private:
    void ReachedTarget();

    platform::Tween sequence;
    float targetVal = 0.0f;
    float currentVal = 0.0f;
};

}  // namespace tavik::UI
