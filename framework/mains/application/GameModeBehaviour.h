/*
 * Declares a base for objects that follow the game mode straight from its events. The authored
 * part names a blackboard, flag keys and events; Start turns the keys into variable pointers, and
 * private forwarders turn each event into the matching virtual hook. A derived class that
 * overrides Start or OnDestroy has to call the base version, which makes and removes the
 * subscriptions.
 */
#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

class IVariableBlackboard;

// What an author sets on a stand-alone game-mode listener.
struct GameModeBehaviourAuthored {
    // Required, since Start throws when it is unset; an unset flag key or event below only drops
    // that phase's catch-up or live call.
    platform::Ref<BlackboardKey> _gameModeBBKey;
    platform::Ref<CustomVariableKey<bool>> _isGameModeInjectedCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeInitializedCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeGreetCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeRunningCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeEndedCVK;
    platform::Ref<EventSignalContainer> _injectedGameModeEvent;
    platform::Ref<EventSignalContainer> _initializeGameModeEvent;
    platform::Ref<EventSignalContainer> _startGameModeEvent;
    platform::Ref<EventSignalContainer> _greetGameModeEvent;
    platform::Ref<EventSignalContainer> _endGameModeEvent;
    platform::Ref<EventSignalContainer> _finalizeGameModeEvent;
};

// Hears the game-mode phase events itself, without the controller, and catches up on the phases
// its flags say were reached when it starts.
class GameModeBehaviour : public platform::Behaviour, public GameModeBehaviourAuthored {
  public:
    GameModeBehaviour() = default;
    // Copies the base and the authored settings only; the resolved pointers and _isRegistered
    // begin at their defaults, so a copy is subscribed by its own Start.
    GameModeBehaviour(const GameModeBehaviour& o) : platform::Behaviour(o), GameModeBehaviourAuthored(o) {}

    // The game-mode blackboard must be registered.
    void Start() override;
    void OnDestroy() override;

  protected:
    // In these hooks the argument is true when Start replays a phase already reached and false
    // when its event has just fired.
    virtual void OnGameModeInjected(bool wasInjected) { (void)wasInjected; }
    virtual void OnGameModeInitialize(bool wasInitialized) { (void)wasInitialized; }
    virtual void OnGameModeGreet(bool wasGreet) { (void)wasGreet; }
    virtual void OnGameModeStart(bool wasRunning) { (void)wasRunning; }
    virtual void OnGameModeEnd(bool wasEnded) { (void)wasEnded; }
    // Reached only through the live event, always with false: no flag records this phase, so a
    // listener that starts later is not told of it.
    virtual void OnGameModeFinalize(bool wasFinalized) { (void)wasFinalized; }

  private:
    void Listen(bool add);
    // The events register these argument-free members because the hooks take a bool; the virtual
    // call inside still reaches a derived override.
    void Injected() { OnGameModeInjected(false); }
    void Initialized() { OnGameModeInitialize(false); }
    void Started() { OnGameModeStart(false); }
    void Greeted() { OnGameModeGreet(false); }
    void Ended() { OnGameModeEnd(false); }
    void Finalized() { OnGameModeFinalize(false); }

    // Filled by Start and not owned here; a flag pointer stays null when its key is unset.
    IVariableBlackboard* _gameModeBlackboard = nullptr;
    IVariable<bool>* _isGameModeInjected = nullptr;
    IVariable<bool>* _isGameModeInitialized = nullptr;
    IVariable<bool>* _isGameModeGreet = nullptr;
    IVariable<bool>* _isGameModeRunning = nullptr;
    IVariable<bool>* _isGameModeEnded = nullptr;
    bool _isRegistered = false;
};

}  // namespace varnel
