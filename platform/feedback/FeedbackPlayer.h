#pragma once

#include <string>

#include "platform/objects/Cloneable.h"

namespace platform {

struct FeedbackPlayerAuthored {
    // The authored sequence this player runs (shakes, flashes, sounds).
    std::string sequence;
};

// Plays and stops one authored feedback sequence; the headless platform keeps whether it runs and
// how often it was started.
class FeedbackPlayer final : public Cloneable<FeedbackPlayer>, public FeedbackPlayerAuthored {
  public:
    FeedbackPlayer() = default;
    FeedbackPlayer(const FeedbackPlayer& o) : Cloneable(o), FeedbackPlayerAuthored(o) {}

    void PlayFeedbacks() {
        _playing = true;
        ++_plays;
    }
    void StopFeedbacks() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    int Plays() const { return _plays; }

  private:
    bool _playing = false;
    int _plays = 0;
};

}  // namespace platform
