#pragma once

namespace platform {

// The device's audio output as a whole: while paused no source is heard, and sources keep their
// playing state until it is resumed.
namespace GlobalAudio {
bool IsPaused();
void SetPaused(bool paused);
}  // namespace GlobalAudio

}  // namespace platform
