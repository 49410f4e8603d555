#pragma once

#include <vector>

#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct AudioPlayerStateAuthored {
    platform::Ref<platform::AudioSource> _audioSource;
    // Its duration is the least time between two plays.
    Timer _cooldown;
    std::vector<platform::Ref<platform::AudioClip>> _clips;
};

// Plays one-shot clips with a cooldown for whoever holds it in a variable. The cooldown runs on the
// static updater while the state runs; requests are honoured whenever it is finished.
class AudioPlayerState : public platform::Cloneable<AudioPlayerState, MonoStateComponent>,
                         public AudioPlayerStateAuthored {
  public:
    AudioPlayerState() = default;
    AudioPlayerState(const AudioPlayerState& o) : Cloneable(o), AudioPlayerStateAuthored(o) {}

    void PlayOneShot(platform::AudioClip* clip, float volume);
    // A clip picked at random from the list; an empty list is a configuration error.
    void PlayFromListRandom(float volume);

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void OnUpdate() { _cooldown.Tick(1.0f); }
    // Takes the cooldown when it is finished.
    bool TakeCooldown();
};

}  // namespace varnel
