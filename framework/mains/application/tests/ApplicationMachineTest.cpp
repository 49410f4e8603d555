/*
 * Drives the application's states frame by frame and checks what they leave on the blackboard, in
 * the log, in the scenes and on their signals. Fixtures build a state, bind its fields and
 * signals, and hand it to the tests, which enter it with CheckoutEnter and move time on with Step.
 * Much of what is checked is timing, that is, which effect comes at entry and which one or more
 * frames later, so the numbers of steps are part of the expectations. One test joins the loading,
 * unloading and game mode states into the running loop, where they pass values to each other
 * through variables with shared ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventDelegationContainer.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/application/ApplicationMachines.h"
#include "framework/mains/application/ApplicationStates.h"
#include "framework/mains/application/tests/ApplicationKit.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/core/DateTime.h"

namespace varnel {
namespace {

using Lines = std::vector<std::string>;
using platform::DateTime;
using platform::SceneObject;

class ApplicationMachineTest : public testing::ApplicationFixture {
  protected:
    // Gives the state a scene object of its own, apart from the actor it is later entered with.
    template <class TState>
    TState* State(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<TState>();
    }
    platform::SceneManager& Scenes() { return world->Scenes(); }
    std::string Active() { return Scenes().GetActiveScene()->Name(); }
};

// A delegation participant that holds the run until released.
class Holder : public platform::Cloneable<Holder>, public IEventDelegator {
  public:
    platform::Ref<EventDelegationContainer> delegation;
    void OnDelegationBegin() override {}
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}
    // Reports this participant as done to the delegation it was registered with, so `delegation`
    // must be set before the call.
    void Release() { delegation->UpdateDelegation(*this, true); }
};

// Entry alone must leave the flag down. The single step then raises the flag, sends the signal
// once and finishes the state.
TEST_F(ApplicationMachineTest, TheApplicationIsInjectedOneFrameAfterEntry) {
    auto* wait = State<Main_WaitForInjectionState>("Wait");
    Hold(wait->_isApplicationInjected, "Injected", false);
    wait->_applicationInjectedEvent = Signal("Injected");
    auto heard = Heard(*wait->_applicationInjectedEvent);
    wait->CheckoutEnter(actor);
    EXPECT_FALSE((Read<bool, boolCVK>("Injected")));
    Step();
    EXPECT_TRUE((Read<bool, boolCVK>("Injected")));
    EXPECT_EQ(*heard, 1);
    EXPECT_TRUE(wait->IsFinished());
}

class BeginningTest : public ApplicationMachineTest {
  protected:
    // Binds the fields and signals the tests below rely on. Both delegations start without
    // participants, so nothing holds the state up unless a test registers someone.
    BeginningTest() {
        begin = State<Main_DefaultBeginningState>("Beginning");
        Hold(begin->_mainSceneName, "MainScene", std::string());
        Hold(begin->_isFirstTimeRun, "FirstRun", true);
        // Held as a global field, so it is looked up through the game key; that leads to the same
        // board, which is why Read finds it like the others.
        Hold(begin->_isMainInitialized, "MainInitialized", false, true);
        Hold(begin->_firstTimeLaunchTime, "FirstLaunch", DateTime());
        Hold(begin->_previousLastLaunch, "PreviousLaunch", DateTime());
        Hold(begin->_lastLaunch, "LastLaunch", DateTime());
        // A start value that no case expects, so a day count of 0 can only come from the state
        // having written it.
        Hold(begin->_daysPassedSinceFirstLaunch, "Days", -99);
        begin->_applicationFirstTimeRunEvent = Signal("FirstTimeRun");
        begin->_applicationPreparedEvent = Signal("Prepared");
        begin->_initializeSDKsDelegation = platform::DataAsset::Create<EventDelegationContainer>("Kits");
        begin->_applicationPrepareDelegation =
            platform::DataAsset::Create<EventDelegationContainer>("Prepare");
        firstRuns = Heard(*begin->_applicationFirstTimeRunEvent);
        prepared = Heard(*begin->_applicationPreparedEvent);
    }
    Main_DefaultBeginningState* begin;
    std::shared_ptr<int> firstRuns;
    std::shared_ptr<int> prepared;
};

TEST_F(BeginningTest, EmptyDelegationsLetTheBeginningThroughInOneFrameAfterTheWait) {
    Scenes().CreateScene("Main");
    // The state is expected to record the name of the active scene, so the scene has to be active
    // before entry.
    Scenes().SetActiveScene(Scenes().GetSceneByName("Main"));
    begin->CheckoutEnter(actor);
    // Entry itself writes no line; the three lines looked for below come with the first step.
    EXPECT_TRUE(log.Messages().empty());
    Step();
    EXPECT_TRUE(begin->IsFinished());
    EXPECT_EQ(*prepared, 1);
    EXPECT_TRUE((Read<bool, boolCVK>("MainInitialized")));
    EXPECT_EQ((Read<std::string, stringCVK>("MainScene")), "Main");
    Lines fixed;
    // Keeps the lines that start with the prefix, because rfind with position 0 can match only at
    // the start. Other messages are left out of the comparison, while the order of the kept ones
    // still counts.
    for (const std::string& line : log.Messages())
        if (line.rfind("Varnel Main ", 0) == 0) fixed.push_back(line);
    EXPECT_EQ(fixed, (Lines{"Varnel Main Data Initialized...", "Varnel Main SDK Initialization Completed",
                            "Varnel Main Application Prepare Completed"}));
}

TEST_F(BeginningTest, AHeldKitDelegationHoldsTheBeginningUntilReleased) {
    auto* holder = SceneObject::Create("Kit")->AddComponent<Holder>();
    holder->delegation = begin->_initializeSDKsDelegation;
    // The participant has to be registered before the state is entered, so that the delegation is
    // not empty when the state runs it.
    begin->_initializeSDKsDelegation->Register(*holder);
    begin->CheckoutEnter(actor);
    // Three frames are more than the one that is enough with empty delegations, so a missing line
    // here means the state is really waiting.
    Step(3);
    EXPECT_FALSE(log.Contains("Varnel Main SDK Initialization Completed"));
    holder->Release();
    Step();
    EXPECT_TRUE(begin->IsFinished());
}

TEST_F(BeginningTest, LaunchDatesCountCalendarDaysSinceTheFirstLaunch) {
    struct Case {
        const char* name;
        bool firstRun;
        DateTime firstLaunch, lastLaunch, now;
        int days;
    };
    // The count goes by dates and not by hours. From 23:59 on May 1 to 00:01 on May 2 is two
    // minutes but gives 1. From 08:00 on May 10 back to 23:00 on May 8 is 33 hours, less than two
    // full days, but gives 8 - 10 = -2.
    const Case cases[] = {
        {"first launch", true, DateTime(), DateTime(), DateTime(2026, 5, 2, 10, 0), 0},
        {"a minute past midnight", false, DateTime(2026, 5, 1, 23, 59), DateTime(2026, 5, 1, 23, 59),
         DateTime(2026, 5, 2, 0, 1), 1},
        {"clock set back", false, DateTime(2026, 5, 10, 8, 0), DateTime(2026, 5, 10, 9, 0),
         DateTime(2026, 5, 8, 23, 0), -2},
    };
    for (const Case& c : cases) {
        *firstRuns = 0;
        // The previous case changed these variables, the first-run flag among them, so they are
        // set again before the state is entered anew.
        board->Get<bool>(*Existing<boolCVK>("FirstRun"))->SetValue(c.firstRun);
        board->Get<DateTime>(*Existing<DateTimeCVK>("FirstLaunch"))->SetValue(c.firstLaunch);
        board->Get<DateTime>(*Existing<DateTimeCVK>("LastLaunch"))->SetValue(c.lastLaunch);
        // The clock is set before entry, since the state takes the launch time from it while it
        // runs.
        DateTime::SetDeviceClock(c.now);
        // The state is still entered from the previous case and has to be left before it can be
        // entered again.
        begin->CheckoutExitIfRunning();
        begin->CheckoutEnter(actor);
        Step();
        EXPECT_EQ((Read<int, intCVK>("Days")), c.days) << c.name;
        EXPECT_EQ((Read<DateTime, DateTimeCVK>("LastLaunch")), c.now) << c.name;
        // The old last launch moves to the previous one before the present time replaces it. On a
        // first run there is no old launch, so the present time stands in all three dates.
        EXPECT_EQ((Read<DateTime, DateTimeCVK>("PreviousLaunch")), c.firstRun ? c.now : c.lastLaunch)
            << c.name;
        EXPECT_EQ((Read<DateTime, DateTimeCVK>("FirstLaunch")), c.firstRun ? c.now : c.firstLaunch) << c.name;
        EXPECT_EQ(*firstRuns, c.firstRun ? 1 : 0) << c.name;
        // The flag ends down in every case, so the next launch does not count as a first one.
        EXPECT_FALSE((Read<bool, boolCVK>("FirstRun"))) << c.name;
    }
}

// A listener object on the before-load event.
class LoadListener : public IEventSignalListener {
  public:
    void OnInvoked() override { ++heard; }
    int heard = 0;
};

// Entry raises the event once for the two listeners and the callback. After that the clearing
// drops `cleared`, while `kept` and the callback stay, so the raise by hand brings them to 2 and
// leaves `cleared` at 1.
TEST_F(ApplicationMachineTest, StartLoadClearsTheListenerObjectsKeepsTheCallbacksAndFinishesAFrameLater) {
    auto* start = State<Main_StartLoadGameModeState>("Start");
    start->_beforeLoadSceneEvent = Signal("BeforeLoad");
    LoadListener cleared, kept;
    start->_beforeLoadSceneEvent->Signal()->Register(cleared, {});
    // The `true` in the options is the one difference between the two listeners, and it is what
    // lets this one survive the clearing.
    start->_beforeLoadSceneEvent->Signal()->Register(kept, {true});
    auto callbacks = Heard(*start->_beforeLoadSceneEvent);
    start->CheckoutEnter(actor);
    EXPECT_FALSE(start->IsFinished());
    Step();
    EXPECT_TRUE(start->IsFinished());
    start->_beforeLoadSceneEvent->Raise();
    EXPECT_EQ(cleared.heard, 1);
    EXPECT_EQ(kept.heard, 2);
    EXPECT_EQ(*callbacks, 2);
}

class LoadTest : public ApplicationMachineTest {
  protected:
    // The list and the registered scenes start with the same three names, so each level can be
    // loaded. Tests about bad content replace the list afterwards.
    LoadTest() {
        RegisterScenes({"L0", "L1", "L2"});
        levels = platform::DataAsset::Create<testing::CodeLevelList>("Levels");
        levels->levels = {"L0", "L1", "L2"};
        load = State<Main_LoadGameModeState>("Load");
        Hold(load->_loadedLevelIndex, "LoadedIndex", 0);
        Hold(load->_loadProgress, "LoadProgress", 0.0f);
        Hold(load->_loadedLevelScene, "LevelScene", std::string());
        Hold(load->_isLevelLoaded, "LevelLoaded", false);
        Hold(load->_levelListConfig, "LevelList", platform::InterfaceRef<ILevelListConfig>(levels));
    }
    testing::CodeLevelList* levels;
    Main_LoadGameModeState* load;
};

TEST_F(LoadTest, TheIndexIsClampedIntoTheList) {
    struct Case {
        int index;
        std::string scene;
    };
    // With three levels the valid indices are 0 to 2: -3 becomes 0, 1 stays, and 3 and 7 both
    // become 2. The 3 is the first index past the end, where a limit taken from the count itself
    // would go wrong.
    for (const Case& c : {Case{-3, "L0"}, Case{1, "L1"}, Case{3, "L2"}, Case{7, "L2"}}) {
        board->Get<int>(*Existing<intCVK>("LoadedIndex"))->SetValue(c.index);
        load->CheckoutExitIfRunning();
        load->CheckoutEnter(actor);
        // Enough frames for the load, the activation and the finish, which come one after another.
        Step(3);
        EXPECT_TRUE(load->IsFinished()) << c.index;
        EXPECT_EQ((Read<std::string, stringCVK>("LevelScene")), c.scene) << c.index;
        EXPECT_EQ(Active(), c.scene) << c.index;
    }
}

// With a load of two frames the timeline is: half progress after the first step, loaded after the
// second, active after the third, finished after the fourth. Each check sits between two steps, so
// a state that skips or adds a frame fails here.
TEST_F(LoadTest, ALoadDoneWaitsAFrameToActivateAndOneMoreToFinish) {
    Scenes().SetOperationFrames(2);
    load->CheckoutEnter(actor);
    Step();
    EXPECT_FLOAT_EQ((Read<float, floatCVK>("LoadProgress")), 0.5f) << "progress rises while loading";
    Step();
    EXPECT_NE(Scenes().GetSceneByName("L0"), nullptr) << "done at the start of this frame";
    EXPECT_TRUE((Read<bool, boolCVK>("LevelLoaded")));
    EXPECT_FLOAT_EQ((Read<float, floatCVK>("LoadProgress")), 1.0f);
    // The scene exists and the flag is up, yet the level is not active until the next frame. Code
    // that reacts to the flag can't count on the active scene.
    EXPECT_NE(Active(), "L0");
    Step();
    EXPECT_EQ(Active(), "L0");
    EXPECT_FALSE(load->IsFinished());
    Step();
    EXPECT_TRUE(load->IsFinished());
}

TEST_F(LoadTest, BadContentLogsOneClearErrorAndStopsTheLoop) {
    struct Case {
        std::vector<std::string> levels;
        std::string error;
    };
    const Case cases[] = {
        {{}, "Varnel Main : the level list holds no level; the level loop stops"},
        {{"L0", "Nowhere"},
         "Varnel Main : level 1 of the level list is \"Nowhere\", which is no scene; the level loop stops"},
    };
    // Index 1 picks "Nowhere" from the second list, and that name was not registered as a scene.
    // In the first list there is no level to clamp the index to.
    board->Get<int>(*Existing<intCVK>("LoadedIndex"))->SetValue(1);
    for (const Case& c : cases) {
        // Cleared for each case, so that the comparison sees the errors of this case alone.
        log.Clear();
        levels->levels = c.levels;
        load->CheckoutExitIfRunning();
        load->CheckoutEnter(actor);
        // Several frames pass so that an error repeated in each frame would show up as more than
        // one line. The state must also stay unfinished, which is what keeps the loop from going
        // on.
        Step(5);
        EXPECT_FALSE(load->IsFinished());
        EXPECT_EQ(log.Errors(), (Lines{c.error}));
    }
}

class UnloadTest : public ApplicationMachineTest {
  protected:
    UnloadTest() {
        unload = State<Main_UnloadGameModeState>("Unload");
        RegisterScenes({"Main", "L0"});
        // Both scenes are loaded additively so that they exist side by side, with the level
        // active, as they would be during play.
        Scenes().LoadScene("Main", platform::LoadSceneMode::Additive);
        Scenes().LoadScene("L0", platform::LoadSceneMode::Additive);
        Scenes().SetActiveScene(Scenes().GetSceneByName("L0"));
        Hold(unload->_mainSceneName, "MainScene", std::string("Main"));
        Hold(unload->_isLevelLoaded, "LevelLoaded", true);
        Hold(unload->_unloadProgress, "UnloadProgress", 0.0f);
        Hold(unload->_currentlyLoadedGameModeLevelScene, "LevelScene", std::string("L0"));
    }
    Main_UnloadGameModeState* unload;
};

// Entry makes the main scene active, the first step still leaves the level loaded, and the second
// removes it and finishes the state. The order matters because the level is the active scene when
// the state is entered.
TEST_F(UnloadTest, TheMainSceneIsMadeActiveAFrameBeforeTheLevelIsUnloaded) {
    unload->CheckoutEnter(actor);
    EXPECT_EQ(Active(), "Main");
    Step();
    EXPECT_NE(Scenes().GetSceneByName("L0"), nullptr);
    Step();
    EXPECT_EQ(Scenes().GetSceneByName("L0"), nullptr);
    EXPECT_TRUE(unload->IsFinished());
    EXPECT_FALSE((Read<bool, boolCVK>("LevelLoaded")));
    EXPECT_FLOAT_EQ((Read<float, floatCVK>("UnloadProgress")), 1.0f);
}

TEST_F(UnloadTest, AnUnloadOfASceneNotLoadedLogsOneClearErrorAndStopsTheLoop) {
    // Only the name on the board changes; L0 stays loaded, so the error must come from the lookup
    // of L9.
    board->Get<std::string>(*Existing<stringCVK>("LevelScene"))->SetValue("L9");
    unload->CheckoutEnter(actor);
    // Extra frames again show that the error is logged once and that the state does not finish.
    Step(4);
    EXPECT_FALSE(unload->IsFinished());
    EXPECT_EQ(log.Errors(),
              (Lines{"Varnel Main : the level scene \"L9\" cannot be unloaded: it is not loaded; "
                     "the level loop stops"}));
}

class GameModeTest : public ApplicationMachineTest {
  protected:
    // Sets up a game mode state whose parallel state is the probe `machine`, so a test can see
    // from the journal when the inner machine is entered and left.
    GameModeTest() {
        state = State<Main_DefaultGameModeState>("GameMode");
        Hold(state->_isGameModeClear, "Clear", false);
        state->_requestPrepareGameMode = Signal("RequestPrepare");
        state->_gameModeFinalizedEvent = Signal("Finalized");
        state->_parallelState._stateType = StateType::AssetState;
        state->_parallelState._useInterfaceSerialized = true;
        // The state is given the address of a member of this fixture, so the probe has to outlive
        // its use there.
        state->_parallelState.InterfaceState.Set(&machine);
        prepares = Heard(*state->_requestPrepareGameMode);
    }
    // Declared before `machine`, because members are initialised in order of declaration and the
    // probe takes the journal.
    testing::Journal journal = std::make_shared<std::vector<std::string>>();
    testing::ProbeState machine{"Machine", journal};
    Main_DefaultGameModeState* state;
    std::shared_ptr<int> prepares;
};

// The request waits for the clear flag and is sent a single time, even though the flag stays up
// for further frames. The finalized signal does not finish the state at once; that takes the next
// step.
TEST_F(GameModeTest, PrepareIsRequestedOnceClearAndTheStateEndsOneFrameAfterFinalized) {
    state->Initialize(nullptr);
    EXPECT_TRUE(state->IsInitialized());
    state->CheckoutEnter(actor);
    EXPECT_EQ(machine.enters, 1);
    // While the flag is down no request may go out, however many frames pass.
    Step(2);
    EXPECT_EQ(*prepares, 0);
    board->Get<bool>(*Existing<boolCVK>("Clear"))->SetValue(true);
    Step();
    EXPECT_EQ(*prepares, 1);
    Step(2);
    EXPECT_EQ(*prepares, 1);
    state->_gameModeFinalizedEvent->Raise();
    EXPECT_FALSE(state->IsFinished());
    Step();
    EXPECT_TRUE(state->IsFinished());
    // Leaving the outer state also leaves the inner machine, which gives the second journal line.
    state->CheckoutExit();
    EXPECT_EQ(*journal, (std::vector<std::string>{"enter Machine", "exit Machine"}));
}

// Two rounds of the loop. In the first no level is loaded, so loading goes on to L0 without an
// unload. In the second L0 is loaded, so it has to be removed before L1 becomes active.
TEST_F(GameModeTest, TheRunningLoopLoadsTheFirstLevelStraightAwayAndUnloadsItBeforeTheNext) {
    RegisterScenes({"L0", "L1"});
    auto* levels = platform::DataAsset::Create<testing::CodeLevelList>("Levels");
    levels->levels = {"L0", "L1"};
    auto* start = State<Main_StartLoadGameModeState>("Start");
    auto* unload = State<Main_UnloadGameModeState>("Unload");
    auto* load = State<Main_LoadGameModeState>("Load");
    auto* loading = State<Main_GameModeLoadFSM>("Loading");
    auto* running = State<Main_StandardRunningFSM>("Running");
    Hold(unload->_mainSceneName, "MainScene", std::string("Untitled"));
    // This id is held by the unloading, loading and enclosing machine alike. They share one
    // variable, and that is how the loading machine learns whether there is a level to unload.
    Hold(unload->_isLevelLoaded, "LevelLoaded", false);
    Hold(unload->_unloadProgress, "UnloadProgress", 0.0f);
    Hold(unload->_currentlyLoadedGameModeLevelScene, "LevelScene", std::string());
    Hold(load->_loadedLevelIndex, "LoadedIndex", 0);
    Hold(load->_loadProgress, "LoadProgress", 0.0f);
    // The same id as in the unloading state: the name written by the load is the one the unload
    // reads in the next round.
    Hold(load->_loadedLevelScene, "LevelScene", std::string());
    Hold(load->_isLevelLoaded, "LevelLoaded", false);
    Hold(load->_levelListConfig, "LevelList", platform::InterfaceRef<ILevelListConfig>(levels));
    Hold(loading->_isLevelLoaded, "LevelLoaded", false);
    // The three steps are nested in `loading`, which in turn is one of the two steps of `running`.
    loading->_startingState.MonoState = start;
    loading->_unloadState.MonoState = unload;
    loading->_loadState.MonoState = load;
    running->_loadGameModeState.MonoState = loading;
    running->_gameModeState.MonoState = state;
    running->Initialize(nullptr);
    running->CheckoutEnter(actor);

    auto framesUntilGameMode = [&](int entries) {
        int frames = 0;
        // The limit of 20 frames ends the wait if the machine is never entered, so the checks that
        // follow fail instead of the test hanging.
        while (machine.enters < entries && frames < 20) {
            Step();
            ++frames;
        }
        return frames;
    };
    framesUntilGameMode(1);
    EXPECT_EQ(*journal, (std::vector<std::string>{"enter Machine"}));
    EXPECT_EQ(Active(), "L0");
    // Set before the game mode ends, so that the next pass through loading picks L1.
    board->Get<int>(*Existing<intCVK>("LoadedIndex"))->SetValue(1);
    state->_gameModeFinalizedEvent->Raise();
    Step();
    EXPECT_TRUE(state->IsFinished()) << "one frame after finalized";
    EXPECT_EQ(machine.enters, 1);
    // The finished state is left one frame after it finished, when the enclosing machine looks at
    // it again.
    Step();
    EXPECT_EQ(*journal, (std::vector<std::string>{"enter Machine", "exit Machine"}))
        << "left at the running machine's next evaluation";
    framesUntilGameMode(2);
    EXPECT_EQ(Scenes().GetSceneByName("L0"), nullptr);
    EXPECT_EQ(Active(), "L1");
    EXPECT_TRUE(log.Errors().empty());
}

class IncrementTest : public ApplicationMachineTest {
  protected:
    // The loaded index 2 and the current index 5 differ on purpose of the check: a counter worked
    // out from the wrong one would give other numbers.
    IncrementTest() {
        state = State<Main_DefaultLevelIncrementState>("Increment");
        win = platform::DataAsset::Create<GenericKey>("Win");
        lose = platform::DataAsset::Create<GenericKey>("Lose");
        state->_levelIncrementRequest = Signal("Request");
        state->_levelIncrementCompletedEvent = Signal("Completed");
        state->_winKey = win;
        Hold(state->_outcome, "Outcome", platform::Ref<GenericKey>(win));
        Hold(state->_currentAttemptCount, "Attempts", 3);
        Hold(state->_latestCompletedLevelAttemptCount, "LatestAttempts", 0);
        Hold(state->_latestCompletedLevelIndex, "LatestIndex", 0);
        Hold(state->_loadedLevelIndex, "LoadedIndex", 2);
        Hold(state->_currentLevelIndex, "CurrentIndex", 5);
        Hold(state->_currentLevelCount, "Count", 0);
        completed = Heard(*state->_levelIncrementCompletedEvent);
    }
    // The order here is the order of the expected lists in the tests: attempts, latest attempts,
    // latest index, loaded index, current index, count.
    std::vector<int> Counters() {
        return {Read<int, intCVK>("Attempts"),     Read<int, intCVK>("LatestAttempts"),
                Read<int, intCVK>("LatestIndex"),  Read<int, intCVK>("LoadedIndex"),
                Read<int, intCVK>("CurrentIndex"), Read<int, intCVK>("Count")};
    }
    Main_DefaultLevelIncrementState* state;
    GenericKey* win;
    GenericKey* lose;
    std::shared_ptr<int> completed;
};

TEST_F(IncrementTest, ARequestDerivesTheCountersFromTheCurrentIndexOnlyAfterAWin) {
    struct Case {
        const char* name;
        bool onlyOnWins;
        GenericKey* outcome;
        std::vector<int> counters;
    };
    const std::vector<int> untouched{3, 0, 0, 2, 5, 0};
    // From current index 5 and 3 attempts: the attempts move to the latest count and return to 0,
    // the latest completed index is 5 - 1 = 4 and the level count is 5 + 1 = 6. Both indices stay
    // as they were.
    const std::vector<int> derived{0, 3, 4, 2, 5, 6};
    const Case cases[] = {{"win", true, win, derived},
                          {"loss", true, lose, untouched},
                          {"loss counted anyway", false, lose, derived}};
    for (const Case& c : cases) {
        *completed = 0;
        state->_onlyOnWins = c.onlyOnWins;
        board->Get<platform::Ref<GenericKey>>(*Existing<GenericKeyCVK>("Outcome"))->SetValue(c.outcome);
        // Puts back the start values, since a derived case leaves others behind. Only the first
        // pair spells out its type; the remaining braces take theirs from it.
        for (auto [id, value] : {std::pair{"Attempts", 3},
                                 {"LatestAttempts", 0},
                                 {"LatestIndex", 0},
                                 {"LoadedIndex", 2},
                                 {"CurrentIndex", 5},
                                 {"Count", 0}})
            board->Get<int>(*Existing<intCVK>(id))->SetValue(value);
        state->CheckoutExitIfRunning();
        state->CheckoutEnter(actor);
        // No step follows, so the counters must change during the raise itself.
        state->_levelIncrementRequest->Raise();
        EXPECT_EQ(Counters(), c.counters) << c.name;
        // Completion is signalled after a loss too, so whoever waits for it is not left hanging
        // when the counters stay unchanged.
        EXPECT_EQ(*completed, 1) << c.name;
    }
}

// With a change delegate set, the request is passed on to that signal and the counters are left
// alone, although the outcome is a win. Completion is still signalled.
TEST_F(IncrementTest, AChangeDelegateTakesTheRequestInstead) {
    state->_levelChangeDelegate = Signal("Change");
    EXPECT_TRUE(state->HasLevelChangeDelegate());
    auto changes = Heard(*state->_levelChangeDelegate);
    state->CheckoutEnter(actor);
    state->_levelIncrementRequest->Raise();
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(*completed, 1);
    EXPECT_EQ(Counters(), (std::vector<int>{3, 0, 0, 2, 5, 0}));
    state->CheckoutExit();
    // After the exit the state no longer listens, so this raise must not add to the count of 1.
    state->_levelIncrementRequest->Raise();
    EXPECT_EQ(*changes, 1) << "heard only while entered";
}

}  // namespace
}  // namespace varnel
