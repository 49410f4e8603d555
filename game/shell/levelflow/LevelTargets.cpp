/*
 * Shrinks the level's shared target list as enemies die or come under the player's control, and
 * turns that list into the on-screen count and announcements. The two states do not call each
 * other: the first removes entries, and the second hears of it through the list's change event.
 * Both fetch the data set on entering and take their listeners off again on leaving, because the
 * list, the events and the player data live outside them.
 */
#include "game/shell/levelflow/LevelTargets.h"

#include <string>

#include "framework/foundation/devtools/VDebug.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/UIManager.h"
#include "game/possession/QVUtility.h"
#include "game/shell/levelflow/LevelAnnouncer.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/objects/Time.h"

namespace qv {

void QVLevelFlowKillOrOccupyModeState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _levelFlowData = &Main()->GetDataSet<LevelFlowDataSet>();
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    // Without a player, or with one that lacks this data set, the pointer stays null and only
    // kills take targets off the list.
    _playerCharacterData = player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
    if (varnel::MBEventSignalContainer* killed = _levelFlowData->AgentKilledEvent())
        killed->Register<&QVLevelFlowKillOrOccupyModeState::OnAgentKilled>(*this);
    if (_playerCharacterData) {
        // A host taken before this entry raises no further change, so it is taken off by hand
        // before the listener is added.
        if (varnel::IMainBehaviour* host = _playerCharacterData->HostMain())
            RemoveFromActiveTargetsIfExists(host);
        _playerCharacterData->onMainHostChanged().Add<&QVLevelFlowKillOrOccupyModeState::OnHostMainChanged>(
            *this);
        _playerCharacterData->MindControlledList()
            .onAdded()
            .Add<&QVLevelFlowKillOrOccupyModeState::OnAddedOccupiedList>(*this);
    }
    // Runs with or without a player, so a slowed or frozen time scale does not carry over into
    // this state.
    platform::Time::SetTimeScale(1.0f);
}

void QVLevelFlowKillOrOccupyModeState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The data pointer is still null if the state was not entered before, and then there is
    // nothing to unregister.
    if (varnel::MBEventSignalContainer* killed =
            _levelFlowData ? _levelFlowData->AgentKilledEvent() : nullptr)
        killed->Unregister<&QVLevelFlowKillOrOccupyModeState::OnAgentKilled>(*this);
    if (_playerCharacterData) {
        _playerCharacterData->MindControlledList()
            .onAdded()
            .Remove<&QVLevelFlowKillOrOccupyModeState::OnAddedOccupiedList>(*this);
        _playerCharacterData->onMainHostChanged()
            .Remove<&QVLevelFlowKillOrOccupyModeState::OnHostMainChanged>(*this);
    }
}

void QVLevelFlowKillOrOccupyModeState::OnAgentKilled(varnel::IMainBehaviour* killed) {
    LevelFlowDataSet::TargetList& targets = _levelFlowData->NotPlayerControlledOrKilledLevelTargets();
    // Being on the list is what makes a kill count. An agent already killed or taken over is off
    // it, so a second kill event for A still leaves the count at 1.
    if (!killed || !targets.Contains(killed)) return;
    // The count first: the list's listeners see the new count.
    _levelFlowData->SetKilledLevelTargetCount(_levelFlowData->KilledLevelTargetCount() + 1);
    targets.Remove(killed);
    if (CanDebug()) platform::Log::Message("Enemy killed = " + killed->Name(), killed->GetSceneObject());
}

void QVLevelFlowKillOrOccupyModeState::OnHostMainChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*,
                                                         varnel::IMainBehaviour*) {
    // A listener before this one may have changed the host again: the target taken over is the
    // host the player has now, not the stale one of the change, which then stays to be counted.
    if (varnel::IMainBehaviour* host = _playerCharacterData->HostMain())
        RemoveFromActiveTargetsIfExists(host);
}

// Leaves the killed count alone. Of three targets with one killed and one taken as host, the count
// is 1 and one target remains. Hosts that are not level targets pass through without effect.
void QVLevelFlowKillOrOccupyModeState::RemoveFromActiveTargetsIfExists(varnel::IMainBehaviour* main) {
    LevelFlowDataSet::TargetList& targets = _levelFlowData->NotPlayerControlledOrKilledLevelTargets();
    if (!targets.Contains(main)) return;
    targets.Remove(main);
    if (CanDebug()) platform::Log::Message("Occupied enemy = " + main->Name(), main->GetSceneObject());
}

void QVLevelFlowKillOrOccupyModeState::OnAddedOccupiedList(varnel::UniqueList<varnel::IMainBehaviour*>& list,
                                                           varnel::IMainBehaviour* const& main) {
    // A listener before this one may have let the follower go again: only a follower still held
    // is taken off.
    if (!list.Contains(main)) return;
    LevelFlowDataSet::TargetList& targets = _levelFlowData->NotPlayerControlledOrKilledLevelTargets();
    // A follower goes uncounted like a host, and one that was not a target changes nothing.
    if (targets.Contains(main)) targets.Remove(main);
}

void QVLevelFlowRemainingEnemiesAnnouncement::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::VDebug::Log(
        "QVLevelFlow: Enemy Left announcement will be handled by QVLevelFlowRemainingEnemiesAnnouncement");
    _levelFlowData = &Main()->GetDataSet<LevelFlowDataSet>();
    // The list may have been filled before this entry, so the counter is drawn once without
    // waiting for a change.
    UpdateEnemyCount();
    _levelFlowData->NotPlayerControlledOrKilledLevelTargets()
        .onChanged()
        .Add<&QVLevelFlowRemainingEnemiesAnnouncement::OnActiveLevelTargetsChanged>(*this);
    if (varnel::EventSignalContainer* announce = _levelFlowData->AnnounceEnemiesLeftEvent())
        announce->Register<&QVLevelFlowRemainingEnemiesAnnouncement::AnnounceEnemiesLeft>(*this);
}

void QVLevelFlowRemainingEnemiesAnnouncement::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (!_levelFlowData) return;
    if (varnel::EventSignalContainer* announce = _levelFlowData->AnnounceEnemiesLeftEvent())
        announce->Unregister<&QVLevelFlowRemainingEnemiesAnnouncement::AnnounceEnemiesLeft>(*this);
    _levelFlowData->NotPlayerControlledOrKilledLevelTargets()
        .onChanged()
        .Remove<&QVLevelFlowRemainingEnemiesAnnouncement::OnActiveLevelTargetsChanged>(*this);
}

void QVLevelFlowRemainingEnemiesAnnouncement::UpdateEnemyCount() {
    // Without a UI manager the counter is skipped, while the announcements still work.
    if (UIManager* ui = _levelFlowData->GetUIManager())
        ui->UpdateEnemyCountText(
            static_cast<int>(_levelFlowData->NotPlayerControlledOrKilledLevelTargets().Elements().size()));
}

void QVLevelFlowRemainingEnemiesAnnouncement::OnActiveLevelTargetsChanged(
    LevelFlowDataSet::TargetList& list) {
    // The counter is drawn first, so when the last target goes it already shows 0 as the
    // cleared-level text comes up. A change raised while the list is already empty announces
    // again.
    UpdateEnemyCount();
    if (list.Elements().empty()) KilledAllEnemiesAnnounce();
}

void QVLevelFlowRemainingEnemiesAnnouncement::KilledAllEnemiesAnnounce() {
    const std::vector<std::string> texts = _levelFlowData->KilledAllEnemiesAnnounce();
    if (texts.empty()) {
        platform::Log::Error("QVLevelFlow: The level setup has no text for a cleared level", this);
        return;
    }
    // Relies on Range leaving out its upper bound: with three texts the index must be 0, 1 or 2.
    // The check above keeps the range from being empty.
    LevelAnnouncer::Show(
        AnnouncerText(),
        texts[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(texts.size())))]);
}

void QVLevelFlowRemainingEnemiesAnnouncement::AnnounceEnemiesLeft() {
    platform::Text* text = AnnouncerText();
    const size_t left = _levelFlowData->NotPlayerControlledOrKilledLevelTargets().Elements().size();
    // Later lines overwrite earlier ones. With a host, 3 left gives "3 ENEMIES LEFT!", while 1
    // left first gets the plural and then "1 ENEMY LEFT!". Without a host the plural is not
    // written, so with 3 left the old text stays and is replayed.
    if (text && QVUtility::PlayerHasHost()) text->SetText(std::to_string(left) + " ENEMIES LEFT!");
    if (text && left == 1) text->SetText(std::to_string(left) + " ENEMY LEFT!");
    if (left == 0) KilledAllEnemiesAnnounce();
    LevelAnnouncer::Replay(text);
}

}  // namespace qv
