/*
 * Plays out the end of a level and records the result. Entering the ending state turns the shared
 * level-flow data from playing to ending, then starts one of three routines, which stop the
 * characters and raise a win or lose event. The ended states follow with their own flags, the
 * attempt count and the save of the player's choices. Separately, a restart timer listens for the
 * game mode stopping without a win and raises its restart event, unless a continue or a finalizing
 * cancels the countdown first.
 */
#include "game/shell/levelflow/LevelEnding.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "game/common/GameModeProviders.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/World.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {

// Passes a null main on as null, so callers test one pointer for both a missing character and
// missing movement data.
varnel::RodiMovementDataSet* MovementOf(varnel::IMainBehaviour* main) {
    return main ? main->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
}

// The character stops where it is: its body is kinematic and it may not move.
void Halt(varnel::IMainBehaviour* main) {
    varnel::RodiMovementDataSet* movement = MovementOf(main);
    if (!movement) return;
    if (platform::Rigidbody* body = movement->Rigidbody()) body->SetIsKinematic(true);
    movement->SetCanMove(false);
}

void Raise(varnel::EventSignalContainer* event) {
    if (event) event->Raise();
}

void SavePlayerChoices(const platform::Ref<varnel::BlackboardKey>& key) {
    if (key) varnel::GlobalBlackboardKeeper::Get(*key).SaveBlackboardToFile();
}

}  // namespace

void QVLevelFlowEnding::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _levelFlowData = &Main()->GetDataSet<LevelFlowDataSet>();
    _levelFlowData->SetIsPlaying(false);
    _levelFlowData->SetIsEnding(true);
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    const varnel::RodiLivingDataSet* living =
        player ? player->TryGetDataSet<varnel::RodiLivingDataSet>() : nullptr;
    // Death is tested before the kind of level, so a player who is dead on a boss level gets the
    // losing ending. A missing player or missing living data counts as not dead and leads to a
    // winning ending.
    if (living && living->IsDead()) {
        StartRoutine(PlayerLoseEnding());
    } else if (_levelFlowData->BossLevel()) {
        varnel::VDebug::Log("Boss level ending.");
        StartRoutine(BossLevelEnding());
    } else {
        varnel::VDebug::Log("Normal or bonus ending.");
        StartRoutine(NormalOrBonusEnding());
    }
}

platform::Routine QVLevelFlowEnding::PlayerLoseEnding() {
    Halt(QVMainGroups::Player());
    // The ending is not finished: after a loss the flow stays in ending.
    Raise(LoseEvent());
    co_return;
}

platform::Routine QVLevelFlowEnding::BossLevelEnding() {
    varnel::VDebug::Log("QVLevelFlow: Boss Ending...");
    // Both characters lose only the permission to move; unlike Halt, this leaves their bodies'
    // kinematic setting alone.
    for (varnel::IMainBehaviour* main : {QVMainGroups::Player(), QVMainGroups::Boss()})
        if (varnel::RodiMovementDataSet* movement = MovementOf(main)) movement->SetCanMove(false);
    co_await Yielders::Get(kBossEndingWait);
    Raise(WinEvent());
    FinishIfNot();
}

platform::Routine QVLevelFlowEnding::NormalOrBonusEnding() {
    varnel::VDebug::Log("QVLevelFlow: Normal Or Bonus Ending...");
    if (platform::Text* announcer = _levelFlowData->AnnouncerText())
        announcer->GetSceneObject()->SetActive(false);
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    // Halted before the tween starts, so that the player's own movement does not compete with the
    // walk that carries it.
    Halt(player);
    varnel::RodiMovementDataSet* movement = MovementOf(player);
    platform::Transform* mover = movement ? movement->MoveTransform() : nullptr;
    // Without a move transform or an end point there is no walk and no door closing, but the wait
    // and the win below still happen.
    if (mover && LevelEndPoint()) {
        // The exit door closes behind the player once it has walked to the end point.
        platform::Tweens::Move(*mover, LevelEndPoint()->Position(), kNormalEndingWalk)
            .SetEase(platform::Ease::Linear)
            .OnComplete(this, [this] { Raise(CloseLevelEndDoorEvent()); });
    }
    // The wait of 0.5 s outlasts the 0.3 s walk, which leaves about 0.2 s between the door-closing
    // event and the win.
    co_await Yielders::Get(kNormalEndingWait);
    Raise(WinEvent());
    FinishIfNot();
}

void QVLevelFlowEnded::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _levelFlowData = &Main()->GetDataSet<LevelFlowDataSet>();
    _levelFlowData->SetIsEnding(false);
    _levelFlowData->SetIsEnded(true);
}

void QVLevelFlowEndedWin::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _levelAttemptCount.Get(VariableBlackboard(), nullptr, false, false);
    _levelAttemptCount.SetValue(0);
    SavePlayerChoices(_playerChoicesKey);
}

void QVLevelFlowEndedLose::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _levelAttemptCount.Get(VariableBlackboard(), nullptr, false, false);
    // Builds on the stored value: if nothing else writes the count, two losses after a win give 1,
    // then 2.
    _levelAttemptCount.SetValue(_levelAttemptCount.Value() + 1);
    SavePlayerChoices(_playerChoicesKey);
}

void LevelRestartTimer::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    RVShown.Get(nullptr);
    // Once, however often the application prepares.
    if (_listening) return;
    _listening = true;
    if (_gameModeStopped) _gameModeStopped->Register<&LevelRestartTimer::OnGameModeStopped>(*this);
    if (_gameModeContinue) _gameModeContinue->Register<&LevelRestartTimer::OnGameModeContinue>(*this);
    GameModeEventProvider::onGameModeFinalizing().Add<&LevelRestartTimer::OnGameModeFinalizing>(*this);
}

// Mirrors OnApplicationPrepare: the flag shows whether the handlers were added, and clearing it
// lets a later prepare add them again.
void LevelRestartTimer::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    if (!_listening) return;
    _listening = false;
    if (_gameModeStopped) _gameModeStopped->Unregister<&LevelRestartTimer::OnGameModeStopped>(*this);
    if (_gameModeContinue) _gameModeContinue->Unregister<&LevelRestartTimer::OnGameModeContinue>(*this);
    GameModeEventProvider::onGameModeFinalizing().Remove<&LevelRestartTimer::OnGameModeFinalizing>(*this);
}

// A stored handle does not prove that its routine still runs, so the current world's scheduler is
// asked too; with no world the answer is false.
bool LevelRestartTimer::IsCountingDown() const {
    platform::World* world = platform::World::Current();
    return _countdown && world && world->Routines().IsRunning(_countdown);
}

void LevelRestartTimer::OnGameModeStopped() {
    // One countdown at a time; a won level has nothing to restart.
    Cancel();
    // Tested after the cancel, so a stop with a win still ends a countdown left from an earlier
    // stop.
    if (GameModeStatusProvider::IsOutcomeWin()) return;
    _countdown = StartRoutine(StartTimerCo());
}

void LevelRestartTimer::OnGameModeContinue() { Cancel(); }

void LevelRestartTimer::OnGameModeFinalizing() { Cancel(); }

void LevelRestartTimer::Cancel() {
    if (_countdown) StopRoutine(_countdown);
    _countdown = {};
}

platform::Routine LevelRestartTimer::StartTimerCo() {
    float elapsed = 0.0f;
    while (elapsed < kCountdown) {
        if (!RVShown.Value()) {
            elapsed += platform::Time::DeltaTime();
            for (const platform::Ref<platform::Animator>& animator : {_skullTimerAnim, _skullTimerAnim2})
                if (animator && animator->GetSceneObject()->ActiveInHierarchy())
                    animator->SetFloat("time", elapsed / kCountdown);
        }
        co_await platform::NextFrame();
    }
    // Dropped before the event is raised, so a listener that leads to Cancel finds no handle and
    // does not stop the routine that is still raising the event.
    _countdown = {};
    if (_restartLevel) _restartLevel->Raise();
}

}  // namespace qv
