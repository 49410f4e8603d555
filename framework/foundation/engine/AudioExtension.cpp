/*
 * Forwards to the audio source after null checks, so callers can pass sources and clips that were
 * not assigned.
 */
#include "framework/foundation/engine/AudioExtension.h"

namespace varnel::AudioExtension {

void SafePlayOneShot(platform::AudioSource* source, platform::AudioClip* clip, float volumeScale) {
    if (!source || !clip) return;
    source->PlayOneShot(clip, volumeScale);
}

void SafeAssignedPlay(platform::AudioSource* source, platform::AudioClip* clip, std::optional<float> volume,
                      std::optional<bool> looped) {
    if (!source || !clip) return;
    // Settings and clip are applied before Play, so the sound starts with them; an absent value
    // leaves the source's own.
    if (volume) source->SetVolume(*volume);
    if (looped) source->SetLoop(*looped);
    source->SetClip(clip);
    source->Play();
}

void SafeAssignedStop(platform::AudioSource* source) {
    if (source) source->Stop();
}

}  // namespace varnel::AudioExtension
