#pragma once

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
}  // namespace AudioRouting

}  // namespace platform
