/*
 * Checks how the game mode controller passes phase events on to registered behaviours, and how
 * late behaviours, units, actors and receivers follow the phases. The fixture wires a controller
 * to one flag per phase, an outcome variable and nine event signals. Tests either set flags, which
 * a behaviour reads when it starts after a phase was reached, or raise events, which reach those
 * already registered. Hooks receive true for such a catch-up and false for a live broadcast.
 * Probes write their calls into a shared journal, so order and repetition are checked along with
 * the calls themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/application/GameModeActor.h"
#include "framework/mains/application/GameModeBehaviour.h"
#include "framework/mains/application/GameModeUnit.h"
#include "framework/mains/application/PhaseReceivers.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviourController.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;
using platform::SceneObject;

// The leading blank lets the result be appended straight to a hook's name, as in "greet true".
std::string Arg(bool value) { return value ? " true" : " false"; }

// Writes every call it receives into a shared journal, under its name.
class Probe : public platform::Cloneable<Probe, VizizozGameModeBehaviour> {
  public:
    // Not owned, and null until a test sets it; calls made before that are not noted.
    Journal* journal = nullptr;
    std::string label;
    // Run inside the greet hook, to change the set mid-broadcast.
    std::function<void()> atGreet;
    // What IsGameModeWin said when the end hook ran.
    std::vector<bool> winAtEnd;
    // Another behaviour whose flag is read at this one's end.
    Probe* neighbour = nullptr;
    std::vector<bool> neighbourWinAtEnd;

    void Configure(IScriptableObjectPool* so, IGameObjectPoolKeeper* go) override {
        // The base runs first here, as in the start and end hooks below, so the note shows the
        // state after the base has done its part.
        VizizozGameModeBehaviour::Configure(so, go);
        Note("configure");
    }
    void OnGameModeInjected(bool was) override { Note("injected" + Arg(was)); }
    void OnGameModeInitialize(bool was) override { Note("initialize" + Arg(was)); }
    void OnGameModeGreet(bool was) override {
        Note("greet" + Arg(was));
        if (atGreet) atGreet();
    }
    void OnGameModeStart(bool was) override {
        VizizozGameModeBehaviour::OnGameModeStart(was);
        Note("start" + Arg(was));
    }
    void OnGameModeStopped(bool was) override { Note("stopped" + Arg(was)); }
    void OnGameModeContinue() override { Note("continue"); }
    void OnGameModeEnding(bool was) override { Note("ending" + Arg(was)); }
    void OnGameModeEnd(bool was) override {
        VizizozGameModeBehaviour::OnGameModeEnd(was);
        // Read inside the hook, because a value read after the broadcast would not show whether
        // the outcome was set before or after this call.
        winAtEnd.push_back(IsGameModeWin());
        // Shows how far the broadcast has come: a neighbour later in the order should not have its
        // new outcome yet.
        if (neighbour) neighbourWinAtEnd.push_back(neighbour->IsGameModeWin());
        Note("end" + Arg(was));
    }
    void OnGameModeFinalize(bool was) override { Note("finalize" + Arg(was)); }

  protected:
    void OnValidDestroy() override { Note("valid destroy"); }

  private:
    void Note(const std::string& text) {
        // A probe without a label writes the bare hook name, which keeps the expected lists short
        // in tests with a single probe.
        if (journal) journal->push_back(label.empty() ? text : label + " " + text);
    }
};

class AppProbe : public platform::Cloneable<AppProbe, VizizozApplicationBehaviour> {
  public:
    Journal* journal = nullptr;

  protected:
    // The pointer is used without a check, so a test has to set the journal before the object is
    // destroyed.
    void OnValidDestroy() override { journal->push_back("app valid destroy"); }
};

class GameModeControllerTest : public platform::testing::WorldFixture {
  public:
    // The values index `flags` and the two tables in the constructor, so a new phase needs an
    // entry at the same place in each. The last value is the number of flags.
    enum Flag { kInjected, kInitialized, kGreet, kRunning, kStopped, kEnding, kEnded, kFlagCount };

    GameModeControllerTest() {
        static const char* names[kFlagCount] = {"Injected", "Initialized", "Greet", "Running",
                                                "Stopped",  "Ending",      "Ended"};
        // All flags start down, which stands for a game mode that has not reached a phase yet.
        for (int i = 0; i < kFlagCount; ++i) {
            flags[i] = Key<boolCVK>(names[i]);
            board.Put(*flags[i], flags[i]->CreateVariable(false));
        }
        outcomeKey = Key<GenericKeyCVK>("Outcome");
        // The outcome starts empty, neither won nor lost.
        board.Put(*outcomeKey, outcomeKey->CreateVariable(platform::Ref<GenericKey>()));
        win = platform::DataAsset::Create<GenericKey>("Win");
        lose = platform::DataAsset::Create<GenericKey>("Lose");
        gameKey = platform::DataAsset::Create<BlackboardKey>("GameMode");
        GlobalBlackboardKeeper::Add(*gameKey, board);

        controller = SceneObject::Create("Controller")->AddComponent<VizizozGameModeBehaviourController>();
        controller->_gameModeBBKey = gameKey;
        controller->_winOutcome = win;
        controller->_loseOutcome = lose;
        controller->_outcomeCVK = outcomeKey;
        // Pointers to the controller's key fields in the order of Flag, so that one loop can give
        // each its key.
        platform::Ref<CustomVariableKey<bool>>* keys[kFlagCount] = {
            &controller->_isGameModeInjectedCVK, &controller->_isGameModeInitializedCVK,
            &controller->_isGameModeGreetCVK,    &controller->_isGameModeRunningCVK,
            &controller->_isGameModeStoppedCVK,  &controller->_isGameModeEndingCVK,
            &controller->_isGameModeEndedCVK};
        for (int i = 0; i < kFlagCount; ++i) *keys[i] = flags[i];
        // Gives each of the nine phases an event of its own. They share the name "Phase", so they
        // are told apart by the field that holds them.
        for (auto* event : {&controller->_injectedGameModeEvent, &controller->_initializeGameModeEvent,
                            &controller->_startGameModeEvent, &controller->_stopGameModeEvent,
                            &controller->_continueGameModeEvent, &controller->_greetGameModeEvent,
                            &controller->_endingGameModeEvent, &controller->_endGameModeEvent,
                            &controller->_finalizeGameModeEvent})
            *event = platform::DataAsset::Create<EventSignalContainer>("Phase");
    }

    // The objects go first: their teardown still writes into the journal.
    ~GameModeControllerTest() override { world.reset(); }

    template <class K>
    static K* Key(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }
    void Set(Flag flag, bool value) {
        // Writes straight to the variable and raises no event, so registered behaviours are not
        // told. This is how a test pretends that a phase was reached earlier.
        dynamic_cast<IVariable<bool>*>(board.Held(*flags[flag]))->SetValue(value);
    }
    void SetOutcome(GenericKey* outcome) {
        dynamic_cast<IVariable<platform::Ref<GenericKey>>*>(board.Held(*outcomeKey))->SetValue(outcome);
    }
    // A probe that registers when the next frame starts it.
    Probe* Started(const std::string& label = {}) {
        Probe* probe = SceneObject::Create("Probe " + label)->AddComponent<Probe>();
        // Journal and label are set before the step, because the catch-up calls made at the start
        // already write to them.
        probe->journal = &journal;
        probe->label = label;
        Step();
        return probe;
    }

    testing::FieldBlackboard board;
    boolCVK* flags[kFlagCount] = {};
    GenericKeyCVK* outcomeKey = nullptr;
    GenericKey* win = nullptr;
    GenericKey* lose = nullptr;
    BlackboardKey* gameKey = nullptr;
    VizizozGameModeBehaviourController* controller = nullptr;
    Journal journal;
};

// A behaviour that starts late gets the phases whose flags are up, in the order of the phases,
// with the argument true and a configure before each. Nothing is raised here, so the journal holds
// the replay alone.
TEST_F(GameModeControllerTest, LateBehaviourCatchesUpOnThePhasesReached) {
    struct Case {
        const char* name;
        std::vector<Flag> reached;
        Journal expected;
    };
    const Journal running = {"configure", "injected true", "configure", "initialize true",
                             "configure", "greet true",    "configure", "start true"};
    // Takes the first list by value, so `running` is unchanged and can serve several cases.
    auto plus = [](Journal journal, const Journal& more) {
        journal.insert(journal.end(), more.begin(), more.end());
        return journal;
    };
    // In the "ending" case the running flag is down, so no start is replayed although a later
    // phase was reached. In the "ended" case it is still up, so start, stopped and end follow one
    // another.
    const Case cases[] = {
        {"before injection", {}, {}},
        {"running", {kInjected, kInitialized, kGreet, kRunning}, running},
        // Ending is never replayed.
        {"ending",
         {kInjected, kInitialized, kGreet, kStopped, kEnding},
         {"configure", "injected true", "configure", "initialize true", "configure", "greet true",
          "configure", "stopped true"}},
        {"ended",
         {kInjected, kInitialized, kGreet, kRunning, kStopped, kEnded},
         plus(running, {"configure", "stopped true", "configure", "end true"})},
    };
    controller->Initialize();
    // A losing outcome is put on the board while the probe is marked as winning, so the check at
    // the end can tell whether the replay has overwritten it.
    SetOutcome(lose);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lowers the flags of the case before, since the board is shared by the whole test.
        for (int flag = 0; flag < kFlagCount; ++flag) Set(Flag(flag), false);
        for (Flag flag : c.reached) Set(flag, true);
        journal.clear();
        Probe* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
        probe->journal = &journal;
        // Set before the step, as the replay happens when the probe starts.
        probe->SetIsGameModeWin(true);
        Step();
        EXPECT_EQ(journal, c.expected);
        // The replayed end keeps the behaviour's own outcome.
        EXPECT_TRUE(probe->IsGameModeWin());
    }
}

// The probe registers when it starts and is then registered once more by hand. The second time
// must neither replay the injection nor add a second place in the broadcast.
TEST_F(GameModeControllerTest, BehaviourRegisteredTwiceHearsOneCatchUpAndOneCallPerBroadcast) {
    controller->Initialize();
    Set(kInjected, true);
    Probe* probe = Started();
    VizizozGameModeBehaviourController::Register(*probe);
    controller->_greetGameModeEvent->Raise();
    EXPECT_EQ(journal, (Journal{"configure", "injected true", "greet false"}));
}

// The outcome is handed out one behaviour at a time, just ahead of that behaviour's end hook, and
// not to the whole set first. A hook that reads another behaviour's flag may therefore see an old
// value.
TEST_F(GameModeControllerTest, LiveEndSetsEachBehavioursOutcomeJustBeforeItsOwnEndHook) {
    struct Case {
        GenericKey* outcome;
        bool win;
    };
    Probe* first = Started("a");
    Probe* second = Started("b");
    first->neighbour = second;
    // An empty outcome counts as not won, the same as the losing key.
    for (const Case c : {Case{win, true}, Case{lose, false}, Case{nullptr, false}}) {
        SetOutcome(c.outcome);
        // Both flags start as the opposite of the expected result, so the value seen in the hook
        // must have been written during the broadcast.
        first->SetIsGameModeWin(!c.win);
        second->SetIsGameModeWin(!c.win);
        first->winAtEnd.clear();
        second->winAtEnd.clear();
        first->neighbourWinAtEnd.clear();
        controller->_endGameModeEvent->Raise();
        // The list has a single element, so this also shows that the end hook ran once.
        EXPECT_EQ(first->winAtEnd, std::vector<bool>{c.win});
        EXPECT_EQ(second->winAtEnd, std::vector<bool>{c.win});
        // The later behaviour's flag is still the old one while the earlier one ends.
        EXPECT_EQ(first->neighbourWinAtEnd, std::vector<bool>{!c.win});
    }
}

// Live calls pass false. Configure comes before injected and initialize only, unlike in the
// catch-up, where it comes before each replayed phase.
TEST_F(GameModeControllerTest, LiveBroadcastsArgumentsAreFalse) {
    Started();
    // Drops whatever the start may have noted, so that the comparison begins with the first event.
    journal.clear();
    for (auto* event :
         {&controller->_injectedGameModeEvent, &controller->_initializeGameModeEvent,
          &controller->_greetGameModeEvent, &controller->_startGameModeEvent, &controller->_stopGameModeEvent,
          &controller->_continueGameModeEvent, &controller->_endingGameModeEvent,
          &controller->_endGameModeEvent, &controller->_finalizeGameModeEvent})
        (*event)->Raise();
    EXPECT_EQ(journal, (Journal{"configure", "injected false", "configure", "initialize false", "greet false",
                                "start false", "stopped false", "continue", "ending false", "end false",
                                "finalize false"}));
}

// With a, b and c in places 0, 1 and 2, removing a and then b frees 0 and then 1. The place freed
// last is taken first, so d goes to 1 and e to 0, and the order becomes e, d, c.
TEST_F(GameModeControllerTest, BroadcastOrderReusesTheLastVacatedPlace) {
    Probe* a = Started("a");
    Probe* b = Started("b");
    Probe* c = Started("c");
    VizizozGameModeBehaviourController::Unregister(*a);
    VizizozGameModeBehaviourController::Unregister(*b);
    Started("d");  // takes b's place
    Started("e");  // then a's
    journal.clear();
    controller->_greetGameModeEvent->Raise();
    EXPECT_EQ(journal, (Journal{"e greet false", "d greet false", "c greet false"}));
    // An emptied set starts afresh.
    for (Probe* probe : platform::FindObjectsOfType<Probe>())
        VizizozGameModeBehaviourController::Unregister(*probe);
    // Had freed places been kept after the set was emptied, the order could differ from that of
    // registration. Here c comes before a, just as they were registered.
    VizizozGameModeBehaviourController::Register(*c);
    VizizozGameModeBehaviourController::Register(*a);
    journal.clear();
    controller->_greetGameModeEvent->Raise();
    EXPECT_EQ(journal, (Journal{"c greet false", "a greet false"}));
}

// The first probe's greet hook destroys the second and registers a new one while the broadcast is
// still going on. The destroyed one must not be called, and the new one must wait for the next
// round.
TEST_F(GameModeControllerTest, HooksMayChangeTheSetDuringABroadcast) {
    Probe* a = Started("a");
    Probe* b = Started("b");
    Started("c");
    Probe* late = nullptr;
    a->atGreet = [&] {
        platform::DestroyImmediate(b);
        late = SceneObject::Create("Late")->AddComponent<Probe>();
        late->journal = &journal;
        late->label = "late";
        // Registered by hand, because the new probe would otherwise do so at its start, which
        // needs a further frame.
        VizizozGameModeBehaviourController::Register(*late);
    };
    journal.clear();
    controller->_greetGameModeEvent->Raise();
    // The destroyed one is skipped; the newcomer waits for the next broadcast.
    EXPECT_EQ(journal, (Journal{"a greet false", "b valid destroy", "c greet false"}));
    // The hook is taken off before the second broadcast, as it would destroy b again and add
    // another newcomer.
    a->atGreet = nullptr;
    journal.clear();
    controller->_greetGameModeEvent->Raise();
    // The newcomer stands between a and c because it took the place that b left.
    EXPECT_EQ(journal, (Journal{"a greet false", "late greet false", "c greet false"}));
}

// On quitting, a game mode behaviour still gets its valid destroy hook while an application
// behaviour does not. Destroyed one by one, both get it. Either way both end up unregistered.
TEST_F(GameModeControllerTest, QuittingSkipsValidDestroyForApplicationBehavioursOnly) {
    // Quitting comes second, since the first pass still needs a running world.
    for (bool quitting : {false, true}) {
        SCOPED_TRACE(quitting);
        journal.clear();
        auto* app = SceneObject::Create("App")->AddComponent<AppProbe>();
        app->journal = &journal;
        // The step in here starts the application probe as well, as it was created before it.
        Probe* game = Started("game");
        journal.clear();
        if (quitting) {
            world->Quit();
        } else {
            platform::DestroyImmediate(app->GetSceneObject());
            platform::DestroyImmediate(game->GetSceneObject());
        }
        const Journal expected =
            quitting ? Journal{"game valid destroy"} : Journal{"app valid destroy", "game valid destroy"};
        EXPECT_EQ(journal, expected);
        EXPECT_FALSE(VizizozGameModeBehaviourController::IsRegistered(*game));
        EXPECT_FALSE(VizizozApplicationBehaviourController::IsRegistered(*app));
    }
}

// A missing controller is reported with one error, but it does not undo the registration.
TEST_F(GameModeControllerTest, WithoutAControllerTheBehaviourStaysRegisteredWithTheErrorLine) {
    // The fixture has already created a controller, so it has to go before the probe starts.
    platform::DestroyImmediate(controller->GetSceneObject());
    Probe* probe = Started();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"There is no VizizozGameModeBehaviourController in the scene!"}));
    EXPECT_TRUE(VizizozGameModeBehaviourController::IsRegistered(*probe));
}

// Raises the named phase events in order and notes after each whether the main is initialised
// and running.
std::vector<std::string> WalkPhases(VizizozGameModeBehaviourController* controller, MainBehaviour& main,
                                    const std::vector<std::string>& phases) {
    const std::pair<const char*, EventSignalContainer*> events[] = {
        {"initialize", controller->_initializeGameModeEvent.Get()},
        {"greet", controller->_greetGameModeEvent.Get()},
        {"start", controller->_startGameModeEvent.Get()},
        {"end", controller->_endGameModeEvent.Get()},
        {"finalize", controller->_finalizeGameModeEvent.Get()}};
    std::vector<std::string> seen;
    for (const std::string& phase : phases) {
        // A phase that is not in the table raises nothing but still adds a line, so a misspelt
        // name shows up as a step without effect.
        for (const auto& [name, event] : events)
            if (phase == name) event->Raise();
        // The state is read right after the raise, without a step between, so the main must react
        // within the event.
        seen.push_back(phase + (main.IsInitialized() ? " initialized" : "") +
                       (main.IsRunning() ? " running" : ""));
    }
    return seen;
}

// The actor is initialised by the initialize phase and runs from start, and greet has no effect on
// it. Its stop mode decides whether end or finalize stops it. Stopping leaves it initialised.
TEST_F(GameModeControllerTest, GameModeActorFollowsThePhasesItsModesName) {
    struct Case {
        GameModeEventType stopMode;
        const char* stopsAt;
    };
    for (const Case c : {Case{GameModeEventType::GameModeEnded, "end"},
                         Case{GameModeEventType::GameModeFinalize, "finalize"}}) {
        SCOPED_TRACE(c.stopsAt);
        auto* actor = SceneObject::Create("Actor")->AddComponent<GameModeActor>();
        actor->_stopMode = c.stopMode;
        // The actor registers at its start, so a frame has to pass before it can hear events.
        Step();
        const bool byFinalize = c.stopMode == GameModeEventType::GameModeFinalize;
        // With the stop mode set to finalize the actor is still running after end; with the other
        // it has stopped by then, and finalize changes nothing more.
        EXPECT_EQ(WalkPhases(controller, *actor, {"greet", "initialize", "start", "end", "finalize"}),
                  (std::vector<std::string>{"greet", "initialize initialized", "start initialized running",
                                            byFinalize ? "end initialized running" : "end initialized",
                                            "finalize initialized"}));
        // Finishing leaves the controller.
        actor->Finish();
        EXPECT_FALSE(VizizozGameModeBehaviourController::IsRegistered(*actor));
    }
}

// Notes its own hooks and whether it was still registered in them.
class NotingGameModeUnit : public platform::Cloneable<NotingGameModeUnit, GameModeUnit> {
  public:
    Journal* journal = nullptr;

  protected:
    void OnStartAfterRegister() override { Note("after register"); }
    void OnUnitDestroyAfterUnregister() override { Note("after unregister"); }

  private:
    void Note(const char* what) {
        journal->push_back(std::string(what) +
                           (VizizozGameModeBehaviourController::IsRegistered(*this) ? " registered" : ""));
    }
};

TEST_F(GameModeControllerTest, GameModeUnitFollowsThePhasesItsModesNameUntilItIsDestroyed) {
    // Hides the fixture's journal. The unit is destroyed within the test because its last hook
    // still writes to this local one.
    Journal journal;
    auto* unit = SceneObject::Create("Unit")->AddComponent<NotingGameModeUnit>();
    unit->journal = &journal;
    // With greet as the init mode, the initialize phase passes without effect and the unit is
    // initialised one phase later.
    unit->_initMode = GameModeEventType::GameModeGreet;
    unit->_stopMode = GameModeEventType::GameModeFinalize;
    Step();
    // The hook runs after the registration, so the unit already finds itself registered.
    EXPECT_EQ(journal, Journal{"after register registered"});
    EXPECT_EQ(WalkPhases(controller, *unit, {"initialize", "greet", "start", "end", "finalize"}),
              (std::vector<std::string>{"initialize", "greet initialized", "start initialized running",
                                        "end initialized running", "finalize initialized"}));
    unit->SetIsGameModeWin(true);
    EXPECT_TRUE(unit->IsGameModeWin());
    platform::DestroyImmediate(unit->GetSceneObject());
    // The second line lacks "registered", which shows that the unit had left the controller before
    // the hook ran.
    EXPECT_EQ(journal, (Journal{"after register registered", "after unregister"}));
}

class Listener : public platform::Cloneable<Listener, GameModeBehaviour> {
  public:
    Journal* journal = nullptr;

  protected:
    void OnGameModeInjected(bool was) override { journal->push_back("injected" + Arg(was)); }
    void OnGameModeInitialize(bool was) override { journal->push_back("initialize" + Arg(was)); }
    void OnGameModeGreet(bool was) override { journal->push_back("greet" + Arg(was)); }
    void OnGameModeStart(bool was) override { journal->push_back("start" + Arg(was)); }
    void OnGameModeEnd(bool was) override { journal->push_back("end" + Arg(was)); }
    void OnGameModeFinalize(bool was) override { journal->push_back("finalize" + Arg(was)); }
};

// This listener is connected to flags and events of its own choice and needs no registration with
// the controller. It replays the phases whose flags are up and hears the raised events directly.
TEST_F(GameModeControllerTest, StandAloneListenerCatchesUpByItsFlagsAndHearsTheEventsItself) {
    Set(kInjected, true);
    Set(kRunning, true);
    auto* listener = SceneObject::Create("Listener")->AddComponent<Listener>();
    listener->journal = &journal;
    listener->_gameModeBBKey = gameKey;
    listener->_isGameModeInjectedCVK = flags[kInjected];
    listener->_isGameModeRunningCVK = flags[kRunning];
    // This flag is connected but down, so no end is replayed at the start.
    listener->_isGameModeEndedCVK = flags[kEnded];
    listener->_endGameModeEvent = controller->_endGameModeEvent;
    listener->_finalizeGameModeEvent = controller->_finalizeGameModeEvent;
    Step();
    controller->_finalizeGameModeEvent->Raise();
    // Injected and start come from the flags and carry true, while finalize was raised live and
    // carries false.
    EXPECT_EQ(journal, (Journal{"injected true", "start true", "finalize false"}));
    platform::DestroyImmediate(listener->GetSceneObject());
    // The end event was connected too, so an unchanged journal shows that destroying the listener
    // ended its subscription.
    controller->_endGameModeEvent->Raise();
    EXPECT_EQ(journal, (Journal{"injected true", "start true", "finalize false"}));
}

// The receivers drive a main and a state from outside: the enter phase begins them and the exit
// phase stops them. The third case has no effective exit, so they run on until the receivers are
// destroyed.
TEST_F(GameModeControllerTest, RunningReceiversBeginAtTheEnterPhaseAndStopAtTheExitPhase) {
    struct Case {
        GameModeEventType enter, exit;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {GameModeEventType::GameModeStart,
         GameModeEventType::GameModeEnded,
         {"initialize: main initialized, state idle", "start: main running, state running",
          "end: main initialized, state idle"}},
        // One phase both begins and stops.
        {GameModeEventType::GameModeStart,
         GameModeEventType::GameModeStart,
         {"initialize: main initialized, state idle", "start: main initialized, state idle",
          "end: main initialized, state idle"}},
        // Initialize only enters.
        {GameModeEventType::GameModePrepare,
         GameModeEventType::GameModePrepare,
         {"initialize: main running, state running", "start: main running, state running",
          "end: main running, state running"}},
    };
    for (const Case& c : cases) {
        auto* main = SceneObject::Create("Main")->AddComponent<testing::StillActor>();
        auto* state = SceneObject::Create("State")->AddComponent<MonoStateComponent>();
        auto* mainReceiver = SceneObject::Create("R")->AddComponent<RunningGameModeMainBehaviourSGMB>();
        mainReceiver->_main = main;
        auto* stateReceiver = SceneObject::Create("S")->AddComponent<RunningGameModeStateSGMB>();
        stateReceiver->_monoState = state;
        mainReceiver->_enterMode = c.enter;
        mainReceiver->_exitMode = c.exit;
        stateReceiver->_enterMode = c.enter;
        stateReceiver->_exitMode = c.exit;
        // Both receivers need this frame to start and register before the events are raised.
        Step();
        std::vector<std::string> seen;
        // Raises one event and notes the condition of both targets straight after it, as one line
        // of text per phase.
        auto look = [&](const std::string& phase, EventSignalContainer& event) {
            event.Raise();
            seen.push_back(phase + ": main " +
                           (main->IsRunning()       ? "running"
                            : main->IsInitialized() ? "initialized"
                                                    : "new") +
                           ", state " + (state->IsRunning() ? "running" : "idle"));
        };
        look("initialize", *controller->_initializeGameModeEvent);
        look("start", *controller->_startGameModeEvent);
        look("end", *controller->_endGameModeEvent);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(mainReceiver->IsGameModeRunning(), false);
        // Destroying the receivers ends their part in this case, so the next case's events no
        // longer reach them. The main and the state themselves remain, which allows the checks
        // below.
        for (auto* object : {mainReceiver->GetSceneObject(), stateReceiver->GetSceneObject()})
            platform::DestroyImmediate(object);
        // Destroyed receivers stop what they ran.
        EXPECT_FALSE(main->IsRunning());
        EXPECT_FALSE(state->IsRunning());
    }
}

// One receiver has a main and the other has none but is allowed to lack it. The second must get
// through the same call without a main to run.
TEST_F(GameModeControllerTest, RunningMainReceiverRunsItsMainFromPreparedUnlessAllowedMissing) {
    auto* app = SceneObject::Create("AppController")->AddComponent<VizizozApplicationBehaviourController>();
    (void)app;
    auto* main = SceneObject::Create("Main")->AddComponent<testing::StillActor>();
    auto* receiver = SceneObject::Create("R")->AddComponent<RunningMainBehaviourSAB>();
    receiver->_mainBehaviour = main;
    auto* loose = SceneObject::Create("L")->AddComponent<RunningMainBehaviourSAB>();
    loose->_canBeNull = true;
    Step();
    // The hook is called directly, so no application event has to be set up for it.
    receiver->OnApplicationPrepare(false);
    loose->OnApplicationPrepare(false);
    EXPECT_TRUE(main->IsRunning());
    platform::DestroyImmediate(receiver->GetSceneObject());
    platform::DestroyImmediate(loose->GetSceneObject());
    // The main was not destroyed with its receiver, but it has to stop when the receiver goes.
    EXPECT_FALSE(main->IsRunning());
}

// The list is compared as a whole, so the example must log these two lines in this order and
// nothing else may be logged during the test.
TEST_F(GameModeControllerTest, ExampleBehaviourWritesItsStartAndEndLines) {
    SceneObject::Create("Example")->AddComponent<ExampleVizizozGameModeBehaviour>();
    Step();
    controller->_startGameModeEvent->Raise();
    controller->_endGameModeEvent->Raise();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Example : Game mode has started!",
                                                        "Example : Game Mode has ended!"}));
}

}  // namespace
}  // namespace varnel
