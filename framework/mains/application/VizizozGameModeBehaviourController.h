/*
 * Declares the component that turns game-mode events into calls on registered behaviours. An
 * author supplies keys, events and pools in one struct; at initialization the events are
 * subscribed and the keys are turned into flag pointers on the game-mode blackboard. From then on
 * an event reaches its private handler and goes out to the shared set, mostly through an
 * overridable phase method. Behaviours may register earlier or later than that, and the flags
 * decide what is replayed to them.
 */
#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/singletons/NonPersistentSingleton.h"
#include "framework/mains/BehaviourSet.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/mains/keys/ActionKey.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/IVariable.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class IVariableBlackboard;

// What an author sets on the game-mode controller.
struct VizizozGameModeBehaviourControllerAuthored {
    // Global fields naming the process-wide pools handed to Configure.
    VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool{
        VariableFieldOptions::Global};
    VarField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>> _goPool{
        VariableFieldOptions::Global};
    // Compared by address in Invoke; while unset, Invoke does nothing.
    platform::Ref<ActionKey<>> _initializeKey;
    // Required: OnInitialize throws NullReferenceError without it.
    platform::Ref<BlackboardKey> _gameModeBBKey;
    // An outcome wins only if it is this very key object; a different one, or none, is not a win.
    platform::Ref<GenericKey> _winOutcome;
    // Authored, not consulted.
    platform::Ref<GenericKey> _loseOutcome;
    // Each key is looked up on the game-mode blackboard. A missing key only stops its phase from
    // being replayed; the live event still goes out.
    platform::Ref<CustomVariableKey<bool>> _isGameModeInjectedCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeInitializedCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeGreetCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeRunningCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeStoppedCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeEndingCVK;
    platform::Ref<CustomVariableKey<bool>> _isGameModeEndedCVK;
    // Left unset, the end of the mode is reported as not won.
    platform::Ref<GenericKeyCVK> _outcomeCVK;
    platform::Ref<EventSignalContainer> _injectedGameModeEvent;
    platform::Ref<EventSignalContainer> _initializeGameModeEvent;
    platform::Ref<EventSignalContainer> _startGameModeEvent;
    platform::Ref<EventSignalContainer> _stopGameModeEvent;
    platform::Ref<EventSignalContainer> _continueGameModeEvent;
    platform::Ref<EventSignalContainer> _greetGameModeEvent;
    platform::Ref<EventSignalContainer> _endingGameModeEvent;
    platform::Ref<EventSignalContainer> _endGameModeEvent;
    platform::Ref<EventSignalContainer> _finalizeGameModeEvent;
};

// Scene singleton that hands the game-mode phases to every registered behaviour, replaying the
// phases already reached to a behaviour that registers late.
class VizizozGameModeBehaviourController
    : public platform::Cloneable<VizizozGameModeBehaviourController,
                                 NonPersistentSingleton<VizizozGameModeBehaviourController>>,
      public VizizozGameModeBehaviourControllerAuthored,
      public IActionKeyInvokable {
  public:
    static constexpr const char* kNoControllerError =
        "There is no VizizozGameModeBehaviourController in the scene!";

    VizizozGameModeBehaviourController() = default;
    // The run-time pointers are not copied, so a copy starts with them null and replays nothing
    // until it is initialized.
    VizizozGameModeBehaviourController(const VizizozGameModeBehaviourController& o)
        : Cloneable(o), VizizozGameModeBehaviourControllerAuthored(o) {}

    // Adds the behaviour once and replays injected, initialize, greet, start, stopped and end
    // (never ending, continue or finalize; the replayed end keeps the behaviour's IsGameModeWin).
    static void Register(IVizizozGameModeBehaviour& behaviour);
    static void Unregister(IVizizozGameModeBehaviour& behaviour);
    static bool IsRegistered(const IVizizozGameModeBehaviour& behaviour);

    void Invoke(ActionKey<>& key) override;

    // Each broadcasts its phase with the given argument.
    virtual void OnGameModeInjected(bool wasInjected);
    virtual void OnGameModeInitialize(bool wasInitialized);
    virtual void OnGameModeGreet(bool wasGreet);
    virtual void OnGameModeStart(bool wasRunning);
    virtual void OnGameModeStopped(bool wasStopped);
    virtual void OnGameModeEnding(bool wasEnding);
    // Sets each behaviour's IsGameModeWin just before its own end hook.
    virtual void OnGameModeEnd(bool wasEnded);
    // Not replayed by OnInitialize or CatchUp, so a behaviour that comes after finalize does not
    // hear of it.
    virtual void OnGameModeFinalize(bool wasFinalized);

  protected:
    void OnInitialize() override;
    void OnValidDestroy() override;

  private:
    // Static, so behaviours can join or leave without a controller instance.
    static BehaviourSet<IVizizozGameModeBehaviour>& Set();

    void ConfigureBehaviours();
    void Configure(IVizizozGameModeBehaviour& behaviour);
    void CatchUp(IVizizozGameModeBehaviour& behaviour);
    // Defined in the source file, so it can be instantiated only there.
    template <auto Handler>
    void Listen(EventSignalContainer* event, bool add);
    void ListenAll(bool add);
    bool IsWin() const;

    // These handlers pass false for a phase happening now; going through the virtual methods lets
    // a subclass change the broadcast.
    void OnInjectedEvent() { OnGameModeInjected(false); }
    void OnInitializeEvent() { OnGameModeInitialize(false); }
    void OnGreetEvent() { OnGameModeGreet(false); }
    void OnStartEvent();
    void OnStopEvent();
    void OnContinueEvent();
    void OnEndingEvent() { OnGameModeEnding(false); }
    void OnEndEvent() { OnGameModeEnd(false); }
    void OnFinalizeEvent() { OnGameModeFinalize(false); }

    // Not owned. OnInitialize fills them, and the blackboard must keep the variables alive while
    // the controller uses them.
    IVariable<bool>* _isGameModeInjected = nullptr;
    IVariable<bool>* _isGameModeInitialized = nullptr;
    IVariable<bool>* _isGameModeGreet = nullptr;
    IVariable<bool>* _isGameModeRunning = nullptr;
    IVariable<bool>* _isGameModeStopped = nullptr;
    // Read in OnInitialize only, as CatchUp does not replay ending.
    IVariable<bool>* _isGameModeEnding = nullptr;
    IVariable<bool>* _isGameModeEnded = nullptr;
    // Read when the end is broadcast, so the outcome must be stored before the end event is
    // raised.
    IVariable<platform::Ref<GenericKey>>* _outcome = nullptr;
};

}  // namespace varnel
