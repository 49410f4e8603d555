#include "game/scripted/Abilities.h"

#include "game/shell/presentation/SoundManager.h"
#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Ref<Abilities>& Instance() {
    static platform::Ref<Abilities> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

Abilities* Abilities::instance() { return Instance().Get(); }

void Abilities::OnStart() {
    Cloneable::OnStart();
    if (!Instance()) Instance() = this;
    castingAbility = false;
}

void Abilities::FixedUpdate() {
    if (KillHostOrder && host) KillHost();
}

void Abilities::KillHost() {
    if (!host || castingAbility) return;
    KillHostOrder = false;
    if (Enemy* enemy = hostEnemySc.Get()) {
        enemy->HurtEnemy(kKillHostDamage, true);
        enemy->died = true;
    }
    if (SoundManager* sound = SoundManager::i()) sound->PlaySFX(sound->killHostSound.Get(), 0.5f);
}

}  // namespace qv
