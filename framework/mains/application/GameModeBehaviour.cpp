/*
 * Subscribes the listener to the game-mode events, resolves its flags from the global blackboard
 * and then calls the hooks of phases already reached. Subscribing comes first and the catch-up
 * last, so a listener that starts late still hears the phases that follow.
 */
#include "framework/mains/application/GameModeBehaviour.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/Errors.h"

namespace varnel {

namespace {

template <auto Handler>
void Listen(EventSignalContainer* event, GameModeBehaviour& owner, bool add) {
    // An event left unset is skipped, so a listener may be authored for only some of the phases.
    if (!event) return;
    if (add) {
        event->Register<Handler>(owner);
    } else {
        event->Unregister<Handler>(owner);
    }
}

// A flag whose key is unset resolves to null and counts as a phase not reached.
bool On(const IVariable<bool>* flag) { return flag && flag->Value(); }

}  // namespace

void GameModeBehaviour::Listen(bool add) {
    using B = GameModeBehaviour;
    // The qualified name is needed because the member Listen hides the free template inside this
    // class.
    varnel::Listen<&B::Injected>(_injectedGameModeEvent.Get(), *this, add);
    varnel::Listen<&B::Initialized>(_initializeGameModeEvent.Get(), *this, add);
    varnel::Listen<&B::Started>(_startGameModeEvent.Get(), *this, add);
    varnel::Listen<&B::Greeted>(_greetGameModeEvent.Get(), *this, add);
    varnel::Listen<&B::Ended>(_endGameModeEvent.Get(), *this, add);
    varnel::Listen<&B::Finalized>(_finalizeGameModeEvent.Get(), *this, add);
}

void GameModeBehaviour::Start() {
    Listen(true);
    if (!_gameModeBBKey) throw platform::NullReferenceError("The game-mode listener names no blackboard");
    _gameModeBlackboard = &GlobalBlackboardKeeper::Get(*_gameModeBBKey);
    auto flag = [this](const platform::Ref<CustomVariableKey<bool>>& key) {
        return key ? key->Get(*_gameModeBlackboard) : nullptr;
    };
    _isGameModeInjected = flag(_isGameModeInjectedCVK);
    _isGameModeInitialized = flag(_isGameModeInitializedCVK);
    _isGameModeGreet = flag(_isGameModeGreetCVK);
    _isGameModeRunning = flag(_isGameModeRunningCVK);
    _isGameModeEnded = flag(_isGameModeEndedCVK);
    // Replays in phase order: with the injected, initialized and greet flags on and the rest off,
    // the first three hooks run and the other two do not.
    if (On(_isGameModeInjected)) OnGameModeInjected(true);
    if (On(_isGameModeInitialized)) OnGameModeInitialize(true);
    if (On(_isGameModeGreet)) OnGameModeGreet(true);
    if (On(_isGameModeRunning)) OnGameModeStart(true);
    if (On(_isGameModeEnded)) OnGameModeEnd(true);
    _isRegistered = true;
}

void GameModeBehaviour::OnDestroy() {
    // An object destroyed before its Start has run has nothing to remove.
    if (_isRegistered) Listen(false);
}

}  // namespace varnel
