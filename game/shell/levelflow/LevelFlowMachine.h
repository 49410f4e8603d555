#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/common/LevelFlowDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"

namespace qv {

struct QVLevelFlowPlayingStateMachineAuthored {
    varnel::StateField _playingBegin;
    varnel::StateField _playing;
    varnel::StateField _ending;
    varnel::StateField _ended;
};

// The level's four phases on the level-flow main: playing-begin, playing, ending and ended.
class QVLevelFlowPlayingStateMachine
    : public platform::Cloneable<QVLevelFlowPlayingStateMachine, varnel::MoldedStateMachineComponent>,
      public QVLevelFlowPlayingStateMachineAuthored {
  public:
    QVLevelFlowPlayingStateMachine() = default;
    QVLevelFlowPlayingStateMachine(const QVLevelFlowPlayingStateMachine& o)
        : Cloneable(o), QVLevelFlowPlayingStateMachineAuthored(o) {}

    void ValidateOrGetStates() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    varnel::StateField& InitialState() override { return _playingBegin; }
    void OnRequireAddTransitions() override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    bool ConditionToPlayingBeginToPlaying() { return true; }
    // Consumes the one-shot trigger.
    bool ConditionToPlayingToEnding();
    bool ConditionToEndingToEnded();

    LevelFlowDataSet* _levelFlowData = nullptr;
};

// Fills the target list from the level-target group and finds the scene's post-processing.
class QVLevelFlowPrepare : public platform::Cloneable<QVLevelFlowPrepare, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    LevelFlowDataSet* _levelFlowData = nullptr;
};

struct QVLevelFlowGameStartAnnounceAuthored {
    platform::Ref<varnel::EventSignalContainer> _showAnnounceEvent;
};

// Shows the level's start text once per component, when asked.
class QVLevelFlowGameStartAnnounce
    : public platform::Cloneable<QVLevelFlowGameStartAnnounce, varnel::MonoStateComponent>,
      public QVLevelFlowGameStartAnnounceAuthored {
  public:
    QVLevelFlowGameStartAnnounce() = default;
    QVLevelFlowGameStartAnnounce(const QVLevelFlowGameStartAnnounce& o)
        : Cloneable(o), QVLevelFlowGameStartAnnounceAuthored(o) {}

    void GameStartAnnounce();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    LevelFlowDataSet* _levelFlowData = nullptr;
    bool _showedAnnounce = false;
};

struct QVLevelFlowPlayingAuthored {
    platform::Ref<platform::Template> _playingExitDisablePrefab;
    platform::Ref<varnel::GenericKey> _goldenBonusLevelTag;
    varnel::VarField<varnel::ArclineSplineCVK, platform::Ref<platform::SplineContainer>> _spline;
};

// The start of play: level-kind set-up, the course method, the two-kill exhale rule, and lifting
// the disable of every actor (re-applied when play ends).
class QVLevelFlowPlaying : public platform::Cloneable<QVLevelFlowPlaying, varnel::MonoStateComponent>,
                           public QVLevelFlowPlayingAuthored {
  public:
    QVLevelFlowPlaying() = default;
    QVLevelFlowPlaying(const QVLevelFlowPlaying& o) : Cloneable(o), QVLevelFlowPlayingAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnActiveLevelTargetsChanged(LevelFlowDataSet::TargetList& list);
    void ShortLevelEnemyListChangeLogic();
    // The player, special, normal and boss groups, in that order.
    void SetDisableOfAll(platform::Template* disable);

    LevelFlowDataSet* _levelFlowData = nullptr;
    bool _cameraSequenceWasShown = false;
};

struct QVLevelFlowLevelOperationsStateAuthored {
    varnel::StateField _bonusLevel;
    varnel::StateField _bossLevel;
    varnel::StateField _tutorialLevel;
};

// Runs extra states by level kind while entered; several kinds may run together.
class QVLevelFlowLevelOperationsState
    : public platform::Cloneable<QVLevelFlowLevelOperationsState, varnel::InitializedMonoStateComponent>,
      public QVLevelFlowLevelOperationsStateAuthored {
  public:
    QVLevelFlowLevelOperationsState() = default;
    QVLevelFlowLevelOperationsState(const QVLevelFlowLevelOperationsState& o)
        : Cloneable(o), QVLevelFlowLevelOperationsStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    LevelFlowDataSet* _levelFlowData = nullptr;
};

}  // namespace qv
