/*
 * When the mode starts, swaps in the bonus announcement if the level-flow data is there and marks
 * the level as a bonus one.
 */
#include "game/common/LevelSetup.h"

#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"

namespace qv {

void LevelSetup::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    const LevelFlowDataSet* data = QVMainGroups::LevelFlowData();
    if (data && data->BonusLevel()) levelStartAnnounce = BonusLevelStartAnnounce;
}

}  // namespace qv
