/*
 * Declares two components that exchange level data through raised signals and shared blackboard
 * variables rather than by calling each other. One has three signals it can be asked through, plus
 * static events that lend a mutable record to game code; the other has matching signals on the
 * raising side, along with those for game-mode start and end. Both inherit the same set of
 * level-data fields, so the two sides can be pointed at the same variables. Authored settings sit
 * in plain base structs, apart from the run-time subscriptions, and this split decides what a copy
 * takes along.
 */
#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/application/NonPersistentSingletonSAB.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "game/services/analytics/JoinedSignal.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// Request records that game code fills in for the publisher's level data.
struct MissionNameEventArg {
    // Starts false, so a record that no handler touches reads as having no mission name. The flag,
    // not an empty string, carries that answer.
    bool HasMissionName = false;
    std::string MissionName;
};
struct LevelRewardEventArg {
    // Tells a reward of count 0 apart from no reward at all, which the count alone could not do.
    bool HasLevelReward = false;
    int LevelRewardCount = 0;
    std::string LevelRewardName;
    std::string LevelRewardType;
};
struct LevelScoreEventArg {
    // A score of 0 is a valid score, so its absence needs this separate flag.
    bool HasLevelScore = false;
    int LevelScoreCount = 0;
};

// The level-data variables the publisher reads.
struct QuenLevelDataFields {
    // The flags and values are separate variables, so a value means something only while its flag
    // is true. Code that changes one of them has to keep the other in step.
    varnel::VarField<varnel::boolCVK, bool> _hasMissionName;
    varnel::VarField<varnel::stringCVK, std::string> _missionName;
    varnel::VarField<varnel::boolCVK, bool> _hasLevelScore;
    varnel::VarField<varnel::intCVK, int> _levelScore;
    varnel::VarField<varnel::boolCVK, bool> _hasLevelReward;
    varnel::VarField<varnel::intCVK, int> _levelRewardCount;
    varnel::VarField<varnel::stringCVK, std::string> _levelRewardName;
    varnel::VarField<varnel::stringCVK, std::string> _levelRewardType;

    void GetAll(varnel::IVariableBlackboard* blackboard);
};

struct QuenAnalyticsEventUtilityAuthored : QuenLevelDataFields {
    platform::Ref<varnel::EventSignalContainer> _levelMissionNameRequestEvent;
    platform::Ref<varnel::EventSignalContainer> _levelRewardRequestEvent;
    platform::Ref<varnel::EventSignalContainer> _levelScoreRequestEvent;
};

// Answers the three level-data requests: asks game code through its static events to fill a fresh
// record, then writes the record into the level-data variables.
class QuenAnalyticsEventUtility
    : public platform::Cloneable<QuenAnalyticsEventUtility,
                                 varnel::NonPersistentSingletonSAB<QuenAnalyticsEventUtility>>,
      public QuenAnalyticsEventUtilityAuthored {
  public:
    using MissionNameRequest = platform::Event<MissionNameEventArg&>;
    using LevelRewardRequest = platform::Event<LevelRewardEventArg&>;
    using LevelScoreRequest = platform::Event<LevelScoreEventArg&>;

    QuenAnalyticsEventUtility() = default;
    // Names just the two bases, so the three JoinedSignal members are default-constructed in the
    // copy. A clone shares the authored signals and variables but does not take over the
    // subscriptions of its source. A new authored field belongs in the base struct, or it will not
    // be copied.
    QuenAnalyticsEventUtility(const QuenAnalyticsEventUtility& o)
        : Cloneable(o), QuenAnalyticsEventUtilityAuthored(o) {}

    // Static, so handlers are registered without an instance at hand and are common to all
    // instances. A handler answers by writing into the record it receives by reference; it has no
    // return value.
    static MissionNameRequest& onLevelMissionNameRequestEvent();
    static LevelRewardRequest& onLevelRewardRequestEvent();
    static LevelScoreRequest& onLevelScoreRequestEvent();

    void OnLevelMissionNameRequest();
    void OnLevelRewardRequest();
    void OnLevelScoreRequest();

  protected:
    void OnInitialize() override;
    void OnValidDestroy() override;
    void OnReceiveApplicationPrepare() override;

  private:
    // Run-time subscriptions, one per request, held as members so that each can be left
    // separately.
    JoinedSignal _missionRequest;
    JoinedSignal _rewardRequest;
    JoinedSignal _scoreRequest;
};

struct QuenAnalyticsEventSenderStateAuthored : QuenLevelDataFields {
    // A usage note for designers, never shown.
    std::string _howToUse;
    bool _sendProgressionEventSelf = false;
    platform::Ref<varnel::EventSignalContainer> _gameModeStart;
    platform::Ref<varnel::EventSignalContainer> _gameModeEnd;
    platform::Ref<varnel::EventSignalContainer> _raisedLevelMissionNameRequestEvent;
    platform::Ref<varnel::EventSignalContainer> _raisedLevelRewardRequestEvent;
    platform::Ref<varnel::EventSignalContainer> _raisedLevelScoreRequestEvent;
    varnel::VarField<varnel::intCVK, int> _levelIndex;
    varnel::VarField<varnel::intCVK, int> _levelCount;
    varnel::VarField<varnel::intCVK, int> _currentLevelAttemptCount;
    varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>> _outcomeKey;
    platform::Ref<varnel::GenericKey> _levelWinKey;
    platform::Ref<varnel::GenericKey> _levelLoseKey;
};

// Asks for the level data at game-mode start (mission name) and end (reward and score on a win,
// score on a loss). It sends nothing itself.
class QuenAnalyticsEventSenderState
    : public platform::Cloneable<QuenAnalyticsEventSenderState, varnel::MonoStateComponent>,
      public QuenAnalyticsEventSenderStateAuthored {
  public:
    QuenAnalyticsEventSenderState() = default;
    // The copy starts with _startedLevelCount at 0 and with both subscriptions in their default
    // state, because neither is in the initialiser list. A clone of a state that has counted 3
    // starts therefore reports 0.
    QuenAnalyticsEventSenderState(const QuenAnalyticsEventSenderState& o)
        : Cloneable(o), QuenAnalyticsEventSenderStateAuthored(o) {}

    void OnGameModeStart();
    void OnGameModeEnd();
    int StartedLevelCount() const { return _startedLevelCount; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Belongs to this component instance and is readable from outside through StartedLevelCount().
    int _startedLevelCount = 0;
    JoinedSignal _start;
    JoinedSignal _end;
};

}  // namespace qv
