/*
 * Sets up a complete game-mode machine that a test can drive by hand. The constructor puts the
 * flag variables on the board, creates the actor and the machine, adds one component per state,
 * wires flags, events and requests, and only then initializes the machine; it does not enter it. A
 * test enters the mode, raises requests or reports to delegations, steps frames, and reads the
 * result from the flags, the journal and the current state. States that share a flag are given the
 * same key, so they all work on one variable of the board.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/events/EventDelegation.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/application/GameMode_StandardRunningFSM.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/FloatCVK.h"
#include "game/shell/gamemode/GameModeStates.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

using Journal = std::vector<std::string>;

// A participant of a delegation that reports done when told.
struct Participant : varnel::IEventDelegator {
    // The callbacks do nothing: a test reports for the participant through GameModeWorld::Report.
    void OnDelegationBegin() override {}
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}
};

// The game-mode machine with its thirteen states, on an application actor whose blackboard holds
// every game-mode flag. Each phase event writes its name into the journal.
class GameModeWorld : public platform::testing::WorldFixture {
  public:
    // The values index both flagKeys and the list of names in the constructor, so a new flag needs
    // its name at the same position there. kFlagCount must stay last, because it gives the size of
    // both arrays.
    enum Flag {
        kInjected,
        kClear,
        kPreparing,
        kPrepared,
        kGreet,
        kRunning,
        kPaused,
        kStopped,
        kEnding,
        kEnded,
        kFinalizing,
        kFinalized,
        kAutoStart,
        kFlagCount
    };

    GameModeWorld() {
        // In the order of Flag: kGreet is 4, and names[4] is "Greet".
        static const char* names[kFlagCount] = {"Injected",   "Clear",     "Preparing", "Prepared", "Greet",
                                                "Running",    "Paused",    "Stopped",   "Ending",   "Ended",
                                                "Finalizing", "Finalized", "AutoStart"};
        // Gives each flag a key of its own and a variable that starts false. The wiring below
        // copies these keys into the states, so this loop has to come first.
        for (int i = 0; i < kFlagCount; ++i) {
            flagKeys[i] = Key<varnel::boolCVK>(names[i]);
            board.Put(*flagKeys[i], flagKeys[i]->CreateVariable(false));
        }
        // The attempt count is an int, so it is kept apart from the bool flags and starts at 0.
        attemptsKey = Key<varnel::intCVK>("Attempts");
        board.Put(*attemptsKey, attemptsKey->CreateVariable(0));

        app = platform::SceneObject::Create("App")->AddComponent<varnel::testing::StillActor>();
        // The actor gets its board before any test can enter the machine with it.
        app->SetVariableBlackboard(&board);
        auto* object = platform::SceneObject::Create("GameMode");
        machine = object->AddComponent<varnel::GameMode_StandardRunningFSM>();
        // Each Add creates the state component and places it in the machine's slot for that phase;
        // the typed pointer is kept so that the wiring and the tests can reach its fields.
        initialize = Add<GameMode_InitializeState>(machine->_waitForInjection);
        clear = Add<GameMode_ClearState>(machine->_clear);
        prepare = Add<GameMode_PrepareState>(machine->_prepare);
        greet = Add<GameMode_GreetState>(machine->_greet);
        start = Add<GameMode_StartState>(machine->_start);
        running = Add<GameMode_RunningState>(machine->_running);
        paused = Add<GameMode_PausedState>(machine->_paused);
        stopped = Add<GameMode_StoppedState>(machine->_stopped);
        continued = Add<GameMode_ContinueState>(machine->_continue);
        ending = Add<GameMode_EndingState>(machine->_ending);
        ended = Add<GameMode_EndedState>(machine->_ended);
        finalizing = Add<GameMode_FinalizingState>(machine->_finalizing);
        finalized = Add<GameMode_FinalizedState>(machine->_finalized);
        // The wiring writes into the states and the machine's latches, so it needs the components
        // above and must be complete before Initialize.
        WireFlags();
        WireEvents();
        WireRequests();
        machine->Initialize(nullptr);
    }

    template <class K>
    static K* Key(const std::string& id) {
        // The same text serves as the asset's name and as its ID, which keeps the keys distinct as
        // long as the texts differ.
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }

    // Makes a flag field that refers to the shared key. Two states given FlagField(kRunning)
    // therefore refer to the same variable.
    GameModeFlag FlagField(Flag flag) {
        GameModeFlag field;
        field.Key = flagKeys[flag];
        return field;
    }
    bool FlagValue(Flag flag) {
        // Relies on the constructor having put a bool variable under each flag key; the cast picks
        // the typed interface that gives access to the value.
        return dynamic_cast<varnel::IVariable<bool>*>(board.Held(*flagKeys[flag]))->Value();
    }
    // Writes the variable directly, without going through a state, for example to turn on
    // kAutoStart before entering.
    void SetFlag(Flag flag, bool value) {
        dynamic_cast<varnel::IVariable<bool>*>(board.Held(*flagKeys[flag]))->SetValue(value);
    }
    int Attempts() { return dynamic_cast<varnel::IVariable<int>*>(board.Held(*attemptsKey))->Value(); }

    // A phase event that notes its raises.
    GameModeEvent Event(const std::string& name) {
        auto* event = platform::DataAsset::Create<varnel::EventSignalContainer>(name);
        // The name is captured by value, since the parameter is gone by the time the event is
        // raised. Raises are appended, so the journal also shows the order of the phases.
        event->Register(
            varnel::EventAction::FromLambda(this, name, [this, name] { journal.push_back(name); }));
        return event;
    }

    // Entered with the actor whose board holds the flags; the machine does not run until this
    // call.
    void EnterGameMode() { machine->CheckoutEnter(app); }
    void LeaveGameMode() { machine->CheckoutExit(); }
    void LeaveGameModeIfIn() { machine->CheckoutExitIfRunning(); }
    // Enters and steps past initialize, to clear.
    void EnterToClear() {
        EnterGameMode();
        // Three frames take the machine from entry through initialize to clear.
        Step(3);
    }
    varnel::IActorState* Current() { return machine->StateMachine().CurrentState(); }

    // Holds a delegation with one participant who has not reported.
    void Hold(GameModeDelegation& delegation) { delegation->Register(participant); }
    // Uses the same participant that Hold registers, so Hold comes first; until this report the
    // delegation has someone to wait for.
    void Report(GameModeDelegation& delegation) { delegation->UpdateDelegation(participant, true); }

    // Handed to the actor by address, so it has to stay where it is while the world is in use.
    varnel::testing::FieldBlackboard board;
    // Indexed by Flag; the entries are null until the constructor's loop has filled them.
    varnel::boolCVK* flagKeys[kFlagCount] = {};
    varnel::intCVK* attemptsKey = nullptr;
    // Names of the raised phase events, oldest first; requests are not noted here.
    Journal journal;
    Participant participant;
    varnel::testing::StillActor* app = nullptr;
    varnel::GameMode_StandardRunningFSM* machine = nullptr;
    GameMode_InitializeState* initialize = nullptr;
    GameMode_ClearState* clear = nullptr;
    GameMode_PrepareState* prepare = nullptr;
    GameMode_GreetState* greet = nullptr;
    GameMode_StartState* start = nullptr;
    GameMode_RunningState* running = nullptr;
    GameMode_PausedState* paused = nullptr;
    GameMode_StoppedState* stopped = nullptr;
    GameMode_ContinueState* continued = nullptr;
    GameMode_EndingState* ending = nullptr;
    GameMode_EndedState* ended = nullptr;
    GameMode_FinalizingState* finalizing = nullptr;
    GameMode_FinalizedState* finalized = nullptr;
    // What a test raises to ask the machine for a change of phase. WireRequests creates them and
    // ties each to its latch in the machine.
    GameModeEvent prepareRequest, startRequest, stopRequest, continueRequest, pauseRequest, unpauseRequest,
        endRequest, finalizeRequest;

  private:
    template <class T>
    T* Add(varnel::StateField& field) {
        // The component goes on the machine's own scene object, so all the states sit beside the
        // machine.
        T* state = machine->GetSceneObject()->AddComponent<T>();
        field.MonoState = state;
        return state;
    }

    // Spreads the shared keys over the states. kPrepared, for example, goes to initialize, prepare
    // and finalized, so a change made through one of them is seen by the others.
    void WireFlags() {
        initialize->_isGameModeInjected = FlagField(kInjected);
        initialize->_isGameModeFinalized = FlagField(kFinalized);
        initialize->_isGameModePrepared = FlagField(kPrepared);
        initialize->_isGameModeGreet = FlagField(kGreet);
        clear->_isGameModeClear = FlagField(kClear);
        prepare->_isGameModePreparing = FlagField(kPreparing);
        prepare->_isGameModePrepared = FlagField(kPrepared);
        greet->_isGameModeGreet = FlagField(kGreet);
        greet->_autoStartNextTrigger = FlagField(kAutoStart);
        // Takes the key directly, because FlagField serves only the bool flags.
        start->_sessionLevelAttemptCount.Key = attemptsKey;
        start->_isGameModeRunning = FlagField(kRunning);
        paused->_isGameModePaused = FlagField(kPaused);
        stopped->_isGameModeRunning = FlagField(kRunning);
        stopped->_isGameModeStopped = FlagField(kStopped);
        continued->_isGameModeRunning = FlagField(kRunning);
        continued->_isGameModeStopped = FlagField(kStopped);
        ending->_isGameModeEnding = FlagField(kEnding);
        ended->_isGameModeEnding = FlagField(kEnding);
        ended->_isGameModeEnded = FlagField(kEnded);
        finalizing->_isGameModeFinalizing = FlagField(kFinalizing);
        auto& f = *finalized;
        // The finalized state gets eleven of the thirteen flags; kEnding and kAutoStart are not
        // among them. The table holds pointers to the fields, so the loop below can assign through
        // them.
        const std::pair<GameModeFlag*, Flag> all[] = {{&f._isGameModeFinalizing, kFinalizing},
                                                      {&f._isGameModeFinalized, kFinalized},
                                                      {&f._isGameModeEnded, kEnded},
                                                      {&f._isGameModeClear, kClear},
                                                      {&f._isGameModePreparing, kPreparing},
                                                      {&f._isGameModePaused, kPaused},
                                                      {&f._isGameModeRunning, kRunning},
                                                      {&f._isGameModeStopped, kStopped},
                                                      {&f._isGameModeInjected, kInjected},
                                                      {&f._isGameModePrepared, kPrepared},
                                                      {&f._isGameModeGreet, kGreet}};
        for (const auto& [field, flag] : all) *field = FlagField(flag);
        // The machine has fields of its own for these two flags and shares the keys with the
        // finalizing and finalized states.
        machine->_isGameModeFinalized = FlagField(kFinalized);
        machine->_isGameModeFinalizing = FlagField(kFinalizing);
    }

    // Gives the phases their journal names. Clear and finalizing get no event, so passing through
    // them leaves no line in the journal.
    void WireEvents() {
        initialize->_gameModeInjectedEvent = Event("injected");
        prepare->_gameModePrepared = Event("prepared");
        // Prepare, ending and finalizing each get a separate delegation, so holding one of them
        // does not hold the other two.
        prepare->_delegation = platform::DataAsset::Create<varnel::EventDelegationContainer>("Prepare");
        greet->_gameModeGreet = Event("greet");
        start->_gameModeStarted = Event("started");
        running->_gameModeEnteredRunning = Event("entered running");
        running->_gameModeExitedRunning = Event("exited running");
        paused->_pausedEvent = Event("paused");
        paused->_unpausedEvent = Event("unpaused");
        stopped->_stoppedEvent = Event("stopped");
        continued->_continueEvent = Event("continue");
        ending->_gameModeEnding = Event("ending");
        ending->_delegation = platform::DataAsset::Create<varnel::EventDelegationContainer>("Ending");
        ended->_gameModeEnded = Event("ended");
        finalizing->_delegation = platform::DataAsset::Create<varnel::EventDelegationContainer>("Finalizing");
        finalized->_gameModeFinalized = Event("finalized");
    }

    void WireRequests() {
        // Pairs each request of the fixture with the trigger in the machine that listens for it;
        // pointers are used so that the loop can fill in both sides.
        const std::pair<GameModeEvent*, varnel::EventSignalTrigger*> latches[] = {
            {&prepareRequest, &machine->_prepareGameModeRequest},
            {&startRequest, &machine->_startGameModeRequest},
            {&stopRequest, &machine->_stopGameModeRequest},
            {&continueRequest, &machine->_continueGameModeRequest},
            {&pauseRequest, &machine->_pauseGameModeRequest},
            {&unpauseRequest, &machine->_unpauseGameModeRequest},
            {&endRequest, &machine->_endGameModeRequest},
            {&finalizeRequest, &machine->_finalizeGameModeRequest}};
        for (const auto& [event, latch] : latches) {
            *event = platform::DataAsset::Create<varnel::EventSignalContainer>("Request");
            // Each pass creates a new container, so the eight requests stay independent although
            // their assets share the name "Request".
            latch->SetEvent(event->Get());
        }
        // Must follow the loop, as startRequest is empty before it. The greet state and the
        // machine's start latch then share one event.
        greet->_requestStartGameMode = startRequest;
    }
};

}  // namespace qv::testing
