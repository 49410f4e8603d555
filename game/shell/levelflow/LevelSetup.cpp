/*
 * Swaps in the bonus level's announce text once the base start has run, provided level-flow data
 * exists and reports a bonus level.
 */
#include "game/shell/levelflow/LevelSetup.h"

#include "game/shell/QVMainGroups.h"
#include "game/shell/levelflow/LevelFlowDataSet.h"

namespace qv {

void LevelSetup::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    const LevelFlowDataSet* data = QVMainGroups::LevelFlowData();
    if (data && data->BonusLevel()) levelStartAnnounce = BonusLevelStartAnnounce;
}

}  // namespace qv
