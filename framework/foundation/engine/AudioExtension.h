#pragma once

#include <optional>

#include "platform/audio/AudioSource.h"

namespace varnel {

// Audio playback that does nothing when the source or the clip is missing.
namespace AudioExtension {

void SafePlayOneShot(platform::AudioSource* source, platform::AudioClip* clip, float volumeScale = 1.0f);
// Volume and looping change only when given.
void SafeAssignedPlay(platform::AudioSource* source, platform::AudioClip* clip,
                      std::optional<float> volume = std::nullopt, std::optional<bool> looped = std::nullopt);
void SafeAssignedStop(platform::AudioSource* source);

}  // namespace AudioExtension

}  // namespace varnel
