/*
 * Lets code follow, request and query game-mode phases without holding an instance or an asset
 * reference. Four persistent singletons each join a base struct of signals, flags or keys to a
 * class with a static interface, and their copy constructors pass on only the base parts. The
 * static calls find the current instance themselves and do nothing or return false when there is
 * none. Phase events differ: they live in static storage, so subscribing works without an
 * instance, but they fire only while one is listening.
 */
#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/singletons/PersistentSingleton.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

// The code-facing side of the game-mode phases: plain static events, requests raised for buttons
// and graphs, and status questions answered from the game-mode flags.
namespace qv {

using GameModeSignal = platform::Ref<varnel::EventSignalContainer>;
using GameModeStatusFlag = varnel::VarField<varnel::boolCVK, bool>;
using GameModeOutcomeField = varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>>;

// Signals this provider listens to; it raises none of them. Listen pairs them with the static
// events by name, so reordering these fields does not change which event fires.
struct GameModeEventProviderAuthored {
    GameModeSignal _gameModePrepare;
    GameModeSignal _gameModeGreet;
    GameModeSignal _gameModeStarted;
    GameModeSignal _gameModeStopped;
    GameModeSignal _gameModeContinue;
    GameModeSignal _gameModeEnded;
    GameModeSignal _gameModeFinalizing;
    GameModeSignal _gameModeFinalized;
};

// Forwards each phase event asset to the static event of the same position while its instance
// lives; subscribers may come before the instance and stay across levels.
class GameModeEventProvider
    : public platform::Cloneable<GameModeEventProvider, varnel::PersistentSingleton<GameModeEventProvider>>,
      public GameModeEventProviderAuthored {
  public:
    using StaticEvent = platform::Event<>;

    GameModeEventProvider() = default;
    // There is no further instance state to copy: the events are static and shared by the original
    // and the copy.
    GameModeEventProvider(const GameModeEventProvider& o) : Cloneable(o), GameModeEventProviderAuthored(o) {}

    static GameModeEventProvider* Instance() { return instance(); }

    // These accessors return the shared event by reference, so a subscription made through them
    // outlasts the provider instance. Code that subscribes with a shorter-lived object has to
    // unsubscribe it.
    static StaticEvent& onGameModePrepare() { return Statics()[kPrepare]; }
    static StaticEvent& onGameModeGreet() { return Statics()[kGreet]; }
    static StaticEvent& onGameModeStarted() { return Statics()[kStarted]; }
    static StaticEvent& onGameModeStopped() { return Statics()[kStopped]; }
    static StaticEvent& onGameModeContinue() { return Statics()[kContinue]; }
    static StaticEvent& onGameModeEnded() { return Statics()[kEnded]; }
    static StaticEvent& onGameModeFinalizing() { return Statics()[kFinalizing]; }
    static StaticEvent& onGameModeFinalized() { return Statics()[kFinalized]; }

  protected:
    // Must stay paired with the detach in OnInstanceDestroyed. The bound actions refer to this
    // object, so a signal raised after its destruction would otherwise call into a dead instance.
    void OnInitialize() override { Listen(true); }
    void OnInstanceDestroyed() override { Listen(false); }

  private:
    // The values index the static event array, so they have to start at 0 and run without gaps.
    // kPhaseCount stays last because it gives the array its size, here 8.
    enum Phase {
        kPrepare,
        kGreet,
        kStarted,
        kStopped,
        kContinue,
        kEnded,
        kFinalizing,
        kFinalized,
        kPhaseCount
    };
    static StaticEvent* Statics();
    // The signals carry no phase, so each phase needs its own parameterless function to bind.
    // Forward<kGreet>, for example, is Forward<1> and raises the event in slot 1.
    template <int I>
    void Forward() {
        if (Statics()[I].HasSubscribers()) Statics()[I].Raise();
    }
    void Listen(bool add);
};

// Signals that ask for a phase change. Some share a name with a field of
// GameModeEventProviderAuthored, but those are separate fields that report a change, and each has
// to be assigned on its own.
struct GameModeRequestProviderAuthored {
    GameModeSignal _gameModePrepare;
    GameModeSignal _gameModeStart;
    GameModeSignal _gameModeStop;
    GameModeSignal _gameModeContinue;
    GameModeSignal _gameModeEnd;
    GameModeSignal _gameModeFinalize;
};

// Raises the game mode's request events on behalf of buttons and graphs.
class GameModeRequestProvider
    : public platform::Cloneable<GameModeRequestProvider,
                                 varnel::PersistentSingleton<GameModeRequestProvider>>,
      public GameModeRequestProviderAuthored {
  public:
    GameModeRequestProvider() = default;
    GameModeRequestProvider(const GameModeRequestProvider& o)
        : Cloneable(o), GameModeRequestProviderAuthored(o) {}

    // Each request passes a pointer to a member instead of a signal, because the instance is
    // looked up only inside Raise. The functions take no arguments and report nothing back, so a
    // caller cannot tell whether the request was raised.
    static void RequestGameModePrepare() { Raise(&GameModeRequestProviderAuthored::_gameModePrepare); }
    static void RequestGameModeStart() { Raise(&GameModeRequestProviderAuthored::_gameModeStart); }
    static void RequestGameModeStop() { Raise(&GameModeRequestProviderAuthored::_gameModeStop); }
    static void RequestGameModeContinue() { Raise(&GameModeRequestProviderAuthored::_gameModeContinue); }
    static void RequestGameModeEnd() { Raise(&GameModeRequestProviderAuthored::_gameModeEnd); }
    static void RequestGameModeFinalize() { Raise(&GameModeRequestProviderAuthored::_gameModeFinalize); }

  private:
    static void Raise(GameModeSignal GameModeRequestProviderAuthored::*request);
};

struct GameModeStatusProviderAuthored {
    GameModeStatusFlag _isGameModeGreet;
    GameModeStatusFlag _isGameModeRunning;
    GameModeStatusFlag _isGameModeEnded;
    // The outcome is matched to these two keys by identity, so they must be the same assets that
    // the game mode writes into the outcome variable.
    platform::Ref<varnel::GenericKey> _outcomeWin;
    platform::Ref<varnel::GenericKey> _outcomeLose;
    GameModeOutcomeField _outcome;
};

// Answers the game mode's phase and outcome once the application has been injected.
class GameModeStatusProvider
    : public platform::Cloneable<GameModeStatusProvider,
                                 varnel::InjectionPersistentSingleton<GameModeStatusProvider>>,
      public GameModeStatusProviderAuthored {
  public:
    // Logged both when no instance exists and when one exists but is not yet injected, so the line
    // alone does not tell the two apart.
    static constexpr const char* kNotInjectedError = "Invalid info may be sent!";

    GameModeStatusProvider() = default;
    GameModeStatusProvider(const GameModeStatusProvider& o)
        : Cloneable(o), GameModeStatusProviderAuthored(o) {}

    // Each is false, with the error line, before the injection.
    static bool IsGameModeGreet();
    static bool IsGameModeRunning();
    static bool IsGameModeEnded();
    // Not the opposite of IsOutcomeLose: while no outcome is set both are false, so a negated win
    // must not be read as a loss.
    static bool IsOutcomeWin();
    static bool IsOutcomeLose();

  protected:
    void OnInitializeInjected() override;

  private:
    static GameModeStatusProvider* Injected();
};

struct HypercasualStatusProviderAuthored {
    GameModeStatusFlag _isGameModeRunning;
    GameModeStatusFlag _isGameModeStopped;
    GameModeOutcomeField _outcome;
    // The only key held here, so a false IsCurrentOutcomeWin can mean a loss, an undecided round
    // or a provider that is not ready.
    platform::Ref<varnel::GenericKey> _winOutcome;
};

// The short status of a hypercasual game mode; silently false before the injection.
class HypercasualStatusProvider
    : public platform::Cloneable<HypercasualStatusProvider,
                                 varnel::InjectionPersistentSingleton<HypercasualStatusProvider>>,
      public HypercasualStatusProviderAuthored {
  public:
    HypercasualStatusProvider() = default;
    HypercasualStatusProvider(const HypercasualStatusProvider& o)
        : Cloneable(o), HypercasualStatusProviderAuthored(o) {}

    // Reads this provider's own flag, not the one behind the function of the same name in
    // GameModeStatusProvider. The two agree only if both fields are set up with the same variable.
    static bool IsGameModeRunning();
    static bool IsGameModeStopped();
    static bool IsCurrentOutcomeWin();

  protected:
    void OnInitializeInjected() override;

  private:
    static HypercasualStatusProvider* Injected();
};

}  // namespace qv
