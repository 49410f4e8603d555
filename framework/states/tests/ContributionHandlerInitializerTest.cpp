/*
 * Exercises states that, on entry, tie a contribution handler to a variable, both found through
 * keys on an actor's blackboard. Entry points the handler at the variable and stores the
 * variable's current value as the "Default" contribution; a contribution set later is added to it
 * and the sum lands in the variable. The fixture keeps shared pointers to the handlers, so the
 * tests inspect the same objects that the state reaches through the blackboard. The float state
 * finishes on entry, while the vector state stays running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/ContributionHandlerInitializer.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Vector3;

template <class TKey>
TKey* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

// An actor whose blackboard holds a float and a vector variable and, in variables of their own,
// one stored handler for each.
class InitializerTest : public platform::testing::WorldFixture {
  protected:
    // The default member initialisers below have run by the time this body starts, so the keys,
    // handlers and board exist. The actor is given the filled board, which is where a state
    // entered with that actor looks up its keys.
    InitializerTest() {
        board.Put(*speedKey, speedKey->CreateVariable(5.0f));
        board.Put(*pushKey, pushKey->CreateVariable(Vector3(1, 2, 3)));
        board.Put(*speedHandlerKey, speedHandlerKey->CreateVariable(speedHandler));
        board.Put(*pushHandlerKey, pushHandlerKey->CreateVariable(pushHandler));
        actor = platform::SceneObject::Create("Actor")->AddComponent<testing::StillActor>();
        actor->SetVariableBlackboard(&board);
    }
    // Builds a state with one record, which pairs the key of a value with the key of the handler
    // to bind to it. The state is not entered yet, so a test can still add records.
    template <class Initializer, class ValueKey, class HandlerKey>
    Initializer* Make(ValueKey* valueKey, HandlerKey* handlerKey) {
        auto* state = platform::SceneObject::Create("Initializer")->AddComponent<Initializer>();
        typename Initializer::Setup setup;
        setup.Variable.Key = valueKey;
        setup.ContributionHandler.Key = handlerKey;
        state->_setups.push_back(setup);
        return state;
    }
    float Speed() { return speedKey->Get(board)->Value(); }

    floatCVK* speedKey = MakeKey<floatCVK>("Speed");
    Vector3CVK* pushKey = MakeKey<Vector3CVK>("Push");
    FloatContributionHandlerCVK* speedHandlerKey = MakeKey<FloatContributionHandlerCVK>("Speed handler");
    Vector3ContributionHandlerCVK* pushHandlerKey = MakeKey<Vector3ContributionHandlerCVK>("Push handler");
    std::shared_ptr<FloatContributionHandler> speedHandler = std::make_shared<FloatContributionHandler>();
    std::shared_ptr<Vector3ContributionHandler> pushHandler = std::make_shared<Vector3ContributionHandler>();
    testing::FieldBlackboard board{"Actor board"};
    testing::StillActor* actor;
};

TEST_F(InitializerTest, FloatInitializerBindsOnItsFirstEntryOnlyAndFinishesEachTime) {
    auto* state = Make<FloatContributionHandlerInitializer>(speedKey, speedHandlerKey);
    int finishes = 0;
    state->onStateFinish().Add(state, 1, [&](IActorState*) { ++finishes; });
    state->CheckoutEnter(actor);
    EXPECT_EQ(speedHandler->Variable, speedKey->Get(board));
    EXPECT_EQ(speedHandler->GetContribution("Default"), 5.0f);
    // Entry uses up the records, which is why a later entry has nothing to bind or seed.
    EXPECT_TRUE(state->_setups.empty());
    EXPECT_TRUE(state->IsFinished());
    // Finishing does not leave the state: it runs on until CheckoutExit, which has to come before
    // the next entry.
    EXPECT_TRUE(state->IsRunning());
    speedHandler->SetContribution("Boost", 2.0f);
    // Default 5 plus Boost 2.
    EXPECT_EQ(Speed(), 7.0f);

    state->CheckoutExit();
    speedKey->Get(board)->SetValue(1.0f);
    state->CheckoutEnter(actor);
    EXPECT_EQ(finishes, 2);
    // The second entry seeds nothing: "Default" keeps the value of the first.
    EXPECT_EQ(speedHandler->GetContribution("Default"), 5.0f);
    // The value written between the entries stands. Had the entry applied the contributions again,
    // 5 and 2 would have made it 7.
    EXPECT_EQ(Speed(), 1.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(InitializerTest, VectorInitializerBindsAndStaysRunning) {
    auto* state = Make<Vector3ContributionHandlerInitializer>(pushKey, pushHandlerKey);
    state->CheckoutEnter(actor);
    EXPECT_EQ(pushHandler->Variable, pushKey->Get(board));
    EXPECT_EQ(pushHandler->GetContribution("Default"), Vector3(1, 2, 3));
    EXPECT_TRUE(state->IsRunning());
    EXPECT_FALSE(state->IsFinished());
    pushHandler->SetContribution("Wind", Vector3(1, 0, 0));
    // Default (1, 2, 3) plus Wind (1, 0, 0).
    EXPECT_EQ(pushKey->Get(board)->Value(), Vector3(2, 2, 3));
}

// A record that does not resolve is skipped; the others are still bound.
TEST_F(InitializerTest, ARecordWithoutAHandlerIsSkipped) {
    auto* emptyKey = MakeKey<FloatContributionHandlerCVK>("Empty handler");
    // The variable is present but holds a null handler, so the lookup of the key succeeds and only
    // the handler is missing.
    board.Put(*emptyKey, emptyKey->CreateVariable(nullptr));
    auto* state = Make<FloatContributionHandlerInitializer>(speedKey, emptyKey);
    FloatContributionHandlerInitializer::Setup bound;
    bound.Variable.Key = speedKey;
    bound.ContributionHandler.Key = speedHandlerKey;
    // The good record follows the bad one, so it is bound only if the loop goes on after the skip.
    state->_setups.push_back(bound);
    state->CheckoutEnter(actor);
    EXPECT_EQ(speedHandler->GetContribution("Default"), 5.0f);
    EXPECT_TRUE(state->IsFinished());
}

TEST_F(InitializerTest, EnteringARunningStateIsReported) {
    auto* state = Make<Vector3ContributionHandlerInitializer>(pushKey, pushHandlerKey);
    state->CheckoutEnter(actor);
    state->CheckoutEnter(actor);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(
        log.Entries()[0].text,
        "You cannot enter a state that you have already entered.Initializer-Actor-" + state->TypeName());
    // The first exit ends the run that the refused entry left in place; the second finds no run to
    // end and is reported.
    state->CheckoutExit();
    state->CheckoutExit();
    EXPECT_EQ(log.Entries().back().text, "You cannot exit a state that you haven't entered.Initializer");
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST_F(InitializerTest, ACloneOfATemplateCarriesTheSetupsAndStartsOutOfRunning) {
    auto* asset = platform::DataAsset::Create<platform::Template>("States");
    auto* authored = asset->Root()->AddComponent<FloatContributionHandlerInitializer>();
    FloatContributionHandlerInitializer::Setup setup;
    setup.Variable.Key = speedKey;
    setup.ContributionHandler.Key = speedHandlerKey;
    authored->_setups.push_back(setup);
    authored->CheckoutEnter(actor);
    // The entry above emptied the list, so the record is added again. The copy must hold exactly
    // this one, while the running and finished flags and the main of that entry stay behind.
    authored->_setups.push_back(setup);

    auto* copy = platform::Instantiate(asset)->GetComponent<FloatContributionHandlerInitializer>();
    ASSERT_EQ(copy->_setups.size(), 1u);
    // The copied record refers to the same key assets, not to duplicates of them.
    EXPECT_EQ(copy->_setups[0].Variable.Key.Get(), speedKey);
    EXPECT_EQ(copy->_setups[0].ContributionHandler.Key.Get(), speedHandlerKey);
    EXPECT_FALSE(copy->IsRunning());
    EXPECT_FALSE(copy->IsFinished());
    EXPECT_EQ(copy->Main(), nullptr);
}

}  // namespace
}  // namespace varnel
