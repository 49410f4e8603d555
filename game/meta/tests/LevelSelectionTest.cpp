/*
 * Checks which level comes next after a game, from the level list through the increment policies
 * to the debug loader. The state and the policies are set off by signals and write their result to
 * six shared counters on the blackboard, which the tests compare as one row. The current index
 * keeps growing while the loaded index stays inside the level list. The last tests cover the
 * numbering that turns the common and coin counters into level numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/LevelSelection.h"
#include "game/meta/QRBUIManager.h"
#include "platform/debug/BuildInfo.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/io/Prefs.h"
#include "platform/math/Random.h"

namespace qv {
namespace {

using varnel::intCVK;
using Counters = std::vector<int>;

class LevelSelectionTest : public varnel::testing::ApplicationFixture {
  protected:
    LevelSelectionTest() {
        levels = platform::DataAsset::Create<LevelListConfig>("Levels");
        levels->_levelScenes = {"Level 1", "Level 2", "Level 3"};
    }
    // Gives the counters global variables: attempts 3, the rest 0, the current index `current`.
    void HoldCounters(LevelCounterFields& counters, int current) {
        Hold(counters._currentAttemptCount, "Attempts", 3, true);
        Hold(counters._latestCompletedLevelAttemptCount, "LatestAttempts", 0, true);
        Hold(counters._latestCompletedLevelIndex, "LatestIndex", 0, true);
        Hold(counters._loadedLevelIndex, "LoadedIndex", 0, true);
        Hold(counters._currentLevelIndex, "CurrentIndex", current, true);
        Hold(counters._currentLevelCount, "Count", 0, true);
    }
    // attempts, latest attempts, latest index, loaded index, current index, count
    Counters Read() {
        Counters values;
        for (const char* id :
             {"Attempts", "LatestAttempts", "LatestIndex", "LoadedIndex", "CurrentIndex", "Count"})
            values.push_back(ApplicationFixture::Read<int, intCVK>(id));
        return values;
    }
    LevelListConfig* levels;
};

TEST_F(LevelSelectionTest, TheLevelListNamesItsScenesAndRefusesIndexesOutsideIt) {
    EXPECT_EQ(levels->TotalLevelCount(), 3);
    // Indexes count from 0, so the last valid one is 2, and both 3 and -1 throw.
    EXPECT_EQ(levels->GetLevel(2), "Level 3");
    EXPECT_THROW(levels->GetLevel(3), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(levels->GetLevel(-1), platform::ArgumentOutOfRangeError);
}

TEST_F(LevelSelectionTest, TheApplicationMachineFindsTheLevelListTheOverriderInstalls) {
    // The overrider and the loading state share only this key; the list reaches the state through
    // the blackboard.
    auto* listKey = Existing<varnel::ILevelListConfigCVK>("LevelList");
    auto* defaults = platform::SceneObject::Create("Defaults")->AddComponent<MainFSMDefaultVBO>();
    defaults->_levelConfig.Key = listKey;
    defaults->_levelConfig.InitialValue = levels;
    board->_overriderLocation = &defaults->GetSceneObject()->GetTransform();
    RegisterScenes(levels->_levelScenes);
    auto* load = platform::SceneObject::Create("Load")->AddComponent<varnel::Main_LoadGameModeState>();
    Hold(load->_loadedLevelIndex, "LoadedIndex", 1);
    Hold(load->_loadProgress, "LoadProgress", 0.0f);
    Hold(load->_loadedLevelScene, "LevelScene", std::string());
    Hold(load->_isLevelLoaded, "LevelLoaded", false);
    load->_levelListConfig.Key = listKey;
    // Makes sure that the list found later can only come from the initialisation below.
    ASSERT_FALSE(board->HasKey(*listKey, false));
    board->InitializeStandard();
    load->CheckoutEnter(actor);
    Step(3);
    // Loaded index 1 is the second scene. The outer parentheses keep the comma between the
    // template arguments from splitting the macro's arguments.
    EXPECT_EQ((ApplicationFixture::Read<std::string, varnel::stringCVK>("LevelScene")), "Level 2");

    // A list the blackboard holds already stays.
    auto* other = platform::DataAsset::Create<LevelListConfig>("Other");
    defaults->_levelConfig.InitialValue = other;
    // Applying the overrides again with another list must leave the first one in place.
    defaults->ApplyOverrides(*board);
    EXPECT_EQ(board->Get<platform::InterfaceRef<varnel::ILevelListConfig>>(*listKey, false)->Value().Get(),
              static_cast<varnel::ILevelListConfig*>(levels));
}

TEST_F(LevelSelectionTest, TheDefaultIncrementWrapsTheLoadedIndexWhileTheLevelNumberGrows) {
    struct Case {
        std::vector<std::string> scenes;
        int current;
        Counters after;
    };
    // From current index 2 the next is 3, which wraps to 3 % 3 = 0 for loading, while the count
    // shown becomes 4. From 0 the next index 1 needs no wrap. An empty list has nothing to wrap
    // by, so index 5 is taken as it is.
    const Case cases[] = {{{"Level 1", "Level 2", "Level 3"}, 2, {0, 3, 2, 0, 3, 4}},
                          {{"Level 1", "Level 2", "Level 3"}, 0, {0, 3, 0, 1, 1, 2}},
                          {{}, 4, {0, 3, 4, 5, 5, 6}}};
    auto* request = Signal("Request").Get();
    auto* state = platform::SceneObject::Create("Increment")->AddComponent<CustomLevelIncrementState>();
    state->_levelIncrementRequest = request;
    Hold(state->_levelListConfig, "LevelList", platform::InterfaceRef<varnel::ILevelListConfig>(levels));
    HoldCounters(state->_counters, 0);
    for (const Case& c : cases) {
        levels->_levelScenes = c.scenes;
        // Writes the counters back before each case, since the previous increment changed them.
        for (auto [id, value] : {std::pair{"Attempts", 3},
                                 {"LatestAttempts", 0},
                                 {"LatestIndex", 0},
                                 {"LoadedIndex", 0},
                                 {"CurrentIndex", c.current},
                                 {"Count", 0}})
            board->Get<int>(*Existing<intCVK>(id))->SetValue(value);
        // The state handles requests between enter and exit, so the signal is raised inside that
        // pair.
        state->CheckoutEnter(actor);
        request->Raise();
        state->CheckoutExit();
        EXPECT_EQ(Read(), c.after) << c.current;
    }
}

TEST_F(LevelSelectionTest, AChangeDelegateTakesTheCustomIncrementAndTheCompletedEventFollows) {
    auto* state = platform::SceneObject::Create("Increment")->AddComponent<CustomLevelIncrementState>();
    state->_levelIncrementRequest = Signal("Request");
    state->_levelChangeDelegate = Signal("Change");
    state->_levelIncrementCompletedEvent = Signal("Completed");
    HoldCounters(state->_counters, 2);
    auto changes = Heard(*state->_levelChangeDelegate);
    auto completed = Heard(*state->_levelIncrementCompletedEvent);
    state->CheckoutEnter(actor);
    state->_levelIncrementRequest->Raise();
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(*completed, 1);
    // With a delegate set the state leaves every counter as it was; the listener is expected to do
    // the increment.
    EXPECT_EQ(Read(), (Counters{3, 0, 0, 0, 2, 0}));
}

TEST_F(LevelSelectionTest, TheRandomPolicyGoesOnInOrderAfterAWinThenPicksAtRandomAndReplaysALoss) {
    auto* win = platform::DataAsset::Create<varnel::GenericKey>("Win");
    auto* lose = platform::DataAsset::Create<varnel::GenericKey>("Lose");
    auto* policy =
        platform::SceneObject::Create("Policy")->AddComponent<RandomIfOutOfLevelsLevelIncrementSAB>();
    policy->_overrideLevelIncrementEvent = Signal("Override");
    policy->_levelListConfig = levels;
    policy->_winKey = win;
    // The policy looks at this outcome on each raise, so the test can turn the win into a loss
    // further down.
    Hold(policy->_outcome, "Outcome", platform::Ref<varnel::GenericKey>(win), true);
    HoldCounters(policy->_counters, 1);
    policy->OnApplicationPrepare(false);
    EXPECT_TRUE(log.Contains("Random Level Increment Initialized"));
    policy->_overrideLevelIncrementEvent->Raise();
    // Index 2 is still inside the list of three, so the policy simply goes on in order.
    EXPECT_EQ(Read(), (Counters{0, 3, 1, 2, 2, 3}));

    platform::Random::InitState(7);
    // A separate generator with the same seed predicts the pick. This holds only while the
    // policy's draw is the first from the shared generator after InitState, so no other draw may
    // come in between.
    const int expected = platform::RandomGenerator(7).Range(0, 3);
    policy->_overrideLevelIncrementEvent->Raise();
    // The attempts were reset by the first raise, so this time 0 moves to the latest attempts.
    // Current index 3 and count 4 go on growing although the loaded level is random.
    EXPECT_EQ(Read(), (Counters{0, 0, 2, expected, 3, 4})) << "past the list: a seeded random level";

    board->Get<platform::Ref<varnel::GenericKey>>(*Existing<varnel::GenericKeyCVK>("Outcome"))
        ->SetValue(lose);
    policy->_overrideLevelIncrementEvent->Raise();
    // The loaded index stays the same, so the lost level is played again.
    EXPECT_EQ(Read(), (Counters{0, 0, 2, expected, 3, 4})) << "a loss changes nothing";
}

TEST_F(LevelSelectionTest, TheOverridePolicyLogsAndRunsTheDefaultIncrement) {
    auto* policy = platform::SceneObject::Create("Policy")->AddComponent<DefaultLevelIncrementSAB>();
    policy->_overrideLevelIncrementEvent = Signal("Override");
    policy->_levelListConfig = levels;
    HoldCounters(policy->_counters, 2);
    policy->OnApplicationPrepare(false);
    policy->_overrideLevelIncrementEvent->Raise();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Override Level Increment is Being Used..."}));
    // The same row as the default increment gives from current index 2: 3 wraps to 0.
    EXPECT_EQ(Read(), (Counters{0, 3, 2, 0, 3, 4}));
}

// Adds a debug loader and a hub whose next-level signal is counted. The loader shares the
// counters' variables, so Read shows what it writes.
class DebugLevelLoaderTest : public LevelSelectionTest {
  protected:
    DebugLevelLoaderTest() {
        hub = platform::SceneObject::Create("Hub")->AddComponent<QRBUIManager>();
        hub->_nextLevelFlow = Signal("NextLevelFlow");
        nextLevels = Heard(*hub->_nextLevelFlow);
        auto* object = platform::SceneObject::Create("Loader");
        object->SetActive(false);
        loader = object->AddComponent<DebugLevelLoader>();
        loader->_preparedMain = Signal("Prepared");
        // Serves only to create the six variables; the loader takes the three fields it uses, and
        // Read finds the variables by id.
        LevelCounterFields counters;
        HoldCounters(counters, 0);
        loader->_loadedLevelIndex = counters._loadedLevelIndex;
        loader->_currentLevelIndex = counters._currentLevelIndex;
        loader->_currentLevelCount = counters._currentLevelCount;
        // Both flags start false, so the loader works here without a running or prepared game
        // mode.
        for (varnel::BoolField* flag : {&loader->_isGameModeRunning, &loader->_isGameModePrepared})
            Hold(*flag, flag == &loader->_isGameModeRunning ? "Running" : "Prepared", false, true);
        object->SetActive(true);
    }
    QRBUIManager* hub;
    DebugLevelLoader* loader;
    std::shared_ptr<int> nextLevels;
};

TEST_F(DebugLevelLoaderTest, SetLevelWritesTheLevelsAndStartsTheNextLevelFlowEvenBeforePrepared) {
    Step();  // the loader starts; the prepared event has not come
    loader->SetLevel(5);
    // Counter 5 maps to level number 7, which is loaded as index 6; the count shown is 5 + 1. The
    // attempts stay at 3, since no level was completed.
    EXPECT_EQ(Read(), (Counters{3, 0, 0, 6, 5, 6})) << "common level 5 is level number 7";
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 5);
    // The flow starts a frame later, not within the call.
    EXPECT_EQ(*nextLevels, 0);
    Step();
    EXPECT_EQ(*nextLevels, 1) << "the next-level flow with a delay of 0";
}

TEST_F(DebugLevelLoaderTest, SetCoinLevelStoresTheCoinCounterFirst) {
    Step();
    loader->SetCoinLevel(1);
    EXPECT_EQ(CoinLevelButton::CurrentCoinLevel(), 1);
    // The coin level number is looked up from the stored counter, so storing must come first:
    // counter 1 gives level 12 and index 11, whereas counter 0 would give level 6 and index 5.
    EXPECT_EQ(Read(), (Counters{3, 0, 0, 11, 1, 2})) << "coin level 1 is level number 12";
}

TEST_F(DebugLevelLoaderTest, TheOptionsReachThePanelOnlyInDeveloperBuilds) {
    Step();
    // The loader puts its options on the panel when it starts, hence the Step before this.
    ASSERT_TRUE(platform::DebugPanel::SetOption(DebugLevelLoader::kPanelName, "Level", platform::Boxed(5)));
    ASSERT_TRUE(platform::DebugPanel::Press(DebugLevelLoader::kPanelName, "SetLevel"));
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 4) << "the panel counts from 1";
    // The first loader's panel has to be gone, or the last check would find it instead of one from
    // the second loader.
    platform::DestroyImmediate(loader->GetSceneObject());
    EXPECT_EQ(platform::DebugPanel::FindByName(DebugLevelLoader::kPanelName), nullptr);

    platform::BuildInfo::SetIsDevelopmentBuild(false);
    platform::SceneObject::Create("Release")->AddComponent<DebugLevelLoader>();
    Step();
    EXPECT_EQ(platform::DebugPanel::FindByName(DebugLevelLoader::kPanelName), nullptr);
}

// Needs no fixture, as the numbering works on static functions.
TEST(LevelNumbering, CommonAndCoinCountersReadTheirTablesCyclically) {
    struct Case {
        int counter, level;
    };
    // The common table skips the coin levels: counter 4 is level 5, but counter 5 is level 7
    // because 6 is a coin level, and by counter 10 level 12 is skipped too. It has 44 entries, so
    // counter 44 starts again at level 1.
    for (const Case& c :
         {Case{0, 1}, Case{4, 5}, Case{5, 7}, Case{10, 13}, Case{43, 49}, Case{44, 1}, Case{45, 2}})
        EXPECT_EQ(QRBUIManager::GetRealCommonLevelNum(c.counter), c.level) << c.counter;
    for (const Case& c : {Case{0, 6}, Case{5, 50}, Case{6, 6}}) {
        // The coin lookup takes no argument and reads the stored counter, so it is set first. The
        // table has six entries, so counter 6 is back at level 6.
        CoinLevelButton::SetCurrentCoinLevel(c.counter);
        EXPECT_EQ(QRBUIManager::GetRealCoinLevelNum(), c.level) << c.counter;
    }
    // A plain C++ remainder of -1 stays negative and would be no valid index; the last entry, 49,
    // is expected instead.
    EXPECT_EQ(QRBUIManager::GetRealCommonLevelNum(-1), 49) << "a negative counter counts back from the end";
}

}  // namespace
}  // namespace qv
