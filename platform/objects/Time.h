#pragma once

namespace platform {

// Time of the current world (all zero without one). Inside FixedUpdate, DeltaTime() reads the
// fixed step and Time() the fixed-step clock.
namespace Time {
// Scaled seconds of this frame (cut to the maximum delta time).
float DeltaTime();
float UnscaledDeltaTime();
// Scaled seconds since the world started.
float Time();
float UnscaledTime();
float TimeScale();
// 0 stops scaled time and the fixed steps; throws ArgumentError for a negative scale.
void SetTimeScale(float scale);
float FixedDeltaTime();
void SetFixedDeltaTime(float step);
float FixedTime();
float MaximumDeltaTime();
// Frames begun since the world started; 1 during the first frame.
int FrameCount();
// Wall-clock seconds since the world was created.
float RealtimeSinceStartup();
bool IsPlaying();
bool InFixedStep();
}  // namespace Time

}  // namespace platform
