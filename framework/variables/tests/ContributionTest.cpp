/*
 * Tests tagged contributions, the named parts whose sum a variable can take as its value. The bool
 * variable keeps no books and treats a contribution as a plain write; float and vector variables
 * write the new sum to their value; the int variable updates its sum but not its value on plain
 * sets. The first contribution operation records the current value under "Default", so later sums
 * build on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/variables/ConcreteVariables.h"

namespace varnel {
namespace {

TEST(Contribution, AVariableWithoutSupportTreatsContributionsAsItsValue) {
    BoolVariable variable;
    variable.SetContribution("A", true);
    EXPECT_TRUE(variable.Value());
    EXPECT_TRUE(variable.GetContribution("A"));
    EXPECT_FALSE(variable.ContainsContribution("A"));
    variable.RemoveContribution("A");
    EXPECT_TRUE(variable.Value());
    EXPECT_TRUE(variable.ContributionValue());
    variable.SetContributionDelegated("A", false);
    EXPECT_FALSE(variable.Value());
}

class FloatContributionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        variable.SetNonTraced(2);
        variable.onVariableValueChanged().Add(this, "v", [this](const float& v) { writes.push_back(v); });
    }
    FloatVariable variable;
    std::vector<float> writes;
};

TEST_F(FloatContributionTest, TheFirstOperationSeedsDefaultWithoutAChange) {
    EXPECT_EQ(variable.ContributionValue(), 2);
    EXPECT_EQ(variable.GetContribution("Default"), 2);
    EXPECT_TRUE(variable.ContainsContribution("Default"));
    EXPECT_TRUE(writes.empty());
}

// Traced with Default at 2: adding 3 gives 5, replacing it by 1 gives 3, removing it gives 2. An
// unknown tag reads as 0.
TEST_F(FloatContributionTest, SetReplaceAndRemoveATag) {
    variable.SetContribution("A", 3);
    EXPECT_EQ(variable.Value(), 5);
    variable.SetContribution("A", 1);
    EXPECT_EQ(variable.Value(), 3);
    variable.RemoveContribution("A");
    EXPECT_EQ(variable.Value(), 2);
    EXPECT_FALSE(variable.ContainsContribution("A"));
    EXPECT_EQ(variable.GetContribution("A"), 0);
    EXPECT_EQ(writes, (std::vector<float>{5, 3, 2}));
}

// SetValue does not touch the books, so the written 10 is lost: 2 + 3 + 1 gives 6.
TEST_F(FloatContributionTest, AWriteBetweenContributionsIsReplacedByTheNextSum) {
    variable.SetContribution("A", 3);
    variable.SetValue(10);
    variable.SetContribution("B", 1);
    EXPECT_EQ(variable.Value(), 6);
}

TEST_F(FloatContributionTest, RemovingAnUnknownTagWritesNothing) {
    // Seeds Default with 2 before 8 is written. A removal that wrote the sum would put 2 back,
    // which the check for 8 would catch.
    variable.GetContribution("Default");
    variable.SetValue(8);
    writes.clear();
    variable.RemoveContribution("Never");
    EXPECT_EQ(variable.Value(), 8);
    EXPECT_TRUE(writes.empty());
}

// The result is 7 and not 9: the given amount takes the place of the seeded 2.
TEST_F(FloatContributionTest, SettingDefaultReplacesTheSeed) {
    variable.SetContribution("Default", 7);
    EXPECT_EQ(variable.Value(), 7);
}

// A delegator may veto the write; the contribution is then not kept either, so the sum stays at 2,
// like the value.
TEST_F(FloatContributionTest, ARefusedDelegatedContributionKeepsTheSumEqualToTheVariable) {
    struct Refuse : platform::LifetimeToken {
        void Delegate(VariableDelegateResult<float>& r) { r.ShouldChange = false; }
    } refuse;
    variable.RegisterChangeDelegator(IVariable<float>::ChangeDelegator::Bind<&Refuse::Delegate>(refuse));
    variable.SetContributionDelegated("A", 3);
    EXPECT_EQ(variable.Value(), 2);
    EXPECT_EQ(variable.GetContribution("A"), 0);
    EXPECT_EQ(variable.ContributionValue(), 2);
}

TEST(Contribution, IntPlainSetsKeepOnlyTheBooks) {
    IntVariable variable;
    variable.SetNonTraced(4);
    variable.SetContribution("A", 3);
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(variable.ContributionValue(), 7);
    variable.RemoveContribution("A");
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(variable.ContributionValue(), 4);
}

TEST(Contribution, Vector3SumsComponentWise) {
    Vector3Variable variable;
    variable.SetNonTraced(platform::Vector3(1, 0, 0));
    variable.SetContribution("A", platform::Vector3(0, 2, 0));
    EXPECT_TRUE(variable.Value().ExactlyEquals(platform::Vector3(1, 2, 0)));
    EXPECT_TRUE(variable.GetContribution("B").ExactlyEquals(platform::Vector3(0, 0, 0)));
}

}  // namespace
}  // namespace varnel
