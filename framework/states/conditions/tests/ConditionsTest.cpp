/*
 * Checks how conditions invert and combine their answers, and how the evaluating state follows a
 * main's updates. A condition with a settable answer stands in for real ones, and its record of
 * having been evaluated shows which children a combination asked. The state tests drive an actor
 * by hand: enter, update, read the flag, exit. Before each check the flag is set to the opposite
 * of the expected result, so a value left over from earlier cannot pass for a write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/states/conditions/Conditions.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Kept as a base of its own so that Fixed's copy constructor carries the answer over by copying
// this base.
struct FixedAuthored {
    bool answer = true;
};

// Answers what it is set to.
class Fixed : public platform::Cloneable<Fixed, MonoCondition>, public FixedAuthored {
  public:
    Fixed() = default;
    Fixed(const Fixed& o) : Cloneable(o), FixedAuthored(o) {}

  protected:
    bool OnEvaluate() override { return answer; }
};

// Overrides nothing, so its evaluation is the base's constant true.
class Plain : public platform::Cloneable<Plain, SOCondition> {};

class ConditionsTest : public platform::testing::WorldFixture {
  protected:
    Fixed* Make(bool answer) {
        auto* condition = platform::SceneObject::Create("Fixed")->AddComponent<Fixed>();
        condition->answer = answer;
        return condition;
    }
};

TEST_F(ConditionsTest, AConditionThatKeepsTheBaseEvaluationIsTrueOrInvertedFalse) {
    auto* plain = platform::DataAsset::Create<Plain>("Plain");
    EXPECT_TRUE(plain->Evaluate());
    plain->_not = true;
    EXPECT_FALSE(plain->Evaluate());
    EXPECT_TRUE(plain->WasEverEvaluated());
}

TEST_F(ConditionsTest, AnOrMultiConditionStopsAtTheFirstTrueChild) {
    auto* multi = platform::SceneObject::Create("Multi")->AddComponent<MultiMonoCondition>();
    // Placed after the true child, and false itself, so the result alone would not reveal whether
    // it was asked; its evaluation record does.
    Fixed* last = Make(false);
    multi->_mode = ConditionMode::OR;
    multi->_monoConditions = {Make(false), Make(true), last};
    // Beginning with no main is allowed, and the children are then begun with none as well.
    multi->Begin(nullptr);
    EXPECT_TRUE(multi->Evaluate());
    EXPECT_FALSE(last->WasEverEvaluated());
}

TEST_F(ConditionsTest, EmptyCombinationsAreTrueForAllAndFalseForAny) {
    struct Case {
        ConditionMode mode;
        std::vector<bool> answers;
        bool expected;
    };
    const Case cases[] = {
        {ConditionMode::AND, {}, true},
        {ConditionMode::OR, {}, false},
        {ConditionMode::OR, {false, false}, false},
        {ConditionMode::AND, {true, false}, false},
    };
    // Begin is left out on purpose of no main being needed: these children answer from a stored
    // value.
    for (const Case& tc : cases) {
        auto* multi = platform::SceneObject::Create("Multi")->AddComponent<MultiMonoCondition>();
        multi->_mode = tc.mode;
        for (bool answer : tc.answers) multi->_monoConditions.emplace_back(Make(answer));
        EXPECT_EQ(multi->Evaluate(), tc.expected);
        // AND must have asked every child, even past a false one. OR may stop early, so its
        // children are exempt from the check.
        for (const auto& child : multi->_monoConditions)
            EXPECT_TRUE(tc.mode == ConditionMode::OR || child->WasEverEvaluated());
    }
    // A new asset has no fields and combines as AND, hence true; switching to OR turns the same
    // empty list false.
    auto* bools = platform::DataAsset::Create<BoolSOCondition>("Bools");
    EXPECT_TRUE(bools->Evaluate());
    bools->_evaluateAsOR = true;
    EXPECT_FALSE(bools->Evaluate());
}

TEST_F(ConditionsTest, ANumericEntryComparesItsDefaultsWhenItHasNoVariables) {
    NumericSOCondition::Entry entry;
    entry._comparison = NumberComparisonMode::Equal;
    // With no variables both sides read the same default number, so Equal holds.
    EXPECT_TRUE(entry.Test());
    entry._not = true;
    EXPECT_FALSE(entry.Test());
    // The modes run from 0 to 4, so 9 matches no case; the result stays true and _not, still set
    // from above, turns it false.
    entry._comparison = static_cast<NumberComparisonMode>(9);
    EXPECT_FALSE(entry.Test()) << "an unknown comparison is true, inverted here";
}

class ConditionEvaluateStateTest : public ConditionsTest {
  protected:
    // The initialisers of flagKey and board below run before this body, so both can be used here.
    ConditionEvaluateStateTest() {
        board.Put(*flagKey, flagKey->CreateVariable(false));
        actor = platform::SceneObject::Create("Hero")->AddComponent<testing::TickingActor>();
        actor->SetVariableBlackboard(&board);
        // The state lives on a different object from the actor and knows it only through
        // CheckoutEnter.
        state = platform::SceneObject::Create("Watch")->AddComponent<ConditionEvaluateState>();
        state->_boolean.Key = flagKey;
    }
    IVariable<bool>& Flag() { return *flagKey->Get(board); }

    boolCVK* flagKey = platform::DataAsset::Create<boolCVK>("Open", [](boolCVK& key) { key._id = "Open"; });
    testing::FieldBlackboard board{"Hero board"};
    testing::TickingActor* actor;
    ConditionEvaluateState* state;
};

TEST_F(ConditionEvaluateStateTest, AnActorsEveryUpdateWritesTheCombinedConditionsUntilTheExit) {
    struct Case {
        ConditionMode mode;
        std::vector<bool> answers;
        bool expected;
    };
    const Case cases[] = {
        {ConditionMode::OR, {false, true}, true},
        {ConditionMode::AND, {false, true}, false},
        {ConditionMode::AND, {}, true},
        {ConditionMode::OR, {}, false},
    };
    // One state serves all cases, so each round must end with CheckoutExit; otherwise its
    // subscription would carry over into the next.
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string(tc.mode == ConditionMode::OR ? "OR" : "AND") + " of " +
                     std::to_string(tc.answers.size()));
        state->_mode = tc.mode;
        state->_monoConditions.clear();
        for (bool answer : tc.answers) state->_monoConditions.emplace_back(Make(answer));
        Flag().SetValue(!tc.expected);
        state->CheckoutEnter(actor);
        // The conditions are begun at entry with the same main, before any update has come.
        for (const auto& condition : state->_monoConditions) EXPECT_EQ(condition->Main(), actor);
        EXPECT_EQ(Flag().Value(), !tc.expected) << "nothing is written before the first update";
        actor->Update();
        EXPECT_EQ(Flag().Value(), tc.expected);
        // Nothing about the conditions changes between the two updates, so only an unconditional
        // write can restore the expected value.
        Flag().SetValue(!tc.expected);
        actor->Update();
        EXPECT_EQ(Flag().Value(), tc.expected) << "written at every update, changed or not";
        state->CheckoutExit();
        Flag().SetValue(!tc.expected);
        actor->Update();
        EXPECT_EQ(Flag().Value(), !tc.expected) << "left: the update is no longer followed";
        EXPECT_FALSE(state->IsFinished());
    }
}

TEST_F(ConditionEvaluateStateTest, AMainOfNeitherKindIsNotFollowed) {
    // This main offers updates but is neither actor nor unit, so neither of the hooks that
    // subscribe is called.
    testing::UpdatingMain custom;
    state->_monoConditions = {Make(true)};
    state->CheckoutEnter(&custom);
    EXPECT_EQ(custom.update.Count(), 0);
    EXPECT_EQ(state->_monoConditions[0]->Main(), &custom) << "its conditions are still begun";
    state->CheckoutExit();
}

}  // namespace
}  // namespace varnel
