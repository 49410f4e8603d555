/*
 * Checks how the relative finder walks from one actor to the next and which blackboard then
 * answers. The fixture links three actors in a chain, A0 to A1 to A2, and puts the finder on A0. A
 * set-up's number of links selects the target: 0 is A0 itself, 1 is A1 and 2 is A2. Each test
 * assigns set-ups and values, then reads through the first board and compares variable pointers to
 * see who supplied the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/finders/RelativeVariableFinder.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Boxed;

// Three actors in a row, each with its own blackboard; the first one's relative finder asks the
// others along relation stacks.
class RelativeFinderTest : public platform::testing::WorldFixture {
  protected:
    RelativeFinderTest() {
        for (int i = 0; i < 3; ++i) {
            auto* object = platform::SceneObject::Create("A" + std::to_string(i));
            auto* actor = object->AddComponent<testing::StillActor>();
            boards.push_back(object->AddComponent<ConfigurableBlackboard>());
            actor->SetVariableBlackboard(boards.back());
            relations.push_back(object->AddComponent<RelationObject>());
            relations.back()->_mainObject = actor;
        }
        // Two links for three actors; the last one has no next, so the chain ends there.
        for (int i = 0; i < 2; ++i) relations[i]->_relationSetupList.push_back({next, relations[i + 1]});
        finder = boards[0]->GetSceneObject()->AddComponent<RelativeVariableFinder>();
        boards[0]->_variableFinders.emplace_back(finder);
    }
    // The stack from the first actor that takes `links` steps.
    RelationStackDefinition* Stack(int links) {
        auto* definition = platform::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
        definition->_relationObject = relations[0];
        // The same relation key repeated once for each step. With 0 links the stack is empty and
        // stays at the first actor, which gives the tests a target equal to the asking blackboard.
        definition->_relationStack = RelationStack(links, next);
        return definition;
    }
    RelativeSetup Setup(int links, std::vector<CustomVariableKey<>*> keys, bool anything = false) {
        RelativeSetup setup;
        setup.RelationStack = Stack(links);
        setup.CheckForAnything = anything;
        for (CustomVariableKey<>* key : keys) setup._selfKeys.emplace_back(key);
        return setup;
    }
    CustomVariableKey<int>* Key(const std::string& id) {
        return platform::DataAsset::Create<CustomVariableKey<int>>(
            id, [&](CustomVariableKey<int>& k) { k._id = id; });
    }

    // Made by a member initialiser, which runs before the constructor body, where the links
    // already need it.
    RelationKey* next = platform::DataAsset::Create<RelationKey>("Next");
    std::vector<ConfigurableBlackboard*> boards;
    std::vector<RelationObject*> relations;
    RelativeVariableFinder* finder = nullptr;
};

// Covers the point where this finder differs from the global one: a routed miss goes on to the
// catch-alls.
TEST_F(RelativeFinderTest, RoutedKeysGoToTheirRelativeAndFallBackToTheCatchAllsSkippingTheAskingBlackboard) {
    CustomVariableKey<int>* health = Key("Health");
    CustomVariableKey<int>* armour = Key("Armour");
    CustomVariableKey<int>* speed = Key("Speed");
    // Health and Armour are routed to A1; the catch-alls are A0, A1 and A2 in that order. They are
    // assigned before the first board is used, as building it initialises the finders it lists.
    finder->_relativeSetups = {Setup(1, {health, armour}), Setup(0, {}, true), Setup(1, {}, true),
                               Setup(2, {}, true)};
    boards[1]->SetValueOrCreateNewAndSet(*armour, Boxed(1));
    boards[2]->SetValueOrCreateNewAndSet(*armour, Boxed(2));
    boards[2]->SetValueOrCreateNewAndSet(*health, Boxed(3));
    boards[1]->SetValueOrCreateNewAndSet(*speed, Boxed(4));
    boards[2]->SetValueOrCreateNewAndSet(*speed, Boxed(5));
    boards[0]->SetValueOrCreateNewAndSet(*Key("Own"), Boxed(0));

    // A1 lacks Health, so the route gives nothing. Among the catch-alls A0 is skipped as the
    // asking board, A1 lacks the key again, and A2 supplies the 3.
    EXPECT_EQ(boards[0]->Get(*health), boards[2]->Get(*health))
        << "a routed miss falls back to the catch-alls";
    // The route to A1 answers with 1 before any catch-all is asked, so the 2 in A2 plays no part.
    EXPECT_EQ(boards[0]->Get(*armour), boards[1]->Get(*armour)) << "the routed relative wins";
    // Speed has no route. The catch-all for A1 comes before the one for A2, so the 4 is found and
    // not the 5.
    EXPECT_EQ(boards[0]->Get(*speed), boards[1]->Get(*speed)) << "the earlier catch-all wins";
    EXPECT_FALSE(boards[0]->HasKey(*Key("None"), true));
    EXPECT_TRUE(log.Errors().empty());
}

// Covers the flag given to HasKey: false for catch-all targets, true for routed ones.
TEST_F(RelativeFinderTest, CatchAllRelativesAreAskedWithoutTheirOwnFinders) {
    CustomVariableKey<int>* health = Key("Health");
    boards[2]->SetValueOrCreateNewAndSet(*health, Boxed(3));
    // The middle actor could supply the key only through a finder of its own.
    auto* relay = boards[1]->GetSceneObject()->AddComponent<RelativeVariableFinder>();
    RelativeSetup toLast;
    auto* fromMiddle = platform::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
    fromMiddle->_relationObject = relations[1];
    // One step from the middle actor, which leads to the last one.
    fromMiddle->_relationStack = {next};
    toLast.RelationStack = fromMiddle;
    toLast.CheckForAnything = true;
    relay->_relativeSetups = {toLast};
    boards[1]->_variableFinders.emplace_back(relay);
    relay->InitializeIfNot();
    // Guards the rest of the test: A1 must be able to supply Health through its relay, or the miss
    // below would prove nothing.
    ASSERT_TRUE(boards[1]->HasKey(*health, true));

    finder->_relativeSetups = {Setup(1, {}, true)};
    finder->InitializeIfNot();
    // As a catch-all, A1 is asked only for what it holds itself, so its relay is left out and
    // Health is not found.
    EXPECT_FALSE(boards[0]->HasKey(*health, true));
    // Routed there, the middle actor's finder answers.
    auto* routed = boards[0]->GetSceneObject()->AddComponent<RelativeVariableFinder>();
    routed->_relativeSetups = {Setup(1, {health})};
    // The look-up above has already built the first board, so a finder added now is initialised by
    // hand.
    routed->InitializeIfNot();
    boards[0]->_variableFinders.emplace_back(routed);
    // The first finder still misses. The second one asks A1 with its finders, the relay goes on to
    // A2, and the variable with 3 comes back through both.
    EXPECT_EQ(boards[0]->Get(*health), boards[2]->Get(*health));
}

}  // namespace
}  // namespace varnel
