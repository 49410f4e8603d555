#pragma once

#include "platform/objects/Cloneable.h"

namespace platform {

// Plays a timeline on its object: rewound with SetTime(0) and played with Play. Headless: the
// timeline's time runs with the frame while it plays and nothing is shown.
class PlayableDirector final : public Cloneable<PlayableDirector> {
  public:
    void Play() {
        _playing = true;
        ++_plays;
    }
    void Stop() {
        _playing = false;
        _time = 0.0;
    }
    void Pause() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    double GetTime() const { return _time; }
    void SetTime(double time) { _time = time; }
    // How often Play was called since the director was created.
    int Plays() const { return _plays; }

    void Update() override;

  private:
    double _time = 0.0;
    bool _playing = false;
    int _plays = 0;
};

}  // namespace platform
