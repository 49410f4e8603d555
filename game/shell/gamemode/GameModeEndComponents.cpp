/*
 * Stops a main, or returns an object to its pool, when a game mode ends or a set time runs out.
 * The two stopping states subscribe on entry and unsubscribe on exit, so they act only while
 * entered.
 */
#include "game/shell/gamemode/GameModeEndComponents.h"

#include "framework/mains/MainBehaviour.h"
#include "game/common/GameModeProviders.h"
#include "game/common/UpdateFollowing.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {

void Stop(varnel::IMainBehaviour* main) {
    // The cast yields null for a null main or another kind of main, and then nothing happens.
    if (auto* behaviour = dynamic_cast<varnel::MainBehaviour*>(main)) behaviour->StopIfNot();
}

}  // namespace

void QVStopMainOnGameModeEndState::OnBBMainEnter() {
    GameModeEventProvider::onGameModeEnded().Add<&QVStopMainOnGameModeEndState::OnGameModeEnded>(*this);
}

void QVStopMainOnGameModeEndState::OnBBMainExit() {
    GameModeEventProvider::onGameModeEnded().Remove<&QVStopMainOnGameModeEndState::OnGameModeEnded>(*this);
}

void QVStopMainOnGameModeEndState::OnGameModeEnded() { Stop(Main()); }

void QVStopMainAfterTime::OnBBMainEnter() {
    _startTime = platform::Time::Time();
    FollowUpdate<&QVStopMainAfterTime::OnUpdate>(*this, _subscribed, true);
}

void QVStopMainAfterTime::OnBBMainExit() {
    FollowUpdate<&QVStopMainAfterTime::OnUpdate>(*this, _subscribed, false);
}

void QVStopMainAfterTime::OnUpdate() {
    // With an entry at 10 s and the default 2 s, the first update later than 12 s stops the main.
    if (platform::Time::Time() > _startTime + _timeToStop) Stop(Main());
}

void QVReturnPoolOnGameEnd::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    // An object without a pool member is left as it is.
    if (auto* member = GetSceneObject()->GetComponent<varnel::GOPoolMember>()) member->ReturnPool();
}

}  // namespace qv
