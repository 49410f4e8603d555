/*
 * Starts the level music with the game mode, choosing the boss clip when the current level's tags
 * contain the boss key and the normal clip otherwise.
 */
#include "game/shell/BackgroundMusicHandling.h"

#include "game/shell/LevelFlowDataSet.h"
#include "game/shell/QVMainGroups.h"

namespace qv {

void BackgroundMusicHandling::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (!_audioSource) return;
    const LevelFlowDataSet* data = QVMainGroups::LevelFlowData();
    // Missing level data or an unset key counts as a normal level.
    const bool bossLevel =
        data && _groupBossLevelKey && data->LevelTagSet().contains(_groupBossLevelKey->ID());
    _audioSource->SetClip(bossLevel ? _bossLevelMusic.Get() : _normalLevelMusic.Get());
    _audioSource->Play();
}

void BackgroundMusicHandling::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
}

}  // namespace qv
