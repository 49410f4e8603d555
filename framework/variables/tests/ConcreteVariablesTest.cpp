/*
 * Tests the comparison and conversion rules of the concrete variable classes. The comparison cases
 * share one helper that seeds a value silently, writes a second one and counts the change events.
 * This shows what each class takes for equal: characters for text, identity for shared objects,
 * and absence for destroyed engine objects.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "framework/variables/ConcreteVariables.h"
#include "platform/core/Object.h"

namespace varnel {
namespace {

template <class T>
int CountChanges(IVariable<T>& variable, const T& first, const T& second) {
    // SetNonTraced seeds the value without raising events; the listener is removed again below
    // because callers reuse one variable and the captured counter dies on return.
    variable.SetNonTraced(first);
    int changes = 0;
    variable.onVariableChanged().Add(&changes, "count", [&](IVariable<>&) { ++changes; });
    variable.SetValue(second);
    variable.onVariableChanged().Remove(&changes, "count");
    return changes;
}

TEST(IntVariable, SetWithFloatRoundsHalvesToEven) {
    struct Case {
        float in;
        int stored;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the half
    // and gives 3. A float too large for int is clamped to the maximum, and NaN becomes 0.
    const Case cases[] = {{2.5f, 2},
                          {3.5f, 4},
                          {-2.5f, -2},
                          {2.51f, 3},
                          {-3.5f, -4},
                          {1e20f, std::numeric_limits<int>::max()},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        IntVariable variable;
        EXPECT_EQ(variable.SetWithFloat(c.in), static_cast<float>(c.stored)) << c.in;
        EXPECT_EQ(variable.Value(), c.stored) << c.in;
    }
}

TEST(NumericVariable, FloatAccessThroughTheSharedInterface) {
    DoubleVariable d;
    INumericVariable& numeric = d;
    // Widening 0.1f to double keeps the float's rounding error, so the stored value is not the
    // double 0.1; narrowing it again returns exactly 0.1f.
    numeric.SetWithFloat(0.1f);
    EXPECT_EQ(d.Value(), static_cast<double>(0.1f));
    EXPECT_NE(d.Value(), 0.1);
    EXPECT_EQ(numeric.GetFloatValue(), 0.1f);

    FloatVariable f;
    f.SetNonTraced(1);
    f.SetIsLocked(true);
    // The lock refuses the write, and the return value reports the 1 still held.
    EXPECT_EQ(f.SetWithFloat(5), 1);
}

TEST(StringVariable, ComparesCharacters) {
    StringVariable variable;
    EXPECT_EQ(CountChanges<std::string>(variable, "", ""), 0);
    EXPECT_EQ(CountChanges<std::string>(variable, "", "a"), 1);
    EXPECT_EQ(CountChanges<std::string>(variable, std::string("same"), std::string("same")), 0);
}

// Text has no identity in C++: the class-typed text variable compares characters as well.
TEST(ClassVariable, TextComparesCharacters) {
    ClassVariable<std::string> variable;
    EXPECT_EQ(CountChanges<std::string>(variable, std::string("same"), std::string("same")), 0);
    EXPECT_EQ(CountChanges<std::string>(variable, "a", "b"), 1);
}

struct Record {
    int n = 0;
    // Equality by content exists here so the test can show that the variable ignores it: a and b
    // are equal records, yet swapping them is a change.
    bool operator==(const Record&) const = default;
};

TEST(ClassVariable, DistinctEqualObjectsCountAsChanged) {
    ClassVariable<std::shared_ptr<Record>> variable;
    auto a = std::make_shared<Record>();
    auto b = std::make_shared<Record>();
    EXPECT_EQ(CountChanges(variable, a, b), 1);
    EXPECT_EQ(CountChanges(variable, a, a), 0);
    EXPECT_EQ(CountChanges<std::shared_ptr<Record>>(variable, nullptr, nullptr), 0);
    EXPECT_EQ(CountChanges<std::shared_ptr<Record>>(variable, a, nullptr), 1);
}

TEST(EngineObjectVariable, ADestroyedObjectCountsAsAbsent) {
    using Handle = platform::Ref<platform::Object>;
    EngineObjectVariable<Handle> variable;
    auto gone = std::make_unique<platform::Object>("gone");
    Handle handle(gone.get());
    gone.reset();
    platform::Object live("live");
    EXPECT_EQ(CountChanges(variable, handle, Handle()), 0);
    EXPECT_EQ(CountChanges(variable, handle, Handle(&live)), 1);
    EXPECT_EQ(CountChanges(variable, Handle(&live), Handle(&live)), 0);
}

}  // namespace
}  // namespace varnel
