/*
 * When the game mode starts, replaces the level-start announcement with the bonus one if the level
 * flow data marks a bonus level.
 */
#include "game/shell/LevelSetup.h"

#include "game/shell/LevelFlowDataSet.h"
#include "game/shell/QVMainGroups.h"

namespace qv {

void LevelSetup::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    const LevelFlowDataSet* data = QVMainGroups::LevelFlowData();
    if (data && data->BonusLevel()) levelStartAnnounce = BonusLevelStartAnnounce;
}

}  // namespace qv
