#pragma once

#include "framework/states/MonoStateComponent.h"
#include "game/common/LevelFlowDataSet.h"
#include "platform/objects/Cloneable.h"

namespace qv {

class QVPlayerDataSet;

// Takes targets off the list: counted when killed, uncounted when the player takes them over as
// host or follower.
class QVLevelFlowKillOrOccupyModeState
    : public platform::Cloneable<QVLevelFlowKillOrOccupyModeState, varnel::MonoStateComponent> {
  public:
    void OnAgentKilled(varnel::IMainBehaviour* killed);
    void RemoveFromActiveTargetsIfExists(varnel::IMainBehaviour* main);

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnHostMainChanged(varnel::IMainBehaviour* player, varnel::IMainBehaviour* old,
                           varnel::IMainBehaviour* host);
    void OnAddedOccupiedList(varnel::UniqueList<varnel::IMainBehaviour*>& list,
                             varnel::IMainBehaviour* const& main);

    LevelFlowDataSet* _levelFlowData = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

// Keeps the enemy counter and the announcer text up to date with the target list.
class QVLevelFlowRemainingEnemiesAnnouncement
    : public platform::Cloneable<QVLevelFlowRemainingEnemiesAnnouncement, varnel::MonoStateComponent> {
  public:
    platform::Text* AnnouncerText() const {
        return _levelFlowData ? _levelFlowData->AnnouncerText() : nullptr;
    }
    void AnnounceEnemiesLeft();
    // An empty text list shows nothing new and logs the fault.
    void KilledAllEnemiesAnnounce();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnActiveLevelTargetsChanged(LevelFlowDataSet::TargetList& list);
    void UpdateEnemyCount();

    LevelFlowDataSet* _levelFlowData = nullptr;
};

}  // namespace qv
