#include <gtest/gtest.h>

#include <string>

#include "framework/fields/AssetRelationVariableField.h"
#include "framework/fields/EffectRelationVariableField.h"
#include "framework/fields/tests/RouteFixture.h"
#include "framework/states/EffectState.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
namespace {

class ContextEffect : public platform::Cloneable<ContextEffect, EffectState> {};

using EffectField = EffectRelationVariableField<intCVK, int>;
using AssetField = AssetRelationVariableField<intCVK, int>;
using Main = EffectField::MainType;

// An effect from actor 0 onto actor 1, run by actor 2; actor i's blackboard holds i + 1.
class ContextFieldsTest : public testing::RouteFixture {
  protected:
    ContextFieldsTest() {
        effect->SetSource(actors[0]);
        effect->SetTarget(actors[1]);
        effect->CheckoutEnter(actors[2]);
    }
    EffectField MakeEffectField(Main byType) {
        EffectField field;
        field.Key = health;
        field.BlackboardKey = gameKey;
        field._byType = byType;
        return field;
    }
    AssetField MakeAssetField() {
        AssetField field;
        field.Key = health;
        field.BlackboardKey = gameKey;
        field._relationStackDefiner._relationStack = {next, next};
        return field;
    }

    ContextEffect* effect = platform::DataAsset::Create<ContextEffect>("Hit");
};

TEST_F(ContextFieldsTest, EffectFieldReachesTheMainItNamesDirectlyOrAlongAStack) {
    struct Route {
        const char* name;
        Main byType;
        bool ownStack;
        bool fromRelationArgument;
        int value;
    };
    const Route routes[] = {
        {"source", Main::Source, false, false, 1},
        {"target", Main::Target, false, false, 2},
        {"executor", Main::Executor, false, false, 3},
        {"the given stack from the target", Main::Target, false, true, 3},
        {"the own stack from the source", Main::Source, true, false, 3},
        {"the own stack wins over the given one", Main::Executor, true, true, 5},
    };
    const ExactRelationStackDefinitionSetup given{{next}};
    for (const Route& route : routes) {
        EffectField field = MakeEffectField(route.byType);
        field._fromRelation = route.ownStack;
        field._relation._relationStack = {next, next};
        ASSERT_NE(field.Get(*effect, route.fromRelationArgument, given), nullptr) << route.name;
        EXPECT_EQ(field.Value(), route.value) << route.name;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ContextFieldsTest, EffectFieldGlobalComesBeforeTheDefault) {
    EffectField field = MakeEffectField(Main::Target);
    field.IsGlobal = true;
    field._useDefault = true;
    field._defaultValue = 7;
    ASSERT_NE(field.Get(*effect), nullptr);
    EXPECT_EQ(field.Variable(), global.Held(*health));
    EXPECT_EQ(field.Value(), 7);
    field.SetValue(9);
    EXPECT_EQ(field._defaultValue, 9);
    EXPECT_EQ(global.Held(*health)->BoxedValue().Unbox<int>(), 9);
    EXPECT_FALSE(field.ShouldGlobal());
}

TEST_F(ContextFieldsTest, EffectFieldWithoutAVariableUsesItsDefault) {
    EffectField field = MakeEffectField(Main::Source);
    field._defaultValue = 4;
    field._useDefault = true;
    EXPECT_EQ(field.Get(*effect), nullptr);
    field._useDefault = false;
    field.SetValue(8);
    EXPECT_EQ(field.Value(), 4);
    // A main type out of range keeps the earlier binding.
    field.Get(*effect);
    field._byType = static_cast<Main>(3);
    field.Key = armor;
    EXPECT_EQ(field.Get(*effect), boards[0].Held(*health));
    field.Key = nullptr;
    EXPECT_EQ(field.Get(*effect), nullptr);
    EXPECT_EQ(field.Variable(), boards[0].Held(*health));
    world->SetPlaying(false);
    EXPECT_EQ(field.Value(), 0);
}

TEST_F(ContextFieldsTest, EffectFieldFailsOnAMissingMainAndKeepsItsBinding) {
    EffectField field = MakeEffectField(Main::Source);
    IVariable<int>* earlier = field.Get(*effect);
    ContextEffect* unset = platform::DataAsset::Create<ContextEffect>("Unset");
    EXPECT_THROW(field.Get(*unset), platform::NullReferenceError);
    unset->SetSource(&stubMain);
    EXPECT_THROW(field.Get(*unset), platform::NullReferenceError);
    EXPECT_THROW(field.Get(*unset, true), platform::NullReferenceError);
    EXPECT_EQ(field.Variable(), earlier);
}

TEST_F(ContextFieldsTest, AssetFieldResolvesGloballyLocallyOrAlongItsOwnStack) {
    AssetField field = MakeAssetField();
    field._useDefault = true;  // read by nothing
    field._defaultValue = 7;
    field.Get(&local, relations[3]);
    EXPECT_EQ(field.Value(), 10);
    field._fromRelation = true;
    field.Get(&local, relations[3]);
    EXPECT_EQ(field.Value(), 1);
    field.GetFromRelation(relations[0]);
    EXPECT_EQ(field.Value(), 3);
    field.IsGlobal = true;
    field.Get(nullptr, nullptr);
    EXPECT_EQ(field.Value(), 20);
    field.SetValue(21);
    EXPECT_EQ(global.Held(*health)->BoxedValue().Unbox<int>(), 21);
    world->SetPlaying(false);
    EXPECT_EQ(field.Value(), 0);
}

TEST_F(ContextFieldsTest, AssetFieldWithoutAVariableReadsItsDefaultAndRefusesWrites) {
    AssetField field = MakeAssetField();
    field._defaultValue = 7;
    EXPECT_EQ(field.Value(), 7);
    EXPECT_THROW(field.SetValue(3), platform::NullReferenceError);
    EXPECT_THROW(field.Get(nullptr, nullptr), platform::NullReferenceError);
    field._fromRelation = true;
    EXPECT_THROW(field.Get(&local, nullptr), platform::NullReferenceError);
    EXPECT_EQ(field.Variable(), nullptr);
}

TEST_F(ContextFieldsTest, BothFieldsReportAGlobalLookupOfAFieldThatIsNotGlobal) {
    EffectField effectField = MakeEffectField(Main::Source);
    AssetField assetField = MakeAssetField();
    EXPECT_EQ(effectField.GetGlobal(effect), nullptr);
    EXPECT_EQ(assetField.GetGlobal(), nullptr);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].text, "This variable field wasn't setup as Global! " + health->ToString());
    EXPECT_EQ(log.Entries()[0].contextText, effect->ToString());
    assetField.IsGlobal = true;
    EXPECT_EQ(assetField.GetGlobal(), global.Held(*health));
    EXPECT_EQ(assetField.GetFromRelation(relations[4], RelationStack{next, next}), boards[1].Held(*health));
}

TEST_F(ContextFieldsTest, EffectStateKeepsTheActorsOfItsLastActorMains) {
    EXPECT_EQ(effect->SourceActor(), actors[0]);
    EXPECT_EQ(effect->SourceBlackboard(), &boards[0]);
    EXPECT_EQ(effect->TargetBlackboard(), &boards[1]);
    effect->SetSource(&stubMain);
    effect->SetTarget(&stubMain);
    EXPECT_EQ(effect->Source(), &stubMain);
    EXPECT_EQ(effect->SourceActor(), actors[0]);
    EXPECT_EQ(effect->TargetActor(), actors[1]);
    EXPECT_EQ(effect->Main(), actors[2]);
    // A clone starts with none of them.
    auto clone = effect->Clone();
    auto* copy = dynamic_cast<ContextEffect*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Source(), nullptr);
    EXPECT_EQ(copy->TargetActor(), nullptr);
}

}  // namespace
}  // namespace varnel
