/*
 * Checks how an int variable treats a write that passes through registered change delegators
 * before it is stored. The fixture gives the variable a starting value of 3 and wires listeners
 * that append value changes, tagged changes and equalisations to three vectors. A test registers
 * methods of the shared Delegators object, writes, then compares the stored value, the returned
 * record and those vectors. The delegators of one write work on a single record: NewValue holds
 * the request, FinalValue what will be stored, and ShouldChange whether the write goes ahead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/variables/ConcreteVariables.h"

namespace varnel {
namespace {

using Result = VariableDelegateResult<int>;
using Delegator = IVariable<int>::ChangeDelegator;

// Delegators as game code writes them: bound to an owner and a method.
struct Delegators : platform::LifetimeToken {
    // Counted by Refuse, ClampToZeroTen, WriteTen and Observe, but not by Fail, so a count of zero
    // means that none of those four ran.
    int calls = 0;
    void Refuse(Result& r) {
        ++calls;
        r.ShouldChange = false;
    }
    // Starts from the request, not from FinalValue, so it would discard what an earlier delegator
    // wrote. A request of -4 gives 0, and 15 or 50 gives 10.
    void ClampToZeroTen(Result& r) {
        ++calls;
        r.FinalValue = std::clamp(r.NewValue, 0, 10);
    }
    void WriteTen(Result& r) {
        ++calls;
        r.FinalValue = 10;
    }
    void Fail(Result&) { throw std::runtime_error("delegator"); }
    std::vector<int> finalsSeen;
    std::vector<int> requestsSeen;
    // Records what it was handed before it adds one, so both its place in the chain and the number
    // of runs can be read from the result. After WriteTen it sees 10 and leaves 11.
    void Observe(Result& r) {
        ++calls;
        finalsSeen.push_back(r.FinalValue);
        requestsSeen.push_back(r.NewValue);
        r.FinalValue = r.FinalValue + 1;
    }
};

struct Tagged {
    std::vector<std::string> lines;
};

class DelegationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        variable.SetNonTraced(3);
        variable.onVariableValueChanged().Add(this, "v", [this](const int& v) { values.push_back(v); });
        variable.onTaggedVariableChange().Add(
            this, "t", [this](IVariable<int>& v, std::string_view tag, const int& old, const int& requested) {
                // An entry reads as tag, old value, requested value, with "other " in front if the
                // event names a different variable.
                tagged.push_back((&v == &variable ? "" : "other ") + std::string(tag) + " " +
                                 std::to_string(old) + " " + std::to_string(requested));
            });
        // With sending switched on and a callback set, an empty equalized vector means that the
        // write sent nothing, not that nobody was listening.
        variable.SetCanSendEqualizeEvents(true);
        variable.SetOnEqualizeVariableFromVarnel(IVariable<int>::ValueCallback::FromLambda(
            this, "eq", [this](const int& v) { equalized.push_back(v); }));
    }

    IntVariable variable;
    Delegators delegators;
    std::vector<int> values;
    std::vector<std::string> tagged;
    std::vector<int> equalized;
};

TEST_F(DelegationTest, WithoutDelegatorsTheRequestIsStored) {
    // The first flag asks for equalisation, the second for the tagged event, and the last argument
    // is the tag.
    Result& r = variable.SetValueDelegated(5, false, false, {});
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_EQ(values, std::vector<int>{5});
    EXPECT_EQ(r.OldValue, 3);
    EXPECT_EQ(r.NewValue, 5);
    EXPECT_EQ(r.FinalValue, 5);
    EXPECT_TRUE(r.ShouldChange);
    EXPECT_EQ(r.Variable, &variable);
    EXPECT_TRUE(equalized.empty());
}

TEST_F(DelegationTest, ARefusingDelegatorStopsEverything) {
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::Refuse>(delegators));
    // Both flags are on, so the empty vectors below are due to the refusal and not to events that
    // were never asked for.
    Result& r = variable.SetValueDelegated(5, true, true, "Hit");
    EXPECT_FALSE(r.ShouldChange);
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(tagged.empty());
    EXPECT_TRUE(equalized.empty());
}

TEST_F(DelegationTest, DelegatorsRunInOrderOnOneRecord) {
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::WriteTen>(delegators));
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::Observe>(delegators));
    variable.SetValueDelegated(5, false, false, {});
    // WriteTen has set FinalValue to 10 while NewValue still holds the request of 5. Observe then
    // adds one, which makes 11 the stored value.
    EXPECT_EQ(delegators.finalsSeen, std::vector<int>{10});
    EXPECT_EQ(delegators.requestsSeen, std::vector<int>{5});
    EXPECT_EQ(variable.Value(), 11);
}

TEST_F(DelegationTest, AClampedTaggedWriteShowsTheRequestToTaggedListeners) {
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::ClampToZeroTen>(delegators));
    variable.SetValueDelegated(-4, false, true, "Poison");
    EXPECT_EQ(variable.Value(), 0);
    EXPECT_EQ(values, std::vector<int>{0});
    // The tagged listener gets the raw request of -4, while the value listener above got the
    // clamped 0.
    EXPECT_EQ(tagged, std::vector<std::string>{"Poison 3 -4"});
}

TEST_F(DelegationTest, TagHandling) {
    struct Case {
        int value;
        bool sendTag;
        std::vector<std::string> tagged;
        std::vector<int> values;
    };
    const Case cases[] = {
        {3, true, {"Heal 3 3"}, {}},  // the tagged event has no change test
        {6, false, {}, {6}},          // a tag without sendTag is only carried in the record
    };
    for (const Case& c : cases) {
        tagged.clear();
        values.clear();
        // Both rows must start from 3: the first then writes the value already held, which raises
        // no value change, and the second moves from 3 to 6.
        variable.SetNonTraced(3);
        Result& r = variable.SetValueDelegated(c.value, false, c.sendTag, "Heal");
        EXPECT_EQ(r.Tag, "Heal");
        // HasTag follows the flag and not the text, so the second row carries "Heal" with HasTag
        // false.
        EXPECT_EQ(r.HasTag, c.sendTag);
        EXPECT_EQ(tagged, c.tagged);
        EXPECT_EQ(values, c.values);
    }
}

TEST_F(DelegationTest, ALockedVariableTakesADelegatedValue) {
    variable.SetIsLocked(true);
    variable.SetValueDelegated(8, false, false, {});
    EXPECT_EQ(variable.Value(), 8);
    // The lock holds back a plain write but not the delegated one before it, so 8 stays.
    variable.SetValue(1);
    EXPECT_EQ(variable.Value(), 8);
}

TEST_F(DelegationTest, UnregisteringLeavesTheVariableAsWithoutDelegators) {
    const Delegator refuse = Delegator::Bind<&Delegators::Refuse>(delegators);
    // Nothing is registered yet, so this must pass without effect.
    variable.UnregisterChangeDelegator(refuse);
    variable.RegisterChangeDelegator(refuse);
    // A newly bound delegator for the same method and owner matches the registered one, so a
    // caller need not keep the original object.
    variable.UnregisterChangeDelegator(Delegator::Bind<&Delegators::Refuse>(delegators));
    variable.SetValueDelegated(4, false, false, {});
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(delegators.calls, 0);
}

TEST_F(DelegationTest, AnUnregisterRemovesOnlyTheLastOfTwoRegistrations) {
    const Delegator observe = Delegator::Bind<&Delegators::Observe>(delegators);
    variable.RegisterChangeDelegator(observe);
    variable.RegisterChangeDelegator(observe);
    variable.SetValueDelegated(0, false, false, {});
    // Each registration runs: the request of 0 goes to 1 and then to 2. With one of the two
    // removed, the same request ends at 1.
    EXPECT_EQ(variable.Value(), 2);
    variable.UnregisterChangeDelegator(observe);
    variable.SetValueDelegated(0, false, false, {});
    EXPECT_EQ(variable.Value(), 1);
}

TEST_F(DelegationTest, ClearAllDelegatorsForgetsEveryRegistration) {
    const Delegator refuse = Delegator::Bind<&Delegators::Refuse>(delegators);
    variable.RegisterChangeDelegator(refuse);
    // Registered twice because a single leftover would still refuse the write and keep the value
    // at 3.
    variable.RegisterChangeDelegator(refuse);
    variable.ClearAllDelegators();
    variable.SetValueDelegated(6, false, false, {});
    EXPECT_EQ(variable.Value(), 6);
    EXPECT_EQ(delegators.calls, 0);
}

TEST_F(DelegationTest, EqualisationOnlyWhenAskedFor) {
    variable.SetValueDelegated(4, false, false, {});
    EXPECT_TRUE(equalized.empty());
    variable.SetValueDelegated(5, true, false, {});
    EXPECT_EQ(equalized, std::vector<int>{5});
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::ClampToZeroTen>(delegators));
    variable.SetValueDelegated(50, true, false, {});
    // The callback receives the value after the delegators, so the request of 50 arrives as 10.
    EXPECT_EQ(equalized, (std::vector<int>{5, 10}));
}

TEST_F(DelegationTest, EveryDelegatedWriteReturnsTheSameRecord) {
    Result& first = variable.SetValueDelegated(4, false, false, "A");
    Result& second = variable.SetValueDelegated(7, false, false, "B");
    // The returned reference points into a record that the next write refills. Callers must copy
    // what they need before writing again: first now reads 7 and "B", no longer 4 and "A".
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.NewValue, 7);
    EXPECT_EQ(first.Tag, "B");
}

TEST_F(DelegationTest, AFailingDelegatorAbortsTheWrite) {
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::Fail>(delegators));
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::Observe>(delegators));
    // Fail comes first and its exception reaches the caller, so Observe is not run, the value
    // stays 3 and no listener hears of the write.
    EXPECT_THROW(variable.SetValueDelegated(9, true, true, "X"), std::runtime_error);
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_EQ(delegators.calls, 0);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(equalized.empty());
}

TEST_F(DelegationTest, AllMustBeDelegatedRoutesTracedWritesThroughDelegatorsWithoutTag) {
    variable.SetAllMustBeDelegated(true);
    // The lock shows that a routed SetValue gets past it just as a direct delegated write does.
    variable.SetIsLocked(true);
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::ClampToZeroTen>(delegators));
    variable.SetValue(15);
    EXPECT_EQ(variable.Value(), 10);
    EXPECT_TRUE(tagged.empty());
    EXPECT_EQ(equalized, std::vector<int>{10});

    variable.ClearAllDelegators();
    variable.RegisterChangeDelegator(Delegator::Bind<&Delegators::Refuse>(delegators));
    variable.SetValue(2);
    EXPECT_EQ(variable.Value(), 10);
    // The refused SetValue still adds an equalisation, carrying the unchanged 10. A refused
    // SetValueDelegated sends none, even with its flag on.
    EXPECT_EQ(equalized, (std::vector<int>{10, 10}));
}

TEST_F(DelegationTest, ADelegatorsNestedWriteRefillsTheSharedRecord) {
    struct Nested : platform::LifetimeToken {
        IntVariable* variable;
        bool nested = false;
        void Delegate(Result& r) {
            // The inner write calls this delegator again, so without the guard the recursion would
            // not end.
            if (nested) return;
            nested = true;
            variable->SetValueDelegated(42, false, false, {});
            (void)r;
        }
    } nested{{}, &variable};
    variable.RegisterChangeDelegator(Delegator::Bind<&Nested::Delegate>(nested));
    Result& r = variable.SetValueDelegated(5, false, false, {});
    // The outer write continues with the record as the nested one left it.
    EXPECT_EQ(r.NewValue, 42);
    // The inner 42 replaced the outer request of 5 in the record they share, so the 5 is lost.
    EXPECT_EQ(variable.Value(), 42);
}

}  // namespace
}  // namespace varnel
