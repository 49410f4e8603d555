#include <gtest/gtest.h>

#include <memory>

#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "framework/states/library/VizizozStates.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class StateReferenceConditionsTest : public platform::testing::WorldFixture {};

// The inspector of a StateField shows exactly the settings its State() reads.
TEST_F(StateReferenceConditionsTest, AStateFieldShowsTheSettingsItsStateReads) {
    auto* object = platform::SceneObject::Create("States");
    auto* component = object->AddComponent<EmptyState>();
    auto* asset = platform::DataAsset::Create<EmptyActorState>("Asset");
    auto plain = std::make_shared<VizizozEmptyState>(false, "Plain");
    enum Reads { kMono, kSO, kInterface, kPlaceholder, kObject };
    struct ConditionCase {
        const char* name;
        bool useTransform, isEmpty;
        StateType type;
        bool interfaceSerialized, byKey, atRuntime;
        Reads reads;
        // MayEmptyState, UseMono, UseSO, UseInterfaceState, UseTransform, HideUseMono, HideUseTransform,
        // HideUseInterfaceSerialize, RetrieveByStateKey, RetrieveByStateKeyAndNotGetAtRuntime
        bool shown[10];
    };
    const auto mono = StateType::MonoState;
    const auto assetType = StateType::AssetState;
    const ConditionCase cases[] = {
        {"component", false, false, mono, false, false, false, kMono, {0, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"component by key", false, false, mono, false, true, false, kMono, {0, 1, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"by key at run time", false, false, mono, false, true, true, kMono, {0, 1, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"asset", false, false, assetType, false, true, false, kSO, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"interface",
         false,
         false,
         assetType,
         true,
         false,
         false,
         kInterface,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"empty", false, true, assetType, true, true, false, kPlaceholder, {1, 0, 0, 0, 0, 1, 1, 1, 0, 0}},
        {"object", true, false, mono, false, true, false, kObject, {1, 0, 0, 0, 1, 1, 0, 1, 0, 0}},
        {"object over empty",
         true,
         true,
         assetType,
         false,
         false,
         false,
         kObject,
         {1, 0, 0, 0, 1, 1, 0, 1, 0, 0}},
    };
    for (const ConditionCase& c : cases) {
        StateField field;
        field._useTransform = c.useTransform;
        field._stateTransform = &object->GetTransform();
        field._isEmptyState = c.isEmpty;
        field._stateType = c.type;
        field._useInterfaceSerialized = c.interfaceSerialized;
        field._retrieveByStateKey = c.byKey;
        field._getAtRuntime = c.atRuntime;
        field._retrievalKey = "Missing";
        field.MonoState = component;
        field.SOState = asset;
        field.InterfaceState.Set(plain);
        const bool shown[10] = {field.MayEmptyState(),
                                field.UseMono(),
                                field.UseSO(),
                                field.UseInterfaceState(),
                                field.UseTransform(),
                                field.HideUseMono(),
                                field.HideUseTransform(),
                                field.HideUseInterfaceSerialize(),
                                field.RetrieveByStateKey(),
                                field.RetrieveByStateKeyAndNotGetAtRuntime()};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[i], c.shown[i]) << c.name << ", condition " << i;
        IActorState* const answers[] = {component, asset, plain.get(), field.EmptyState(), component};
        EXPECT_EQ(field.State(), answers[c.reads]) << c.name;
    }
}

TEST_F(StateReferenceConditionsTest, AKespStateShowsTheFieldsOfItsTypeAndFindMethod) {
    struct KespCase {
        StateType type;
        MonoStateFindMethod find;
        bool hasTarget;
        // ShouldShowEmptyState, TransformField, FindMethodField, StateKeyField, MonoStateField,
        // AssetStateField
        bool shown[6];
    };
    const KespCase cases[] = {
        {StateType::MonoState, MonoStateFindMethod::Serialized, false, {1, 0, 1, 0, 1, 0}},
        {StateType::MonoState, MonoStateFindMethod::Key, true, {0, 1, 1, 1, 0, 0}},
        {StateType::MonoState, MonoStateFindMethod::Transform, true, {0, 1, 1, 0, 0, 0}},
        {StateType::AssetState, MonoStateFindMethod::Key, false, {1, 0, 0, 0, 0, 1}},
        {StateType::AssetState, MonoStateFindMethod::Serialized, true, {0, 0, 0, 0, 0, 1}},
    };
    auto* component = platform::SceneObject::Create("State")->AddComponent<EmptyState>();
    auto* asset = platform::DataAsset::Create<EmptyActorState>("Asset");
    for (const KespCase& c : cases) {
        KespState kesp;
        kesp._stateType = c.type;
        kesp._monoStateFindMethod = c.find;
        if (c.hasTarget) {
            kesp._monoState = component;
            kesp._assetState = asset;
        }
        const bool shown[6] = {kesp.ShouldShowEmptyState(),      kesp.ShouldShowTransformField(),
                               kesp.ShouldShowFindMethodField(), kesp.ShouldShowStateKeyField(),
                               kesp.ShouldShowMonoStateField(),  kesp.ShouldShowAssetStateField()};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i], c.shown[i]) << static_cast<int>(c.type) << ", " << i;
    }
}

}  // namespace
}  // namespace varnel
