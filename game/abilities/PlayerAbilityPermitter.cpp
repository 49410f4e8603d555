/*
 * Turns the selection of a power into a change of skill and locomotion style. On start the
 * authored list becomes a table keyed by item, which is also given to the ability manager; between
 * game-mode initialize and finalize the selection event is listened to. A selection looks up its
 * entry, switches the player's followers and then the host, and finally scales the host's newly
 * current ability record by its level.
 */
#include "game/abilities/PlayerAbilityPermitter.h"

#include <string>

#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/QRBAbilityManager.h"
#include "platform/core/Log.h"

namespace qv {

namespace {

std::string NameOf(const varnel::ItemKeyProvider* item) { return item ? item->Name() : std::string("None"); }

// value + (value x level) x factor, each product in single precision.
float Scaled(float value, int32_t level, float factor) {
    // Level 0 leaves the value as it is. At level 2, a value of 10 becomes 10 + 20 x 1.05 = 31
    // with factor 1.05, and 10 - 20 x 0.05 = 9 with factor -0.05.
    const float byLevel = value * static_cast<float>(level);
    return value + byLevel * factor;
}

}  // namespace

void PlayerAbilityPermitter::OnStart() {
    _itemToAbilityDictionary.clear();
    for (const ItemKeyToUsableAbilitySetup& setup : _setup) {
        const varnel::ItemKeyProvider* item = setup.ItemKey.Get();
        // Since entries without an item are left out, a null selection later finds nothing and is
        // logged as "None".
        if (!item) continue;
        // The first entry of an item stays.
        if (!_itemToAbilityDictionary.emplace(item, setup).second)
            platform::Log::Error(NameOf(item) + " is set up more than once", this);
    }
    if (QRBAbilityManager* manager = QRBAbilityManager::instance())
        manager->_itemToAbilityDictionary = _itemToAbilityDictionary;
}

void PlayerAbilityPermitter::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    // The flag keeps a repeated initialize from registering the handler twice. It is set only once
    // an event was there to register on, so a later initialize can still try.
    if (_listens) return;
    if (varnel::ItemKeyEventSignalContainer* selected = _powerSelected.Get()) {
        selected->Register<&PlayerAbilityPermitter::OnSelectedPower>(*this);
        _listens = true;
    }
}

void PlayerAbilityPermitter::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    if (!_listens) return;
    if (varnel::ItemKeyEventSignalContainer* selected = _powerSelected.Get())
        selected->Unregister<&PlayerAbilityPermitter::OnSelectedPower>(*this);
    _listens = false;
}

bool PlayerAbilityPermitter::Disallowed(varnel::IMainBehaviour& main) const {
    // With no tag assigned, nobody is barred from switching.
    const varnel::GenericKey* tag = _disallowAbilitySwitchTag.Get();
    return tag && main.Tags().contains(tag->ID());
}

void PlayerAbilityPermitter::Switch(varnel::IMainBehaviour& main, const ItemKeyToUsableAbilitySetup& setup) {
    // Either data set may be missing; the other is still switched.
    if (auto* skills = main.TryGetDataSet<AbilityTypeDataSet>("Skill"))
        skills->SetCurrentSkillIndex(setup.SkillIndex);
    if (auto* styles = main.TryGetDataSet<AgentLocomotionStyleUsageData>("LocomotionStyle"))
        styles->SetCurrentLocomotionIndex(setup.StyleIndex);
}

void PlayerAbilityPermitter::OnSelectedPower(varnel::ItemKeyProvider* itemKeyProvider) {
    const auto found = _itemToAbilityDictionary.find(itemKeyProvider);
    if (found == _itemToAbilityDictionary.end()) {
        platform::Log::Error(NameOf(itemKeyProvider) + " doesn't exist in setup", this);
        return;
    }
    const ItemKeyToUsableAbilitySetup setup = found->second;
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    QVPlayerDataSet* playerData = player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
    // Refreshed on each known selection, and cleared when there is no player or no player data, so
    // HostMain() doesn't keep an earlier host.
    _hostMain = playerData ? playerData->HostMain() : nullptr;
    if (playerData)
        for (varnel::IMainBehaviour* follower : playerData->MindControlledList().Elements())
            if (follower && !Disallowed(*follower)) Switch(*follower, setup);

    varnel::IMainBehaviour* host = _hostMain.Get();
    // Followers have been switched by now, so a missing or barred host doesn't hold them back.
    if (!host || Disallowed(*host)) return;
    Switch(*host, setup);
    auto* skills = host->TryGetDataSet<AbilityTypeDataSet>("Skill");
    if (!skills) return;
    // Must come after Switch: both the level and the record below are looked up through the
    // current skill index, which would otherwise still point at the previous skill.
    const int32_t level = QRBAbilityManager::GetAbilityLevel(skills->CurrentSkillIndex());
    // The host's own record: it keeps the scaled values for the rest of its life.
    if (Ability* record = skills->GetCurrentAbilityData()) {
        record->AbilityRange = Scaled(record->AbilityRange, level, 1.05f);
        record->AbilityDamage = Scaled(record->AbilityDamage, level, 1.05f);
        record->AbilityCooldown = Scaled(record->AbilityCooldown, level, -0.05f);
    }
}

}  // namespace qv
