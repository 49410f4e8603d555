#pragma once

#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "game/common/LevelFlowDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace qv {

struct QVLevelFlowLevelEndingDetectionStateAuthored {
    platform::Ref<varnel::GenericKey> _groupBossLevelTag;
};

// Decides when a level's play is over: the exit door, the player's death, a group boss's death or
// the boss taken as host; it also opens the exit door at the end area and runs the kill-host
// button tutorial.
class QVLevelFlowLevelEndingDetectionState
    : public platform::Cloneable<QVLevelFlowLevelEndingDetectionState, varnel::MonoStateComponent>,
      public QVLevelFlowLevelEndingDetectionStateAuthored {
  public:
    QVLevelFlowLevelEndingDetectionState() = default;
    QVLevelFlowLevelEndingDetectionState(const QVLevelFlowLevelEndingDetectionState& o)
        : Cloneable(o), QVLevelFlowLevelEndingDetectionStateAuthored(o) {}

    void EndAreaTriggerEnter(platform::Collider& collider);
    void OnEndDoorTriggerEnter(platform::Collider& collider);
    // For authored content: the warning that targets remain.
    void WarnRemainingEnemiesLeft();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnNotPlayerControlledOrKilledLevelTargets(LevelFlowDataSet::TargetList& list);
    void OnPlayerIsDeadChanged(varnel::IMainBehaviour* main, bool old, bool dead);
    void OnGroupBossIsDeadChanged(varnel::IMainBehaviour* main, bool old, bool dead);
    void OnPlayerHostChangedDuringBossLevel(varnel::IMainBehaviour* player, varnel::IMainBehaviour* old,
                                            varnel::IMainBehaviour* host);
    void OnActiveLevelTargetsChangedDuringKillHostButtonTutorial(LevelFlowDataSet::TargetList& list);
    void OnKillHostEventBecauseTutorial();
    platform::Routine DelayedEndingForOccupiedBossLevel();
    bool IsGroupBossLevel() const;

    LevelFlowDataSet* _levelFlowData = nullptr;
    bool _isKillHostTutorialRunning = false;
    platform::RoutineHandle _delayedEndingForOccupiedBossLevel;
};

}  // namespace qv
