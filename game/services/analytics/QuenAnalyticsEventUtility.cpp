/*
 * Collects a level's mission name, reward and score from game code and puts them into variables
 * for analytics. The sender state raises request signals when a game mode starts or ends; the
 * utility answers each by raising a typed event with an argument and copying the argument into its
 * fields. The two meet only where their signal references name the same containers. Both resolve
 * their fields before joining signals, because the handlers use them.
 */
#include "game/services/analytics/QuenAnalyticsEventUtility.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
// Keeps one event for each TEvent, so the request types must stay distinct or they would share
// listeners. A static reset assigns a fresh event in place, which keeps references returned
// earlier valid.
template <class TEvent>
TEvent& Request() {
    static TEvent event;
    static platform::StaticReset::Registration reset([] { event = TEvent{}; });
    return event;
}

void RaiseSignal(const platform::Ref<varnel::EventSignalContainer>& signal) {
    if (varnel::EventSignalContainer* live = signal.Get()) live->Raise();
}
}  // namespace

void QuenLevelDataFields::GetAll(varnel::IVariableBlackboard* blackboard) {
    _hasMissionName.Get(blackboard);
    _missionName.Get(blackboard);
    _hasLevelScore.Get(blackboard);
    _levelScore.Get(blackboard);
    _hasLevelReward.Get(blackboard);
    _levelRewardCount.Get(blackboard);
    _levelRewardName.Get(blackboard);
    _levelRewardType.Get(blackboard);
}

QuenAnalyticsEventUtility::MissionNameRequest& QuenAnalyticsEventUtility::onLevelMissionNameRequestEvent() {
    return Request<MissionNameRequest>();
}
QuenAnalyticsEventUtility::LevelRewardRequest& QuenAnalyticsEventUtility::onLevelRewardRequestEvent() {
    return Request<LevelRewardRequest>();
}
QuenAnalyticsEventUtility::LevelScoreRequest& QuenAnalyticsEventUtility::onLevelScoreRequestEvent() {
    return Request<LevelScoreRequest>();
}

void QuenAnalyticsEventUtility::OnInitialize() {
    varnel::VizizozApplicationBehaviourController::Register(*this);
}

void QuenAnalyticsEventUtility::OnValidDestroy() {
    NonPersistentSingletonSAB::OnValidDestroy();
    varnel::VizizozApplicationBehaviourController::Unregister(*this);
    _missionRequest.Leave();
    _rewardRequest.Leave();
    _scoreRequest.Leave();
}

void QuenAnalyticsEventUtility::OnReceiveApplicationPrepare() {
    GetAll(nullptr);
    using Self = QuenAnalyticsEventUtility;
    _missionRequest.Join<&Self::OnLevelMissionNameRequest>(_levelMissionNameRequestEvent.Get(), *this);
    _rewardRequest.Join<&Self::OnLevelRewardRequest>(_levelRewardRequestEvent.Get(), *this);
    _scoreRequest.Join<&Self::OnLevelScoreRequest>(_levelScoreRequestEvent.Get(), *this);
}

// The argument starts at its defaults and is read after Raise, once listeners have had their turn.
// With no listener the defaults are written, replacing the previous level's answer. The reward and
// score handlers work the same way.
void QuenAnalyticsEventUtility::OnLevelMissionNameRequest() {
    MissionNameEventArg arg;
    onLevelMissionNameRequestEvent().Raise(arg);
    _hasMissionName.SetValue(arg.HasMissionName);
    _missionName.SetValue(arg.MissionName);
}

void QuenAnalyticsEventUtility::OnLevelRewardRequest() {
    LevelRewardEventArg arg;
    onLevelRewardRequestEvent().Raise(arg);
    _hasLevelReward.SetValue(arg.HasLevelReward);
    _levelRewardCount.SetValue(arg.LevelRewardCount);
    _levelRewardName.SetValue(arg.LevelRewardName);
    _levelRewardType.SetValue(arg.LevelRewardType);
}

void QuenAnalyticsEventUtility::OnLevelScoreRequest() {
    LevelScoreEventArg arg;
    onLevelScoreRequestEvent().Raise(arg);
    _hasLevelScore.SetValue(arg.HasLevelScore);
    _levelScore.SetValue(arg.LevelScoreCount);
}

void QuenAnalyticsEventSenderState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    varnel::IVariableBlackboard* blackboard = VariableBlackboard();
    GetAll(blackboard);
    _levelIndex.Get(blackboard);
    _levelCount.Get(blackboard);
    _currentLevelAttemptCount.Get(blackboard);
    _outcomeKey.Get(blackboard);
    _start.Join<&QuenAnalyticsEventSenderState::OnGameModeStart>(_gameModeStart.Get(), *this);
    _end.Join<&QuenAnalyticsEventSenderState::OnGameModeEnd>(_gameModeEnd.Get(), *this);
}

// Leaving on exit matches the joins on entry, so the state follows the game mode just while it is
// active.
void QuenAnalyticsEventSenderState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _start.Leave();
    _end.Leave();
}

void QuenAnalyticsEventSenderState::OnGameModeStart() {
    // Turns the zero-based index into a count: index 0 gives 1.
    _startedLevelCount = _levelIndex.Value() + 1;
    RaiseSignal(_raisedLevelMissionNameRequestEvent);
}

void QuenAnalyticsEventSenderState::OnGameModeEnd() {
    const platform::Ref<varnel::GenericKey> outcome = _outcomeKey.Value();
    // Keys are compared by identity. The null test comes first, since an unset outcome would
    // otherwise equal an unassigned win key. A win asks for reward and score, a loss for the score
    // alone, and another or missing outcome for nothing.
    if (outcome && outcome.Get() == _levelWinKey.Get()) {
        RaiseSignal(_raisedLevelRewardRequestEvent);
        RaiseSignal(_raisedLevelScoreRequestEvent);
    } else if (outcome && outcome.Get() == _levelLoseKey.Get()) {
        RaiseSignal(_raisedLevelScoreRequestEvent);
    }
}

}  // namespace qv
