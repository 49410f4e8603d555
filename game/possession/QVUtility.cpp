/*
 * Free functions over the shared main groups: one takes a skill's damage off a target's health,
 * two answer questions about the player's host. Both questions go through PlayerData, where a
 * missing player or record becomes null and so a false answer.
 */
#include "game/possession/QVUtility.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/QVMainGroups.h"

namespace qv::QVUtility {

namespace {
// Looked up anew on each call, so no pointer to an earlier player is kept.
QVPlayerDataSet* PlayerData() {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    return player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
}
}  // namespace

void DefaultApplyAbilityDamage(varnel::IMainBehaviour& currentAbilityUser,
                               varnel::IMainBehaviour& currentTarget) {
    const Ability* ability = QVAttributes::GetSkillData(currentAbilityUser).GetCurrentAbilityData();
    if (!ability) return;
    // Written directly, as the ability states do for a plain hit.
    varnel::RodiNumericAttributeDataSet& health = QVAttributes::GetHealth(currentTarget);
    // The subtraction sets no lower limit itself: health 5 and AbilityDamage 8 pass -3 to
    // SetCurrent.
    health.SetCurrent(health.Current() - ability->AbilityDamage);
}

bool IsSpecialEnemyOccupiedByPlayer() {
    varnel::UniqueMainListDataSet* specials = QVMainGroups::SpecialEnemyGroup();
    if (!specials) return false;
    QVPlayerDataSet* data = PlayerData();
    varnel::IMainBehaviour* host = data ? data->HostMain() : nullptr;
    return host && specials->Contains(*host);
}

bool PlayerHasHost() {
    QVPlayerDataSet* data = PlayerData();
    return data && data->InsideHost();
}

}  // namespace qv::QVUtility
