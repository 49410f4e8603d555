/*
 * Carries a level through preparation, play and ending. The playing machine steps through begin,
 * playing, ending and ended; its move to ending consumes the ShouldEndTrigger flag that the
 * detection state sets. Other states fill the target list, show the start announcement, set up and
 * wind down play, and enter a sub-state for each kind that the level has. They work through one
 * LevelFlowDataSet taken from their main, so preparation has to fill it before the states that
 * read the targets or the vignette rely on them.
 */
#include "game/shell/levelflow/LevelFlowMachine.h"

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/UIManager.h"
#include "game/possession/QVUtility.h"
#include "game/shell/camera/CameraFollow.h"
#include "game/shell/levelflow/LevelAnnouncer.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {

// A null main gives null, but an existing main is expected to own the data set, because this
// lookup returns a reference and has no answer for a missing one.
LevelFlowDataSet* FlowDataOf(varnel::IMainBehaviour* main) {
    return main ? &main->GetDataSet<LevelFlowDataSet>() : nullptr;
}

// A level-kind state left unset runs nothing.
void EnterIfSet(varnel::StateField& field, varnel::IMainBehaviour* main) {
    if (varnel::IActorState* state = field.State()) state->CheckoutEnter(main);
}
void ExitIfSet(varnel::StateField& field) {
    if (varnel::IActorState* state = field.State()) state->CheckoutExit();
}

}  // namespace

// The chain added here runs one way, from begin to ended, with no step back to playing.
void QVLevelFlowPlayingStateMachine::OnRequireAddTransitions() {
    AddCallbackTransition(
        _playingBegin, _playing,
        varnel::TransitionCondition::Bind<&QVLevelFlowPlayingStateMachine::ConditionToPlayingBeginToPlaying>(
            *this));
    AddCallbackTransition(
        _playing, _ending,
        varnel::TransitionCondition::Bind<&QVLevelFlowPlayingStateMachine::ConditionToPlayingToEnding>(
            *this));
    AddCallbackTransition(
        _ending, _ended,
        varnel::TransitionCondition::Bind<&QVLevelFlowPlayingStateMachine::ConditionToEndingToEnded>(*this));
}

// Asking has a side effect: a true answer clears the flag, so the next call returns false until
// something sets it again. Call it only where a true answer is acted on, or the request to end is
// lost.
bool QVLevelFlowPlayingStateMachine::ConditionToPlayingToEnding() {
    if (!_levelFlowData || !_levelFlowData->ShouldEndTrigger()) return false;
    _levelFlowData->SetShouldEndTrigger(false);
    return true;
}

// The losing ending leaves its state unfinished, so after a loss this stays false and the flow
// remains in ending. An unset ending state gives false as well.
bool QVLevelFlowPlayingStateMachine::ConditionToEndingToEnded() {
    varnel::IActorState* ending = _ending.State();
    return ending && ending->IsFinished();
}

void QVLevelFlowPlayingStateMachine::OnBBMainEnter() {
    varnel::VDebug::Log("QVLevelFlow: Entered Playing State Machine");
    varnel::VDebug::Log(
        "QVLevelFlow: Starting with PlayingBegin state, then immediate follow up by Playing State");
    // Set before the base entry, which may enter states and test conditions that read this
    // pointer.
    _levelFlowData = FlowDataOf(Main());
    MoldedStateMachineComponent::OnBBMainEnter();
}

void QVLevelFlowPlayingStateMachine::OnBBMainExit() {
    MoldedStateMachineComponent::OnBBMainExit();
    // A request that was set but not yet consumed would otherwise end the next run as soon as it
    // reached playing.
    if (_levelFlowData) _levelFlowData->SetShouldEndTrigger(false);
}

void QVLevelFlowPlayingStateMachine::ValidateOrGetStates() {
    MoldedStateMachineComponent::ValidateOrGetStates();
    // The returned pointers are dropped; the calls are made so that each field resolves its state
    // here.
    for (varnel::StateField* field : {&_playingBegin, &_playing, &_ending, &_ended}) field->State();
}

// Redirects the four state references through the map. A state field added to this machine has to
// join this list and the one in ValidateOrGetStates.
void QVLevelFlowPlayingStateMachine::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    for (varnel::StateField* field : {&_playingBegin, &_playing, &_ending, &_ended})
        map.RemapInPlace(field->MonoState);
}

void QVLevelFlowPrepare::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _levelFlowData = FlowDataOf(Main());
    if (!_levelFlowData) return;
    const varnel::UniqueMainListDataSet* targets = QVMainGroups::LevelTargetEnemyGroup();
    // Without a target group the list is built from an empty vector, so targets of an earlier
    // level do not linger in it.
    _levelFlowData->NotPlayerControlledOrKilledLevelTargets().CreateFrom(
        targets ? targets->MainList() : std::vector<varnel::IMainBehaviour*>{}, false);
    platform::Log::Message("QVLevelFlow: Passing Active Level Targets");
    platform::PostProcessVolume* volume = platform::FindObjectOfType<platform::PostProcessVolume>();
    _levelFlowData->SetPostProcessing(volume);
    // Each link may be missing: without a volume, a profile or a vignette in it, null is stored,
    // and users of the vignette have to test for that.
    platform::VolumeProfile* profile = volume ? volume->profile.Get() : nullptr;
    _levelFlowData->SetVignette(profile ? profile->TryGet<platform::Vignette>() : nullptr);
}

void QVLevelFlowGameStartAnnounce::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (_showAnnounceEvent)
        _showAnnounceEvent->Register<&QVLevelFlowGameStartAnnounce::GameStartAnnounce>(*this);
    _levelFlowData = FlowDataOf(Main());
}

void QVLevelFlowGameStartAnnounce::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_showAnnounceEvent)
        _showAnnounceEvent->Unregister<&QVLevelFlowGameStartAnnounce::GameStartAnnounce>(*this);
}

void QVLevelFlowGameStartAnnounce::GameStartAnnounce() {
    platform::Text* text = _levelFlowData ? _levelFlowData->AnnouncerText() : nullptr;
    // The flag is not reset on entry or exit, so one state object announces once, however often
    // the event is raised. A missing text returns before the flag is set, so a later event can
    // still show the announcement.
    if (!text || _showedAnnounce) return;
    _showedAnnounce = true;
    LevelAnnouncer::Show(text, _levelFlowData->LevelStartAnnounce());
}

void QVLevelFlowPlaying::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::VDebug::Log("QVLevelFlow: Short Level Logic will be handled by QVLevelFlowPlaying");
    _levelFlowData = FlowDataOf(Main());
    if (!_levelFlowData) return;
    _spline.Get(VariableBlackboard(), nullptr, false, false);
    _levelFlowData->NotPlayerControlledOrKilledLevelTargets()
        .onChanged()
        .Add<&QVLevelFlowPlaying::OnActiveLevelTargetsChanged>(*this);
    // Play starts at normal speed, whatever time scale was set before.
    platform::Time::SetTimeScale(1.0f);

    varnel::IMainBehaviour* player = QVMainGroups::Player();
    auto* movement = player ? player->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    CameraFollow* camera = CameraFollow::instance();
    // The sequence runs once per state object: entering the state again skips it and does not take
    // the movement away.
    if (_levelFlowData->BossLevel() && !_cameraSequenceWasShown && camera) {
        // The player waits for the boss camera sequence, which hands the movement back.
        if (movement) movement->SetCanMove(false);
        // The player is looked up again when the sequence ends instead of being captured here,
        // because the one from this entry may be gone or replaced by then.
        camera->BossSequence(CameraFollow::Ended::FromLambda(this, "boss camera", [] {
            varnel::IMainBehaviour* current = QVMainGroups::Player();
            if (auto* moving = current ? current->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr)
                moving->SetCanMove(true);
        }));
        _cameraSequenceWasShown = true;
    }
    // Written on every entry with a player, so a level without the golden bonus tag also switches
    // the ability back off.
    if (auto* playerData = player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr)
        playerData->SetCanUseAbilitiesInsideHost(
            _goldenBonusLevelTag && _levelFlowData->LevelTagSet().contains(_goldenBonusLevelTag->ID()));
    if (_levelFlowData->LevelTagSet().contains("GroupBossLevel"))
        if (auto* playerMain = dynamic_cast<varnel::MainBehaviour*>(player))
            playerMain->ModifyFlagTag("GroupBossKiller", true);

    platform::SplineContainer* spline = _spline.Value().Get();
    _levelFlowData->SetLevelCourseSpline(spline);
    // A spline takes precedence even when the level also has an end point; the distance to the end
    // point is the fallback, and with neither the course is not measured.
    _levelFlowData->SetCourseTravelHandleMethod(spline ? CourseHandleMethod::Spline
                                                : _levelFlowData->LevelEndPoint()
                                                    ? CourseHandleMethod::DistanceFromEndPoint
                                                    : CourseHandleMethod::Nothing);
    if (movement && movement->MoveTransform())
        _levelFlowData->SetPlayerStartedPosition(movement->MoveTransform()->Position());
    _levelFlowData->SetIsPlaying(true);
    // Null replaces the disable prefab that OnBBMainExit hands to the same groups, so the
    // characters are released when play starts.
    SetDisableOfAll(nullptr);
}

void QVLevelFlowPlaying::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (!_levelFlowData) return;
    _levelFlowData->NotPlayerControlledOrKilledLevelTargets()
        .onChanged()
        .Remove<&QVLevelFlowPlaying::OnActiveLevelTargetsChanged>(*this);
    // Applied to the player, special enemy, normal enemy and boss groups alike, so their receivers
    // hold the disable until play is entered again.
    SetDisableOfAll(_playingExitDisablePrefab.Get());
    if (UIManager* ui = _levelFlowData->GetUIManager()) ui->ToggleJoystickPanel(false);
}

void QVLevelFlowPlaying::OnActiveLevelTargetsChanged(LevelFlowDataSet::TargetList&) {
    ShortLevelEnemyListChangeLogic();
}

void QVLevelFlowPlaying::ShortLevelEnemyListChangeLogic() {
    // The count is tested as at least two, not exactly two. If the player has no host at the
    // second kill, the conditions are tried again at the next change of the list, for example at
    // the third kill.
    if (_levelFlowData->HasExhaledAfterTwoKills() || _levelFlowData->KilledLevelTargetCount() < 2) return;
    if (!QVUtility::PlayerHasHost() || !_levelFlowData->ExhaleAfterTwoKills() ||
        QVUtility::IsSpecialEnemyOccupiedByPlayer() || _levelFlowData->BossLevel() ||
        _levelFlowData->BonusLevel())
        return;
    // Latched before the event, because its listeners may change the target list and lead back
    // here; with the flag set, such a call returns at the first test. The flag lives in the shared
    // data, not in this state.
    _levelFlowData->SetHasExhaledAfterTwoKills(true);
    if (varnel::EventSignalContainer* killHost = _levelFlowData->KillHostEvent()) killHost->Raise();
}

void QVLevelFlowPlaying::SetDisableOfAll(platform::Template* disable) {
    for (varnel::UniqueMainListDataSet* group :
         {QVMainGroups::PlayerGroup(), QVMainGroups::SpecialEnemyGroup(), QVMainGroups::NormalEnemyGroup(),
          QVMainGroups::BossGroup()}) {
        if (!group) continue;
        // A disable's listeners may destroy a main or change the group.
        group->ForEachMain([disable](varnel::IMainBehaviour& main) {
            // Mains without a receiver are passed over, so a group may mix characters that can be
            // disabled with others that cannot.
            if (auto* receiver = main.TryGetDataSet<varnel::RodiDisableReceiverDataSet>())
                receiver->SetActiveDisablePrefab(disable);
        });
    }
}

void QVLevelFlowLevelOperationsState::OnInitialize(varnel::IScriptableObjectPool* pool) {
    // All three are initialized whatever the level is, since its kind is read only on entry.
    for (varnel::StateField* field : {&_bonusLevel, &_bossLevel, &_tutorialLevel})
        field->InitializeIfNeedsInitialize(pool);
}

void QVLevelFlowLevelOperationsState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _levelFlowData = FlowDataOf(Main());
    if (!_levelFlowData) return;
    // The kinds are not exclusive: a level marked as both boss and tutorial enters both
    // sub-states, the boss one first.
    if (_levelFlowData->BonusLevel()) EnterIfSet(_bonusLevel, Main());
    if (_levelFlowData->BossLevel()) EnterIfSet(_bossLevel, Main());
    if (_levelFlowData->TutorialLevel()) EnterIfSet(_tutorialLevel, Main());
}

void QVLevelFlowLevelOperationsState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    if (!_levelFlowData) return;
    // The kinds are read again here instead of remembering what was entered, so they must stay the
    // same while this state is active; otherwise entries and exits of the sub-states no longer
    // pair up.
    if (_levelFlowData->BonusLevel()) ExitIfSet(_bonusLevel);
    if (_levelFlowData->BossLevel()) ExitIfSet(_bossLevel);
    if (_levelFlowData->TutorialLevel()) ExitIfSet(_tutorialLevel);
}

void QVLevelFlowLevelOperationsState::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    // The same three fields as in OnInitialize; a new level kind needs its field in both lists and
    // its own branch in entry and exit.
    for (varnel::StateField* field : {&_bonusLevel, &_bossLevel, &_tutorialLevel})
        map.RemapInPlace(field->MonoState);
}

}  // namespace qv
