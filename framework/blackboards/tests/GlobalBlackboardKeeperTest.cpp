/*
 * Checks the process-wide registry of global blackboards, which keeps one entry per key object and
 * another per ID. The tests register either directly through the keeper or through blackboards
 * marked global, then remove or destroy them and look at both entries. The fixture turns the
 * keeper's added and removed events into strings such as "+Game" and "-Game", so the tests can
 * check how many announcements were made and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Makes a new asset on each call, so two calls with "Game" give separate keys that compete for a
// single ID entry.
BlackboardKey* Key(const std::string& id) {
    return platform::DataAsset::Create<BlackboardKey>(id, [&](BlackboardKey& k) { k._blackboardId = id; });
}

class GlobalBlackboardKeeperTest : public platform::testing::WorldFixture {
  protected:
    // Runs after the members are constructed, so the handlers can write to the event list from the
    // start. Creating the two blackboards registers nothing; tests begin with an empty keeper.
    void SetUp() override {
        GlobalBlackboardKeeper::onBlackboardAdded().Add(this, "a", [this](BlackboardKey& k) {
            events.push_back(std::string("+").append(k.BlackboardID()));
        });
        GlobalBlackboardKeeper::onBlackboardRemoved().Add(this, "r", [this](BlackboardKey& k) {
            events.push_back(std::string("-").append(k.BlackboardID()));
        });
    }
    static ConfigurableBlackboard& Make(const std::string& name) {
        return *platform::SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
    }
    ConfigurableBlackboard& first = Make("First");
    ConfigurableBlackboard& second = Make("Second");
    std::vector<std::string> events;
};

TEST_F(GlobalBlackboardKeeperTest, RegistersByKeyAndByID) {
    BlackboardKey* key = Key("Game");
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(*key));
    EXPECT_THROW(GlobalBlackboardKeeper::Get("Game"), platform::KeyNotFoundError);
    GlobalBlackboardKeeper::Add(*key, first);
    EXPECT_TRUE(GlobalBlackboardKeeper::Contains(*key));
    EXPECT_TRUE(GlobalBlackboardKeeper::Contains(std::string("Game")));
    EXPECT_EQ(&GlobalBlackboardKeeper::Get("Game"), &first);
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*key), &first);
    // The count is taken over keys, so one blackboard reachable by key and by ID counts once.
    EXPECT_EQ(GlobalBlackboardKeeper::AllBlackboards().Count(), 1u);
}

// Adding the second key moves the ID entry to the second blackboard, while each key still finds
// its own. Removing the first key then drops the ID entry even though it pointed to the second
// blackboard, which stays reachable through its key.
TEST_F(GlobalBlackboardKeeperTest, TwoKeysWithOneIDShareTheIDEntry) {
    BlackboardKey* a = Key("Game");
    BlackboardKey* b = Key("Game");
    GlobalBlackboardKeeper::Add(*a, first);
    GlobalBlackboardKeeper::Add(*b, second);
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*a), &first);
    EXPECT_EQ(&GlobalBlackboardKeeper::Get("Game"), &second);
    GlobalBlackboardKeeper::Remove(*a);
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(std::string("Game")));
    EXPECT_TRUE(GlobalBlackboardKeeper::Contains(*b));
}

// Events follow calls, not changes: replacing an entry announces another add, and removing a key
// that is already gone announces another removal.
TEST_F(GlobalBlackboardKeeperTest, ALaterRegistrationReplacesAndEveryCallIsAnnounced) {
    BlackboardKey* key = Key("Game");
    GlobalBlackboardKeeper::Add(*key, first);
    GlobalBlackboardKeeper::Add(*key, second);
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*key), &second);
    GlobalBlackboardKeeper::Remove(*key);
    GlobalBlackboardKeeper::Remove(*key);
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(*key));
    EXPECT_EQ(events, (std::vector<std::string>{"+Game", "+Game", "-Game", "-Game"}));
}

// A blackboard going away takes out only the entries that hold it.
TEST_F(GlobalBlackboardKeeperTest, DestroyingADuplicateLeavesTheLiveOneFound) {
    struct Case {
        const char* name;
        bool sameKeyAsset;
    };
    for (const Case& c : {Case{"one key asset", true}, Case{"two key assets with one ID", false}}) {
        SCOPED_TRACE(c.name);
        BlackboardKey* firstKey = Key("Game");
        BlackboardKey* secondKey = c.sameKeyAsset ? firstKey : Key("Game");
        ConfigurableBlackboard& older = Make("Older");
        ConfigurableBlackboard& live = Make("Live");
        // Registration order matters: the live one comes second and so takes over what the two
        // share. With one asset that is the key entry and the ID entry, with two assets just the
        // ID entry.
        for (auto [board, key] : {std::pair{&older, firstKey}, std::pair{&live, secondKey}}) {
            board->_isGlobal = true;
            board->_blackboardKey = key;
            board->EnsureGlobalCheck();
        }
        events.clear();
        platform::DestroyImmediate(older.GetSceneObject());
        EXPECT_EQ(&GlobalBlackboardKeeper::Get(*secondKey), &live);
        EXPECT_EQ(&GlobalBlackboardKeeper::Get("Game"), &live);
        // With a shared asset the key now belongs to the live blackboard and must survive. With
        // separate assets the first key held just the older one, so its entry goes.
        EXPECT_EQ(GlobalBlackboardKeeper::Contains(*firstKey), c.sameKeyAsset);
        platform::DestroyImmediate(live.GetSceneObject());
        EXPECT_FALSE(GlobalBlackboardKeeper::Contains(*secondKey));
        EXPECT_FALSE(GlobalBlackboardKeeper::Contains(std::string("Game")));
        // Each destruction is announced once, including that of the older blackboard when its
        // shared key stays registered.
        EXPECT_EQ(events, (std::vector<std::string>{"-Game", "-Game"}));
    }
}

// A global blackboard that is gone is gone from the keeper, by key and by ID, whichever of it and
// its key asset went first.
TEST_F(GlobalBlackboardKeeperTest, AGoneBlackboardLeavesTheKeeperWhateverWentFirst) {
    struct Case {
        const char* name;
        bool asset;  // an asset blackboard, else one on a scene object
        bool keyGoesFirst;
    };
    for (const Case& c : {Case{"an asset blackboard", true, false},
                          Case{"an asset blackboard whose key went first", true, true},
                          Case{"a scene blackboard whose key went first", false, true}}) {
        SCOPED_TRACE(c.name);
        BlackboardKey* key = Key("LevelBoard");
        // Kept for a lookup after the asset may be destroyed. It serves purely as an address to
        // search for and must not be dereferenced.
        const BlackboardKey* keyAddress = key;
        std::function<void()> destroyBoard;
        if (c.asset) {
            auto* board = platform::DataAsset::Create<ScriptableConfigurableBlackboard>(
                "Level Board", [&](ScriptableConfigurableBlackboard& b) {
                    b._isGlobal = true;
                    b._globalKey = key;
                });
            // The global flag and key are set in the creation callback above, so they are in place
            // when this call registers the blackboard.
            board->InitializeStandard();
            destroyBoard = [board] { platform::AssetStore::Instance().DestroyNow(*board); };
        } else {
            ConfigurableBlackboard& board = Make("Level Board");
            board._isGlobal = true;
            board._blackboardKey = key;
            board.EnsureGlobalCheck();
            // The local name is itself a reference, so the capture refers to the component and
            // stays valid once this block ends.
            destroyBoard = [&board] { platform::DestroyImmediate(board.GetSceneObject()); };
        }
        ASSERT_TRUE(GlobalBlackboardKeeper::Contains(std::string("LevelBoard")));
        events.clear();
        if (c.keyGoesFirst) platform::AssetStore::Instance().DestroyNow(*key);
        destroyBoard();
        EXPECT_FALSE(GlobalBlackboardKeeper::Contains(std::string("LevelBoard")));
        // Goes beyond the ID check: an entry left under a destroyed key would still be counted
        // here. The fixture's two blackboards were never registered, so zero is exact.
        EXPECT_EQ(GlobalBlackboardKeeper::AllBlackboards().Count(), 0u);
        EXPECT_FALSE(GlobalBlackboardKeeper::AllBlackboards().Contains(keyAddress));
        // Told with the key while it lives.
        EXPECT_EQ(events,
                  c.keyGoesFirst ? std::vector<std::string>{} : std::vector<std::string>{"-LevelBoard"});
    }
}

}  // namespace
}  // namespace varnel
