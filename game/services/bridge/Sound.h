#pragma once

namespace qv::Pz::Extend {

// Pauses all audio while a full-screen ad plays and gives back the state that held before.
class Sound {
  public:
    // The global audio pause remembered when the ad started.
    static bool audioListennerPause();
    // Remembers the current pause state, then pauses all audio.
    static void SoundMute();
    // Restores the remembered pause state, when an ad paused the audio.
    static void SoundOpen();
};

}  // namespace qv::Pz::Extend
