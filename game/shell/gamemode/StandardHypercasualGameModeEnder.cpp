/*
 * Concludes a level by answering signals with requests, remembering between the two steps what it
 * has asked for. A win, loss or restart signal goes through one shared routine that stores the
 * result and raises the stop request. The stopped event then comes back to this same object, often
 * while that raise is still in progress, and leads to the end request. The flags must therefore be
 * set before the raise.
 */
#include "game/shell/gamemode/StandardHypercasualGameModeEnder.h"

#include "game/common/SignalLinks.h"
#include "platform/core/Log.h"

namespace qv {

using SignalLinks::Raise;

void StandardHypercasualGameModeEnder::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _isPlayerLose.Get(nullptr);
    _isPlayerWin.Get(nullptr);
    _outcomeKey.Get(nullptr);
    _autoStartNextLevel.Get(nullptr);
    // An ender that lives on into the next level must not hear each event twice.
    if (!_isRunning) Listen(true);
    // Stays set when a game mode ends, so the handlers live on until the object is destroyed.
    _isRunning = true;
}

void StandardHypercasualGameModeEnder::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    // An ender that never saw a start has registered nothing, so there is nothing to remove.
    if (!_isRunning) return;
    Listen(false);
    _isRunning = false;
}

void StandardHypercasualGameModeEnder::Listen(bool add) {
    using Self = StandardHypercasualGameModeEnder;
    // The action is built afresh for adding and for removing; it is the same method on the same
    // object that pairs them.
    SignalLinks::Listen(_listenedGameWin, varnel::EventAction::Bind<&Self::OnGameWinRaised>(*this), add);
    SignalLinks::Listen(_listenedGameLose, varnel::EventAction::Bind<&Self::OnGameLoseRaised>(*this), add);
    SignalLinks::Listen(_listenedGameStop, varnel::EventAction::Bind<&Self::OnGameModeStop>(*this), add);
    SignalLinks::Listen(_listenedGameRestart, varnel::EventAction::Bind<&Self::OnGameRestartRaised>(*this),
                        add);
}

void StandardHypercasualGameModeEnder::Conclude(const char* line,
                                                const platform::Ref<varnel::GenericKey>& outcome, bool lose,
                                                bool win, bool restart) {
    platform::Log::Message(line);
    _outcomeKey.SetValue(outcome);
    _isPlayerLose.SetValue(lose);
    _isPlayerWin.SetValue(win);
    if (restart) _requestedRestart = true;
    // Must precede the raise: OnGameModeStop can run inside it and would return at once if this
    // were still false.
    _requestedStop = true;
    Raise(_raisedGameModeStopRequest);
}

void StandardHypercasualGameModeEnder::OnGameWinRaised() { Conclude(kWinLine, _winKey, false, true, false); }

void StandardHypercasualGameModeEnder::OnGameLoseRaised() {
    Conclude(kLoseLine, _loseKey, true, false, false);
}

void StandardHypercasualGameModeEnder::OnGameRestartRaised() {
    // The null key clears the outcome of an earlier level, and both player flags become false.
    Conclude(kRestartLine, nullptr, false, false, true);
}

void StandardHypercasualGameModeEnder::OnGameModeStop() {
    // A stop requested by someone else is left alone and leads to no end request.
    if (!_requestedStop) return;
    _requestedStop = false;
    Raise(_raisedGameModeEndRequest);
    if (!_requestedRestart) return;
    // A restart is handled once: a later win or loss of the same ender ends normally.
    _requestedRestart = false;
    _autoStartNextLevel.SetValue(true);
    // Waits a frame so that the finalize request is not raised inside the handling of the stop.
    StartRoutine(DelayedFinalize());
}

platform::Routine StandardHypercasualGameModeEnder::DelayedFinalize() {
    co_await platform::NextFrame();
    Raise(_raisedGameModeFinalizeRequest);
}

}  // namespace qv
