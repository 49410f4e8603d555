/*
 * Plays one-shot clips on an audio source and drops requests that come too soon after the last
 * one. Entry hooks the cooldown to the static updater and exit unhooks it, so that it advances
 * while the state runs.
 */
#include "framework/states/library/AudioPlayerState.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"

namespace varnel {

void AudioPlayerState::OnAnyEnter() {
    // Fills the timer up front so that the first request after entry need not wait.
    _cooldown.SetElapsedTime(_cooldown.Duration());
    _cooldown.Tick(1.0f);
    StaticUpdater::onUpdate.Add<&AudioPlayerState::OnUpdate>(*this);
}

void AudioPlayerState::OnAnyExit() { StaticUpdater::onUpdate.Remove<&AudioPlayerState::OnUpdate>(*this); }

bool AudioPlayerState::TakeCooldown() {
    if (!_cooldown.IsFinished()) return false;
    _cooldown.Reset();
    return true;
}

void AudioPlayerState::PlayOneShot(platform::AudioClip* clip, float volume) {
    if (!TakeCooldown()) return;
    if (_audioSource) _audioSource->PlayOneShot(clip, volume);
}

void AudioPlayerState::PlayFromListRandom(float volume) {
    // Tested apart from TakeCooldown so that an empty list leaves the cooldown unspent.
    if (!_cooldown.IsFinished()) return;
    if (_clips.empty()) {
        platform::Log::Error("AudioPlayerState has no clips to play from: " + ToString(), this);
        return;
    }
    TakeCooldown();
    const auto index = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(_clips.size())));
    if (_audioSource) _audioSource->PlayOneShot(_clips[index].Get(), volume);
}

}  // namespace varnel
