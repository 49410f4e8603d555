/*
 * Checks how contribution handlers keep a sum of tagged parts and when that sum reaches the bound
 * variable. Bind gives variable and handler the same starting amount, so the expected values are
 * that start plus the parts set afterwards. The float handler writes the sum on plain and
 * delegated sets, the int handler on delegated sets, and the 3-vector handler refuses the
 * delegated one. Change delegators registered on the variable stand for outside code that clamps
 * or rejects a write, and the tests then compare the booked part with what the variable accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/fields/contributions/FloatContributionHandler.h"
#include "framework/fields/contributions/IntContributionHandler.h"
#include "framework/fields/contributions/Vector3ContributionHandler.h"
#include "framework/variables/ConcreteVariables.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

// Binds a handler to a plain variable holding `start`, seeded as a variable seeds its own.
template <class Handler, class Variable, class T>
void Bind(Handler& handler, Variable& variable, T start) {
    // The variable gets its value before the handler is bound, and the same amount is then booked
    // under "Default", so sum and variable agree from the outset.
    variable.SetNonTraced(start);
    handler.Variable = &variable;
    handler.SetContribution("Default", start);
}

TEST(FloatContributionHandler, SetsWriteTheSumAndReplaceATagsPart) {
    CustomVariable<float> variable;
    FloatContributionHandler handler;
    Bind(handler, variable, 5.0f);
    handler.SetContribution("A", 2);
    EXPECT_EQ(variable.Value(), 7);
    EXPECT_EQ(handler.GetContribution("Default"), 5);
    handler.SetContribution("A", 3);
    // The new part replaces the old one: 5 + 3 = 8, not 5 + 2 + 3 = 10, and the handler still
    // holds two tags.
    EXPECT_EQ(variable.Value(), 8);
    EXPECT_EQ(handler.Contribution().size(), 2u);
    handler.RemoveContribution("A");
    // Removing a tag that is already gone changes nothing; the value stays at 5.
    handler.RemoveContribution("A");
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_EQ(handler.ContributionValue(), 5);
}

// Repeated delegated sets of one tag, as a perception state does every frame: the tag's part is
// what keeps the sum equal to the variable, so nothing drifts.
TEST(FloatContributionHandler, RepeatedDelegatedSetsKeepTheSumEqualToTheVariable) {
    CustomVariable<float> variable;
    FloatContributionHandler handler;
    Bind(handler, variable, 10.0f);
    struct Step {
        float value;
        float variable;
        float part;
    };
    // The variable starts at 10, so a part of 4 gives 14, then 6 in its place gives 16, the same 6
    // again stays at 16, and 1 gives 11.
    const Step steps[] = {{4, 14, 4}, {6, 16, 6}, {6, 16, 6}, {1, 11, 1}};
    for (const Step& s : steps) {
        handler.SetContributionDelegated("Noise", s.value);
        EXPECT_EQ(variable.Value(), s.variable);
        EXPECT_EQ(handler.GetContribution("Noise"), s.part);
        EXPECT_EQ(handler.ContributionValue(), variable.Value());
    }
}

TEST(FloatContributionHandler, AClampedDelegatedSetBooksWhatTheVariableTook) {
    CustomVariable<float> variable;
    struct Clamp : platform::LifetimeToken {
        // The set asks for 10 + 5 = 15 and the delegator cuts it to 12, so the tag is booked with
        // 12 - 10 = 2 and the sum still equals the variable.
        void Delegate(VariableDelegateResult<float>& r) { r.FinalValue = std::min(r.NewValue, 12.0f); }
    } clamp;
    variable.RegisterChangeDelegator(IVariable<float>::ChangeDelegator::Bind<&Clamp::Delegate>(clamp));
    FloatContributionHandler handler;
    Bind(handler, variable, 10.0f);
    handler.SetContributionDelegated("A", 5);
    EXPECT_EQ(variable.Value(), 12);
    EXPECT_EQ(handler.GetContribution("A"), 2);
    EXPECT_EQ(handler.ContributionValue(), 12);
}

TEST(FloatContributionHandler, DelegatedSetsAskForEqualisation) {
    CustomVariable<float> variable;
    float sent = 0;
    variable.SetCanSendEqualizeEvents(true);
    variable.SetOnEqualizeVariableFromVarnel(
        IVariable<float>::ValueCallback::FromLambda(&sent, "eq", [&](const float& v) { sent = v; }));
    FloatContributionHandler handler;
    Bind(handler, variable, 1.0f);
    handler.SetContributionDelegated("A", 2);
    // The callback receives the variable's whole new value, 1 + 2, not the part that was set.
    EXPECT_EQ(sent, 3);
}

TEST(FloatContributionHandler, AnUnboundHandlerKeepsItsBooks) {
    FloatContributionHandler handler;
    handler.SetContribution("A", 2);
    handler.SetContributionDelegated("B", 3);
    handler.RemoveContribution("A");
    // Without a variable the sum is still kept: 2 + 3, less the removed 2, leaves 3.
    EXPECT_EQ(handler.ContributionValue(), 3);
}

TEST(IntContributionHandler, PlainSetsLeaveTheVariableAndDelegatedSetsWriteIt) {
    CustomVariable<int> variable;
    IntContributionHandler handler;
    Bind(handler, variable, 4);
    handler.SetContribution("A", 3);
    EXPECT_EQ(variable.Value(), 4);
    // The plain set is booked, 4 + 3 = 7, while the variable stays at 4.
    EXPECT_EQ(handler.ContributionValue(), 7);
    handler.SetContributionDelegated("B", 1);
    // The delegated set writes the whole sum, 4 + 3 + 1 = 8, so the earlier plain part of 3
    // reaches the variable with it.
    EXPECT_EQ(variable.Value(), 8);
    EXPECT_EQ(handler.GetContribution("B"), 1);
    handler.SetContributionDelegated("B", 2);
    EXPECT_EQ(variable.Value(), 9);
    EXPECT_EQ(handler.ContributionValue(), 9);
    EXPECT_EQ(handler.GetContribution("Absent"), 0);
}

// A refused delegated set changes nothing: the tag keeps its earlier part (none for a new tag),
// also on an int variable whose plain contributions never reached its value.
TEST(ContributionHandler, ARefusedDelegatedSetKeepsTheTagsEarlierPart) {
    struct Refuse : platform::LifetimeToken {
        void Delegate(VariableDelegateResult<int>& r) { r.ShouldChange = false; }
    };
    struct Case {
        std::string tag;
        int part;
        int sum;
    };
    // Before the refused set the sum is 4 + 3 = 7 and the variable 4. A refused 9 for the new tag
    // "B" must read back as 0, and for "A" as its earlier 3, with the sum at 7 both times.
    const Case cases[] = {{"B", 0, 7}, {"A", 3, 7}};
    for (const Case& c : cases) {
        CustomVariable<int> variable;
        IntContributionHandler handler;
        Bind(handler, variable, 4);
        handler.SetContribution("A", 3);
        Refuse refuse;
        variable.RegisterChangeDelegator(IVariable<int>::ChangeDelegator::Bind<&Refuse::Delegate>(refuse));
        handler.SetContributionDelegated(c.tag, 9);
        EXPECT_EQ(variable.Value(), 4) << c.tag;
        EXPECT_EQ(handler.GetContribution(c.tag), c.part) << c.tag;
        EXPECT_EQ(handler.ContributionValue(), c.sum) << c.tag;
    }
}

TEST(Vector3ContributionHandler, RefusesTheDelegatedSet) {
    platform::testing::LogCapture log;
    CustomVariable<platform::Vector3> variable;
    Vector3ContributionHandler handler;
    Bind(handler, variable, platform::Vector3(1, 1, 1));
    handler.SetContributionDelegated("A", platform::Vector3(5, 5, 5));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not implemented for Vector3!"});
    // The tag must not be entered at all, since a part without a matching write would set the sum
    // apart from the variable.
    EXPECT_FALSE(handler.ContainsContribution("A"));
    EXPECT_TRUE(variable.Value().ExactlyEquals(platform::Vector3(1, 1, 1)));
    EXPECT_TRUE(handler.ContributionValue().ExactlyEquals(platform::Vector3(1, 1, 1)));
}

}  // namespace
}  // namespace varnel
