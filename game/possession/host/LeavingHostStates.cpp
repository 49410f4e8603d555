/*
 * Ends the player's stay in a host in several ways. Two states answer a kill request, one of them
 * sparing hosts with a protecting tag; a timer and an ability counter only raise an authored event
 * and leave the kill to its listeners. The auto-kill mind instead kills the host itself, then aims
 * the player's occupy ability at the target that started it. Handlers and frame updates are added
 * on entry and removed on exit.
 */
#include "game/possession/host/LeavingHostStates.h"

#include "framework/foundation/devtools/VDebug.h"
#include "game/abilities/FrameFollowing.h"
#include "game/agents/QVAttributes.h"
#include "game/common/Yielders.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Log.h"

namespace qv {

namespace {

// An unset tag counts as not carried: with _canNotBeKilledWillingly left empty, no host is exempt,
// and with either auto-kill tag empty, no target qualifies.
bool Carries(varnel::IMainBehaviour& main, const platform::Ref<varnel::GenericKey>& tag) {
    return tag && main.Tags().contains(tag->ID());
}

}  // namespace

void PlayerWillinglyKillHostAbility::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Registered before the data set is looked up, so the handler checks that pointer before using
    // it.
    if (varnel::EventSignalContainer* request = _killHostRequest.Get())
        request->Register<&PlayerWillinglyKillHostAbility::OnKillHostRequest>(*this);
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
}

void PlayerWillinglyKillHostAbility::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::EventSignalContainer* request = _killHostRequest.Get())
        request->Unregister<&PlayerWillinglyKillHostAbility::OnKillHostRequest>(*this);
}

void PlayerWillinglyKillHostAbility::OnKillHostRequest() {
    varnel::IMainBehaviour* host = _playerCharacterData ? _playerCharacterData->HostMain() : nullptr;
    // A protected host ignores the request entirely; it is not kept for later.
    if (!host || Carries(*host, _canNotBeKilledWillingly)) return;
    _playerCharacterData->KillHostIfExists();
}

void PlayerForcedKillHostAbility::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::EventSignalContainer* request = _killHostRequest.Get())
        request->Register<&PlayerForcedKillHostAbility::OnKillHostRequest>(*this);
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
}

void PlayerForcedKillHostAbility::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::EventSignalContainer* request = _killHostRequest.Get())
        request->Unregister<&PlayerForcedKillHostAbility::OnKillHostRequest>(*this);
}

// Unlike the willing kill, this looks at no tag, so a protected host is killed too.
void PlayerForcedKillHostAbility::OnKillHostRequest() {
    if (_playerCharacterData) _playerCharacterData->KillHostIfExists();
}

void PlayerInsideHostTimerToExhale::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    // Each entry starts the count anew, so time spent in an earlier host does not shorten this
    // stay.
    _playerCharacterData->ExhaleTimer().Reset();
    detail::FollowFrames<&PlayerInsideHostTimerToExhale::OnUpdate>(*this, true);
}

void PlayerInsideHostTimerToExhale::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    detail::FollowFrames<&PlayerInsideHostTimerToExhale::OnUpdate>(*this, false);
}

void PlayerInsideHostTimerToExhale::OnUpdate() {
    QVPlayerDataSet& player = *_playerCharacterData;
    // The timer is paused here, not reset: it goes on from where it stood once both conditions
    // hold again.
    if (!player.HostCanBeKilledWillingly() || !player.AutoKillHostTimerEnabled()) return;
    player.ExhaleTimer().Tick(1.0f);
    // Nothing here resets the timer, so the request is raised on every update that finds it
    // finished; listeners must bear repeated requests.
    if (player.ExhaleTimer().IsFinished())
        if (varnel::EventSignalContainer* request = _killHostRequest.Get()) request->Raise();
}

void KillHostAfterUseDesiredAbility::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _abilityUsageData = &QVAttributes::GetBaseBodyAbilityUsage(*Main());
    _abilityUsageData->onIsDesireUseAbilityChanged().Add<&KillHostAfterUseDesiredAbility::OnDesireChanged>(
        *this);
}

void KillHostAfterUseDesiredAbility::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _abilityUsageData->onIsDesireUseAbilityChanged().Remove<&KillHostAfterUseDesiredAbility::OnDesireChanged>(
        *this);
}

// Counts wishes to use an ability, not finished uses, and ignores the wish being dropped. With
// _allowedSkillCount at 3, the third wish starts the delayed kill and the count returns to 0. A
// limit of 0 or less is never met, as the first comparison is already with 1.
void KillHostAfterUseDesiredAbility::OnDesireChanged(varnel::IMainBehaviour*, bool, bool value) {
    if (!value) return;
    _count += 1.0f;
    if (_count == static_cast<float>(_allowedSkillCount)) {
        StartRoutine(KillHostWithDelay());
        _count = 0.0f;
    }
}

platform::Routine KillHostAfterUseDesiredAbility::KillHostWithDelay() {
    // The wait leaves the ability time to play, since the count is reached when it is wished for.
    // The event is looked up only afterwards.
    co_await Yielders::Get(_killHostDelay);
    if (varnel::EventSignalContainer* kill = _killHostEvent.Get()) kill->Raise();
}

void OccupiedAutoKillHostMind::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::IMainBehaviour& player = *Main();
    _abilityUsageData = &QVAttributes::GetBaseBodyAbilityUsage(player);
    _playerCharacterData = &player.GetDataSet<QVPlayerDataSet>();
    _targetingData = &player.GetDataSet<AgentTargetingDataSet>();
    _skillData = &QVAttributes::GetSkillData(player);
    detail::FollowFrames<&OccupiedAutoKillHostMind::OnUpdate>(*this, true);
}

void OccupiedAutoKillHostMind::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    detail::FollowFrames<&OccupiedAutoKillHostMind::OnUpdate>(*this, false);
}

// Runs each frame, so a lasting target asks again and again; TryStartAutoKillRoutine lets only one
// routine run at a time. The current host is skipped because the player is already inside it.
void OccupiedAutoKillHostMind::OnUpdate() {
    varnel::IMainBehaviour* target = CurrentTarget();
    if (!target || target == _playerCharacterData->HostMain()) return;
    if (Carries(*target, _occupyOnHealthMinimumTag) && Carries(*target, _autoOccupyTag))
        TryStartAutoKillRoutine();
}

void OccupiedAutoKillHostMind::TryStartAutoKillRoutine() {
    varnel::VDebug::Log("autokillroutine");
    // The handle stays set until the routine clears it at its end. A player outside any host has
    // nothing to leave, so no routine starts.
    if (_autoKillRoutine || !_playerCharacterData->InsideHost()) return;
    _autoKillRoutine = StartRoutine(AutoKillRoutine(CurrentTarget()));
}

platform::Routine OccupiedAutoKillHostMind::AutoKillRoutine(varnel::IMainBehaviour* currentTarget) {
    // Weak: a target destroyed during the waits hands nothing over.
    const platform::InterfaceRef<varnel::IMainBehaviour> captured(currentTarget);
    // Only hosts tagged NormalEnemy are barred from abilities before the kill, and each body is
    // optional. The routine does not lift the bar again.
    if (varnel::IMainBehaviour* host = _playerCharacterData->HostMain();
        host && host->Tags().contains("NormalEnemy")) {
        if (auto* base = host->TryGetDataSet<AbilityUsageDataSet>("BaseBody"))
            base->SetCanUseAbilities(false);
        if (auto* upper = host->TryGetDataSet<AbilityUsageDataSet>("UpperBody"))
            upper->SetCanUseAbilities(false);
    }
    // The steps are half a second apart: abilities barred at 0, the host killed at 0.5 and the
    // target handed over at 1.0 seconds.
    co_await platform::Seconds(0.5f);
    platform::Log::Message("KillHostIfExist");
    _playerCharacterData->KillHostIfExists();
    co_await platform::Seconds(0.5f);
    if (varnel::IMainBehaviour* target = captured.Get()) {
        // Target and skill index come before the wish, because setting the wish notifies
        // listeners, which could otherwise act on the old target or skill.
        _targetingData->SetCurrentTarget(target);
        _skillData->SetCurrentSkillIndex(_occupyAbilityIndex);
        _abilityUsageData->SetIsDesireUseAbility(true);
    }
    // Cleared even when the target is gone, so that a later target can start a new routine.
    _autoKillRoutine = {};
}

void PlayerAutoExhaleAndInhaleMind::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
}

}  // namespace qv
