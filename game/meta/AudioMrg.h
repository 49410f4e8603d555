#pragma once

#include <deque>
#include <list>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// Clip paths in the built-in resources.
namespace AudioClipPath {
inline constexpr const char* bgm = "bgm";
inline constexpr const char* click_btn = "click_btn";
inline constexpr const char* upgrade_btn = "upgrade_btn";
inline constexpr const char* select_skin = "select_skin";
inline constexpr const char* game_attack = "game_attack";
inline constexpr const char* game_combine = "game_combine";
inline constexpr const char* game_gain = "game_gain";
inline constexpr const char* game_lose = "game_lose";
inline constexpr const char* game_evolve = "game_evolve";
inline constexpr const char* game_boost = "game_boost";
inline constexpr const char* game_freeze = "game_freeze";
inline constexpr const char* game_poison = "game_poison";
inline constexpr const char* level_win = "level_win";
inline constexpr const char* level_lose = "level_lose";
inline constexpr const char* get_coin = "get_coin";
inline constexpr const char* pop_show = "pop_show";
}  // namespace AudioClipPath

// The sources that play short sounds, reused once silent.
class AudioSourcePool {
  public:
    // Plays the clip on a free source (one new under the manager when none is free).
    platform::AudioSource* Play(platform::AudioClip* clip, bool loop);
    // The first source in use holding the clip, or nullptr.
    platform::AudioSource* GetInUse(platform::AudioClip* clip);
    bool IsPlaying(platform::AudioClip* clip);
    bool IsMute(platform::AudioClip* clip);
    // Stops every playing source of the scene that holds the clip.
    void Stop(platform::AudioClip* clip);
    // Hands the silent sources back, at most once a frame; destroyed ones leave the pool.
    void CheckInUse();

    size_t FreeCount() const { return audioSources.size(); }
    size_t InUseCount() const { return inuse.size(); }

  private:
    std::deque<platform::Ref<platform::AudioSource>> audioSources;
    std::list<platform::Ref<platform::AudioSource>> inuse;
    int lastCheckFrame = -1;
};

struct AudioMrgAuthored {
    platform::Ref<platform::AudioMixerGroup> musicMixer;
    platform::Ref<platform::AudioMixerGroup> soundMixer;
};

// The meta-game's audio: the background music, short sounds through a pool, and the sound, music
// and vibration switches kept in the preferences. Sound and music are muted on the mixer.
class AudioMrg : public platform::Cloneable<AudioMrg>, public AudioMrgAuthored {
  public:
    static constexpr const char* isSoundActive_ = "isSoundActive";
    static constexpr const char* isVibrateActive_ = "isVibrateActive";
    static constexpr const char* isMusicActive_ = "isMusicActive";

    AudioMrg() = default;
    AudioMrg(const AudioMrg& o) : Cloneable(o), AudioMrgAuthored(o) {}

    static AudioMrg* instance();
    static bool isSoundActive();
    static bool isMusicActive();
    static bool isVibrateActive();

    void Awake() override;
    void Start() override;

    void PlayMusic(const std::string& path, bool loop);
    void PlaySound(const std::string& path, bool loop);
    void PlayButtonClick();
    void OnPlayMoneyFX();
    bool IsPlaying(const std::string& path);
    bool IsMute(const std::string& path);
    void StopSound(const std::string& path);
    void PhoneShock();
    void UpdateSoundState();
    void UpdateMusicState();
    static void ToggleSound();
    static void ToggleMusic();
    static void ToggleVibrate(bool vibrateOn);

    platform::AudioSource* music() const { return _music.Get(); }
    AudioSourcePool& audioSourcePool() { return _audioSourcePool; }

  private:
    AudioSourcePool _audioSourcePool;
    platform::Ref<platform::AudioSource> _music;
};

// Plays the click sound when its button is pressed.
class ButtonSound : public platform::Cloneable<ButtonSound> {
  public:
    void Start() override;
    void OnClick();

  private:
    platform::Ref<platform::Button> button;
};

}  // namespace qv
