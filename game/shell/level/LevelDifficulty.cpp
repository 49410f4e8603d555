#include "game/shell/level/LevelDifficulty.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/agents/QVAttributes.h"
#include "game/common/QVMainGroups.h"

namespace qv {

namespace {
void Scale(varnel::RodiNumericAttributeDataSet& attribute, float rate) {
    attribute.SetCurrentOverflowing(attribute.Base() * rate);
}
}  // namespace

void QVLevelDifficultyHandleState::OnBBMainEnter() {
    const QVLevelDifficultyDataSet& rates = Main()->GetDataSet<QVLevelDifficultyDataSet>();
    varnel::UniqueMainListDataSet* enemies = QVMainGroups::NormalEnemyGroup();
    if (!enemies) return;
    for (varnel::IMainBehaviour* enemy : enemies->MainList()) {
        Scale(QVAttributes::GetCooldownMultiplier(*enemy), rates.CooldownRate());
        Scale(QVAttributes::GetPower(*enemy), rates.PowerRate());
        Scale(QVAttributes::GetProjectileSpeedMultiplier(*enemy), rates.ProjectileSpeedRate());
        Scale(QVAttributes::GetAimingSpeedMultiplier(*enemy), rates.AimingSpeedRate());
        Scale(QVAttributes::GetHealth(*enemy), rates.HealthRate());
    }
}

}  // namespace qv
