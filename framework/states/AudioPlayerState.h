#pragma once

#include <vector>

#include "framework/foundation/timing/Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// A state that plays one-shot clips with a cooldown for whoever holds it in a variable; its enter,
// exit and update hooks come with the state model.
class AudioPlayerState : public platform::Cloneable<AudioPlayerState> {
  public:
    // Authored.
    platform::Ref<platform::AudioSource> _audioSource;
    // Its duration is the least time between two plays.
    Timer _cooldown;
    std::vector<platform::Ref<platform::AudioClip>> _clips;
};

}  // namespace varnel
