/*
 * Checks states that keep a value, a flag or a transform's scale in step with blackboard
 * variables. Most tests follow one pattern: bind variables, enter the state and check what entry
 * did, write a new value and check the reaction, then leave and check what is kept or restored.
 * Reactions are expected right after a write, without a frame in between. The Read and Write
 * helpers go through the hero's blackboard, the same one the states use.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/states/library/ValueStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace {

class ValueStatesTest : public testing::LibraryFixture {
  protected:
    ValueStatesTest() { actor = MakeActor("Hero"); }
    IVariableBlackboard& Board() { return actor->VariableBlackboard(); }
    template <class S>
    S* AddState() {
        return actor->GetSceneObject()->AddComponent<S>();
    }
    // The value type is named by the caller and the key type is deduced. The lookup is
    // dereferenced unchecked, so the key must have been bound in Board() first.
    template <class T, class K>
    T Read(K* key) {
        return key->Get(Board())->Value();
    }
    // Uses the plain SetValue. The clamp test calls SetValueDelegated itself, because delegated
    // writes are the ones it is about.
    template <class K, class T>
    void Write(K* key, const T& value) {
        key->Get(Board())->SetValue(value);
    }
    // A fresh key per call, so cases of one table do not collide.
    std::string Id(const char* name) { return name + std::to_string(++_ids); }

    testing::TickingActor* actor;

  private:
    // Counts up before use and is shared by all names, so a table's first case gets "value1",
    // "target2", "flag3" and "threshold4", and the next starts at "value5".
    int _ids = 0;
};

// Two fields on one variable are the hard case: the second finds the flag already true on entry.
// If exit brought back what each field had found, the flag could stay true, so false is required.
TEST_F(ValueStatesTest, FlagsAreTrueExactlyWhileTheStateRunsAlsoWhenTwoFieldsNameOneVariable) {
    auto* flag = Bind<boolCVK>(Board(), "flag", false);
    auto* plain = AddState<BooleanFlagState>();
    plain->_booleanFields.resize(2);
    plain->_booleanFields[0].Key = flag;
    plain->_booleanFields[1].Key = flag;
    auto* related = AddState<RelationBooleanFlagState>();
    related->_booleanFields.resize(1);
    related->_booleanFields[0].Key = flag;
    // The casts give both elements one type; a braced list of two different pointer types could
    // not be looped over.
    for (MonoStateComponent* state :
         {static_cast<MonoStateComponent*>(plain), static_cast<MonoStateComponent*>(related)}) {
        state->CheckoutEnter(actor);
        EXPECT_TRUE(Read<bool>(flag));
        state->CheckoutExit();
        EXPECT_FALSE(Read<bool>(flag));
    }
}

// The flag is true for value <= target and the threshold bool for value >= target. At 5.0 both
// hold, 5.01 holds for the threshold alone and 4.99 for the flag alone.
TEST_F(ValueStatesTest, FloatComparisonsSetTheirBoolsAsTheValuesChange) {
    struct Case {
        float value;
        bool lessOrEqual;
        bool atLeast;
    };
    for (const Case& c : {Case{5.0f, true, true}, Case{5.01f, false, true}, Case{4.99f, true, false}}) {
        SCOPED_TRACE(c.value);
        auto* value = Bind<floatCVK>(Board(), Id("value"), 0.0f);
        // The value starts at 0, below this target of 5, which is why the flag is already true
        // right after entry.
        auto* target = Bind<floatCVK>(Board(), Id("target"), 5.0f);
        auto* flagKey = Bind<boolCVK>(Board(), Id("flag"), false);
        auto* thresholdKey = Bind<boolCVK>(Board(), Id("threshold"), false);
        auto* flag = AddState<FloatFlagState>();
        flag->_value.Key = value;
        flag->_targetValue.Key = target;
        flag->_flag.Key = flagKey;
        auto* threshold = AddState<FloatThresholdSetBoolState>();
        threshold->_valueCVK = value;
        threshold->_thresholdCVK = target;
        threshold->booleanCVK = thresholdKey;
        flag->CheckoutEnter(actor);
        threshold->CheckoutEnter(actor);
        EXPECT_TRUE(Read<bool>(flagKey)) << "the flag is set on entry";
        EXPECT_FALSE(Read<bool>(thresholdKey)) << "the threshold writes nothing on entry";
        Write(value, c.value);
        EXPECT_EQ(Read<bool>(flagKey), c.lessOrEqual);
        EXPECT_EQ(Read<bool>(thresholdKey), c.atLeast);
        flag->CheckoutExit();
        threshold->CheckoutExit();
        // If the states still listened, 0 would turn the flag true in the 5.01 case and the
        // threshold bool false in the 5.0 and 5.01 cases.
        Write(value, 0.0f);
        EXPECT_EQ(Read<bool>(flagKey), c.lessOrEqual) << "the flag keeps its last value";
        EXPECT_EQ(Read<bool>(thresholdKey), c.atLeast);
    }
}

// The clamp acts when it is entered and on each delegated write: 12 is stored as 10, -3 as 0, and
// 4 passes unchanged. Bounds are read at the time of the write, so a changed bound applies from
// then on.
TEST_F(ValueStatesTest, TheClampHoldsDelegatedWritesInsideItsBoundsWhileItRuns) {
    auto* current = Bind<floatCVK>(Board(), "current", 15.0f);
    auto* min = Bind<floatCVK>(Board(), "min", 0.0f);
    auto* max = Bind<floatCVK>(Board(), "max", 10.0f);
    auto* clamp = AddState<FloatClampState>();
    clamp->_delegators.resize(1);
    clamp->_delegators[0]._current.Key = current;
    clamp->_delegators[0]._min.Key = min;
    clamp->_delegators[0]._max.Key = max;
    clamp->CheckoutEnter(actor);
    EXPECT_EQ(Read<float>(current), 10.0f) << "corrected on entry";
    IVariable<float>& variable = *current->Get(Board());
    for (auto [written, stored] : {std::pair{12.0f, 10.0f}, {-3.0f, 0.0f}, {4.0f, 4.0f}}) {
        variable.SetValueDelegated(written, false, false, {});
        EXPECT_EQ(variable.Value(), stored) << written;
    }
    // The stored 4 is now above the maximum of 3 and stays there, because moving a bound is not a
    // write to the clamped variable.
    Write(max, 3.0f);
    EXPECT_EQ(variable.Value(), 4.0f) << "a moved bound does not correct the value";
    variable.SetValueDelegated(5.0f, false, false, {});
    EXPECT_EQ(variable.Value(), 3.0f) << "but holds from the next write";
    clamp->CheckoutExit();
    // With the state left, 12 is stored as it is, though the maximum is still 3.
    variable.SetValueDelegated(12.0f, false, false, {});
    EXPECT_EQ(variable.Value(), 12.0f);

    Write(min, 8.0f);  // above max: min wins
    // The value is still 12, above both bounds. Applying the maximum last would give 3, so the 8
    // shows that the minimum has the final word.
    clamp->CheckoutEnter(actor);
    EXPECT_EQ(variable.Value(), 8.0f);
}

// The flags combine as bits, and the result is true when the relation between first and second is
// among them. Bigger and Equal together accept 3 against 3 and 4 against 3 but not 2 against 3;
// with no flags set even equal values give false.
TEST_F(ValueStatesTest, TheIntComparisonStoresItsFlagsVerdictAndFinishes) {
    struct Case {
        int flags;
        int first;
        int second;
        bool stored;
    };
    // The state holds its flags as a plain int, so the enum values are converted before they are
    // combined.
    const int bigger = static_cast<int>(CompareType::Bigger);
    const int equal = static_cast<int>(CompareType::Equal);
    const int smaller = static_cast<int>(CompareType::Smaller);
    const Case cases[] = {{bigger | equal, 3, 3, true}, {bigger | equal, 2, 3, false},
                          {bigger | equal, 4, 3, true}, {0, 3, 3, false},
                          {smaller, 2, 3, true},        {smaller, 3, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flags) + " " + std::to_string(c.first));
        auto* state = AddState<IntValueCompareState>();
        state->compareType = c.flags;
        state->firstVariable.Key = Bind<intCVK>(Board(), Id("first"), c.first);
        state->secondVariable.Key = Bind<intCVK>(Board(), Id("second"), c.second);
        // Starts as the opposite of the expected result, so a state that wrote nothing would fail
        // in every case.
        auto* store = Bind<boolCVK>(Board(), Id("store"), !c.stored);
        state->storeVariable.Key = store;
        state->CheckoutEnter(actor);
        EXPECT_EQ(Read<bool>(store), c.stored);
        EXPECT_TRUE(state->IsFinished());
    }
}

// The scale on each axis is value * factor + added - subtracted, cut off at 0. For 2 that is 1 + 1
// - 3 = -1 and becomes 0; for 8 it is 4 + 1 - 3 = 2.
TEST_F(ValueStatesTest, ScalingByAValueNeverGoesBelowZeroAndRestoresWhenAsked) {
    auto* scaled = platform::SceneObject::Create("Scaled");
    // An original scale of 3 differs from both computed scales, so the restore on exit cannot be
    // mistaken for a leftover.
    scaled->GetTransform().SetLocalScale({3, 3, 3});
    auto* state = AddState<ScaleByValueState>();
    state->_valueCVK = Bind<floatCVK>(Board(), "value", 2.0f);
    state->_scaledTransformCVK =
        Bind<TransformCVK>(Board(), "scaled", platform::Ref<platform::Transform>(&scaled->GetTransform()));
    state->_valueFactor = 0.5f;
    state->_addedBaseValue = 1.0f;
    state->_subtractBaseValue = 3.0f;
    state->_returnOriginalOnExit = true;
    state->CheckoutEnter(actor);
    EXPECT_EQ(scaled->GetTransform().LocalScale(), platform::Vector3(0, 0, 0));
    Write(state->_valueCVK.Get(), 8.0f);
    EXPECT_EQ(scaled->GetTransform().LocalScale(), platform::Vector3(2, 2, 2));
    state->CheckoutExit();
    EXPECT_EQ(scaled->GetTransform().LocalScale(), platform::Vector3(3, 3, 3));
}

// The value is divided by the maximum, limited to 1, passed through the curve and used to blend
// between the two scales. 15 of 10 counts as 1 and gives 2; 5 of 10 is 0.5 and gives 1.5.
TEST_F(ValueStatesTest, ScalingWithAValueClampsToTheRangeAndAlwaysRestores) {
    auto* scaled = platform::SceneObject::Create("Scaled");
    auto* state = AddState<ScaleWithValueState>();
    state->_valueCVK = Bind<floatCVK>(Board(), "value", 15.0f);
    state->_scaledTransformCVK =
        Bind<TransformCVK>(Board(), "scaled", platform::Ref<platform::Transform>(&scaled->GetTransform()));
    // A straight line from 0 to 1 returns its input, which keeps the expected scales easy to work
    // out.
    state->_curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    state->_minScale = {1, 1, 1};
    state->_maxScale = {2, 2, 2};
    state->_maxValue = 10.0f;
    state->CheckoutEnter(actor);
    EXPECT_EQ(scaled->GetTransform().LocalScale(), platform::Vector3(2, 2, 2));
    Write(state->_valueCVK.Get(), 5.0f);
    EXPECT_EQ(scaled->GetTransform().LocalScale(), platform::Vector3(1.5f, 1.5f, 1.5f));
    // No option asks for the restore here, unlike in the other scaling state.
    state->CheckoutExit();
    EXPECT_EQ(scaled->GetTransform().LocalScale(), platform::Vector3(1, 1, 1));

    // The value is still 5 and _maxValue still 10, which would give 1.5 again. With 20 from the
    // variable the share is 5 / 20 = 0.25, hence 1.25.
    state->_maxValueVariableCVK = Bind<floatCVK>(Board(), "max", 20.0f);
    state->CheckoutEnter(actor);
    EXPECT_EQ(scaled->GetTransform().LocalScale(), platform::Vector3(1.25f, 1.25f, 1.25f))
        << "the maximum comes from the variable when the blackboard has it";
}

// The state gets the operator through a blackboard key. After entry the component must be both
// initialized and running, though the test itself does neither; exit stops it again.
TEST_F(ValueStatesTest, TheOperatorRunsWhileTheStateRuns) {
    auto* component = actor->GetSceneObject()->AddComponent<FloatVariableOperatorComponent>();
    auto* state = AddState<FloatVariableOperatorRunningState>();
    state->_operatorCVK = Bind<FloatVariableOperatorComponentCVK>(
        Board(), "operator", platform::Ref<FloatVariableOperatorComponent>(component));
    state->CheckoutEnter(actor);
    EXPECT_TRUE(component->IsInitialized());
    EXPECT_TRUE(component->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(component->IsRunning());
}

}  // namespace
}  // namespace varnel
