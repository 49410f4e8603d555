/*
 * Watches a level in play and sets the shared ShouldEndTrigger flag when play should end: the
 * player enters the end door, the player or a group boss dies, or the player takes the boss as
 * host. The flag is only a request; the flow's state machine reads it and makes the change of
 * state. Entry wires the handlers to triggers, data sets and the target list, some of them only
 * for certain kinds of level. The class also opens the exit door, either when the player reaches
 * the end area or, on a kill-host tutorial, after the kill-host event.
 */
#include "game/shell/levelflow/LevelEndingDetection.h"

#include "framework/character/RodiLivingDataSet.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/SoundManager.h"
#include "game/possession/QVUtility.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/tweening/Tween.h"

namespace qv {

namespace {

// Passes null on, so each subscription needs one test whether the character or its data is
// missing.
varnel::RodiLivingDataSet* LivingOf(varnel::IMainBehaviour* main) {
    return main ? main->TryGetDataSet<varnel::RodiLivingDataSet>() : nullptr;
}
QVPlayerDataSet* PlayerDataOf(varnel::IMainBehaviour* main) {
    return main ? main->TryGetDataSet<QVPlayerDataSet>() : nullptr;
}
// Callers take null to mean that the collider belongs to no character, and ignore the contact.
varnel::IMainBehaviour* MainOf(platform::Collider& collider) {
    return collider.GetSceneObject()->GetComponent<varnel::IMainBehaviour>();
}
bool HasTag(varnel::IMainBehaviour& main, const std::string& tag) { return main.Tags().contains(tag); }

}  // namespace

// With no authored tag, no level counts as a group boss level. The flow data is read without a
// check, so this may be called only once entry has fetched it.
bool QVLevelFlowLevelEndingDetectionState::IsGroupBossLevel() const {
    return _groupBossLevelTag && _levelFlowData->LevelTagSet().contains(_groupBossLevelTag->ID());
}

void QVLevelFlowLevelEndingDetectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (CanDebug()) {
        platform::Log::Message(
            "QVLevelFlow: Upon change in ActiveLevelTargets handling opening of gate is handled by "
            "QVLevelFlowLevelEndingDetectionState");
        platform::Log::Message(
            "QVLevelFlow: When entering level end area, warning the player is handled by "
            "QVLevelFlowLevelEndingDetectionState");
        platform::Log::Message(
            "QVLevelFlow: Upon exiting by the level ending door, killing current host event firing is "
            "handled by "
            "QVLevelFlowLevelEndingDetectionState");
    }
    // Fetched before the first subscription, because IsGroupBossLevel and the handlers use the
    // pointer without testing it.
    _levelFlowData = &Main()->GetDataSet<LevelFlowDataSet>();
    if (varnel::BaseTriggerDetector* door = _levelFlowData->EndDoorTrigger())
        door->onTriggerEnter().Add<&QVLevelFlowLevelEndingDetectionState::OnEndDoorTriggerEnter>(*this);
    if (varnel::BaseTriggerDetector* area = _levelFlowData->EndAreaTrigger())
        area->onTriggerEnter().Add<&QVLevelFlowLevelEndingDetectionState::EndAreaTriggerEnter>(*this);
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    if (varnel::RodiLivingDataSet* living = LivingOf(player))
        living->onIsDeadChanged().Add<&QVLevelFlowLevelEndingDetectionState::OnPlayerIsDeadChanged>(*this);
    // The two boss conditions are independent: a boss level listens for the player changing host,
    // a group boss level for the boss's death, and a level that is both listens for both.
    if (_levelFlowData->BossLevel())
        if (QVPlayerDataSet* data = PlayerDataOf(player))
            data->onMainHostChanged()
                .Add<&QVLevelFlowLevelEndingDetectionState::OnPlayerHostChangedDuringBossLevel>(*this);
    if (IsGroupBossLevel())
        if (varnel::RodiLivingDataSet* boss = LivingOf(QVMainGroups::Boss()))
            boss->onIsDeadChanged().Add<&QVLevelFlowLevelEndingDetectionState::OnGroupBossIsDeadChanged>(
                *this);
    LevelFlowDataSet::TargetList& targets = _levelFlowData->NotPlayerControlledOrKilledLevelTargets();
    // Two handlers can sit on the same list. The tutorial's one leads to the opening of the door,
    // while the general one below only announces that no targets remain.
    if (_levelFlowData->IsKillHostButtonTutorial())
        targets.onChanged()
            .Add<&QVLevelFlowLevelEndingDetectionState::
                     OnActiveLevelTargetsChangedDuringKillHostButtonTutorial>(*this);
    targets.onChanged().Add<&QVLevelFlowLevelEndingDetectionState::OnNotPlayerControlledOrKilledLevelTargets>(
        *this);
}

void QVLevelFlowLevelEndingDetectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // No flow data means that the state was never entered, so there is nothing to remove.
    if (!_levelFlowData) return;
    // Left running, the routine would set the end flag a frame later, when this state is no longer
    // active.
    if (_delayedEndingForOccupiedBossLevel) {
        StopRoutine(_delayedEndingForOccupiedBossLevel);
        _delayedEndingForOccupiedBossLevel = {};
    }
    // The kill-host handler is registered only while the tutorial runs, so the flag decides
    // whether to remove it and must be read before it is reset below.
    if (_isKillHostTutorialRunning)
        if (varnel::EventSignalContainer* killHost = _levelFlowData->KillHostEvent())
            killHost->Unregister<&QVLevelFlowLevelEndingDetectionState::OnKillHostEventBecauseTutorial>(
                *this);
    // The tutorial ends with the state: the next entry starts idle and runs it again.
    _isKillHostTutorialRunning = false;
    LevelFlowDataSet::TargetList& targets = _levelFlowData->NotPlayerControlledOrKilledLevelTargets();
    if (_levelFlowData->IsKillHostButtonTutorial())
        targets.onChanged()
            .Remove<&QVLevelFlowLevelEndingDetectionState::
                        OnActiveLevelTargetsChangedDuringKillHostButtonTutorial>(*this);
    if (varnel::BaseTriggerDetector* door = _levelFlowData->EndDoorTrigger())
        door->onTriggerEnter().Remove<&QVLevelFlowLevelEndingDetectionState::OnEndDoorTriggerEnter>(*this);
    if (varnel::BaseTriggerDetector* area = _levelFlowData->EndAreaTrigger())
        area->onTriggerEnter().Remove<&QVLevelFlowLevelEndingDetectionState::EndAreaTriggerEnter>(*this);
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    if (varnel::RodiLivingDataSet* living = LivingOf(player))
        living->onIsDeadChanged().Remove<&QVLevelFlowLevelEndingDetectionState::OnPlayerIsDeadChanged>(*this);
    if (_levelFlowData->BossLevel())
        if (QVPlayerDataSet* data = PlayerDataOf(player))
            data->onMainHostChanged()
                .Remove<&QVLevelFlowLevelEndingDetectionState::OnPlayerHostChangedDuringBossLevel>(*this);
    if (IsGroupBossLevel() && player)
        if (varnel::RodiLivingDataSet* boss = LivingOf(QVMainGroups::Boss()))
            boss->onIsDeadChanged().Remove<&QVLevelFlowLevelEndingDetectionState::OnGroupBossIsDeadChanged>(
                *this);
    targets.onChanged()
        .Remove<&QVLevelFlowLevelEndingDetectionState::OnNotPlayerControlledOrKilledLevelTargets>(*this);
}

void QVLevelFlowLevelEndingDetectionState::OnNotPlayerControlledOrKilledLevelTargets(
    LevelFlowDataSet::TargetList& list) {
    // Only a change that leaves the list empty counts: going from two targets to one raises
    // nothing, going from one to none raises the event. There is no latch, so a further change
    // notice on an empty list raises it again.
    if (!list.Elements().empty()) return;
    if (varnel::EventSignalContainer* allKilled = _levelFlowData->AllEnemiesKilledEvent()) allKilled->Raise();
}

// Opens the exit door for the first entrant that qualifies: a character with the player tag, or an
// agent of the level's agent archetype that carries the occupied tag. Later entries stop at the
// opened flag, so the events are raised once per opening.
void QVLevelFlowLevelEndingDetectionState::EndAreaTriggerEnter(platform::Collider& collider) {
    if (_levelFlowData->LevelEndDoorIsOpened()) return;
    varnel::IMainBehaviour* entrant = MainOf(collider);
    if (!entrant) return;
    // The archetype is read through MainBehaviour, so a main of another type fails this cast and
    // can qualify only by the player tag.
    auto* main = dynamic_cast<varnel::MainBehaviour*>(entrant);
    const bool occupiedAgent = main && main->ArchetypeID() == _levelFlowData->AgentArchetypeID() &&
                               HasTag(*entrant, _levelFlowData->OccupiedTag());
    if (!occupiedAgent && !HasTag(*entrant, _levelFlowData->PlayerTag())) return;
    // On a kill-host button tutorial the door opens through the tutorial.
    if (_levelFlowData->IsKillHostButtonTutorial()) return;
    // Marked open first: an entry from inside the events below finds the door open already.
    _levelFlowData->SetLevelEndDoorIsOpened(true);
    if (varnel::EventSignalContainer* force = _levelFlowData->ForceKillHostEvent()) force->Raise();
    if (varnel::EventSignalContainer* open = _levelFlowData->OpenLevelEndDoorEvent()) open->Raise();
}

// Stricter than the end area: only the player tag counts, so an occupied agent without that tag
// does not end the level. While the flag is still waiting to be consumed, further contacts return
// at once.
void QVLevelFlowLevelEndingDetectionState::OnEndDoorTriggerEnter(platform::Collider& collider) {
    if (_levelFlowData->ShouldEndTrigger()) return;
    varnel::IMainBehaviour* entrant = MainOf(collider);
    if (entrant && HasTag(*entrant, _levelFlowData->PlayerTag())) _levelFlowData->SetShouldEndTrigger(true);
}

void QVLevelFlowLevelEndingDetectionState::OnPlayerIsDeadChanged(varnel::IMainBehaviour*, bool, bool dead) {
    // Only the change to dead matters; a change back to alive does not withdraw a request already
    // made.
    if (dead) _levelFlowData->SetShouldEndTrigger(true);
}

void QVLevelFlowLevelEndingDetectionState::OnGroupBossIsDeadChanged(varnel::IMainBehaviour*, bool,
                                                                    bool dead) {
    // Sets the same flag as the player's death. The flag does not carry the cause:
    // QVLevelFlowEnding picks win or lose by looking at whether the player is dead when it is
    // entered.
    if (dead) _levelFlowData->SetShouldEndTrigger(true);
}

void QVLevelFlowLevelEndingDetectionState::OnPlayerHostChangedDuringBossLevel(varnel::IMainBehaviour* player,
                                                                              varnel::IMainBehaviour*,
                                                                              varnel::IMainBehaviour*) {
    // The handle doubles as a latch. A second host change within the waiting frame must not start
    // another routine, because its handle would replace the first one and exit could then stop
    // only the later of the two.
    if (_delayedEndingForOccupiedBossLevel) return;
    QVPlayerDataSet* data = PlayerDataOf(player);
    varnel::IMainBehaviour* boss = QVMainGroups::Boss();
    // The host is read from the player's data rather than from the arguments, and only the level's
    // boss counts; taking any other host changes nothing here.
    if (data && boss && data->HostMain() == boss)
        _delayedEndingForOccupiedBossLevel = StartRoutine(DelayedEndingForOccupiedBossLevel());
}

// Waits one frame, so the end flag is set outside the host-change callback that started the
// routine. Clearing the handle at the end tells exit that there is nothing left to stop and allows
// a later possession to start a new delay.
platform::Routine QVLevelFlowLevelEndingDetectionState::DelayedEndingForOccupiedBossLevel() {
    co_await platform::NextFrame();
    _levelFlowData->SetShouldEndTrigger(true);
    _delayedEndingForOccupiedBossLevel = {};
}

void QVLevelFlowLevelEndingDetectionState::OnActiveLevelTargetsChangedDuringKillHostButtonTutorial(
    LevelFlowDataSet::TargetList& list) {
    // All three must hold: no targets left, the player inside a host, and no tutorial already
    // running. The test is made only when the list changes, so a list that empties while the
    // player has no host starts nothing until it changes again.
    if (!list.Elements().empty() || !QVUtility::PlayerHasHost() || _isKillHostTutorialRunning) return;
    // Running before the pointer shows: a change of the list from inside its showing starts nothing.
    _isKillHostTutorialRunning = true;
    if (varnel::EventSignalContainer* killHost = _levelFlowData->KillHostEvent())
        killHost->Register<&QVLevelFlowLevelEndingDetectionState::OnKillHostEventBecauseTutorial>(*this);
    if (platform::SceneObject* pointer = _levelFlowData->KillHostButtonTutorialPointer())
        pointer->SetActive(true);
}

void QVLevelFlowLevelEndingDetectionState::OnKillHostEventBecauseTutorial() {
    // The tutorial is over before anything can call back: a kill-host event raised from inside
    // the hiding or the opening opens nothing more.
    if (varnel::EventSignalContainer* killHost = _levelFlowData->KillHostEvent())
        killHost->Unregister<&QVLevelFlowLevelEndingDetectionState::OnKillHostEventBecauseTutorial>(*this);
    _isKillHostTutorialRunning = false;
    if (platform::SceneObject* pointer = _levelFlowData->KillHostButtonTutorialPointer())
        pointer->SetActive(false);
    // Within this class, this is how the door opens on a kill-host tutorial, since
    // EndAreaTriggerEnter returns before its own opening there. As in that method, the flag is set
    // before the event, so listeners find the door marked open.
    _levelFlowData->SetLevelEndDoorIsOpened(true);
    if (varnel::EventSignalContainer* open = _levelFlowData->OpenLevelEndDoorEvent()) open->Raise();
}

void QVLevelFlowLevelEndingDetectionState::WarnRemainingEnemiesLeft() {
    platform::Log::Message("QVLevelFlow: There is still enemies!");
    if (SoundManager* sound = SoundManager::i()) sound->PlaySFX(sound->ErrorSound.Get(), 0.8f);
    // The log and the sound do not depend on the vignette; without one, only the visual pulse is
    // left out.
    platform::Vignette* vignette = _levelFlowData ? _levelFlowData->Vignette() : nullptr;
    if (!vignette) return;
    // A pulse of the screen's edges: each step starts when the one before completes. Each step
    // has the vignette as its target, so it ends with the vignette.
    auto step = [vignette](float to, float seconds) {
        return platform::Tweens::To([vignette] { return vignette->intensity; },
                                    [vignette](float value) { vignette->intensity = value; }, to, seconds)
            .SetTarget(*vignette);
    };
    // The intensity goes from its current value to 0.48, back to 0.25, up to 0.36 and out to 0, in
    // 0.2 + 0.1 + 0.1 + 0.2 = 0.6 s. It ends at 0 whatever it was before the warning.
    platform::Tweens::Sequence()
        .Append(step(0.48f, 0.2f))
        .Append(step(0.25f, 0.1f))
        .Append(step(0.36f, 0.1f))
        .Append(step(0.0f, 0.2f))
        .SetTarget(*vignette);
}

}  // namespace qv
