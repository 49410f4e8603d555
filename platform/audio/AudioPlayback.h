#pragma once

#include <cstddef>

namespace platform {

class AudioClip;
class AudioSource;

// How a 3D source's level falls off between its minimum and maximum distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// Where a source is placed in the world's sound.
struct AudioSpatialSettings {
    // 0 plays flat (2D), 1 fully placed in the world (3D).
    float spatialBlend = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

// A source's playback beyond playing and stopping: pausing and resuming where it stood, its play
// position, its 3D settings and whether it starts by itself, and the length of clips. Kept beside
// the sources, as their routing is; a destroyed source's entry is gone with it. A paused source is
// not playing; a stop rewinds it.
namespace AudioPlayback {
// Plays on from the current position (a paused source resumes).
void Play(AudioSource& source);
void Stop(AudioSource& source);
// Only a playing source pauses; only a paused one resumes.
void Pause(AudioSource& source);
void UnPause(AudioSource& source);
bool IsPaused(const AudioSource& source);
// The plays made through Play, so a check can tell a restart from a source left playing.
int PlayCount(const AudioSource& source);
// The play position in seconds.
float Time(const AudioSource& source);
void SetTime(AudioSource& source, float seconds);
AudioSpatialSettings Spatial(const AudioSource& source);
void SetSpatial(AudioSource& source, const AudioSpatialSettings& settings);
// Kept as authored (true unless set); the headless source starts only when told to.
bool PlayOnAwake(const AudioSource& source);
void SetPlayOnAwake(AudioSource& source, bool play);

float ClipLength(const AudioClip& clip);
void SetClipLength(AudioClip& clip, float seconds);
// The sources and clips that have an entry.
size_t SourcesKept();
size_t ClipsKept();
}  // namespace AudioPlayback

}  // namespace platform
