#pragma once

#include <cstdint>

namespace platform {

// The standard set of easing curves; each maps a progress of 0 to 0 and 1 to 1.
enum class Ease : uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// The ease a tween takes when none is set.
inline constexpr Ease kDefault = Ease::OutQuad;

// The eased progress at t in [0, 1]; Unset reads as the default ease.
float Evaluate(Ease ease, float t);
}  // namespace Easing

}  // namespace platform
