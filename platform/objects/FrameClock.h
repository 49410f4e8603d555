#pragma once

// Kept free of includes, so that per-frame code can read the clock inline at no cost to its build.

namespace platform {

// The current world's time as Time:: reports it, published by the world whenever its time or the
// current world changes: a read is one load, where Time:: is a call. Inside the fixed steps `time`
// and `deltaTime` hold the fixed-step clock and the fixed step. All zero without a current world.
struct FrameClock {
    float time = 0.0f;
    float deltaTime = 0.0f;
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Frames begun since the world started; 1 during the first frame.
    int frameCount = 0;

    static const FrameClock& Current();
};

namespace detail {
// Written by the world only.
inline FrameClock currentClock;
}  // namespace detail

inline const FrameClock& FrameClock::Current() { return detail::currentClock; }

}  // namespace platform
