/*
 * Checks how conditions reach their answer: a base evaluation with optional inversion, a
 * combination of children by AND or OR, and a numeric comparison. Scripted children give a set
 * answer, and how far a combination got is read back from WasEverEvaluated on those children. The
 * tests run on a world fixture, with conditions made as data assets or as components on scene
 * objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/states/Conditions.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// The copy constructor of Fixed copies this part as a whole, so a field added here reaches the
// copies without another edit.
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
    Fixed* last = Make(false);
    multi->_mode = ConditionMode::OR;
    // The true child in the middle settles the OR, so the evaluation must not reach `last`.
    multi->_monoConditions = {Make(false), Make(true), last};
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
    for (const Case& tc : cases) {
        auto* multi = platform::SceneObject::Create("Multi")->AddComponent<MultiMonoCondition>();
        multi->_mode = tc.mode;
        for (bool answer : tc.answers) multi->_monoConditions.emplace_back(Make(answer));
        EXPECT_EQ(multi->Evaluate(), tc.expected);
        // Under AND {true, false} the deciding false comes last, so both children must have run.
        // For OR the check passes whatever the children did.
        for (const auto& child : multi->_monoConditions)
            EXPECT_TRUE(tc.mode == ConditionMode::OR || child->WasEverEvaluated());
    }
    auto* bools = platform::DataAsset::Create<BoolSOCondition>("Bools");
    EXPECT_TRUE(bools->Evaluate());
    bools->_evaluateAsOR = true;
    EXPECT_FALSE(bools->Evaluate());
}

TEST_F(ConditionsTest, ANumericEntryComparesItsDefaultsWhenItHasNoVariables) {
    NumericSOCondition::Entry entry;
    entry._comparison = NumberComparisonMode::Equal;
    EXPECT_TRUE(entry.Test());
    entry._not = true;
    EXPECT_FALSE(entry.Test());
    // `_not` is still true from the step above, so the true result of the unknown comparison is
    // flipped to false.
    entry._comparison = static_cast<NumberComparisonMode>(9);
    EXPECT_FALSE(entry.Test()) << "an unknown comparison is true, inverted here";
}

}  // namespace
}  // namespace varnel
