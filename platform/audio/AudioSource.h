#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

// Its length lives beside it and goes with it.
class AudioClip final : public Cloneable<AudioClip, DataAsset> {
  public:
    AudioClip() = default;
    AudioClip(const AudioClip&) = default;
    ~AudioClip() override;
};

// Plays audio clips; the headless device only keeps what would be heard. Its playback and routing
// entries live beside it and go with it.
class AudioSource final : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;
    ~AudioSource() override;

    AudioClip* Clip() const { return _clip.Get(); }
    void SetClip(AudioClip* clip) { _clip = clip; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IsPlaying() const { return _playing; }
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f) {
        _lastOneShot = clip;
        _lastOneShotVolume = volumeScale;
        ++_oneShotCount;
    }
    AudioClip* LastOneShot() const { return _lastOneShot.Get(); }
    float LastOneShotVolume() const { return _lastOneShotVolume; }
    // One-shot clips played so far.
    int OneShotCount() const { return _oneShotCount; }

  private:
    Ref<AudioClip> _clip;
    Ref<AudioClip> _lastOneShot;
    float _volume = 1.0f;
    float _lastOneShotVolume = 0.0f;
    int _oneShotCount = 0;
    bool _loop = false;
    bool _playing = false;
};

}  // namespace platform
