/*
 * Holds one pause flag for the whole program, which starts as false and returns to false on a
 * static reset.
 */
#include "platform/audio/GlobalAudio.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
bool& Paused() {
    static bool paused = false;
    static StaticReset::Registration reset([] { paused = false; });
    return paused;
}
}  // namespace

bool GlobalAudio::IsPaused() { return Paused(); }
void GlobalAudio::SetPaused(bool paused) { Paused() = paused; }

}  // namespace platform
