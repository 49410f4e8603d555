/*
 * Checks two blackboards that live in data assets: one whose variables are written straight into
 * the asset, and one that builds itself on first use from decorations and finders. The helpers at
 * the top supply keys, preset values and a finder backed by another blackboard, and the fixture
 * hands them to the tests. Scene-object blackboards act as sources or targets, so copying a
 * variable can be told apart from sharing it. Several tests compare the fixture's whole log, so a
 * stray message fails them just as a missing one does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"
#include "framework/blackboards/ScriptableVariableBlackboard.h"
#include "framework/graph/GraphVariable.h"
#include "framework/variables/ConcreteVariables.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Boxed;
using platform::DataAsset;
using platform::TypeOf;

// Two calls with the same id give distinct key objects that share an ID, which the twin key in the
// first test depends on.
template <class T>
CustomVariableKey<T>* Key(const std::string& id) {
    return DataAsset::Create<CustomVariableKey<T>>(id, [&](CustomVariableKey<T>& k) { k._id = id; });
}

// Presets one int in an asset blackboard.
class IntDecoration : public SOVariableBlackboardOverrider {
  public:
    // Creates the variable when absent and overwrites it when present, so decorations sharing a
    // key replace each other in the order they are applied. The key is dereferenced here and must
    // be set beforehand.
    void ApplyOverrides(BaseScriptableVariableBlackboard& blackboard) override {
        blackboard.SetValueOrCreateNewAndSet(*key, Boxed(value));
    }
    CustomVariableKey<int>* key = nullptr;
    int value = 0;
};

// Answers every key from one other blackboard.
class AnyKeyFinder : public SOVariableFinder {
  public:
    bool CanFindVariable(IVariableBlackboard&, const IVariableKeyProvider<>& key) override {
        return source->HasKey(key, false);
    }
    // The result follows the pointer, not the key check: a key that source holds but whose look-up
    // yields null counts as not found. On failure the out-parameter is reset to null.
    bool FindVariableBoxed(IVariableBlackboard&, const IVariableKeyProvider<>& key,
                           IVariable<>*& variable) override {
        variable = source->HasKey(key, false) ? source->GetUntyped(key) : nullptr;
        return variable != nullptr;
    }
    // Must be set before the first look-up, since both methods dereference it; the finder does not
    // own it.
    IVariableBlackboard* source = nullptr;
    int initializations = 0;

  protected:
    void OnInitialize() override { ++initializations; }
};

class AssetBlackboardTest : public platform::testing::WorldFixture {
  protected:
    // Every decoration made here targets the same health key, so two of them on one board compete
    // for a single variable.
    IntDecoration* Decoration(int value) {
        return DataAsset::Create<IntDecoration>("Decoration", [&](IntDecoration& d) {
            d.key = health;
            d.value = value;
        });
    }
    // GoogleTest constructs a new fixture for each test, so these key objects are created anew
    // every time.
    CustomVariableKey<int>* health = Key<int>("Health");
    BlackboardKey* globalKey =
        DataAsset::Create<BlackboardKey>("Items", [](BlackboardKey& k) { k._blackboardId = "Items"; });
};

TEST_F(AssetBlackboardTest, AuthoredAssetWritesThroughIDsButHoldsKeyObjectsOnly) {
    auto* board = DataAsset::Create<ScriptableVariableBlackboard>("Loot");
    board->CreateAdd(*health);
    auto* twin = Key<int>("Health");
    EXPECT_FALSE(board->HasKey(*twin, true)) << "no look-up by ID, no finders";
    // The twin is not found as a key object, yet its ID matches, so 5 lands in the existing health
    // variable and the count stays at 1.
    board->SetValueOrCreateNewAndSet(*twin, Boxed(5));
    EXPECT_EQ(board->Get(*health)->Value(), 5);
    EXPECT_EQ(board->Variables().size(), 1u);

    // A variable of another kind leaves an empty entry, which reads as nothing and is skipped.
    auto* name = Key<std::string>("Name");
    board->ReplaceOrCreateAdd(*name, std::make_shared<GraphVariableOf<std::string>>("Name"));
    EXPECT_TRUE(board->HasKey(*name, false));
    EXPECT_EQ(board->Get(*name), nullptr);
    EXPECT_THROW(board->GetBoxed(*name), platform::KeyNotFoundError);
    auto* copy = platform::SceneObject::Create("Copy")->AddComponent<ConfigurableBlackboard>();
    board->OverrideBlackboard(*copy);
    EXPECT_FALSE(copy->HasKey(*name, false));
    EXPECT_EQ(copy->Get(*health)->Value(), 5);

    // A missing key is reported; by ID a pseudo key is a mismatch.
    EXPECT_EQ(board->Get(*Key<int>("Missing")), nullptr);
    board->CreateAdd("Ammo", TypeOf<int>(), Boxed(3));
    EXPECT_EQ(board->Get<int>(std::string("Ammo")), nullptr);
    // The typed look-up by ID fails although both type names are int, so the mismatch is not about
    // the value type. Comparing the full list also proves that the empty entry and the throwing
    // GetBoxed logged no error.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Key = Missing not contained in " + board->ToString() +
                                            " this was a required Get() operation.",
                                        "Type mismatched key type = " + TypeOf<int>().FullName() +
                                            " generic = " + TypeOf<int>().FullName()}));
}

TEST_F(AssetBlackboardTest, AuthoredAssetVariablesTravelThroughItsStoredForm) {
    auto* asset = DataAsset::Create<ScriptableVariableBlackboard>("Items");
    auto* holder = platform::SceneObject::Create("Holder");
    auto* holderKey = DataAsset::Create<CustomVariableKey<platform::Ref<platform::SceneObject>>>(
        "Holder", [](auto& k) { k._id = "Holder"; });
    asset->SetValueOrCreateNewAndSet(*health, Boxed(12));
    asset->CreateAdd("Speed", TypeOf<float>(), Boxed(2.5f));
    asset->SetValueOrCreateNewAndSet(*holderKey, Boxed(platform::Ref<platform::SceneObject>(holder)));

    // The order matters: the stored form has to be taken while the variables still exist. Clearing
    // then proves that the values checked below come from that form and not from leftovers.
    asset->OnBeforeSave();
    asset->ClearAll();
    EXPECT_FALSE(asset->HasKey(*health, false));
    asset->OnAfterLoad();

    ASSERT_NE(asset->Get(*health), nullptr);
    EXPECT_EQ(asset->Get(*health)->Value(), 12);
    // Speed was added by ID without a key object, so it is read back by ID through GetBoxed.
    EXPECT_EQ(asset->GetBoxed(std::string("Speed")).BoxedValue().Unbox<float>(), 2.5f);
    EXPECT_EQ(asset->Get(*holderKey)->Value().Get(), holder);
    // Loading must also restore the link from variable to asset. The reference cast throws if the
    // variable comes back as another kind.
    EXPECT_EQ(dynamic_cast<CustomVariable<>&>(asset->GetBoxed(*health)).AssignedBlackboard, asset);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AssetBlackboardTest, AssetBlackboardsAreNotSavedAndTheAuthoredOneNeverRegisters) {
    auto* authored =
        DataAsset::Create<ScriptableVariableBlackboard>("Authored", [&](ScriptableVariableBlackboard& b) {
            b._isGlobal = true;
            b._globalKey = globalKey;
        });
    // Runs before the assembled asset, which uses the same global key; in the reverse order the
    // key would already be registered and the next check would fail.
    authored->InitializeStandard();
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(*globalKey));
    authored->SaveBlackboardToFile();
    authored->LoadBlackboardFromFile();

    auto* assembled = DataAsset::Create<ScriptableConfigurableBlackboard>(
        "Assembled", [&](ScriptableConfigurableBlackboard& b) {
            b._isGlobal = true;
            b._globalKey = globalKey;
        });
    assembled->InitializeStandard();
    ASSERT_TRUE(GlobalBlackboardKeeper::Contains(*globalKey));
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*globalKey), static_cast<IVariableBlackboard*>(assembled));
    // The two messages come from saving and loading the authored asset, one each.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Not supported yet", "Not supported yet"}));
}

TEST_F(AssetBlackboardTest, AuthoredAssetAppliesItsOverrideBlackboardsOnceWhenAsked) {
    auto* source = platform::SceneObject::Create("Source")->AddComponent<ConfigurableBlackboard>();
    source->SetValueOrCreateNewAndSet(*health, Boxed(4));
    auto* board = DataAsset::Create<ScriptableVariableBlackboard>(
        "Loot", [&](ScriptableVariableBlackboard& b) { b._overrideVariableBlackboards = {source}; });
    board->ApplyOverrideBlackboards();
    ASSERT_NE(board->Get(*health), nullptr);
    EXPECT_NE(board->Get(*health), source->Get(*health)) << "values are copied, not shared";
    // Changing the source between the two calls makes a repeat visible: a second copy would turn
    // the 4 into 8.
    source->Get(*health)->SetValue(8);
    board->ApplyOverrideBlackboards();
    EXPECT_EQ(board->Get(*health)->Value(), 4);
}

TEST_F(AssetBlackboardTest, AssembledAssetBuildsOnFirstUseAndDecoratesAtTheFirstTypedGet) {
    auto* board = DataAsset::Create<ScriptableConfigurableBlackboard>(
        "Mission", [&](ScriptableConfigurableBlackboard& b) {
            b._decorationOverrides = {Decoration(1), Decoration(2)};
        });
    // Has to come before any typed Get: it builds the dictionary but leaves the decorations
    // unapplied, so health is still absent.
    EXPECT_FALSE(board->HasKey(*health, false));
    EXPECT_TRUE(board->IsDictionaryCreated());
    EXPECT_FALSE(board->IsOverridesApplied());
    ASSERT_NE(board->Get(*health), nullptr);
    // Applied in list order, the first decoration writes 1 and the second overwrites it with 2.
    EXPECT_EQ(board->Get(*health)->Value(), 2) << "the later decoration wins";
}

TEST_F(AssetBlackboardTest, AssembledAssetAsksItsFindersAndAdoptsMissingVariables) {
    auto* source = platform::SceneObject::Create("Source")->AddComponent<ConfigurableBlackboard>();
    source->SetValueOrCreateNewAndSet(*health, Boxed(6));
    auto* finder = DataAsset::Create<AnyKeyFinder>("Finder", [&](AnyKeyFinder& f) { f.source = source; });
    auto* board = DataAsset::Create<ScriptableConfigurableBlackboard>(
        "Mission", [&](ScriptableConfigurableBlackboard& b) { b._variableFinders = {finder}; });
    // Equal pointers show that the finder hands out the source's own variable, unlike override
    // blackboards, whose values are copied.
    EXPECT_EQ(board->Get(*health), source->Get(*health));
    EXPECT_TRUE(board->HasKey(*health, true));
    // Even after a successful Get the found variable is not stored in the board itself; it is
    // visible only when finders are consulted.
    EXPECT_FALSE(board->HasKey(*health, false));
    EXPECT_EQ(finder->initializations, 1);

    // A missing key adopts the given variable object, which is then shared.
    auto* armour = Key<int>("Armour");
    auto shared = std::make_shared<CustomVariable<int>>();
    // The explicit pointer type passes the variable itself rather than a boxed value, so the later
    // write of 9 shows through the board.
    board->SetValueOrCreateNewAndSet(*armour, IVariableBlackboard::VariablePtr(shared));
    shared->SetValue(9);
    EXPECT_EQ(board->Get(*armour)->Value(), 9);

    // Nobody supplies the key: reported, and the variable added at run time is found next time.
    auto* speed = Key<int>("Speed");
    EXPECT_EQ(board->Get(*speed, true), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Key = Speed not contained in Mission this was a required "
                                       "Get(IVariableKeyProvider<T> key) operation."});
    // The failed Get returned null but left a variable behind, so the same call now succeeds with
    // the int default, 0.
    ASSERT_NE(board->Get(*speed), nullptr);
    EXPECT_EQ(board->Get(*speed)->Value(), 0);
    EXPECT_THROW(board->GetBoxed(*Key<int>("None")), platform::KeyNotFoundError);
}

}  // namespace
}  // namespace varnel
