#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "companion/core/SingletonBehaviour.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

// One named clip of the clip player.
struct AudioC {
    std::string Name;
    bool ExtraLoud = false;
    platform::Ref<platform::AudioClip> AudioClip;
    float Volume = 1.0f;
    float LastPlayedTime = 0.0f;  // kept for authored data; the player records its own times
};

struct AudioManagerAuthored {
    std::vector<AudioC> Clips;
    platform::Ref<platform::AudioMixerGroup> EffectGroup;
    platform::Ref<platform::AudioMixerGroup> ExtraLoudGroup;
    platform::Ref<platform::AudioMixer> MainMixer;
};

// The scene's clip player: one audio source per named clip, played by name with a short guard
// against the same clip starting again and again.
class AudioManager : public platform::Cloneable<AudioManager, SingletonBehaviour<AudioManager>>,
                     public AudioManagerAuthored {
  public:
    // A clip played again within this many seconds of engine time is ignored.
    static constexpr float kRepeatGuard = 0.1f;
    static constexpr float kFullLevel = 0.0f;
    static constexpr float kSilent = -80.0f;

    AudioManager() = default;
    AudioManager(const AudioManager& o) : Cloneable(o), AudioManagerAuthored(o) {}

    void Initialize() override;
    void Start() override;

    // Guarded: ignored within kRepeatGuard of the clip's last play; `immadiate` restarts a playing clip.
    void PlayClip(std::string_view name, bool immadiate);
    // Plays the clip unless it is playing.
    void PlayClip(std::string_view name);
    void StopClip(std::string_view name);
    void SetVolume(float value, const std::string& parameter);
    // Full level (0 dB) or silent (-80 dB).
    void SetVolume(bool value, const std::string& parameter);

    platform::AudioSource* SourceOf(std::string_view name) const;
    platform::AudioSource* FirstAudioSource() const { return audioSource.Get(); }

  private:
    struct Played {
        platform::Ref<platform::AudioSource> source;
        float lastPlayedTime = 0.0f;
    };
    // Logs once per call and answers nullptr for a name no clip carries.
    Played* Find(std::string_view name);

    std::unordered_map<std::string, Played> clipsDic;
    platform::Ref<platform::AudioSource> audioSource;
};

}  // namespace tavik
