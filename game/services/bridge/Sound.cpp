#include "game/services/bridge/Sound.h"

#include "platform/audio/GlobalAudio.h"
#include "platform/core/StaticReset.h"

namespace qv::Pz::Extend {

namespace {
struct Held {
    bool paused = false;
    // Whether an ad paused the audio; one paused before the ad stays paused after it.
    bool mutedByAd = false;
};
Held& TheHeld() {
    static Held held;
    static platform::StaticReset::Registration reset([] { held = Held{}; });
    return held;
}
}  // namespace

bool Sound::audioListennerPause() { return TheHeld().paused; }

void Sound::SoundMute() {
    Held& held = TheHeld();
    held.paused = platform::GlobalAudio::IsPaused();
    held.mutedByAd = true;
    platform::GlobalAudio::SetPaused(true);
}

void Sound::SoundOpen() {
    Held& held = TheHeld();
    if (!held.mutedByAd) return;
    held.mutedByAd = false;
    platform::GlobalAudio::SetPaused(held.paused);
}

}  // namespace qv::Pz::Extend
