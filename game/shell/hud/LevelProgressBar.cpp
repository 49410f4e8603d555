/*
 * Builds the row of level markers when the game mode greets and reveals the bar a set delay after
 * it starts; boss and bonus levels are left out of both. Chunk and position are worked out from
 * the loaded level's index, and the markers are made under _barLayout in level order, with the
 * boss marker last.
 */
#include "game/shell/hud/LevelProgressBar.h"

#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "platform/core/RefMap.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"

namespace qv {

namespace {
void Show(const platform::Ref<platform::Image>& image, bool on) {
    if (!image) return;
    image->GetSceneObject()->SetActive(on);
    image->SetEnabled(on);
}

// Boss and bonus levels show no bar.
bool OrdinaryLevel(const LevelFlowDataSet* level) {
    // Missing level data counts as an ordinary level, so it does not keep the bar from being built
    // or revealed.
    return !level || !(level->BossLevel() || level->BonusLevel());
}
}  // namespace

void ProgressBarElement::CompletedIconEnabled() {
    Show(CompletedIcon, true);
    Show(CurrentLvlIcon, false);
}

void ProgressBarElement::CurrentLvlIconEnabled() {
    Show(CompletedIcon, false);
    Show(CurrentLvlIcon, true);
}

void ProgressBarElement::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(Icon);
    map.RemapInPlace(CompletedIcon);
    map.RemapInPlace(CurrentLvlIcon);
}

void ProgressionBarHandler::OnGameModeGreet(bool wasGreet) {
    VizizozGameModeBehaviour::OnGameModeGreet(wasGreet);
    _levelFlowData = QVMainGroups::LevelFlowData();
    _loadedLevelIndex.Get(nullptr);
    _currentLevel = _loadedLevelIndex.Value() + 1;
    if (!OrdinaryLevel(_levelFlowData)) return;
    _currentChunk = nullptr;
    // Takes whole chunks off the 1-based level until it drops below 1. With chunks of 5 and 6
    // levels and index 7, level 8 becomes 3, then -3, so the second chunk is current and the
    // position is -3 + 6 = 3. Its four markers come out completed, completed, current and plain.
    // An index beyond the last chunk finds no chunk and builds no bar.
    for (const ChunkObject& chunk : AllChunks) {
        if (_currentLevel < 1) break;
        _currentLevel -= static_cast<int>(chunk.Levels.size());
        if (_currentLevel < 1) _currentChunk = &chunk;
    }
    if (!_currentChunk) return;
    const int count = static_cast<int>(_currentChunk->Levels.size());
    const int position = _currentLevel + count;
    // The signed count matters: with fewer than two levels count - 2 is negative and the loop does
    // not run, where an unsigned size would wrap round.
    for (int i = 0; i < count - 2; ++i) {
        const bool special = _currentChunk->Levels[static_cast<size_t>(i)].SpecialLevel;
        ProgressBarElement* marker =
            Add(special ? _specialLevelBarElementPrefab : _normalLevelBarElementPrefab);
        if (!marker) continue;
        if (i + 1 < position) {
            marker->CompletedIconEnabled();
        } else if (i + 1 == position) {
            marker->CurrentLvlIconEnabled();
        }
    }
    if (ProgressBarElement* boss = Add(_bossIconBarElementPrefab); boss && boss->Icon)
        boss->Icon->sprite = _currentChunk->BossIcon;
}

ProgressBarElement* ProgressionBarHandler::Add(const platform::Ref<platform::SceneObject>& prefab) {
    if (!prefab || !_barLayout) return nullptr;
    platform::SceneObject* made =
        platform::Instantiate(prefab.Get(), {}, platform::Quaternion::identity, &_barLayout->GetTransform());
    // A prefab without this component still leaves its object in the layout, so callers must check
    // for null.
    return made->GetComponent<ProgressBarElement>();
}

void EnableProgressBar::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _levelFlowData = QVMainGroups::LevelFlowData();
    if (OrdinaryLevel(_levelFlowData)) StartRoutine(Reveal());
}

platform::Routine EnableProgressBar::Reveal() {
    co_await platform::Seconds(_delay);
    if (_progressBar) _progressBar->SetActive(true);
    co_await platform::Seconds(0.85f);
}

}  // namespace qv
