#include "game/common/SoundManager.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Ref<SoundManager>& TheSoundManager() {
    static platform::Ref<SoundManager> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

SoundManager* SoundManager::i() { return TheSoundManager().Get(); }

void SoundManager::Awake() {
    // Weak: a destroyed instance reads as none, and the next one created takes over.
    if (!TheSoundManager()) TheSoundManager() = this;
}

void SoundManager::PlaySFX(platform::AudioClip* clip, float volume) {
    if (sfxAS) sfxAS->PlayOneShot(clip, volume);
}

void SoundManager::StartFireThrowerSound() {
    if (!sfxAS) return;
    sfxAS->SetClip(FireThrowerLoopSound.Get());
    sfxAS->Play();
}

}  // namespace qv
