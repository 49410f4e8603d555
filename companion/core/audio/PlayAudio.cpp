/*
 * Plays a clip on an animator's object in step with one animator state. The first entry chooses
 * the clip, finds or adds its audio source and hashes the optional condition; later calls reuse
 * that result. Entry then starts, resumes or replays the sound, update counts the state's passes
 * and may replay or pause it, and exit stops or pauses it. If no source was set up, all three
 * handlers return early.
 */
#include "companion/core/audio/PlayAudio.h"

#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioRouting.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace tavik {

void PlayAudio::Initialize(platform::Animator& animator) {
    // Set before anything can fail, so a state without clips logs its error once and not on every
    // entry.
    initalized = true;
    platform::AudioClip* clip = AudioClip.Get();
    float volume = Volume;
    if (!clip) {
        if (AudioClips.empty()) {
            // Nothing to pick from: the state stays silent.
            platform::Log::Error("PlayAudio has no audio clip to play", &animator);
            return;
        }
        // AudioClip wins when set; the list is used only without it. The pick is made once, so
        // later entries play the same clip.
        const Clip& picked = AudioClips[platform::Random::Range(0, static_cast<int>(AudioClips.size()))];
        clip = picked.AudioClip.Get();
        volume = picked.Volume;
    }
    platform::SceneObject* object = animator.GetSceneObject();
    platform::AudioSource* source = nullptr;
    for (platform::AudioSource* candidate : object->GetComponents<platform::AudioSource>()) {
        // A source that already holds this clip is shared and not doubled. It keeps its spatial
        // and loop settings; only its volume and output group may change below.
        if (candidate->Clip() == clip) {
            source = candidate;
            break;
        }
    }
    if (source) {
        // A source at volume zero is left silent.
        if (source->Volume() != 0.0f) source->SetVolume(Volume);
    } else {
        source = object->AddComponent<platform::AudioSource>();
        source->SetClip(clip);
        source->SetVolume(volume);
        platform::AudioSpatialSettings spatial;
        spatial.spatialBlend = 1.0f;
        if (LinearRollOff) spatial.rolloffMode = platform::AudioRolloffMode::Linear;
        spatial.maxDistance = MaxDistance;
        spatial.minDistance = MinDistance;
        platform::AudioPlayback::SetSpatial(*source, spatial);
        source->SetLoop(LoopIdle);
    }
    if (!PlayCondition.empty()) {
        hash = platform::Animator::StringToHash(PlayCondition);
        hasCondition = true;
    }
    platform::AudioRouting::SetOutput(*source, mixerGroup.Get());
    audioSource = source;
}

// The wait must be longer than MinTime: with 2 seconds and a replay at 10.0, a call at exactly
// 12.0 is still refused. The last time starts at zero, so replays are also refused early in engine
// time.
bool PlayAudio::MayReplay() const { return platform::Time::Time() - lastPlayedTime > MinTime; }

// Callers must have checked the source. Clearing the count makes the next replay wait for a new
// run of passes.
void PlayAudio::Replay() {
    platform::AudioPlayback::Play(*audioSource);
    lastPlayedTime = platform::Time::Time();
    loopCount = 0;
}

void PlayAudio::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                             int layerIndex) {
    (void)layerIndex;
    if (!initalized) Initialize(animator);
    platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    if (ConditionHolds(animator)) {
        if (LoopWithAnimation || StopSound) {
            platform::AudioPlayback::Stop(*source);
            if (LoopWithAnimation) {
                ++loopCount;
                if (!hasCondition) {
                    platform::Log::Message(
                        "timer: " + platform::CultureText::Float(platform::Time::Time() - lastPlayedTime));
                }
                if (MayReplay() && loopCount <= LoopRate) Replay();
            } else {
                platform::AudioPlayback::Play(*source);
            }
        } else {
            // Picks up a sound that the last exit paused; if that leaves it silent, because it
            // never started or had ended, it is played from new.
            platform::AudioPlayback::UnPause(*source);
            if (!source->IsPlaying()) platform::AudioPlayback::Play(*source);
        }
    }
    // Runs on each entry, whether or not the condition holds. A source without a clip gives length
    // 0 and so position 0.
    if (RandomStart) {
        float length = source->Clip() ? platform::AudioPlayback::ClipLength(*source->Clip()) : 0.0f;
        platform::AudioPlayback::SetTime(*source, platform::Random::Range(0.0f, length));
    }
    timer = stateInfo.length;
}

void PlayAudio::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                              int layerIndex) {
    (void)layerIndex;
    platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    if (LoopWithAnimation) {
        timer -= platform::Time::DeltaTime();
        if (timer <= 0.0f) {
            // Restarts from the full length and drops the overshoot: at length 1.0, a timer that
            // reaches -0.02 becomes 1.0, not 0.98.
            timer = stateInfo.length;
            if (ConditionHolds(animator)) {
                ++loopCount;
                // With LoopRate 3, the third counted pass after a replay is the first that may
                // replay. If MinTime has not passed by then, the count keeps growing and the first
                // later pass that meets it replays. Passes with the condition false are not
                // counted.
                if (MayReplay() && loopCount >= LoopRate) Replay();
            }
        }
    }
    // The name is tested first because hash is only worked out when there is one.
    if (LoopIdle && !PlayCondition.empty() && !animator.GetBool(hash))
        platform::AudioPlayback::Pause(*source);
}

void PlayAudio::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                            int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
    platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    // A stopped sound starts over next time, while a paused one keeps its position for the UnPause
    // in OnStateEnter.
    if (StopSound) {
        platform::AudioPlayback::Stop(*source);
    } else {
        platform::AudioPlayback::Pause(*source);
    }
}

}  // namespace tavik
