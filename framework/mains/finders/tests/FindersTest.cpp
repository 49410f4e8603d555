/*
 * Checks the finders that reach other blackboards through a global key, a held blackboard or a
 * held actor. Each test fills a few boards, lists a finder on the one that asks, and then reads
 * through that board, so the finder is mostly exercised by way of Get and HasKey. Comparing the
 * returned pointers shows which board answered. Set-ups have to be in place before the finder is
 * initialised, because initialisation turns them into the tables used for look-ups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/finders/BlackboardHeldFinders.h"
#include "framework/mains/finders/GlobalVariableFinder.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Boxed;
using platform::SceneObject;

// The id is written into the key itself, where messages take it from. Routing tables compare keys
// by address and not by id, so a test has to keep the returned pointer and use that same key
// throughout.
template <class TKey>
TKey* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

// Supplies two int keys, an asking blackboard and helpers that build global boards, set-ups and
// finders.
class FindersTest : public platform::testing::WorldFixture {
  protected:
    ConfigurableBlackboard* Board(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
    }
    // A board registered as global under its own blackboard key.
    ConfigurableBlackboard* Global(const std::string& name, BlackboardKey*& key) {
        key = platform::DataAsset::Create<BlackboardKey>(name,
                                                         [&](BlackboardKey& k) { k._blackboardId = name; });
        ConfigurableBlackboard* board = Board(name);
        // Holder reaches a global blackboard only through the keeper, so without this step a
        // set-up that names the key could not lead to the board.
        GlobalBlackboardKeeper::Add(*key, *board);
        return board;
    }
    // With anything set, the set-up becomes a catch-all and Build ignores its keys, so the tests
    // pass an empty list there.
    GlobalVariableFindSetup Setup(BlackboardKey* blackboard, std::vector<CustomVariableKey<>*> keys,
                                  bool anything = false) {
        GlobalVariableFindSetup setup;
        setup.BlackboardKey = blackboard;
        setup.CheckForAnything = anything;
        for (CustomVariableKey<>* key : keys) setup._selfKeys.emplace_back(key);
        return setup;
    }
    // Lists the finder; a blackboard built already initialises it as its build would have.
    template <class TFinder>
    TFinder* Attach(ConfigurableBlackboard* board) {
        auto* finder = board->GetSceneObject()->AddComponent<TFinder>();
        board->_variableFinders.emplace_back(finder);
        return finder;
    }
    template <class TFinder>
    void Ready(ConfigurableBlackboard* board, TFinder* finder) {
        // On a board not yet built this does nothing and leaves initialisation to the build. A
        // test that expects initialisation to throw relies on that, since the exception would
        // otherwise leave the helper.
        if (board->IsInitialized()) finder->InitializeIfNot();
    }
    GlobalVariableFinder* GlobalFinderOn(ConfigurableBlackboard* board,
                                         std::vector<GlobalVariableFindSetup> setups) {
        auto* finder = Attach<GlobalVariableFinder>(board);
        // The set-ups come before Ready, which may build the tables from them at once.
        finder->_globalVariableFindSetups = std::move(setups);
        Ready(board, finder);
        return finder;
    }

    // gtest constructs the fixture anew for each test, so these keys and the asking blackboard are
    // not shared between tests.
    CustomVariableKey<int>* health = MakeKey<CustomVariableKey<int>>("Health");
    CustomVariableKey<int>* armour = MakeKey<CustomVariableKey<int>>("Armour");
    ConfigurableBlackboard* asking = Board("Asking");
};

// Covers the order of the two tables: the route is looked up first, and its answer stands even
// when it is a miss.
TEST_F(FindersTest, GlobalFinderRoutesKeysAndLetsARoutedMissBeFinal) {
    BlackboardKey *firstKey = nullptr, *secondKey = nullptr;
    ConfigurableBlackboard* first = Global("First", firstKey);
    ConfigurableBlackboard* second = Global("Second", secondKey);
    second->SetValueOrCreateNewAndSet(*health, Boxed(7));
    second->SetValueOrCreateNewAndSet(*armour, Boxed(3));
    // Health is routed to a blackboard that lacks it; the catch-all holds it but is never asked.
    GlobalFinderOn(asking, {Setup(firstKey, {health}), Setup(secondKey, {}, true)});

    // Health is routed to First, which lacks it, so Holder gives nullptr and FindHolder returns
    // that without reading the catch-all list. The 7 in Second stays out of reach.
    EXPECT_FALSE(asking->HasKey(*health, true));
    EXPECT_EQ(asking->Get(*health), nullptr);
    // Armour has no route, so the catch-all for Second is asked and supplies it.
    ASSERT_TRUE(asking->HasKey(*armour, true));
    EXPECT_EQ(asking->Get(*armour), second->Get(*armour)) << "the variable is shared, not copied";

    // The earlier miss is not remembered: once First holds Health, the same route finds 9 with no
    // new initialisation.
    first->SetValueOrCreateNewAndSet(*health, Boxed(9));
    ASSERT_NE(asking->Get(*health), nullptr);
    EXPECT_EQ(asking->Get(*health)->Value(), 9);
}

TEST_F(FindersTest, CatchAllsOfTheGlobalFinderGiveTheFirstMatchAndSkipTheAskingBlackboard) {
    BlackboardKey *selfKey = nullptr, *firstKey = nullptr, *secondKey = nullptr;
    ConfigurableBlackboard* self = Global("Self", selfKey);
    ConfigurableBlackboard* first = Global("First", firstKey);
    ConfigurableBlackboard* second = Global("Second", secondKey);
    first->SetValueOrCreateNewAndSet(*health, Boxed(1));
    second->SetValueOrCreateNewAndSet(*health, Boxed(2));
    self->SetValueOrCreateNewAndSet(*armour, Boxed(5));
    auto* routedToSelf = MakeKey<CustomVariableKey<int>>("Routed");
    first->SetValueOrCreateNewAndSet(*routedToSelf, Boxed(4));
    // Four set-ups on Self: one route and one catch-all that lead back to Self, then catch-alls
    // for First and Second. Only the last two can ever answer.
    GlobalFinderOn(self, {Setup(selfKey, {routedToSelf}), Setup(selfKey, {}, true), Setup(firstKey, {}, true),
                          Setup(secondKey, {}, true)});
    // The catch-all for Self is skipped, then First is asked and holds Health, so its 1 is taken
    // and the 2 in Second is not reached.
    EXPECT_EQ(self->Get(*health), first->Get(*health));
    // A routed key whose blackboard is the asking one is not found, and never falls through.
    EXPECT_FALSE(self->HasKey(*routedToSelf, true));
    // Holder turns the asking blackboard away before calling HasKey on it, so the finder does not
    // re-enter itself and no loop is logged.
    EXPECT_TRUE(log.Errors().empty());
}

// Covers the longer path of Holder: blackboard key to Game, Player in Game to the actor, and the
// actor to its own blackboard.
TEST_F(FindersTest, TheGlobalFinderFollowsTheActorHeldInTheGlobalBlackboard) {
    BlackboardKey* gameKey = nullptr;
    ConfigurableBlackboard* game = Global("Game", gameKey);
    auto* actor = SceneObject::Create("Hero")->AddComponent<testing::StillActor>();
    ConfigurableBlackboard* heroBoard = actor->GetSceneObject()->AddComponent<ConfigurableBlackboard>();
    actor->SetVariableBlackboard(heroBoard);
    heroBoard->SetValueOrCreateNewAndSet(*health, Boxed(40));
    auto* playerKey = MakeKey<ActorCVK>("Player");
    game->SetValueOrCreateNewAndSet(*playerKey, Boxed(platform::Ref<Actor>(actor)));

    GlobalVariableFindSetup setup = Setup(gameKey, {health});
    // From here on Game only supplies the actor. Health is looked for on the actor's blackboard,
    // and Game itself never holds it.
    setup.FromActor = true;
    setup.FromActorCVK = playerKey;
    GlobalFinderOn(asking, {setup});
    ASSERT_NE(asking->Get(*health), nullptr);
    EXPECT_EQ(asking->Get(*health), heroBoard->Get(*health));
    // The actor's blackboard asking for itself through the same route finds nothing.
    GlobalFinderOn(heroBoard, {setup});
    EXPECT_FALSE(heroBoard->HasKey(*armour, true));
}

// Separates finding a key from getting a usable variable: the finder reports the holder it found,
// even if the variable has another value type.
TEST_F(FindersTest, AFinderAnswersTrueWithNoVariableForAnotherValueType) {
    BlackboardKey* gameKey = nullptr;
    ConfigurableBlackboard* game = Global("Game", gameKey);
    auto* speed = MakeKey<CustomVariableKey<float>>("Speed");
    // A float key is bound to an int variable, so the key is present but cannot yield an IVariable
    // of float.
    game->InsertVariable(*speed, std::make_shared<CustomVariable<int>>());
    GlobalFinderOn(asking, {Setup(gameKey, {speed}), Setup(gameKey, {}, true)});
    IVariable<float>* variable = nullptr;
    auto* finder = asking->GetSceneObject()->GetComponent<GlobalVariableFinder>();
    // The finder is called directly below, past the blackboard's own look-up, so the blackboard is
    // built first to have the finder's tables filled.
    asking->EnsureDictionary();
    EXPECT_TRUE(finder->FindVariable(*asking, *speed, variable));
    EXPECT_EQ(variable, nullptr);
    // The blackboard passes the same result on as nullptr, so callers have to check the pointer
    // even for a key that is present.
    EXPECT_EQ(asking->Get(*speed), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "a found key is not reported missing";
}

// Follows one set-up through a failed and a repeated initialisation, then reads its keys without
// merging.
TEST_F(FindersTest, AMergedKeyListRoutesOwnThenSharedKeysAndAFailedInitialisationIsRetried) {
    BlackboardKey* gameKey = nullptr;
    ConfigurableBlackboard* game = Global("Game", gameKey);
    game->SetValueOrCreateNewAndSet(*armour, Boxed(2));
    auto* shared = platform::DataAsset::Create<CVKList>("Shared");
    shared->_keys = {health, armour};
    GlobalVariableFindSetup setup = Setup(gameKey, {health});
    setup.FromCVKList = true;
    setup.MergeLists = true;
    setup._cvkList = shared;
    GlobalVariableFinder* finder = GlobalFinderOn(asking, {setup});
    // One own key followed by two shared ones: Health, Health, Armour. Keys does not remove
    // duplicates.
    EXPECT_EQ(setup.Keys().size(), 3u);

    // Health is in both lists: the initialisation fails, the finder stays uninitialised.
    EXPECT_THROW(finder->InitializeIfNot(), platform::DuplicateKeyError);
    EXPECT_FALSE(finder->IsInitialized());
    EXPECT_EQ(finder->_globalVariableFindSetups[0]._selfKeys.size(), 1u) << "reading Keys changes nothing";
    // The finder has its own copy of the set-up, but that copy refers to the same list asset, so
    // this edit reaches it.
    shared->_keys = {armour};
    finder->InitializeIfNot();
    EXPECT_TRUE(finder->IsInitialized());
    // The merged list is now Health, Armour, which makes two routes.
    EXPECT_EQ(finder->_globalBlackboardDictionary.Count(), 2u);
    EXPECT_EQ(asking->Get(*armour), game->Get(*armour));

    // With the shared list alone, only its keys are routed.
    setup.MergeLists = false;
    // Only the local set-up was switched, and its own Health is now left out because the asset's
    // list replaces it.
    EXPECT_EQ(setup.Keys(), CVKList::KeyList{armour});
}

// The catch-all order is the reverse of the global finder's: here the last matching set-up wins,
// not the first.
TEST_F(FindersTest, BlackboardHeldFinderTakesTheLastCatchAllAndARoutedMissOfItsEntryIsFinal) {
    auto* firstCVK = MakeKey<IVariableBlackboardCVK>("FirstBoard");
    auto* secondCVK = MakeKey<IVariableBlackboardCVK>("SecondBoard");
    auto* missingCVK = MakeKey<IVariableBlackboardCVK>("Missing");
    ConfigurableBlackboard* first = Board("First");
    ConfigurableBlackboard* second = Board("Second");
    first->SetValueOrCreateNewAndSet(*health, Boxed(1));
    second->SetValueOrCreateNewAndSet(*health, Boxed(2));
    second->SetValueOrCreateNewAndSet(*armour, Boxed(3));
    asking->SetValueOrCreateNewAndSet(*firstCVK, Boxed(platform::InterfaceRef<IVariableBlackboard>(first)));
    asking->SetValueOrCreateNewAndSet(*secondCVK, Boxed(platform::InterfaceRef<IVariableBlackboard>(second)));
    auto* finder = Attach<IVariableBlackboardCVKVariableFinder>(asking);
    IVariableBlackboardCVKRelativeSetup routed;
    // Asking has no value under this key, so the route for Armour leads to no blackboard at all.
    routed.BlackboardCVK = missingCVK;
    routed._selfKeys = {armour};
    IVariableBlackboardCVKRelativeSetup a, b;
    a.BlackboardCVK = firstCVK;
    a.CheckForAnything = true;
    b.BlackboardCVK = secondCVK;
    b.CheckForAnything = true;
    // Both a and b lead to a board that holds Health, with 1 and 2, so the result tells which of
    // them was taken. Armour is held by Second, which b would reach if a routed miss fell through.
    finder->_blackboardCVKSetup = {routed, a, b};
    Ready(asking, finder);

    EXPECT_EQ(asking->Get(*health), second->Get(*health)) << "the later catch-all wins";
    EXPECT_FALSE(asking->HasKey(*armour, true)) << "the routed entry is missing: no catch-all";
}

TEST_F(FindersTest, ActorHeldFinderAsksTheActorsBlackboardButNeverItself) {
    auto* heroKey = MakeKey<ActorCVK>("Hero");
    auto* hero = SceneObject::Create("Hero")->AddComponent<testing::StillActor>();
    ConfigurableBlackboard* heroBoard = hero->GetSceneObject()->AddComponent<ConfigurableBlackboard>();
    hero->SetVariableBlackboard(heroBoard);
    heroBoard->SetValueOrCreateNewAndSet(*health, Boxed(8));
    ActorCVKRelativeSetup setup;
    setup.ActorCVK = heroKey;
    setup._selfKeys = {health};
    // Both boards hold the same hero and get the same set-up. For Asking it leads to another
    // board, while for the hero's board it leads back to itself.
    for (ConfigurableBlackboard* board : {asking, heroBoard}) {
        board->SetValueOrCreateNewAndSet(*heroKey, Boxed(platform::Ref<Actor>(hero)));
        auto* finder = Attach<ActorCVKVariableFinder>(board);
        finder->_actorCVKRelativeSetups = {setup};
        Ready(board, finder);
    }
    EXPECT_EQ(asking->Get(*health), heroBoard->Get(*health));
    EXPECT_FALSE(asking->HasKey(*armour, true)) << "a key not routed is not found";
    EXPECT_FALSE(heroBoard->HasKey(*armour, true));
}

// Covers a circle across two boards, which the check against the asking blackboard alone cannot
// catch, since each finder leads to a board other than its own.
TEST_F(FindersTest, FindersThatSendAKeyRoundInACircleStopWithOneError) {
    auto* otherCVK = MakeKey<IVariableBlackboardCVK>("Other");
    ConfigurableBlackboard* other = Board("Other");
    // Each board holds the other under the same key and routes Health to it.
    for (auto [from, to] : {std::pair{asking, other}, std::pair{other, asking}}) {
        from->SetValueOrCreateNewAndSet(*otherCVK, Boxed(platform::InterfaceRef<IVariableBlackboard>(to)));
        auto* finder = Attach<IVariableBlackboardCVKVariableFinder>(from);
        IVariableBlackboardCVKRelativeSetup setup;
        setup.BlackboardCVK = otherCVK;
        setup._selfKeys = {health};
        finder->_blackboardCVKSetup = {setup};
        Ready(from, finder);
    }
    // Neither board holds Health. Asking sends the key to Other and Other sends it back, where the
    // search has to end with a plain miss instead of recursing.
    EXPECT_FALSE(asking->HasKey(*health, true));
    // The whole log is compared, so a second report of the same circle would fail the test too.
    // The path begins and ends with the board first asked.
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Variable finders loop for key Health: Asking -> Other -> Asking"});
}

}  // namespace
}  // namespace varnel
