#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/NumericVariableField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::FieldBlackboard;
using CreateOptions = VariableCreateOptions;

template <class K>
K* NumericKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

class CreateFieldTest : public platform::testing::WorldFixture {
  protected:
    VariableCreateField<intCVK, int> Field(CreateOptions options, int initial = 5) {
        VariableCreateField<intCVK, int> field;
        field.Key = health;
        field.CreateOptions = options;
        field.InitialValue = initial;
        return field;
    }
    IVariable<int>* Held() { return dynamic_cast<IVariable<int>*>(board.Held(*health)); }

    intCVK* health = NumericKey<intCVK>("Health");
    FieldBlackboard board;
};

// What a new variable of the two-argument form starts with, by option and override.
TEST_F(CreateFieldTest, NewVariableValueByOption) {
    struct Case {
        CreateOptions options;
        bool overrideValue;
        int expected;
        bool delegated;
    };
    const Case cases[] = {
        {CreateOptions::None, false, 5, false},
        {CreateOptions::Runtime, false, 0, false},
        {CreateOptions::Global, false, 0, false},
        {CreateOptions::Runtime, true, 9, false},
        {CreateOptions::AllMustBeDelegated, false, 5, true},
    };
    for (const Case& c : cases) {
        FieldBlackboard target;
        auto variable = Field(c.options).InstallVariableTo(target, c.overrideValue, 9);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(target.Held(*health), variable.get());
        EXPECT_EQ(variable->Value(), c.expected) << static_cast<int>(c.options);
        EXPECT_EQ(variable->AllMustBeDelegated(), c.delegated);
    }
}

TEST_F(CreateFieldTest, PresentKeyIsSkippedOrOverriddenThroughTheTracedWrite) {
    auto existing = health->CreateVariable(1);
    board.Put(*health, existing);
    std::vector<int> heard;
    existing->onVariableValueChanged().Add(&heard, 1, [&](const int& v) { heard.push_back(v); });

    EXPECT_EQ(Field(CreateOptions::None).InstallVariableTo(board, false, 0), nullptr);
    EXPECT_EQ(existing->Value(), 1);
    auto overridden = Field(CreateOptions::CanOverrideWhenExists).InstallVariableTo(board, false, 0);
    EXPECT_EQ(overridden.get(), existing.get());
    Field(CreateOptions::CanOverrideWhenExists).InstallVariableTo(board, true, 7);
    EXPECT_EQ(heard, (std::vector<int>{5, 7}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CreateFieldTest, MissingKeyIsReportedUnlessIgnorable) {
    VariableCreateField<intCVK, int> field;
    EXPECT_EQ(field.InstallVariableTo(board, false, 0), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Key is null! Board ignoring this one!"});
    log.Clear();
    field.SetIgnorable(true);
    EXPECT_EQ(field.InstallVariableTo(board, false, 0), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CreateFieldTest, IgnorableSetterChangesOnlyItsBit) {
    auto field = Field(CreateOptions::CanOverrideWhenExists | CreateOptions::Ignorable);
    field.SetIgnorable(true);
    EXPECT_EQ(field.CreateOptions, CreateOptions::CanOverrideWhenExists | CreateOptions::Ignorable);
    field.SetIgnorable(false);
    EXPECT_EQ(field.CreateOptions, CreateOptions::CanOverrideWhenExists);
}

TEST_F(CreateFieldTest, ReferenceInitialValueIsSharedByEveryInstall) {
    using ListKey = CustomVariableKey<std::shared_ptr<std::vector<int>>>;
    VariableCreateField<ListKey, std::shared_ptr<std::vector<int>>> field;
    field.Key = NumericKey<ListKey>("List");
    field.InitialValue = std::make_shared<std::vector<int>>();
    FieldBlackboard second;
    auto a = field.InstallVariableTo(board, false, nullptr);
    auto b = field.InstallVariableTo(second, false, nullptr);
    a->Value()->push_back(3);
    EXPECT_EQ(b->Value()->size(), 1u);
}

TEST_F(CreateFieldTest, ConverterFormInstallsTheConvertedValueAndOverridesByValue) {
    VariableCreateField<stringCVK, std::string, const GenericKey*, GenericKeyToStringConverter> field;
    auto* label = NumericKey<stringCVK>("Label");
    field.Key = label;
    auto* tag = platform::DataAsset::Create<GenericKey>("Enemy", [](GenericKey& k) { k._id = "EnemyTag"; });
    field.InitialValue = tag;
    auto made = field.InstallVariableTo(board, false, {});
    EXPECT_EQ(made->Value(), "EnemyTag");

    // Installed again over a present key: the held variable takes the value silently.
    auto held = dynamic_cast<IVariable<std::string>*>(board.Held(*label));
    int heard = 0;
    held->onVariableValueChanged().Add(&heard, 1, [&](const std::string&) { ++heard; });
    EXPECT_EQ(field.InstallVariableTo(board, false, {}), nullptr);
    field.CreateOptions = CreateOptions::CanOverrideWhenExists | CreateOptions::Global;
    auto again = field.InstallVariableTo(board, true, "Other");
    EXPECT_NE(again.get(), held);
    EXPECT_EQ(held->Value(), "Other");
    EXPECT_EQ(heard, 0);
}

TEST_F(CreateFieldTest, ConcreteFormAppliesItsValueUnlessRuntimeAndNeverDelegates) {
    VariableCreateField<floatCVK, float, int> field;
    field.Key = NumericKey<floatCVK>("Speed");
    field.InitialValue = 3;
    field.CreateOptions = CreateOptions::Global | CreateOptions::AllMustBeDelegated;
    auto made = field.CreateVariable();
    EXPECT_EQ(made->Value(), 3.0f);
    EXPECT_FALSE(made->AllMustBeDelegated());
    field.CreateOptions = CreateOptions::Runtime;
    EXPECT_EQ(field.CreateVariable()->Value(), 0.0f);
}

// The numeric field.

class NumericFieldTest : public platform::testing::WorldFixture {
  protected:
    NumericVariableField Field(CustomVariableKey<>* key) {
        NumericVariableField field;
        field.Key = key;
        field._defaultValue = 1.5f;
        return field;
    }

    intCVK* count = NumericKey<intCVK>("Count");
    boolCVK* flag = NumericKey<boolCVK>("Flag");
    FieldBlackboard board;
};

TEST_F(NumericFieldTest, IntegerVariableRoundsWritesAndReadsAsFloat) {
    auto variable = count->CreateVariable(0);
    board.Put(*count, variable);
    NumericVariableField field = Field(count);
    field.UseDefault = true;
    ASSERT_NE(field.Get(&board), nullptr);
    field.SetValue(2.6f);
    EXPECT_EQ(variable->Value(), 3);
    EXPECT_EQ(field.Value(), 3.0f);
}

TEST_F(NumericFieldTest, NonNumericOrUnboundVariableUsesTheDefault) {
    board.Put(*flag, flag->CreateVariable(true));
    NumericVariableField field = Field(flag);
    EXPECT_EQ(field.Get(&board), nullptr);
    EXPECT_EQ(field.Value(), 1.5f);
    field.SetValue(4.0f);
    EXPECT_EQ(field.Value(), 4.0f);
    world->SetPlaying(false);
    EXPECT_EQ(field.Value(), 0.0f);
}

TEST_F(NumericFieldTest, GlobalLookupAndItsErrors) {
    auto* game = platform::DataAsset::Create<BlackboardKey>(
        "Game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    auto variable = count->CreateVariable(4);
    board.Put(*count, variable);
    GlobalBlackboardKeeper::Add(*game, board);
    NumericVariableField field = Field(count);
    field.BlackboardKey = game;
    EXPECT_EQ(field.Get(static_cast<IMainBehaviour*>(nullptr)), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"This variable field wasn't setup as Global! " + count->ToString()});
    field.IsGlobal = true;
    EXPECT_NE(field.Get(static_cast<IMainBehaviour*>(nullptr)), nullptr);
    EXPECT_EQ(field.Value(), 4.0f);
}

}  // namespace
}  // namespace varnel
