#pragma once

#include <cstddef>

namespace platform {

class AudioMixerGroup;
class AudioSource;

// Where each audio source plays: the mixer group it is routed to (none: straight to the output) and
// whether it is muted (a muted source plays on without being heard). Kept beside the sources; a
// destroyed source's entry is gone with it.
namespace AudioRouting {
void SetOutput(AudioSource& source, AudioMixerGroup* group);
AudioMixerGroup* Output(const AudioSource& source);
void SetMute(AudioSource& source, bool mute);
bool IsMuted(const AudioSource& source);
// The sources that have an entry.
size_t SourcesKept();
namespace detail {
// The source's destruction drops its entry.
void Forget(const AudioSource& source);
}  // namespace detail
}  // namespace AudioRouting

}  // namespace platform
