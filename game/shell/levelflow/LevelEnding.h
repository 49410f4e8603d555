#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "game/common/LevelFlowDataSet.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace qv {

// Plays one of three short endings when play is over and raises the level's win or lose event; the
// ending runs on as a routine of this component when the state is left.
class QVLevelFlowEnding : public platform::Cloneable<QVLevelFlowEnding, varnel::MonoStateComponent> {
  public:
    platform::Transform* LevelEndPoint() const {
        return _levelFlowData ? _levelFlowData->LevelEndPoint() : nullptr;
    }
    varnel::EventSignalContainer* CloseLevelEndDoorEvent() const {
        return _levelFlowData ? _levelFlowData->CloseLevelEndDoorEvent() : nullptr;
    }
    varnel::EventSignalContainer* WinEvent() const {
        return _levelFlowData ? _levelFlowData->WinEvent() : nullptr;
    }
    varnel::EventSignalContainer* LoseEvent() const {
        return _levelFlowData ? _levelFlowData->LoseEvent() : nullptr;
    }

    static constexpr float kBossEndingWait = 2.5f;
    static constexpr float kNormalEndingWalk = 0.3f;
    static constexpr float kNormalEndingWait = 0.5f;

  protected:
    void OnBBMainEnter() override;

  private:
    platform::Routine PlayerLoseEnding();
    platform::Routine BossLevelEnding();
    platform::Routine NormalOrBonusEnding();

    LevelFlowDataSet* _levelFlowData = nullptr;
};

// Marks the flow as over.
class QVLevelFlowEnded : public platform::Cloneable<QVLevelFlowEnded, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    LevelFlowDataSet* _levelFlowData = nullptr;
};

struct LevelOutcomeAuthored {
    varnel::VarField<varnel::intCVK, int> _levelAttemptCount;
    platform::Ref<varnel::BlackboardKey> _playerChoicesKey;
};

// A won level resets the attempt count; both outcomes save the player's choices.
class QVLevelFlowEndedWin : public platform::Cloneable<QVLevelFlowEndedWin, varnel::MonoStateComponent>,
                            public LevelOutcomeAuthored {
  public:
    QVLevelFlowEndedWin() = default;
    QVLevelFlowEndedWin(const QVLevelFlowEndedWin& o) : Cloneable(o), LevelOutcomeAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

// A lost level counts one more attempt.
class QVLevelFlowEndedLose : public platform::Cloneable<QVLevelFlowEndedLose, varnel::MonoStateComponent>,
                             public LevelOutcomeAuthored {
  public:
    QVLevelFlowEndedLose() = default;
    QVLevelFlowEndedLose(const QVLevelFlowEndedLose& o) : Cloneable(o), LevelOutcomeAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct LevelRestartTimerAuthored {
    platform::Ref<platform::Animator> _skullTimerAnim;
    platform::Ref<platform::Animator> _skullTimerAnim2;
    platform::Ref<varnel::EventSignalContainer> _restartLevel;
    platform::Ref<varnel::EventSignalContainer> _gameModeStopped;
    platform::Ref<varnel::EventSignalContainer> _gameModeContinue;
    varnel::VarField<varnel::boolCVK, bool> RVShown;
};

// After a lost stop of the game mode, counts down and asks for the restart unless the game continues
// first; a rewarded video holds the countdown while it shows.
class LevelRestartTimer : public platform::Cloneable<LevelRestartTimer, varnel::VizizozApplicationBehaviour>,
                          public LevelRestartTimerAuthored {
  public:
    LevelRestartTimer() = default;
    LevelRestartTimer(const LevelRestartTimer& o) : Cloneable(o), LevelRestartTimerAuthored(o) {}

    static constexpr float kCountdown = 5.5f;

    void OnApplicationPrepare(bool wasPrepared) override;
    bool IsCountingDown() const;

  protected:
    void OnValidDestroy() override;

  private:
    void OnGameModeStopped();
    void OnGameModeContinue();
    void OnGameModeFinalizing();
    void Cancel();
    platform::Routine StartTimerCo();

    platform::RoutineHandle _countdown;
    bool _listening = false;
};

}  // namespace qv
