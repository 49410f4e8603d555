#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace tavik {

struct PlayAudioAuthored {
    // A candidate clip and its volume.
    struct Clip {
        platform::Ref<platform::AudioClip> AudioClip;
        float Volume = 1.0f;
    };

    platform::Ref<platform::AudioMixerGroup> mixerGroup;
    std::vector<Clip> AudioClips;
    platform::Ref<platform::AudioClip> AudioClip;
    float Volume = 1.0f;
    // An animator bool that gates playing; empty plays always.
    std::string PlayCondition;
    bool LoopWithAnimation = false;
    bool LoopIdle = false;
    bool StopSound = false;
    bool RandomStart = false;
    bool LinearRollOff = false;
    float MaxDistance = 25.0f;
    float MinDistance = 1.0f;
    int LoopRate = 1;
    float MinTime = 2.0f;
};

// An animator state behaviour that plays a clip on the animator's object while its state runs,
// optionally only while an animator bool holds and optionally replayed with the state's loops.
class PlayAudio final : public platform::ClonedStateBehaviour<PlayAudio>, public PlayAudioAuthored {
  public:
    using Clip = PlayAudioAuthored::Clip;

    PlayAudio() = default;
    PlayAudio(const PlayAudio& o) : ClonedStateBehaviour(o), PlayAudioAuthored(o) {}

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    platform::AudioSource* Source() const { return audioSource.Get(); }
    float Timer() const { return timer; }
    int LoopCount() const { return loopCount; }

  private:
    void Initialize(platform::Animator& animator);
    bool ConditionHolds(const platform::Animator& animator) const {
        return !hasCondition || animator.GetBool(hash);
    }
    bool MayReplay() const;
    void Replay();

    platform::Ref<platform::AudioSource> audioSource;
    int hash = 0;
    bool hasCondition = false;
    float timer = 0.0f;
    bool initalized = false;
    int loopCount = 0;
    float lastPlayedTime = 0.0f;
};

}  // namespace tavik
