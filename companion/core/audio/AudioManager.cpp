/*
 * Builds one audio source per named clip on its own object and then plays, stops and looks up
 * clips by name. Initialize has to run first, since it fills the name table that the other clip
 * calls read. Each table entry also keeps the time of the last start, which the guarded play call
 * uses to drop rapid repeats. Volume does not touch the sources; it goes to a parameter of the
 * main mixer.
 */
#include "companion/core/audio/AudioManager.h"

#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioRouting.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Screen.h"

namespace tavik {

void AudioManager::Initialize() {
    SingletonBehaviour::Initialize();
    // The base step can leave this component destroyed; stopping here keeps it from adding sources
    // to the object.
    if (IsDestroyed()) return;
    platform::SceneObject* object = GetSceneObject();
    for (const AudioC& clip : Clips) {
        if (clipsDic.contains(clip.Name)) {
            platform::Log::Error("Audio clip " + clip.Name + " is listed twice; the later one is skipped",
                                 this);
            continue;
        }
        auto* source = object->AddComponent<platform::AudioSource>();
        source->SetClip(clip.AudioClip.Get());
        source->SetVolume(clip.Volume);
        platform::AudioPlayback::SetPlayOnAwake(*source, false);
        platform::AudioRouting::SetOutput(*source, clip.ExtraLoud ? ExtraLoudGroup.Get() : EffectGroup.Get());
        // The time starts at now and not at zero, so guarded plays are also ignored for the first
        // 0.1 seconds after setup.
        clipsDic.emplace(clip.Name, Played{source, platform::Time::Time()});
    }
    // The first source on the object, which can be one it had before the loop added its own.
    audioSource = object->GetComponent<platform::AudioSource>();
}

void AudioManager::Start() {
    platform::Screen::SetTargetFrameRate(60);
    platform::Screen::SetVSyncCount(0);
}

// An entry whose source is gone counts as missing too, so callers may use the source of a non-null
// result without checking it.
AudioManager::Played* AudioManager::Find(std::string_view name) {
    auto found = clipsDic.find(std::string(name));
    if (found == clipsDic.end() || !found->second.source) {
        platform::Log::Error("No audio clip named " + std::string(name), this);
        return nullptr;
    }
    return &found->second;
}

void AudioManager::PlayClip(std::string_view name, bool immadiate) {
    Played* played = Find(name);
    if (!played) return;
    float now = platform::Time::Time();
    // The guard comes before the immadiate choice, so even a forced restart is dropped: after a
    // start at 5.0, a call at 5.05 does nothing.
    if (now - played->lastPlayedTime < kRepeatGuard) return;
    platform::AudioSource& source = *played->source;
    if (immadiate) {
        if (source.IsPlaying()) platform::AudioPlayback::Stop(source);
    } else if (source.IsPlaying()) {
        return;  // left playing, and its time stays as it was
    }
    platform::AudioPlayback::Play(source);
    played->lastPlayedTime = now;
}

void AudioManager::PlayClip(std::string_view name) {
    Played* played = Find(name);
    if (!played || played->source->IsPlaying()) return;
    platform::AudioPlayback::Play(*played->source);
    // This overload ignores the guard but still records the time, so a guarded call right after it
    // is dropped.
    played->lastPlayedTime = platform::Time::Time();
}

void AudioManager::StopClip(std::string_view name) {
    // Looks the name up directly instead of through Find, so stopping an unknown clip logs
    // nothing. The last start time stays, so the guard still counts from it.
    auto found = clipsDic.find(std::string(name));
    if (found == clipsDic.end() || !found->second.source) return;
    if (found->second.source->IsPlaying()) platform::AudioPlayback::Stop(*found->second.source);
}

void AudioManager::SetVolume(float value, const std::string& parameter) {
    if (!MainMixer) {
        platform::Log::Error("Audio manager has no main mixer", this);
        return;
    }
    MainMixer->SetFloat(parameter, value);
}

void AudioManager::SetVolume(bool value, const std::string& parameter) {
    // Both levels are floats, so this picks the other overload, with its check for a missing
    // mixer.
    SetVolume(value ? kFullLevel : kSilent, parameter);
}

platform::AudioSource* AudioManager::SourceOf(std::string_view name) const {
    auto found = clipsDic.find(std::string(name));
    return found == clipsDic.end() ? nullptr : found->second.source.Get();
}

}  // namespace tavik
