/*
 * Tests a game mode component that imports variables, then starts and stops a graph. The fixture
 * puts the component, a graph owner and a graph blackboard on one object and adds a counting node
 * to the graph, so starts and stops can be told apart from calls that did nothing. Global
 * blackboards are registered per test, and the tests call the phases directly, in whatever order
 * they need.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/graph/owners/GameModeGraphOwner.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Counts the starts and stops of its graph.
class StartCounter : public platform::EventNode {
  public:
    // Counts real starts, which IsRunning alone can't show: it reads the same after one start and
    // after two.
    void OnGraphStarted() override { ++starts; }
    void OnGraphStoped() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

class GameModeGraphOwnerTest : public platform::testing::WorldFixture {
  protected:
    GameModeGraphOwnerTest() {
        auto* object = platform::SceneObject::Create("Level graph");
        blackboard = object->AddComponent<GraphBlackboard>();
        owner = object->AddComponent<platform::GraphOwner>();
        owner->SetBlackboard(blackboard);
        // The node goes in before any phase runs, so it sees the first start.
        counter = &owner->GetGraph().AddNode<StartCounter>();
        mode = object->AddComponent<GameModeGraphOwner>();
        mode->_graphOwner = owner;
        mode->_blackboard = blackboard;
        // Starts at 0, so an imported 4 or 9 can't be mistaken for the value that was there
        // before.
        blackboard->Add<float>("speed", 0.0f);
    }
    static floatCVK* Key(const std::string& name, const std::string& id,
                         std::vector<std::string> importFrom) {
        // Name and id are separate, so two assets with different names can address one variable.
        // The lambda moves importFrom out of the parameter, which works for a single call.
        return platform::DataAsset::Create<floatCVK>(name, [&](floatCVK& key) {
            key._id = id;
            key._importableBlackboardIDs = std::move(importFrom);
        });
    }
    // A registered global blackboard holding the key's variable.
    void Global(const std::string& id, floatCVK* variable, float value) {
        // The blackboard's own key takes the id as its _blackboardId; this is the id that the
        // importing keys list.
        auto* key =
            platform::DataAsset::Create<BlackboardKey>(id, [&](BlackboardKey& k) { k._blackboardId = id; });
        auto* board = platform::SceneObject::Create(id)->AddComponent<ConfigurableBlackboard>();
        board->SetValueOrCreateNewAndSet(*variable, platform::Boxed(value));
        GlobalBlackboardKeeper::Add(*key, *board);
    }
    float Speed() const { return blackboard->Find("speed")->BoxedValue().Unbox<float>(); }

    GraphBlackboard* blackboard;
    platform::GraphOwner* owner;
    StartCounter* counter;
    GameModeGraphOwner* mode;
};

TEST_F(GameModeGraphOwnerTest, GreetImportsFromTheFirstRegisteredImportableBlackboardAndInitialisesOnce) {
    // Menu is listed first but never registered, so the import has to pass over it and take 4 from
    // Level.
    floatCVK* speed = Key("speed", "speed", {"Menu", "Level"});
    Global("Level", speed, 4.0f);
    mode->_importedKeys = {speed};
    mode->OnGameModeGreet(false);
    EXPECT_FLOAT_EQ(Speed(), 4.0f);
    EXPECT_TRUE(log.Entries().empty());
    // Greets again although the graph is initialised, and neither greet may start it.
    mode->OnGameModeGreet(false);
    EXPECT_TRUE(owner->IsInitialized());
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_EQ(counter->starts, 0);
}

TEST_F(GameModeGraphOwnerTest, TheLaterOfTwoKeysForOneVariableWins) {
    floatCVK* speed = Key("speed", "speed", {"Level"});
    // A second asset with the same id "speed" but another source. The keys are imported in list
    // order: Level writes 4 first, then Bonus overwrites it with 9.
    floatCVK* bonus = Key("bonus speed", "speed", {"Bonus"});
    Global("Level", speed, 4.0f);
    Global("Bonus", bonus, 9.0f);
    mode->_importedKeys = {speed, bonus};
    mode->OnGameModeGreet(false);
    EXPECT_FLOAT_EQ(Speed(), 9.0f);
}

TEST_F(GameModeGraphOwnerTest, AKeyWithoutARegisteredBlackboardIsLoggedAndTheRestImported) {
    floatCVK* level = Key("level speed", "speed", {"Level"});
    Global("Level", level, 4.0f);
    // The first key lists an unregistered blackboard and the second lists none; both end in the
    // same error. The valid key comes last, so a 4 in the graph shows that the errors didn't end
    // the loop.
    mode->_importedKeys = {Key("speed", "speed", {"Menu"}), Key("none", "speed", {}), level};
    mode->OnGameModeGreet(false);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Couldn't find blackboards for speed (floatCVK) with any importable blackboard ids",
                  "Couldn't find blackboards for none (floatCVK) with any importable blackboard ids"}));
    EXPECT_FLOAT_EQ(Speed(), 4.0f);
    EXPECT_TRUE(owner->IsInitialized());
}

TEST_F(GameModeGraphOwnerTest, AVariableMissingOnEitherSideSkipsTheKeyWithAWarning) {
    floatCVK* speed = Key("speed", "speed", {"Level"});
    floatCVK* power = Key("power", "power", {"Level"});
    floatCVK* shield = Key("shield", "shield", {"Level"});
    Global("Level", speed, 4.0f);
    // Level now holds speed and shield but not power, while the graph gets power and not shield.
    // Each of the two is therefore missing on one side, and speed is present on both.
    GlobalBlackboardKeeper::Get("Level").SetValueOrCreateNewAndSet(*shield, platform::Boxed(2.0f));
    // The two skipped keys come before speed, so the import of 4 proves that a skip goes on to the
    // next key.
    mode->_importedKeys = {power, shield, speed};
    blackboard->Add<float>("power", 1.0f);
    mode->OnGameModeGreet(false);
    EXPECT_EQ(
        log.Warnings(),
        (std::vector<std::string>{
            "Skipped importing power (floatCVK) from Level: the global or the graph blackboard lacks its "
            "variable",
            "Skipped importing shield (floatCVK) from Level: the global or the graph blackboard lacks its "
            "variable"}));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FLOAT_EQ(Speed(), 4.0f);
}

TEST_F(GameModeGraphOwnerTest, TheGraphStartsAtStartAndStopsAtFinalizeOnlyWhenNeeded) {
    // Finalize before any start: the graph isn't running, so no stop is counted.
    mode->OnGameModeFinalize(false);
    EXPECT_EQ(counter->stops, 0);
    mode->OnGameModeStart(false);
    // The second start finds the graph running and leaves it alone, which keeps the count at 1.
    mode->OnGameModeStart(false);
    EXPECT_TRUE(owner->IsRunning());
    EXPECT_EQ(counter->starts, 1);
    EXPECT_TRUE(mode->IsGameModeRunning());
    mode->OnGameModeEnd(false);
    EXPECT_TRUE(owner->IsRunning()) << "the end phase leaves the graph running";
    mode->OnGameModeFinalize(false);
    // The graph is stopped by the first of these calls; the second one adds no stop.
    mode->OnGameModeFinalize(false);
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_EQ(counter->stops, 1);
    EXPECT_TRUE(owner->LastSuccess());
}

TEST_F(GameModeGraphOwnerTest, WithoutAGraphOwnerThePhasesStopWithANullReference) {
    mode->_graphOwner = nullptr;
    // No keys are imported here, so the throw comes from the missing owner and not from an import.
    EXPECT_THROW(mode->OnGameModeGreet(false), platform::NullReferenceError);
    EXPECT_THROW(mode->OnGameModeStart(false), platform::NullReferenceError);
}

TEST_F(GameModeGraphOwnerTest, ACloneCarriesTheAuthoredFields) {
    mode->_importedKeys = {Key("speed", "speed", {"Level"})};
    // Runs the original first, so the last check shows that the running state, unlike the authored
    // fields, stays behind.
    mode->OnGameModeStart(false);
    std::unique_ptr<platform::Component> clone = mode->Clone();
    auto& copy = dynamic_cast<GameModeGraphOwner&>(*clone);
    EXPECT_EQ(copy._graphOwner.Get(), owner);
    EXPECT_EQ(copy._blackboard.Get(), blackboard);
    EXPECT_EQ(copy._importedKeys, mode->_importedKeys);
    EXPECT_FALSE(copy.IsGameModeRunning());
}

}  // namespace
}  // namespace varnel
