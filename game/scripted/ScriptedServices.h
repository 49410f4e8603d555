#pragma once

#include <string>

#include "framework/mains/IMainBehaviour.h"
#include "game/common/SoundManager.h"
#include "game/scripted/ObjectPool.h"
#include "platform/core/Errors.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Template.h"

namespace qv {

// Plays one of the shared effect clips on the scene's sound player, when there is one.
inline void PlaySound(platform::Ref<platform::AudioClip> SoundManagerAuthored::*clip, float volume) {
    if (SoundManager* sound = SoundManager::i()) sound->PlaySFX((sound->*clip).Get(), volume);
}

// An effect from the scene's pool; none without a pool or an authored template.
inline platform::SceneObject* FromPool(const platform::Ref<platform::Template>& effect,
                                       platform::Vector3 at) {
    ObjectPool* pool = ObjectPool::instance();
    return pool && effect ? pool->GetObject(effect.Get(), at) : nullptr;
}

// The first main of a group the scripted path cannot do without; an empty group is out of range.
inline varnel::IMainBehaviour& FirstOf(varnel::IMainBehaviour* main, const char* group) {
    if (!main) throw platform::ArgumentOutOfRangeError(std::string("The ") + group + " group holds no main");
    return *main;
}

}  // namespace qv
