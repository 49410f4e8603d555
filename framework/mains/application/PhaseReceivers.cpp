/*
 * Turns phases into calls on a main or a state. The game-mode receivers get each phase through
 * Follow, which first makes sure the target is initialised, then enters or begins it, then exits
 * or stops it; OnValidDestroy ends what is still running.
 */
#include "framework/mains/application/PhaseReceivers.h"

#include "framework/states/IInitializedSubState.h"
#include "platform/core/Log.h"

namespace varnel {

void RunningMainBehaviourSAB::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (Skips()) return;
    _mainBehaviour->InitializeIfNot();
    _mainBehaviour->BeginIfNot();
}

void RunningMainBehaviourSAB::OnValidDestroy() {
    if (!Skips()) _mainBehaviour->StopIfNot();
}

void RunningGameModeMainBehaviourSGMB::Follow(GameModeEventType phase, bool mayExit) {
    _main->InitializeIfNot();
    if (phase == _enterMode) _main->BeginIfNot();
    if (mayExit && phase == _exitMode) _main->StopIfNot();
}

void RunningGameModeMainBehaviourSGMB::OnValidDestroy() { _main->StopIfNot(); }

void RunningGameModeStateSGMB::Follow(GameModeEventType phase, bool mayExit) {
    MonoStateComponent& state = *_monoState;
    auto* sub = dynamic_cast<IInitializedSubState*>(&state);
    // Only states that offer the sub-state interface are initialised here, and just once; the pool
    // is fetched at that moment, not earlier.
    if (sub && !sub->IsInitialized()) {
        _soPool.Get(nullptr);
        sub->Initialize(_soPool.Value().Get());
    }
    if (phase == _enterMode) state.CheckoutEnter(nullptr);
    if (mayExit && phase == _exitMode) state.CheckoutExit();
}

void RunningGameModeStateSGMB::OnValidDestroy() {
    // The running check keeps a state that already left at _exitMode from being exited a second
    // time.
    if (_monoState && _monoState->IsRunning()) _monoState->CheckoutExit();
}

void ExampleVizizozGameModeBehaviour::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    platform::Log::Message("Example : Game mode has started!");
}

void ExampleVizizozGameModeBehaviour::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    platform::Log::Message("Example : Game Mode has ended!");
}

}  // namespace varnel
