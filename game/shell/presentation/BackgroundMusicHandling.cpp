/*
 * Swaps in the level's clip and starts it with the game mode, fading the source up to full volume,
 * and fades it to silence when the mode ends.
 */
#include "game/shell/presentation/BackgroundMusicHandling.h"

#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

void BackgroundMusicHandling::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (!_audioSource) return;
    const LevelFlowDataSet* data = QVMainGroups::LevelFlowData();
    // The tag set holds IDs; without an authored key the level counts as normal.
    const bool bossLevel =
        data && _groupBossLevelKey && data->LevelTagSet().contains(_groupBossLevelKey->ID());
    _audioSource->SetClip(bossLevel ? _bossLevelMusic.Get() : _normalLevelMusic.Get());
    _audioSource->Play();
    platform::Tweens::Fade(*_audioSource, 1.0f, _fadeDuration);
}

void BackgroundMusicHandling::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    if (_audioSource) platform::Tweens::Fade(*_audioSource, 0.0f, _fadeDuration);
}

}  // namespace qv
