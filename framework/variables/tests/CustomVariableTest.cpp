/*
 * Tests the write paths of variables. SetValue is the traced path: unless the lock refuses it, it
 * stores the value, runs the OnValueSet hook and, if one of the three change events has a
 * listener, compares old with new and raises the events in a fixed order. SetNonTraced and
 * SetBoxedValue store without events and pass the lock; Request lets listeners refresh the value
 * before it is read. The rest pins down how types compare, how boxes are converted and what
 * happens when a listener writes, subscribes or throws during a write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/variables/ConcreteVariables.h"
#include "framework/variables/CustomVariable.h"
#include "platform/core/DateTime.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics2D.h"

namespace varnel {
namespace {

using platform::Quaternion;
using platform::Vector3;

// Writes down every change event of a variable, in the order they arrive.
template <class T>
struct ChangeLog {
    // The lambdas capture this and are not removed, so a log must stay in place and outlive the
    // writes made to its variable.
    explicit ChangeLog(IVariable<T>& variable) : variable(variable) {
        variable.onVariableValueChanged().Add(this, "value",
                                              [this](const T& v) { lines.push_back("value " + Text(v)); });
        variable.onValueChangedOldValue().Add(this, "old", [this](const T& o, const T& v) {
            lines.push_back("old " + Text(o) + " " + Text(v));
        });
        variable.onVariableChanged().Add(this, "changed", [this](IVariable<>& v) {
            // The untyped event passes the base interface, so both sides are compared as
            // IVariable<> pointers; "changed other" would mean the event named a different
            // variable.
            lines.push_back(&v == static_cast<IVariable<>*>(&this->variable) ? "changed" : "changed other");
        });
    }
    static std::string Text(const T& v) {
        if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(v);
        } else {
            return "v";
        }
    }
    IVariable<T>& variable;
    std::vector<std::string> lines;
};

// Counts the hooks the traced write calls.
class ProbeVariable : public CustomVariable<int> {
  public:
    int valueSets = 0;
    mutable int changeTests = 0;

  protected:
    void OnValueSet() override { ++valueSets; }
    bool EvaluateIsChanged(const int& oldValue, const int& newValue) const override {
        ++changeTests;
        return oldValue != newValue;
    }
};

TEST(CustomVariable, NewVariableIsCustomWithEveryFlagOff) {
    IntVariable variable;
    EXPECT_TRUE(variable.IsCustomVariable());
    EXPECT_FALSE(variable.IsLocked());
    EXPECT_FALSE(variable.AllMustBeDelegated());
    EXPECT_FALSE(variable.IsSavedDynamically());
    EXPECT_FALSE(variable.CanSendEqualizeEvents());
    EXPECT_FALSE(variable.ImportFromGlobalBlackboard());
    EXPECT_EQ(variable.Value(), 0);
}

TEST(CustomVariable, RaisesTheThreeEventsInOrderOnlyOnARealChange) {
    IntVariable variable;
    variable.SetNonTraced(5);
    ChangeLog<int> log(variable);

    variable.SetValue(5);
    EXPECT_TRUE(log.lines.empty());

    variable.SetValue(6);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"value 6", "old 5 6", "changed"}));
}

// A listener on the last event alone must do: the change test may not hinge on the first event
// having listeners.
TEST(CustomVariable, AnyOneOfTheThreeEventsEnablesTheChangeTest) {
    IntVariable variable;
    int raised = 0;
    variable.onVariableChanged().Add(&raised, "c", [&](IVariable<>&) { ++raised; });
    variable.SetValue(3);
    EXPECT_EQ(raised, 1);
}

// The comparison is skipped when nobody listens, so an override of EvaluateIsChanged must not be
// relied on for side effects; OnValueSet is the hook that still runs on such writes.
TEST(CustomVariable, WithoutListenersTheHookRunsButNotTheChangeTest) {
    ProbeVariable variable;
    variable.SetValue(4);
    EXPECT_EQ(variable.valueSets, 1);
    EXPECT_EQ(variable.changeTests, 0);
    EXPECT_EQ(variable.Value(), 4);
}

TEST(CustomVariable, LockRefusesTracedWritesButNotTheOtherPaths) {
    ProbeVariable variable;
    ChangeLog<int> log(variable);
    variable.SetIsLocked(true);

    // A refused write leaves no trace: the value stays 0 and the OnValueSet hook is not called.
    variable.SetValue(9);
    EXPECT_EQ(variable.Value(), 0);
    EXPECT_EQ(variable.valueSets, 0);
    EXPECT_TRUE(log.lines.empty());

    // Both paths ignore the lock: 2 and then 3 are stored while the variable stays locked and the
    // log stays empty.
    variable.SetNonTraced(2);
    EXPECT_EQ(variable.Value(), 2);
    variable.SetBoxedValue(platform::Boxed(3));
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_TRUE(log.lines.empty());
}

TEST(CustomVariable, LockChangeIsRaisedOncePerRealChangeAndShowsTheNewState) {
    IntVariable variable;
    std::vector<bool> seen;
    variable.onVariableLockChanged().Add(&seen, "lock",
                                         [&](IVariable<>& v) { seen.push_back(v.IsLocked()); });
    variable.SetIsLocked(true);
    // Locking a locked variable is no change, so three calls give two events; the listener reads
    // the flag and must find the new state.
    variable.SetIsLocked(true);
    variable.SetIsLocked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(CustomVariable, NonTracedAndBoxedWritesRaiseNothing) {
    IntVariable variable;
    ChangeLog<int> log(variable);
    variable.SetNonTraced(1);
    variable.SetBoxedValue(platform::Boxed(2));
    EXPECT_EQ(variable.Value(), 2);
    EXPECT_TRUE(log.lines.empty());
}

// Unboxing is strict: a boxed 4.0f does not become the int 4, and an empty box fails with an error
// of its own because int has no absent value. The throw comes before the store, so 4 survives.
TEST(CustomVariable, BoxedWriteOfTheWrongKindFailsAndKeepsTheValue) {
    IntVariable variable;
    variable.SetNonTraced(4);
    EXPECT_THROW(variable.SetBoxedValue(platform::Boxed(std::string("text"))), platform::TypeMismatchError);
    EXPECT_THROW(variable.SetBoxedValue(platform::Boxed()), platform::NullReferenceError);
    EXPECT_THROW(variable.SetBoxedValue(platform::Boxed(4.0f)), platform::TypeMismatchError);
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(variable.BoxedValue().Unbox<int>(), 4);
}

struct Thing {
    int n = 0;
};

// A shared pointer can be absent, so here an empty box stores null instead of throwing; a box of
// the wrong type still throws.
TEST(CustomVariable, BoxedMissingValueOnAClassTypedVariableStoresAbsent) {
    ClassVariable<std::shared_ptr<Thing>> variable;
    variable.SetNonTraced(std::make_shared<Thing>());
    ChangeLog<std::shared_ptr<Thing>> log(variable);
    variable.SetBoxedValue(platform::Boxed());
    EXPECT_EQ(variable.Value(), nullptr);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_THROW(variable.SetBoxedValue(platform::Boxed(5)), platform::TypeMismatchError);
}

struct Shape {
    virtual ~Shape() = default;
};
struct Square : Shape {};

TEST(CustomVariable, BoxedWriteTakesAnObjectOfADerivedClass) {
    CustomVariable<std::shared_ptr<Shape>> variable;
    auto square = std::make_shared<Square>();
    variable.SetBoxedValue(platform::Boxed(square));
    EXPECT_EQ(variable.Value().get(), square.get());
    // Two owners, the test and the variable: the temporary box has released its share, and the
    // converted pointer shares the original's count.
    EXPECT_EQ(square.use_count(), 2);
    EXPECT_THROW(variable.SetBoxedValue(platform::Boxed(std::make_shared<Thing>())),
                 platform::TypeMismatchError);
    EXPECT_EQ(variable.Value().get(), square.get());
}

TEST(CustomVariable, ReportsItsValueTypeAndTheTypedVariableClass) {
    FloatVariable variable;
    EXPECT_EQ(variable.ValueType(), platform::TypeOf<float>());
    EXPECT_EQ(variable.VariableType(), platform::TypeOf<CustomVariable<float>>());
    // The variable reports its typed base class, so asking a FloatVariable does not give
    // FloatVariable.
    EXPECT_NE(variable.VariableType(), platform::TypeOf<FloatVariable>());
}

// NaN is unequal to itself, so the second write also counts as a change: 2 writes times 3 events
// give 6 lines.
TEST(CustomVariable, FloatNaNCountsAsAChangeEveryTime) {
    CustomVariable<float> variable;
    ChangeLog<float> log(variable);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    variable.SetValue(nan);
    variable.SetValue(nan);
    EXPECT_EQ(log.lines.size(), 6u);
}

// Vectors compare with a small threshold, but the value is stored whatever the test says. The
// shift to 0.000001 raises nothing yet is kept, and the next write is compared with that kept
// value, so a series of tiny steps can move a vector without an event.
TEST(CustomVariable, VectorChangeTestStoresBeforeTesting) {
    CustomVariable<Vector3> variable;
    int changes = 0;
    variable.onVariableChanged().Add(&changes, "c", [&](IVariable<>&) { ++changes; });
    variable.SetValue(Vector3(0, 0, 0));
    variable.SetValue(Vector3(0.000001f, 0, 0));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(variable.Value().x, 0.000001f);
    variable.SetValue(Vector3(0.0001f, 0, 0));
    EXPECT_EQ(changes, 1);
}

// The number of change events a plain variable holding `from` raises when written `to`.
template <class T>
int CountChanges(const T& from, const T& to) {
    CustomVariable<T> variable;
    variable.SetNonTraced(from);
    int changes = 0;
    variable.onVariableChanged().Add(&changes, "c", [&](IVariable<>&) { ++changes; });
    variable.SetValue(to);
    return changes;
}

// Records compare their members exactly: a box its centre and extents (without the vector
// threshold), records without an equality of their own member by member.
TEST(CustomVariable, RecordsCompareTheirMembersExactly) {
    const platform::Bounds box(Vector3(0, 0, 0), Vector3(1, 1, 1));
    EXPECT_EQ(CountChanges(box, box), 0);
    // The same shift of 0.000001 raises no event for a lone Vector3, but here it does.
    EXPECT_EQ(CountChanges(box, platform::Bounds(Vector3(0.000001f, 0, 0), Vector3(1, 1, 1))), 1);
    EXPECT_EQ(CountChanges(platform::Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)),
                           platform::Ray(Vector3(0, 0, 0), Vector3(0, 0, 1))),
              0);
    EXPECT_EQ(CountChanges(platform::Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)),
                           platform::Ray(Vector3(0, 1, 0), Vector3(0, 0, 1))),
              1);
    platform::RaycastHit hit;
    hit.distance = 2;
    platform::RaycastHit farther = hit;
    farther.distance = 3;
    EXPECT_EQ(CountChanges(hit, hit), 0);
    EXPECT_EQ(CountChanges(hit, farther), 1);

    // Member by member means exact: a shift far below the vector threshold is a change.
    platform::ContactPoint contact;
    platform::ContactPoint shifted = contact;
    shifted.point.x = 1e-7f;
    EXPECT_EQ(CountChanges(contact, contact), 0);
    EXPECT_EQ(CountChanges(contact, shifted), 1);
    platform::ContactPoint2D contact2D;
    platform::ContactPoint2D shifted2D = contact2D;
    shifted2D.normal.y = 1e-7f;
    EXPECT_EQ(CountChanges(contact2D, contact2D), 0);
    EXPECT_EQ(CountChanges(contact2D, shifted2D), 1);
    platform::RaycastHit2D hit2D;
    platform::RaycastHit2D nearer2D = hit2D;
    nearer2D.fraction = 0.5f;
    EXPECT_EQ(CountChanges(hit2D, hit2D), 0);
    EXPECT_EQ(CountChanges(hit2D, nearer2D), 1);

    const platform::DateTime noon(2026, 12, 27, 12, 0, 0);
    EXPECT_EQ(CountChanges(noon, noon), 0);
    EXPECT_EQ(CountChanges(noon, platform::DateTime(noon.Ticks() + 1)), 1);
}

// Both quaternions describe the same rotation, but the comparison works on components, so a sign
// flip is a change.
TEST(CustomVariable, QuaternionAndItsNegationDiffer) {
    CustomVariable<Quaternion> variable;
    const Quaternion q(0.5f, 0.5f, 0.5f, 0.5f);
    variable.SetNonTraced(q);
    int changes = 0;
    variable.onVariableChanged().Add(&changes, "c", [&](IVariable<>&) { ++changes; });
    variable.SetValue(q);
    EXPECT_EQ(changes, 0);
    variable.SetValue(Quaternion(-0.5f, -0.5f, -0.5f, -0.5f));
    EXPECT_EQ(changes, 1);
}

TEST(CustomVariable, ReferenceRuleComparesIdentity) {
    CustomVariable<std::shared_ptr<Thing>> variable;
    int changes = 0;
    variable.onVariableChanged().Add(&changes, "c", [&](IVariable<>&) { ++changes; });
    variable.SetValue(nullptr);
    EXPECT_EQ(changes, 0);
    auto thing = std::make_shared<Thing>();
    variable.SetValue(thing);
    EXPECT_EQ(changes, 1);
    variable.SetValue(thing);
    EXPECT_EQ(changes, 1);
}

TEST(CustomVariable, RequestLetsProvidersRefreshFirst) {
    IntVariable variable;
    variable.SetNonTraced(3);
    EXPECT_EQ(variable.Request(), 3);

    std::vector<std::string> order;
    variable.onVariableValueChanged().Add(&order, "v", [&](const int&) { order.push_back("changed"); });
    // The listener uses a traced write, so the change event arrives before Request reads and
    // returns the 7.
    variable.onRequest().Add(&order, "p", [&](IVariable<int>& v) {
        order.push_back("asked");
        v.SetValue(7);
    });
    EXPECT_EQ(variable.Request(), 7);
    EXPECT_EQ(order, (std::vector<std::string>{"asked", "changed"}));
}

// The log subscribed first, so it notes "value 2" before the second listener writes 9. That inner
// write raises its three events at once; its own call of the listener gets 9, which ends the
// recursion. The outer write then goes on with its old value 1 but the current value 9, giving
// "old 1 9" and not "old 1 2".
TEST(CustomVariable, NestedWriteFromAListenerRunsCompletelyBeforeTheOuterEvents) {
    IntVariable variable;
    variable.SetNonTraced(1);
    ChangeLog<int> log(variable);
    variable.onVariableValueChanged().Add(&variable, "answer", [&](const int& v) {
        if (v == 2) variable.SetValue(9);
    });

    variable.SetValue(2);

    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"value 2", "value 9", "old 2 9", "changed", "old 1 9", "changed"}));
    EXPECT_EQ(variable.Value(), 9);
}

// Each event looks for its listeners when its turn comes, not when the write begins, so the
// listener added during the first event is already called by the third.
TEST(CustomVariable, SubscribingToALaterEventOfTheSameWriteTakesEffectInThatWrite) {
    IntVariable variable;
    int changed = 0;
    variable.onVariableValueChanged().Add(&changed, "sub", [&](const int&) {
        variable.onVariableChanged().Add(&changed, "late", [&](IVariable<>&) { ++changed; });
    });
    variable.SetValue(1);
    EXPECT_EQ(changed, 1);
}

// The exception passes through SetValue: the 5 is already stored and the events still due are not
// raised, so a caller that catches it cannot assume that the other listeners heard of the change.
TEST(CustomVariable, AListenerFailureReachesTheWriterAfterTheStore) {
    IntVariable variable;
    bool later = false;
    variable.onVariableValueChanged().Add(&later, "x",
                                          [](const int&) { throw std::runtime_error("listener"); });
    variable.onVariableChanged().Add(&later, "later", [&](IVariable<>&) { later = true; });
    EXPECT_THROW(variable.SetValue(5), std::runtime_error);
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_FALSE(later);
}

// A variable with no value type of its own.
class UntypedVariable : public CustomVariable<> {
  public:
    // An empty type stands for having no value type, the condition the test below relies on.
    platform::Type ValueType() const override { return {}; }
    platform::Type VariableType() const override { return {}; }
    platform::Boxed BoxedValue() const override { return {}; }
    void SetBoxedValue(const platform::Boxed&) override {}
    ChangedEvent& onVariableChanged() override { return _changed; }
    void ClearAllDelegators() override {}
    void RequestValueCheck() override {}
    bool ContainsContribution(std::string_view) override { return false; }
    void RemoveContribution(std::string_view) override {}

  private:
    ChangedEvent _changed;
};

TEST(CustomVariable, RegisteringAVariableWithoutValueTypeDoesNothing) {
    UntypedVariable untyped;
    IntVariable peer;
    untyped.RegisterToGraph(peer);
    untyped.RegisterToVarnel(peer);
    // The event reads as false while nothing is attached, so neither registration subscribed to
    // the peer.
    EXPECT_FALSE(peer.onEqualizeVariableFromGraph());
    EXPECT_FALSE(peer.onEqualizeVariableFromVarnel());
}

}  // namespace
}  // namespace varnel
