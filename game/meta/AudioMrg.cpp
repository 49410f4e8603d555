/*
 * Keeps one static block of switches plus a reference to the current manager, which the pool, the
 * button sounds and the static toggles all reach through instance(). Awake publishes the manager
 * and loads the switches from the preferences, so it has to run before Start, which begins the
 * music and sets the mixer levels from them. A short sound goes from PlaySound into the pool,
 * which takes a free source or creates one and recovers finished ones by polling. Switching sound
 * or music off changes only a mixer level, so sources go on playing unheard, whereas vibration is
 * tested on each request.
 */
#include "game/meta/AudioMrg.h"

#include "game/services/bridge/DeviceManagers.h"
#include "platform/audio/AudioRouting.h"
#include "platform/audio/GlobalAudio.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
// These defaults hold until the first Awake has read the preferences.
struct Switches {
    bool sound = true;
    bool vibrate = true;
    bool music = true;
    platform::Ref<AudioMrg> instance;
};
// The reset is registered once, on the first call, and puts back the defaults along with an empty
// instance; the next Awake fills both again.
Switches& TheSwitches() {
    static Switches switches;
    static platform::StaticReset::Registration reset([] { switches = Switches{}; });
    return switches;
}

// A key that was never stored reads as 1, so a new player starts with the switch on. A stored
// value other than 1 counts as off.
bool Stored(const char* key) { return platform::Prefs::GetInt(key, 1) == 1; }
void Store(const char* key, bool on) { platform::Prefs::SetInt(key, on ? 1 : 0); }

// Without a manager the source is created with no parent, and a null output is passed on to the
// routing as it is.
platform::AudioSource* NewSource(const char* name, platform::AudioMixerGroup* output) {
    platform::Transform* parent = nullptr;
    if (AudioMrg* manager = AudioMrg::instance()) parent = &manager->GetSceneObject()->GetTransform();
    auto* source = platform::SceneObject::Create(name, parent)->AddComponent<platform::AudioSource>();
    platform::AudioRouting::SetOutput(*source, output);
    return source;
}

// A missing group or mixer leaves the level as it was.
void SetLevel(platform::AudioMixerGroup* group, const char* parameter, float decibels) {
    if (group && group->audioMixer) group->audioMixer->SetFloat(parameter, decibels);
}
}  // namespace

platform::AudioSource* AudioSourcePool::Play(platform::AudioClip* clip, bool loop) {
    // Runs before a source is picked, so that one which has just finished can be reused instead of
    // a new one being created.
    CheckInUse();
    platform::AudioSource* source = nullptr;
    // A free source may have been destroyed while it waited, so dead entries are dropped until a
    // live one turns up. With two dead entries ahead of a live one, three are popped and the third
    // plays.
    while (!source && !audioSources.empty()) {
        source = audioSources.front().Get();
        audioSources.pop_front();
    }
    // There is no upper limit: the pool grows whenever more sounds overlap than it has sources.
    if (!source) {
        AudioMrg* manager = AudioMrg::instance();
        source = NewSource("audio Source", manager ? manager->soundMixer.Get() : nullptr);
    }
    inuse.push_back(source);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
    return source;
}

void AudioSourcePool::CheckInUse() {
    // Several sounds started in one frame cost a single scan. A source that falls silent after
    // that scan is picked up in a later frame.
    const int frame = platform::Time::FrameCount();
    if (lastCheckFrame == frame) return;
    lastCheckFrame = frame;
    for (auto it = inuse.begin(); it != inuse.end();) {
        platform::AudioSource* source = it->Get();
        if (!source) {
            it = inuse.erase(it);
        } else if (!source->IsPlaying() && !platform::GlobalAudio::IsPaused()) {
            // Reached only while global audio is not paused, because a paused source may be silent
            // and still have to resume. The reference is copied to the free queue before erase
            // invalidates the iterator.
            audioSources.push_back(*it);
            it = inuse.erase(it);
        } else {
            ++it;
        }
    }
}

// Sources are appended as they start, so among several holding the same clip the one started
// earliest is returned.
platform::AudioSource* AudioSourcePool::GetInUse(platform::AudioClip* clip) {
    for (const auto& held : inuse) {
        if (platform::AudioSource* source = held.Get(); source && source->Clip() == clip) return source;
    }
    return nullptr;
}

// A finished source stays listed until the next CheckInUse, so being in use is not enough and the
// source itself is asked.
bool AudioSourcePool::IsPlaying(platform::AudioClip* clip) {
    platform::AudioSource* source = GetInUse(clip);
    return source && source->IsPlaying();
}

bool AudioSourcePool::IsMute(platform::AudioClip* clip) {
    platform::AudioSource* source = GetInUse(clip);
    return source && platform::AudioRouting::IsMuted(*source);
}

// Searches the scene rather than the pool, so music playing the same clip stops too. A stopped
// pool source stays in use until the next CheckInUse hands it back.
void AudioSourcePool::Stop(platform::AudioClip* clip) {
    for (platform::AudioSource* source : platform::FindObjectsOfType<platform::AudioSource>()) {
        if (source->Clip() == clip && source->IsPlaying()) source->Stop();
    }
}

AudioMrg* AudioMrg::instance() { return TheSwitches().instance.Get(); }
bool AudioMrg::isSoundActive() { return TheSwitches().sound; }
bool AudioMrg::isMusicActive() { return TheSwitches().music; }
bool AudioMrg::isVibrateActive() { return TheSwitches().vibrate; }

void AudioMrg::Awake() {
    Switches& switches = TheSwitches();
    // The latest manager to wake replaces an earlier one as the instance.
    switches.instance = this;
    _audioSourcePool = AudioSourcePool();
    switches.sound = Stored(isSoundActive_);
    switches.music = Stored(isMusicActive_);
    switches.vibrate = Stored(isVibrateActive_);
}

// PlayMusic applies the music level itself, so only the sound level is left to set here.
void AudioMrg::Start() {
    PlayMusic(AudioClipPath::bgm, true);
    UpdateSoundState();
}

// The music starts even when its switch is off, held down by the mixer level, so switching it on
// later makes it heard without a restart.
void AudioMrg::PlayMusic(const std::string& path, bool loop) {
    platform::AudioClip* clip = platform::Resources::Load<platform::AudioClip>(path);
    auto* source = platform::SceneObject::Create("bgm", &GetSceneObject()->GetTransform())
                       ->AddComponent<platform::AudioSource>();
    platform::AudioRouting::SetOutput(*source, musicMixer.Get());
    _music = source;
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
    UpdateMusicState();
}

void AudioMrg::PlaySound(const std::string& path, bool loop) {
    _audioSourcePool.Play(platform::Resources::Load<platform::AudioClip>(path), loop);
    UpdateSoundState();
}

void AudioMrg::PlayButtonClick() { PlaySound(AudioClipPath::click_btn, false); }
void AudioMrg::OnPlayMoneyFX() { PlaySound(AudioClipPath::click_btn, false); }

bool AudioMrg::IsPlaying(const std::string& path) {
    return _audioSourcePool.IsPlaying(platform::Resources::Load<platform::AudioClip>(path));
}

bool AudioMrg::IsMute(const std::string& path) {
    return _audioSourcePool.IsMute(platform::Resources::Load<platform::AudioClip>(path));
}

void AudioMrg::StopSound(const std::string& path) {
    _audioSourcePool.Stop(platform::Resources::Load<platform::AudioClip>(path));
}

// Vibration has no mixer level to lower, so the switch is tested before the device is asked.
void AudioMrg::PhoneShock() {
    if (!isVibrateActive()) return;
    if (Pz::ToolManager* tool = Pz::ToolManager::Instance()) tool->ShockPhone();
}

void AudioMrg::UpdateSoundState() {
    // As a mixer volume, 20 decibels is a tenfold amplitude and -80 is practically silence.
    SetLevel(soundMixer.Get(), "SoundVolume", isSoundActive() ? 20.0f : -80.0f);
}
void AudioMrg::UpdateMusicState() {
    SetLevel(musicMixer.Get(), "MusicVolume", isMusicActive() ? 15.0f : -80.0f);
}

// With no manager present, the switch and its stored value still change; a later manager reads the
// stored value in Awake.
void AudioMrg::ToggleSound() {
    Switches& switches = TheSwitches();
    switches.sound = !switches.sound;
    Store(isSoundActive_, switches.sound);
    if (AudioMrg* manager = instance()) manager->UpdateSoundState();
}

void AudioMrg::ToggleMusic() {
    Switches& switches = TheSwitches();
    switches.music = !switches.music;
    Store(isMusicActive_, switches.music);
    if (AudioMrg* manager = instance()) manager->UpdateMusicState();
}

// Sets the given state instead of flipping it, and needs no update call because PhoneShock reads
// the switch each time.
void AudioMrg::ToggleVibrate(bool vibrateOn) {
    TheSwitches().vibrate = vibrateOn;
    Store(isVibrateActive_, vibrateOn);
}

void ButtonSound::Start() {
    button = GetSceneObject()->GetComponent<platform::Button>();
    if (button) button->onClick().Add<&ButtonSound::OnClick>(*this);
}

void ButtonSound::OnClick() {
    if (AudioMrg* manager = AudioMrg::instance()) manager->PlaySound(AudioClipPath::click_btn, false);
}

}  // namespace qv
