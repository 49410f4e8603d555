/*
 * Applies a level's difficulty rates to its normal enemies when the state is entered. It only
 * reaches enemies in the group at that moment; one that joins later is not scaled here.
 */
#include "game/shell/level/LevelDifficulty.h"

#include <utility>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/agents/QVAttributes.h"
#include "game/common/QVMainGroups.h"
#include "platform/core/InterfaceRef.h"

namespace qv {

namespace {
// Works from the base, not the current value, so repeated entries do not compound: base 100 at
// rate 1.5 gives 150 each time.
void Scale(varnel::RodiNumericAttributeDataSet& attribute, float rate) {
    attribute.SetCurrentOverflowing(attribute.Base() * rate);
}
}  // namespace

void QVLevelDifficultyHandleState::OnBBMainEnter() {
    const QVLevelDifficultyDataSet& rates = Main()->GetDataSet<QVLevelDifficultyDataSet>();
    const varnel::UniqueMainListDataSet* enemies = QVMainGroups::NormalEnemyGroup();
    if (!enemies) return;
    using Getter = varnel::RodiNumericAttributeDataSet& (*)(varnel::IMainBehaviour&);
    const std::pair<Getter, float> scaled[] = {
        {&QVAttributes::GetCooldownMultiplier, rates.CooldownRate()},
        {&QVAttributes::GetPower, rates.PowerRate()},
        {&QVAttributes::GetProjectileSpeedMultiplier, rates.ProjectileSpeedRate()},
        {&QVAttributes::GetAimingSpeedMultiplier, rates.AimingSpeedRate()},
        {&QVAttributes::GetHealth, rates.HealthRate()}};
    // Each change is heard at once, and a listener may destroy an enemy or change the group.
    enemies->ForEachMain([&scaled](varnel::IMainBehaviour& enemy) {
        // Tested before each attribute, so an enemy destroyed by one change is not touched by the
        // next.
        const platform::InterfaceRef<varnel::IMainBehaviour> alive(&enemy);
        for (const auto& [attribute, rate] : scaled)
            if (alive) Scale(attribute(enemy), rate);
    });
}

}  // namespace qv
