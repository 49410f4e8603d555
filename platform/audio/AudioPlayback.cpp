/*
 * Keeps playback state for sources and clips in two tables keyed by object address, while the
 * playing flag itself stays in AudioSource. Queries use Find and fall back to defaults, so asking
 * about an object adds no entry; setters use Get, which adds one. The destructors of AudioSource
 * and AudioClip are defined here to drop those entries, as a later object at the same address
 * would otherwise inherit them.
 */
#include "platform/audio/AudioPlayback.h"

#include <unordered_map>

#include "platform/audio/AudioRouting.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {

struct Playback {
    AudioSpatialSettings spatial;
    float time = 0.0f;
    int plays = 0;
    bool paused = false;
    bool playOnAwake = true;
};

struct ClipEntry {
    float length = 0.0f;
};

// Entries by address; each goes with its object, whose destruction forgets it.
template <class T, class Entry>
class SideTable {
  public:
    // The static is made once for each pair of template types and captures the first table built,
    // so there must be only one table per pair, as Sources and Clips ensure.
    SideTable() {
        static StaticReset::Registration reset([this] { _entries.clear(); });
    }
    // The pointer stays good while other entries are added, as unordered_map does not move its
    // elements, but not past Forget or a reset.
    Entry* Find(const T& object) {
        auto it = _entries.find(&object);
        return it == _entries.end() ? nullptr : &it->second;
    }
    void Forget(const T& object) { _entries.erase(&object); }
    size_t Size() const { return _entries.size(); }
    Entry& Get(T& object) { return _entries[&object]; }

  private:
    std::unordered_map<const T*, Entry> _entries;
};

SideTable<AudioSource, Playback>& Sources() {
    static SideTable<AudioSource, Playback> table;
    return table;
}
SideTable<AudioClip, ClipEntry>& Clips() {
    static SideTable<AudioClip, ClipEntry> table;
    return table;
}

}  // namespace

void AudioPlayback::Play(AudioSource& source) {
    Playback& entry = Sources().Get(source);
    entry.paused = false;
    ++entry.plays;
    source.Play();
}

void AudioPlayback::Stop(AudioSource& source) {
    // Find rather than Get, so stopping a source that has no entry does not create one. The play
    // count is kept.
    if (Playback* entry = Sources().Find(source)) {
        entry->paused = false;
        entry->time = 0.0f;
    }
    source.Stop();
}

void AudioPlayback::Pause(AudioSource& source) {
    if (!source.IsPlaying()) return;
    Sources().Get(source).paused = true;
    // The source's own Stop only clears its playing flag; AudioPlayback::Stop would also drop the
    // pause and rewind the time.
    source.Stop();
}

void AudioPlayback::UnPause(AudioSource& source) {
    if (!IsPaused(source)) return;
    Sources().Get(source).paused = false;
    // Starts the source directly, so a resume is not counted as a play.
    source.Play();
}

bool AudioPlayback::IsPaused(const AudioSource& source) {
    const Playback* entry = Sources().Find(source);
    // The flag alone is not enough: a source started through its own Play keeps it set, yet is
    // playing.
    return entry && entry->paused && !source.IsPlaying();
}

int AudioPlayback::PlayCount(const AudioSource& source) {
    const Playback* entry = Sources().Find(source);
    return entry ? entry->plays : 0;
}

float AudioPlayback::Time(const AudioSource& source) {
    const Playback* entry = Sources().Find(source);
    return entry ? entry->time : 0.0f;
}
void AudioPlayback::SetTime(AudioSource& source, float seconds) { Sources().Get(source).time = seconds; }

AudioSpatialSettings AudioPlayback::Spatial(const AudioSource& source) {
    const Playback* entry = Sources().Find(source);
    return entry ? entry->spatial : AudioSpatialSettings{};
}
void AudioPlayback::SetSpatial(AudioSource& source, const AudioSpatialSettings& settings) {
    Sources().Get(source).spatial = settings;
}

bool AudioPlayback::PlayOnAwake(const AudioSource& source) {
    const Playback* entry = Sources().Find(source);
    // Without an entry the answer is true, the same as the default in Playback, so adding an entry
    // for another setting does not change it.
    return !entry || entry->playOnAwake;
}
void AudioPlayback::SetPlayOnAwake(AudioSource& source, bool play) {
    Sources().Get(source).playOnAwake = play;
}

float AudioPlayback::ClipLength(const AudioClip& clip) {
    const ClipEntry* entry = Clips().Find(clip);
    return entry ? entry->length : 0.0f;
}
void AudioPlayback::SetClipLength(AudioClip& clip, float seconds) { Clips().Get(clip).length = seconds; }

size_t AudioPlayback::SourcesKept() { return Sources().Size(); }
size_t AudioPlayback::ClipsKept() { return Clips().Size(); }

AudioSource::~AudioSource() {
    // Erasing an address that has no entry does nothing, so neither call needs a check.
    Sources().Forget(*this);
    AudioRouting::detail::Forget(*this);
}

AudioClip::~AudioClip() { Clips().Forget(*this); }

}  // namespace platform
