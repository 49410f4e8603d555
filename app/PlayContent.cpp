/*
 * Builds the game's main scene and level scenes in code and joins their parts through shared
 * blackboard keys and event signals. InstallContent resets the process-wide Wiring, makes the
 * keys, signals and level list, and registers a builder for each scene name; the objects appear
 * when a scene is built. BuildMain puts the blackboard into the Wiring and fills the parts that
 * BuildLevel reads, so the main scene has to be built before a level. Control starts at Boot,
 * which enters the application sequence, whose running state holds the loading machine and the
 * game-mode machine. The functions at the end search the recorded log lines for errors and for
 * progress that was not saved.
 */
#include "app/PlayContent.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/ContentAssets.h"
#include "app/LevelContent.h"
#include "app/MetaContent.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/application/ApplicationMachines.h"
#include "framework/mains/application/ApplicationStates.h"
#include "framework/mains/application/GameModeActor.h"
#include "framework/mains/application/GameMode_StandardRunningFSM.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviourController.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateMachineComponent.h"
#include "game/common/GameModeProviders.h"
#include "game/common/InitializeProcess.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/LevelSelection.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/UIManager.h"
#include "game/services/DebugPanelOptions.h"
#include "game/shell/gamemode/GameModeStates.h"
#include "game/shell/gamemode/StandardHypercasualGameModeEnder.h"
#include "game/shell/startup/RuntimeInitializer.h"
#include "game/shell/startup/TamsuMain.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"

namespace qvplay {

namespace {

using namespace varnel;
using platform::DataAsset;
using platform::Ref;
using platform::SceneObject;

// The application actor: it offers its frame update to the machines it runs.
class ApplicationActor : public platform::Cloneable<ApplicationActor, Actor>, public IUpdateBehaviour {
  public:
    // The actor offers no pools, in line with Boot, which passes a null pool to the sequence's
    // Initialize.
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    // Callbacks added here run when Update raises _update, so whatever is entered with this actor
    // gets its frame tick through it.
    void AddOnUpdate(const UpdateAction& callback) override { _update.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { _update.Remove(callback); }
    void Update() override { _update.Raise(); }

  private:
    platform::Event<> _update;
};

// The top-level sequence of the application actor: wait for injection, the beginning, then the
// running loop, each entered when the one before has finished.
class ApplicationSequence : public platform::Cloneable<ApplicationSequence, MoldedStateMachineComponent> {
  public:
    StateField wait, beginning, running;
    // The three fields are initialized before the base class does its own part, with the same pool
    // pointer, which is null when Boot makes the call.
    void Initialize(IScriptableObjectPool* pool) override {
        for (StateField* state : {&wait, &beginning, &running}) state->InitializeIfNeedsInitialize(pool);
        MoldedStateMachineComponent::Initialize(pool);
    }

  protected:
    StateField& InitialState() override { return wait; }
    // No transition is added out of running, so the sequence stays there once the beginning has
    // finished.
    void OnRequireAddTransitions() override {
        _actorStateMachine.AddFinishTransition(wait.State(), beginning.State());
        _actorStateMachine.AddFinishTransition(beginning.State(), running.State());
    }
};

// What the content's keys and events are, so the level content, the end flow and the HUD reach
// them.
struct Wiring {
    // The name under which BuildMain registers the board with GlobalBlackboardKeeper. Fields bound
    // as global carry this key to find the board from objects outside the application actor.
    BlackboardKey* mainKey = nullptr;
    // Null from InstallContent until BuildMain creates the component. Flag and Bind dereference
    // it, so neither may run before that. The Wiring does not own it; it is a component of the
    // "Application" object.
    ConfigurableBlackboard* board = nullptr;
    boolCVK* applicationInjected = nullptr;
    GenericKeyCVK* outcome = nullptr;
    GenericKey* winKey = nullptr;
    GenericKey* loseKey = nullptr;
    GenericKey* crowdArchetype = nullptr;
    Ref<EventSignalContainer> applicationInjectedEvent, prepared, levelWin, levelLose, levelRestart;
    // The game mode's phase events and the requests that step it.
    Ref<EventSignalContainer> injected, gameModePrepared, greet, started, stopped, continued, ending, ended,
        finalized;
    Ref<EventSignalContainer> requestPrepare, requestStart, requestStop, requestContinue, requestPause,
        requestUnpause, requestEnd, requestFinalize;
    Ref<varnel::ItemKeyProvider> coin;
    Ref<qv::LevelListConfig> levels;
    PlayOptions options;
    // Filled in place by BuildMain and then handed to the level builders by reference. It also
    // holds the results that Results() returns.
    LevelWiring levelFlow;
    // Assigned as a whole near the end of BuildMain, once the hub exists, and read again for each
    // level that is built.
    MetaWiring meta;
    // The game mode's flags by name, one key each, made with their variables on first use.
    std::map<std::string, boolCVK*> flags;
    boolCVK* Flag(const std::string& id);
};
// Constructed on the first call and kept until the process ends. InstallContent assigns over the
// object and does not replace it, so its address stays the same, and event registrations can use
// that address as their owner.
Wiring& TheWiring() {
    static Wiring wiring;
    return wiring;
}

// Gives one key per id. operator[] inserts a null pointer for a new id, and the reference lets the
// new key be stored straight into that slot. For example, BuildMain asks for "IsGameModeClear"
// first, which creates the key and its variable; when BuildGameMode asks again it gets the same
// pointer, and the variable's value is left as it is. Needs board to be set.
boolCVK* Wiring::Flag(const std::string& id) {
    boolCVK*& key = flags[id];
    if (!key) {
        key = Key<boolCVK>(id);
        // The variable is created together with the key, so callers can put the key into a field
        // without creating anything themselves.
        board->AddAndCreate(*key, false);
    }
    return key;
}

// The level's hero: a game-mode actor that begins at the start and stops at the end.
class Hero : public platform::Cloneable<Hero, GameModeActor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    void Begin() override {
        GameModeActor::Begin();
        Say("hero begins");
    }
    // Also called when the actor finishes at unload, after it has stopped already.
    void Stop() override {
        // Read before the base call, since afterwards the actor may no longer count as running. A
        // repeated Stop then prints nothing.
        const bool wasRunning = IsRunning();
        GameModeActor::Stop();
        if (wasRunning) Say("hero stops");
    }
};

// The level's crowd: mains of one archetype that the game flow begins at the start and stops when
// the game mode stops.
class Crowd : public platform::Cloneable<Crowd, qv::TamsuMain> {
  protected:
    // The printed name is that of the scene object, so the two members built in BuildLevel report
    // as "walker begins" and "runner begins".
    void OnBegin() override {
        TamsuMain::OnBegin();
        Say(GetSceneObject()->Name() + " begins");
    }
    void OnStop() override {
        TamsuMain::OnStop();
        Say(GetSceneObject()->Name() + " stops");
    }
};

// Says how the level ended; the meta-game moves on from there.
class LevelEndFlow : public platform::Cloneable<LevelEndFlow, VizizozGameModeBehaviour> {
  public:
    // Anything that is not a win prints "not won", so a loss and an outcome that was not set read
    // the same in the log.
    void OnGameModeEnd(bool wasEnded) override {
        VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
        Say(std::string("outcome ") + (qv::GameModeStatusProvider::IsOutcomeWin() ? "win" : "not won"));
    }
};

// Enters the application actor's sequence once the main scene has loaded and woken.
class Boot : public platform::Cloneable<Boot> {
  public:
    Ref<ApplicationSequence> sequence;
    Ref<ApplicationActor> actor;
    void Start() override {
        // Both references are set by BuildMain right after the component is added. Without either
        // one the application is not started, and nothing is reported.
        if (!sequence || !actor) return;
        // Initialize has to come before CheckoutEnter, because it prepares the three states that
        // the sequence steps through.
        sequence->Initialize(nullptr);
        sequence->CheckoutEnter(actor.Get());
    }
};

// Points a variable field at a key and makes sure the board has a variable for it. The value
// counts just when the key is new to the board, so the first binding decides: BuildMain binds
// "LoadedLevelIndex" with ContinuedLevelIndex(), and the hub's later binding with 0 leaves that
// index alone. The key's type is taken from the field and not deduced from the argument. The key
// must not be null, and the board must exist.
template <class TField, class TValue>
void Bind(TField& field, typename std::remove_reference_t<decltype(*field.Key.Get())>* key,
          const TValue& value, bool global = false) {
    ConfigurableBlackboard& board = *TheWiring().board;
    if (!board.HasKey(*key, false)) board.AddAndCreate(*key, value);
    field.Key = key;
    // A global field names the board by its key. Without this the field carries just its own key
    // and depends on the blackboard its state is entered with.
    if (global) {
        field.Options = VariableFieldOptions::Global;
        field.BlackboardKey = TheWiring().mainKey;
    }
}

// Puts the state on a child object of its own under the parent, so the scene tree mirrors the
// nesting of the machines. The returned pointer is a plain handle; the component belongs to the
// new object.
template <class TState>
TState* StateOn(SceneObject& parent, const std::string& name) {
    auto* object = SceneObject::Create(name, &parent.GetTransform());
    return object->AddComponent<TState>();
}

// The game-mode machine with its thirteen states; their flags live on the application actor's
// blackboard, which the machine is entered with.
GameMode_StandardRunningFSM* BuildGameMode(SceneObject& app) {
    Wiring& w = TheWiring();
    auto flag = [&w](const std::string& id) { return w.Flag(id); };
    // Each flag is fetched once and the same key is shared by several states, so what one state
    // writes another can read. The running flag, for instance, goes to the start, stopped,
    // continue and finalized states.
    auto* injectedFlag = flag("IsGameModeInjected");
    auto* clearFlag = flag("IsGameModeClear");
    auto* preparing = flag("IsGameModePreparing");
    auto* prepared = flag("IsGameModePrepared");
    auto* greetFlag = flag("IsGameModeGreet");
    auto* runningFlag = flag("IsGameModeRunning");
    auto* pausedFlag = flag("IsGameModePaused");
    auto* stoppedFlag = flag("IsGameModeStopped");
    auto* endingFlag = flag("IsGameModeEnding");
    auto* endedFlag = flag("IsGameModeEnded");
    auto* finalizingFlag = flag("IsGameModeFinalizing");
    auto* finalizedFlag = flag("IsGameModeFinalized");
    // Setting the key is enough here, with no call to Bind, because Flag has already created the
    // variable on the board.
    auto set = [](qv::GameModeFlag& field, boolCVK* key) { field.Key = key; };

    auto* object = SceneObject::Create("GameModeMachine", &app.GetTransform());
    auto* machine = object->AddComponent<GameMode_StandardRunningFSM>();
    // Creates a state and stores it twice: in the machine's slot and in the caller's pointer. The
    // state's type is deduced from that pointer, so the declarations below choose which class goes
    // into which slot.
    auto add = [object]<class TState>(StateField& field, TState*& state) {
        state = StateOn<TState>(*object, platform::ShortTypeName(typeid(TState)));
        field.MonoState = state;
    };
    // These pointers have no value until add assigns them, so the add calls must stay ahead of the
    // lines that fill the states' fields.
    qv::GameMode_InitializeState* initialize;
    qv::GameMode_ClearState* clear;
    qv::GameMode_PrepareState* prepare;
    qv::GameMode_GreetState* greet;
    qv::GameMode_StartState* start;
    qv::GameMode_RunningState* running;
    qv::GameMode_PausedState* paused;
    qv::GameMode_StoppedState* stopped;
    qv::GameMode_ContinueState* continued;
    qv::GameMode_EndingState* ending;
    qv::GameMode_EndedState* ended;
    qv::GameMode_FinalizingState* finalizing;
    qv::GameMode_FinalizedState* finalized;
    // The slot's name differs from its state's: the initialize state sits in the slot called
    // _waitForInjection.
    add(machine->_waitForInjection, initialize);
    add(machine->_clear, clear);
    add(machine->_prepare, prepare);
    add(machine->_greet, greet);
    add(machine->_start, start);
    add(machine->_running, running);
    add(machine->_paused, paused);
    add(machine->_stopped, stopped);
    add(machine->_continue, continued);
    add(machine->_ending, ending);
    add(machine->_ended, ended);
    add(machine->_finalizing, finalizing);
    add(machine->_finalized, finalized);

    set(initialize->_isGameModeInjected, injectedFlag);
    set(initialize->_isGameModeFinalized, finalizedFlag);
    set(initialize->_isGameModePrepared, prepared);
    set(initialize->_isGameModeGreet, greetFlag);
    // The same signal goes to the phase controller, and BuildGameModeServices registers a handler
    // on it that prints the level scene's name.
    initialize->_gameModeInjectedEvent = w.injected;
    set(clear->_isGameModeClear, clearFlag);
    set(prepare->_isGameModePreparing, preparing);
    set(prepare->_isGameModePrepared, prepared);
    prepare->_gameModePrepared = w.gameModePrepared;
    // This container is made for the one state; the ending and finalizing states get containers of
    // their own.
    prepare->_delegation = DataAsset::Create<EventDelegationContainer>("GameModePrepare");
    set(greet->_isGameModeGreet, greetFlag);
    set(greet->_autoStartNextTrigger, flag("AutoStartNextLevel"));
    greet->_gameModeGreet = w.greet;
    // The same signal the machine's start latch is set to below, so a raise from the greet state
    // reaches the machine's own start request.
    greet->_requestStartGameMode = w.requestStart;
    // Unlike the flags, this counter is not made by Flag, so Bind has to create its variable,
    // which starts at 0.
    Bind(start->_sessionLevelAttemptCount, Key<intCVK>("SessionLevelAttemptCount"), 0);
    set(start->_isGameModeRunning, runningFlag);
    start->_gameModeStarted = w.started;
    set(paused->_isGameModePaused, pausedFlag);
    // These two signals are not kept in the Wiring, so the later builders have no handle on them.
    paused->_pausedEvent = Signal("GameModePaused");
    paused->_unpausedEvent = Signal("GameModeUnpaused");
    set(stopped->_isGameModeRunning, runningFlag);
    set(stopped->_isGameModeStopped, stoppedFlag);
    stopped->_stoppedEvent = w.stopped;
    set(continued->_isGameModeRunning, runningFlag);
    set(continued->_isGameModeStopped, stoppedFlag);
    continued->_continueEvent = w.continued;
    set(ending->_isGameModeEnding, endingFlag);
    ending->_gameModeEnding = w.ending;
    ending->_delegation = DataAsset::Create<EventDelegationContainer>("GameModeEnding");
    set(ended->_isGameModeEnding, endingFlag);
    set(ended->_isGameModeEnded, endedFlag);
    ended->_gameModeEnded = w.ended;
    set(finalizing->_isGameModeFinalizing, finalizingFlag);
    finalizing->_delegation = DataAsset::Create<EventDelegationContainer>("GameModeFinalizing");
    // The finalized state gets eleven of the twelve mode flags. IsGameModeEnding is the one not in
    // the list; it belongs to the ending and ended states.
    auto& f = *finalized;
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries after it convert to that type. A flag added to the list must keep the order
    // of field address, then key.
    for (auto [field, key] : {std::pair{&f._isGameModeFinalizing, finalizingFlag},
                              {&f._isGameModeFinalized, finalizedFlag},
                              {&f._isGameModeEnded, endedFlag},
                              {&f._isGameModeClear, clearFlag},
                              {&f._isGameModePreparing, preparing},
                              {&f._isGameModePaused, pausedFlag},
                              {&f._isGameModeRunning, runningFlag},
                              {&f._isGameModeStopped, stoppedFlag},
                              {&f._isGameModeInjected, injectedFlag},
                              {&f._isGameModePrepared, prepared},
                              {&f._isGameModeGreet, greetFlag}})
        set(*field, key);
    finalized->_gameModeFinalized = w.finalized;
    set(machine->_isGameModeFinalized, finalizedFlag);
    set(machine->_isGameModeFinalizing, finalizingFlag);
    // Eight requests step the machine. The latches receive plain pointers, while the Wiring holds
    // the references to these signals.
    const std::pair<EventSignalTrigger*, EventSignalContainer*> latches[] = {
        {&machine->_prepareGameModeRequest, w.requestPrepare.Get()},
        {&machine->_startGameModeRequest, w.requestStart.Get()},
        {&machine->_stopGameModeRequest, w.requestStop.Get()},
        {&machine->_continueGameModeRequest, w.requestContinue.Get()},
        {&machine->_pauseGameModeRequest, w.requestPause.Get()},
        {&machine->_unpauseGameModeRequest, w.requestUnpause.Get()},
        {&machine->_endGameModeRequest, w.requestEnd.Get()},
        {&machine->_finalizeGameModeRequest, w.requestFinalize.Get()}};
    for (const auto& [latch, event] : latches) latch->SetEvent(event);
    return machine;
}

// The main scene's game-mode services: the phase controller that reaches the hub, the end flow and
// each level's HUD and hero; the static phase events; the requests; the status queries.
void BuildGameModeServices() {
    Wiring& w = TheWiring();
    // Creates the outcome with an empty key, meaning no result yet. It has to run before the
    // status and ender fields are bound: their Bind calls then find the variable and leave its
    // value alone.
    w.board->AddAndCreate(*w.outcome, Ref<GenericKey>());
    auto flagKey = [&w](const std::string& id) { return w.Flag(id); };
    auto* services = SceneObject::Create("Game Mode Services");
    // The object is inactive while its components are added and filled, and is switched on
    // afterwards, so its activation comes when the keys and events are in place. The same pattern
    // is used for most objects built below.
    services->SetActive(false);
    auto* phases = services->AddComponent<VizizozGameModeBehaviourController>();
    phases->_gameModeBBKey = w.mainKey;
    phases->_isGameModeInjectedCVK = flagKey("IsGameModeInjected");
    // The controller's "initialized" phase is fed by the prepared flag, and its initialize event
    // is the prepared signal. The two names stand for one phase here.
    phases->_isGameModeInitializedCVK = flagKey("IsGameModePrepared");
    phases->_isGameModeGreetCVK = flagKey("IsGameModeGreet");
    phases->_isGameModeRunningCVK = flagKey("IsGameModeRunning");
    phases->_isGameModeStoppedCVK = flagKey("IsGameModeStopped");
    phases->_isGameModeEndingCVK = flagKey("IsGameModeEnding");
    phases->_isGameModeEndedCVK = flagKey("IsGameModeEnded");
    phases->_outcomeCVK = w.outcome;
    phases->_winOutcome = w.winKey;
    phases->_loseOutcome = w.loseKey;
    phases->_injectedGameModeEvent = w.injected;
    phases->_initializeGameModeEvent = w.gameModePrepared;
    phases->_greetGameModeEvent = w.greet;
    phases->_startGameModeEvent = w.started;
    phases->_stopGameModeEvent = w.stopped;
    phases->_continueGameModeEvent = w.continued;
    phases->_endingGameModeEvent = w.ending;
    phases->_endGameModeEvent = w.ended;
    phases->_finalizeGameModeEvent = w.finalized;
    services->AddComponent<LevelEndFlow>();
    services->SetActive(true);

    auto* events = SceneObject::Create("Events")->AddComponent<qv::GameModeEventProvider>();
    // Here the component was added to an active object. Switching the object off and on around the
    // assignments gives it a fresh activation with the fields filled.
    events->GetSceneObject()->SetActive(false);
    events->_gameModePrepare = w.gameModePrepared;
    events->_gameModeGreet = w.greet;
    events->_gameModeStarted = w.started;
    events->_gameModeStopped = w.stopped;
    events->_gameModeContinue = w.continued;
    events->_gameModeEnded = w.ended;
    events->_gameModeFinalized = w.finalized;
    events->GetSceneObject()->SetActive(true);
    auto* requests = SceneObject::Create("Requests")->AddComponent<qv::GameModeRequestProvider>();
    // Six of the eight requests are offered here. Pause and unpause are wired to the machine's
    // latches but not to this provider.
    requests->_gameModePrepare = w.requestPrepare;
    requests->_gameModeStart = w.requestStart;
    requests->_gameModeStop = w.requestStop;
    requests->_gameModeContinue = w.requestContinue;
    requests->_gameModeEnd = w.requestEnd;
    requests->_gameModeFinalize = w.requestFinalize;

    auto* statusObject = SceneObject::Create("Status");
    statusObject->SetActive(false);
    auto* status = statusObject->AddComponent<qv::GameModeStatusProvider>();
    // The provider sits on its own object, away from the application actor, so its fields are
    // bound as global. The waiting state's binding in BuildMain has already created this variable,
    // so the false given here has no effect.
    Bind(status->_isApplicationInjected, w.applicationInjected, false, true);
    status->_applicationInjected = w.applicationInjectedEvent;
    Bind(status->_isGameModeGreet, flagKey("IsGameModeGreet"), false, true);
    Bind(status->_isGameModeRunning, flagKey("IsGameModeRunning"), false, true);
    Bind(status->_isGameModeEnded, flagKey("IsGameModeEnded"), false, true);
    Bind(status->_outcome, w.outcome, Ref<GenericKey>(), true);
    status->_outcomeWin = w.winKey;
    status->_outcomeLose = w.loseKey;
    statusObject->SetActive(true);

    // The phases the runner prints, heard through the static events.
    auto say = [&w](qv::GameModeEventProvider::StaticEvent& event, int key, const char* line) {
        // The line is captured as a pointer. That holds because the callers pass string literals,
        // which live as long as the process; a temporary string's buffer would not.
        event.Add(&w, key, [line] { Say(line); });
    };
    // Six phases are printed. The continue and ending phases have signals too but get no line.
    say(qv::GameModeEventProvider::onGameModePrepare(), 1, "phase prepare");
    say(qv::GameModeEventProvider::onGameModeGreet(), 2, "phase greet");
    say(qv::GameModeEventProvider::onGameModeStarted(), 3, "phase start");
    say(qv::GameModeEventProvider::onGameModeStopped(), 4, "phase stopped");
    say(qv::GameModeEventProvider::onGameModeEnded(), 5, "phase ended");
    say(qv::GameModeEventProvider::onGameModeFinalized(), 6, "phase finalized");
    // The scene name is looked up when the event fires, not when the handler is registered, so
    // each injection reports the scene that is active at that moment.
    w.injected->Register(EventAction::FromLambda(
        &w, 3, [] { Say("level scene " + platform::SceneManager::Current().GetActiveScene()->Name()); }));
}

// Builds the main scene. The order matters: the blackboard comes first because Bind and Flag write
// to it, the states and services follow, and the level and meta wiring is filled just before the
// services that use it. Boot comes last, when the sequence it starts is complete.
void BuildMain() {
    Wiring& w = TheWiring();
    auto* app = SceneObject::Create("Application");
    w.board = app->AddComponent<ConfigurableBlackboard>();
    auto* actor = app->AddComponent<ApplicationActor>();
    // States entered with this actor read and write their keys on this board, which is why their
    // fields need no global binding.
    actor->SetVariableBlackboard(w.board);
    // Makes the board reachable through the main key. Global fields, including those in the level
    // scenes, depend on this entry.
    GlobalBlackboardKeeper::Add(*w.mainKey, *w.board);

    auto* injected = w.applicationInjected;
    // These keys are made once and shared between states. The loaded level's scene name and the
    // loaded flag, for example, go to both the load and the unload state, so the two work on the
    // same variables.
    auto* mainScene = Key<stringCVK>("MainSceneName");
    auto* levelScene = Key<stringCVK>("LoadedLevelScene");
    auto* levelLoaded = Key<boolCVK>("IsLevelLoaded");
    auto* loadedIndex = Key<intCVK>("LoadedLevelIndex");
    auto* currentIndex = Key<intCVK>("CurrentLevelIndex");
    auto* levelCount = Key<intCVK>("CurrentLevelCount");
    auto* levelList = Key<ILevelListConfigCVK>("LevelList");

    auto* wait = StateOn<Main_WaitForInjectionState>(*app, "WaitForInjection");
    Bind(wait->_isApplicationInjected, injected, false);
    wait->_applicationInjectedEvent = w.applicationInjectedEvent;
    // The content's own lines; the wiring is a process-wide static that outlives the events.
    wait->_applicationInjectedEvent->Register(
        EventAction::FromLambda(&w, 1, [] { Say("application injected"); }));
    // The same signal is given to the beginning state, the application phase controller and the
    // level loader.
    w.prepared->Register(EventAction::FromLambda(&w, 2, [] { Say("application prepared"); }));

    auto* begin = StateOn<Main_DefaultBeginningState>(*app, "Beginning");
    Bind(begin->_mainSceneName, mainScene, std::string());
    Bind(begin->_isFirstTimeRun, Key<boolCVK>("IsFirstTimeRun"), true);
    Bind(begin->_isMainInitialized, Key<boolCVK>("IsMainInitialized"), false, true);
    Bind(begin->_firstTimeLaunchTime, Key<DateTimeCVK>("FirstTimeLaunchTime"), platform::DateTime());
    Bind(begin->_previousLastLaunch, Key<DateTimeCVK>("PreviousLastLaunch"), platform::DateTime());
    Bind(begin->_lastLaunch, Key<DateTimeCVK>("LastLaunch"), platform::DateTime());
    Bind(begin->_daysPassedSinceFirstLaunch, Key<intCVK>("DaysPassedSinceFirstLaunch"), 0);
    begin->_applicationPreparedEvent = w.prepared;
    begin->_initializeSDKsDelegation = DataAsset::Create<EventDelegationContainer>("InitializeSDKs");
    begin->_applicationPrepareDelegation = DataAsset::Create<EventDelegationContainer>("ApplicationPrepare");

    auto* start = StateOn<Main_StartLoadGameModeState>(*app, "StartLoad");
    start->_beforeLoadSceneEvent = Signal("BeforeLoadScene");
    auto* unload = StateOn<Main_UnloadGameModeState>(*app, "Unload");
    Bind(unload->_isLevelLoaded, levelLoaded, false);
    Bind(unload->_unloadProgress, Key<floatCVK>("UnloadProgress"), 0.0f);
    Bind(unload->_mainSceneName, mainScene, std::string());
    Bind(unload->_currentlyLoadedGameModeLevelScene, levelScene, std::string());
    auto* load = StateOn<Main_LoadGameModeState>(*app, "Load");
    // A run begins at the level the saved level counter stands for.
    Bind(load->_loadedLevelIndex, loadedIndex, ContinuedLevelIndex());
    Bind(load->_loadProgress, Key<floatCVK>("LoadProgress"), 0.0f);
    Bind(load->_loadedLevelScene, levelScene, std::string());
    Bind(load->_isLevelLoaded, levelLoaded, false);
    // The level list comes from the machine's default overrider when the blackboard applies its
    // overrides.
    auto* defaults =
        SceneObject::Create("Main Defaults", &app->GetTransform())->AddComponent<qv::MainFSMDefaultVBO>();
    defaults->_levelConfig.Key = levelList;
    defaults->_levelConfig.InitialValue = w.levels;
    w.board->_overriderLocation = &defaults->GetSceneObject()->GetTransform();
    // The load state gets just the key. No Bind call creates the variable, so the list is there
    // for it once the board's overrides have been applied.
    load->_levelListConfig.Key = levelList;

    // The loading machine wraps the start, unload and load states built above and is bound to the
    // loaded flag that two of them share.
    auto* loading = StateOn<Main_GameModeLoadFSM>(*app, "GameModeLoad");
    Bind(loading->_isLevelLoaded, levelLoaded, false);
    loading->_startingState.MonoState = start;
    loading->_unloadState.MonoState = unload;
    loading->_loadState.MonoState = load;

    auto* gameMode = StateOn<Main_DefaultGameModeState>(*app, "GameMode");
    // The Flag call creates the variable before Bind looks for it, so the value passed here is not
    // used.
    Bind(gameMode->_isGameModeClear, w.Flag("IsGameModeClear"), false);
    // The outer state shares two signals with the machine it hosts: the prepare request that the
    // machine's latch listens to, and the finalized event given to the machine's last state.
    gameMode->_requestPrepareGameMode = w.requestPrepare;
    gameMode->_gameModeFinalizedEvent = w.finalized;
    gameMode->_parallelState.MonoState = BuildGameMode(*app);

    auto* running = StateOn<Main_StandardRunningFSM>(*app, "Running");
    running->_loadGameModeState.MonoState = loading;
    running->_gameModeState.MonoState = gameMode;

    auto* sequence = StateOn<ApplicationSequence>(*app, "Sequence");
    sequence->wait.MonoState = wait;
    sequence->beginning.MonoState = begin;
    sequence->running.MonoState = running;

    // Runs after the states are built, because it binds to variables they have already put on the
    // board.
    BuildGameModeServices();
    // Hands the application phases to the application behaviours (the restart countdown).
    auto* applicationPhases = SceneObject::Create("Application Phases");
    applicationPhases->SetActive(false);
    auto* controller = applicationPhases->AddComponent<VizizozApplicationBehaviourController>();
    controller->_mainBBKey = w.mainKey;
    controller->_isApplicationInjectedCVK = injected;
    // The key was made inline for the beginning state, so it is taken back from that field. A
    // second key made here would be another object than the one the state uses.
    controller->_isApplicationPreparedCVK = begin->_isMainInitialized.Key;
    controller->_applicationInjected = w.applicationInjectedEvent;
    controller->_applicationPrepared = w.prepared;
    applicationPhases->SetActive(true);
    // A reference, so the assignments change the Wiring itself. BuildLevel later passes the same
    // object on, and Results() reads from it.
    LevelWiring& flow = w.levelFlow;
    flow.mainKey = w.mainKey;
    flow.board = w.board;
    flow.levelWin = w.levelWin;
    flow.levelLose = w.levelLose;
    flow.gameModeStopped = w.stopped;
    flow.gameModeContinue = w.continued;
    flow.requestFinalize = w.requestFinalize;
    flow.requestStart = w.requestStart;
    flow.applicationInjected = injected;
    flow.applicationInjectedEvent = w.applicationInjectedEvent;
    flow.startAfter = w.options.startAfter;
    BuildLevelServices(flow);
    // The meta-game hub and level loader of the end flow.
    auto* meta = SceneObject::Create("Meta");
    meta->SetActive(false);
    auto* hub = meta->AddComponent<qv::QRBUIManager>();
    // Moving on to the next level is the finalize request: the hub holds the same signal as the
    // machine's finalize latch.
    hub->_nextLevelFlow = w.requestFinalize;
    hub->_coinKey = w.coin;
    // The load state has already bound this key with the continued level's index, so the 0 does
    // not reset it.
    Bind(hub->_loadedLevelIndex, loadedIndex, 0, true);
    auto* loader = meta->AddComponent<qv::DebugLevelLoader>();
    loader->_levelListConfig = w.levels;
    loader->_preparedMain = w.prepared;
    Bind(loader->_loadedLevelIndex, loadedIndex, 0, true);
    // If these keys are new to the board, the count starts one above the index: a current level of
    // 4 gives index 4 and count 5.
    Bind(loader->_currentLevelIndex, currentIndex, qv::CoinLevelButton::CurrentLevel(), true);
    Bind(loader->_currentLevelCount, levelCount, qv::CoinLevelButton::CurrentLevel() + 1, true);
    hub->debugLevelLoader = loader;
    meta->SetActive(true);
    // The whole struct is replaced, so a field not named here falls back to its default and
    // anything written to it earlier is lost. The assignment has to come after the hub is made and
    // before BuildMetaServices reads it.
    w.meta = {.mainKey = w.mainKey,
              .board = w.board,
              .loadedIndex = loadedIndex,
              .applicationInjected = injected,
              .outcome = w.outcome,
              .winKey = w.winKey,
              .applicationInjectedEvent = w.applicationInjectedEvent,
              .levelWin = w.levelWin,
              .levelLose = w.levelLose,
              .gameModeEnded = w.ended,
              .coin = w.coin,
              .hub = hub};
    BuildMetaServices(w.meta);

    // Goes on the application object itself. Its references are set at once, since Start does
    // nothing without them.
    auto* boot = app->AddComponent<Boot>();
    boot->sequence = sequence;
    boot->actor = actor;
}

// Builds one level scene: HUD, ender and game flow, crowd, the level's own content, then the hero.
// The name prefixes the canvas and game-mode objects, as in "Level 1 Canvas", and tells the
// content builders which level this is. BuildMain must have run, because the board, the level flow
// and the meta wiring come from there.
void BuildLevel(const std::string& name) {
    Wiring& w = TheWiring();
    auto* canvas = SceneObject::Create(name + " Canvas");
    canvas->SetActive(false);
    auto* hud = canvas->AddComponent<qv::UIManager>();
    // The HUD's texts, icon and panels are children of the inactive canvas, and they are in place
    // before the canvas is switched on.
    hud->_coinText = SceneObject::Create("Coins", &canvas->GetTransform())->AddComponent<platform::Text>();
    hud->fpsText = SceneObject::Create("Fps", &canvas->GetTransform())->AddComponent<platform::Text>();
    hud->enemyCountText =
        SceneObject::Create("Enemies", &canvas->GetTransform())->AddComponent<platform::Text>();
    hud->completedIcon =
        SceneObject::Create("Completed", &canvas->GetTransform())->AddComponent<platform::Image>();
    hud->_joystickPanel = SceneObject::Create("Joystick", &canvas->GetTransform());
    hud->PowerUpPanel = SceneObject::Create("PowerUps", &canvas->GetTransform());
    hud->_coinKey = w.coin;
    canvas->SetActive(true);

    // The level's game mode: its ender and the hero.
    auto* level = SceneObject::Create(name + " Game Mode");
    level->SetActive(false);
    auto* ender = level->AddComponent<qv::StandardHypercasualGameModeEnder>();
    // The ender lives in the level scene but works on the main board, so its fields are global.
    // Building a second level finds these variables already there and does not reset them: a win
    // flag left true would still be true.
    Bind(ender->_outcomeKey, w.outcome, Ref<GenericKey>(), true);
    Bind(ender->_isPlayerWin, w.Flag("IsPlayerWin"), false, true);
    Bind(ender->_isPlayerLose, w.Flag("IsPlayerLose"), false, true);
    Bind(ender->_autoStartNextLevel, w.Flag("AutoStartNextLevel"), false, true);
    ender->_winKey = w.winKey;
    ender->_loseKey = w.loseKey;
    // The ender is joined to the game mode in both directions. It is given the level's win, lose
    // and restart signals and the mode's stopped event to listen to, and the stop, end and
    // finalize requests to raise, which are the signals the machine's latches are set to.
    ender->_listenedGameWin = w.levelWin;
    ender->_listenedGameLose = w.levelLose;
    ender->_listenedGameRestart = w.levelRestart;
    ender->_listenedGameStop = w.stopped;
    ender->_raisedGameModeStopRequest = w.requestStop;
    ender->_raisedGameModeEndRequest = w.requestEnd;
    ender->_raisedGameModeFinalizeRequest = w.requestFinalize;
    // The flow is given one archetype. The two members created below carry the same key, and this
    // shared key is what ties them to the flow.
    level->AddComponent<qv::TamsuGameFlow>()->_initializedArchetypes = {w.crowdArchetype};
    level->SetActive(true);
    for (const char* member : {"walker", "runner"}) {
        auto* object = SceneObject::Create(member);
        object->SetActive(false);
        auto* crowd = object->AddComponent<Crowd>();
        crowd->_archetypeID = w.crowdArchetype;
        // The member needs a running state of its own; an empty one on a child object fills the
        // slot.
        crowd->_running = StateOn<EmptyState>(*object, "Running");
        object->SetActive(true);
    }
    BuildLevelContent(w.levelFlow, name);
    BuildLevelMeta(w.meta, name);
    auto* heroObject = SceneObject::Create("Hero");
    heroObject->SetActive(false);
    auto* hero = heroObject->AddComponent<Hero>();
    // The hero gets a blackboard of its own on its own object, not the application's, and has it
    // before the object is activated.
    hero->SetVariableBlackboard(heroObject->AddComponent<ConfigurableBlackboard>());
    heroObject->SetActive(true);
}

}  // namespace

// Prepares a fresh run and must be called before the main scene is built. It makes the shared keys
// and signals, chooses the level list, and registers the start-up processes and scene builders.
// The scenes' objects are made later, when the builders run.
void InstallContent(const PlayOptions& options) {
    Wiring& w = TheWiring();
    // Drops the former run's keys, flags, options and results. The board is null again until
    // BuildMain sets it, so results that are still needed have to be copied before this call.
    w = Wiring{};
    w.options = options;
    // Seeded before the scenes are built, so random draws made while building them also follow
    // from the given seed.
    platform::Random::InitState(options.seed);
    w.mainKey = DataAsset::Create<BlackboardKey>("Main", [](BlackboardKey& k) { k._blackboardId = "Main"; });
    w.applicationInjected = Key<boolCVK>("IsApplicationInjected");
    w.outcome = Key<GenericKeyCVK>("GameModeOutcome");
    w.winKey = Key<GenericKey>("Win");
    w.loseKey = Key<GenericKey>("Lose");
    w.crowdArchetype = Key<GenericKey>("Crowd");
    w.applicationInjectedEvent = Signal("ApplicationInjected");
    w.prepared = Signal("ApplicationPrepared");
    w.levelWin = Signal("LevelWin");
    w.levelLose = Signal("LevelLose");
    w.levelRestart = Signal("LevelRestart");
    w.injected = Signal("GameModeInjected");
    w.gameModePrepared = Signal("GameModePrepared");
    w.greet = Signal("GameModeGreet");
    w.started = Signal("GameModeStarted");
    w.stopped = Signal("GameModeStopped");
    w.continued = Signal("GameModeContinue");
    w.ending = Signal("GameModeEnding");
    w.ended = Signal("GameModeEnded");
    w.finalized = Signal("GameModeFinalized");
    w.requestPrepare = Signal("RequestPrepareGameMode");
    w.requestStart = Signal("RequestStartGameMode");
    w.requestStop = Signal("RequestStopGameMode");
    w.requestContinue = Signal("RequestContinueGameMode");
    w.requestPause = Signal("RequestPauseGameMode");
    w.requestUnpause = Signal("RequestUnpauseGameMode");
    w.requestEnd = Signal("RequestEndGameMode");
    w.requestFinalize = Signal("RequestFinalizeGameMode");
    w.coin = DataAsset::Create<varnel::ItemKeyProvider>("Coin");
    w.coin->SetKey("coin");
    w.levels = DataAsset::Create<qv::LevelListConfig>("LevelList");
    // The kinds of content differ just in the level list. With EmptyLevelList no scene name is
    // assigned, and the list stays as Create made it.
    switch (options.content) {
        case ContentKind::Standard:
            w.levels->_levelScenes = {"Level 1", "Level 2"};
            break;
        case ContentKind::EmptyLevelList:
            break;
        case ContentKind::LevelWithoutScene:
            // "Level 9" is not among the scenes registered below, so the list's second entry names
            // a level without a scene builder.
            w.levels->_levelScenes = {"Level 1", "Level 9"};
            break;
    }

    // The start-up assets: two steps of the built-in resources.
    auto* consent = DataAsset::Create<qv::RaiseEventProcess>(
        "RaiseConsent", [](qv::RaiseEventProcess& p) { p._priority = -1; });
    consent->_event = Signal("Consent");
    platform::Resources::Register("InitializeProcesses/RaiseConsent", consent);
    auto* kits = DataAsset::Create<qv::EventProcess>("AnalyticsOnConsent",
                                                     [](qv::EventProcess& p) { p._priority = 5; });
    // Taken from the first process so that both hold the same signal: what one raises is what the
    // other is given.
    kits->_event = consent->_event;
    platform::Resources::Register("InitializeProcesses/AnalyticsOnConsent", kits);
    // Both load entries are registered after the start-up processes have been put into Resources.
    qv::DebugPanelOptions::RegisterLoadEntry();
    qv::RuntimeInitializer::RegisterLoadEntry();

    // The builders capture nothing and fetch the Wiring when they run, so a scene is built with
    // the options of the latest InstallContent call.
    platform::SceneManager::Register("Main", [](platform::Scene&) { BuildMain(); });
    platform::SceneManager::Register("Level 1", [](platform::Scene&) { BuildLevel("Level 1"); });
    platform::SceneManager::Register("Level 2", [](platform::Scene&) { BuildLevel("Level 2"); });
}

// Returns a reference into the Wiring. It stays valid for the life of the process, but its
// contents change as levels end and are cleared by the next InstallContent.
const std::vector<LevelResult>& Results() { return TheWiring().levelFlow.results; }

namespace {
// Returns a pointer into the caller's vector, so it holds only until that vector is changed or
// destroyed. The result is null when nothing matches or when from is at or past the end: with
// three lines and from 3 the loop does not run. Passing the former size as from limits a search to
// newer lines.
template <class Pred>
const PlayLine* FirstLine(const std::vector<PlayLine>& lines, size_t from, Pred matches) {
    for (size_t i = from; i < lines.size(); ++i)
        if (matches(lines[i])) return &lines[i];
    return nullptr;
}
}  // namespace

// Looks for an error from the main loop. The level must be Error or rank above it, and the text
// must begin with the prefix exactly, so errors logged by other parts do not count.
const PlayLine* LoopError(const std::vector<PlayLine>& lines, size_t from) {
    return FirstLine(lines, from, [](const PlayLine& line) {
        return line.level >= platform::LogLevel::Error && line.text.starts_with("Varnel Main : ");
    });
}

// Compares for equality with Exception, so plain errors are passed over, unlike in LoopError.
const PlayLine* PlayError(const std::vector<PlayLine>& lines, size_t from) {
    return FirstLine(lines, from,
                     [](const PlayLine& line) { return line.level == platform::LogLevel::Exception; });
}

// A line counts when it is at least an error, starts with one of three file prefixes and contains
// one of three failure phrases. "Save file 'a' could not be written: disk full" matches, while
// "Save file 'a' could not be read: ..." has the prefix but no phrase and does not. The match
// rests on exact wording, so a change to these messages where they are logged has to be made here
// too.
const PlayLine* UnsavedProgress(const std::vector<PlayLine>& lines) {
    // The data folder's two kinds of file, as their writers name them, and the blackboards' saves,
    // which refuse a file they could not read back before the file layer is asked to write; a
    // preference the file cannot hold is refused when it is set.
    return FirstLine(lines, 0, [](const PlayLine& line) {
        const std::string& text = line.text;
        return line.level >= platform::LogLevel::Error &&
               (text.starts_with("Save file '") || text.starts_with("Preferences file '") ||
                text.starts_with("Blackboard save file '")) &&
               (text.find("' could not be written: ") != std::string::npos ||
                text.find("' is not written: ") != std::string::npos ||
                text.find("' is not set: ") != std::string::npos);
    });
}

// Folds the pending lines into the remembered result and then drops them. The result must be
// stored before the clear, or a failure found in those lines would be lost. Once set, _unsaved
// stays true: a failed write in the first batch still counts after a second batch without
// failures.
void PlayLog::Check() {
    _unsaved = ProgressUnsaved();
    _unchecked.clear();
}

// Covers the lines already checked and those still pending, so the answer is right between two
// calls of Check as well. It changes nothing, and it skips the search when a failure is already
// known.
bool PlayLog::ProgressUnsaved() const { return _unsaved || UnsavedProgress(_unchecked) != nullptr; }

}  // namespace qvplay
