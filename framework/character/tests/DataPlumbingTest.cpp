/*
 * Covers the ways data reaches a character: keyed and list data sets, manifests that install their
 * fields in order, redirects from one object's manifests to another's, and states that put tags on
 * the main or take them off. Most tests install something on the fixture's main, then read it back
 * by type or key, or through the ordered DataSetInfos. Misuse shows up in two ways: the data sets
 * throw UsageError, while the manifests log an error and carry on with the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/data/CharacterManifests.h"
#include "framework/character/data/RodiDictionaryDataSet.h"
#include "framework/character/data/RodiListDataSet.h"
#include "framework/character/data/TagStates.h"
#include "framework/character/tests/CharacterWorld.h"
#include "platform/core/Errors.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

using testing::CharacterWorld;
using testing::Key;
using Strings = std::vector<std::string>;

class DataPlumbingTest : public CharacterWorld {};

using Pairs = RodiDictionaryDataSet<std::string, int>;

TEST_F(DataPlumbingTest, TheFirstAuthoredPairOfAKeyWinsAndTheUncheckedFormsThrow) {
    auto& pairs = Keep<Pairs>();
    // The authored list may repeat a key. The second "a" is dropped, so "a" stays 1 and the count
    // is 2, not 3.
    pairs._initialValues = {{"a", 1}, {"a", 2}, {"b", 3}};
    MBDataSetManifest::InstallData(*main, pairs);
    EXPECT_EQ(pairs.Get("a"), 1);
    EXPECT_EQ(pairs.Dictionary().Count(), 2);
    // Add refuses a key that is present and leaves its value alone, while Set below overwrites it.
    // For a missing key Get throws and TryGet returns null.
    EXPECT_THROW(pairs.Add("a", 5), platform::UsageError);
    EXPECT_THROW(pairs.Get("c"), platform::UsageError);
    EXPECT_EQ(pairs.TryGet("c"), nullptr);
    pairs.Set("a", 7);
    pairs.Add("c", 4);
    EXPECT_EQ(pairs.Get("a"), 7);
    EXPECT_TRUE(pairs.ContainsKey("c"));
}

TEST_F(DataPlumbingTest, AComponentListIsGatheredWhenTheEditorConfiguresIt) {
    platform::SceneObject* child = platform::SceneObject::Create("Arm");
    // Parenting the arm under the main brings its collider into the gathered list, after the
    // main's own.
    child->GetTransform().SetParent(main->GetTransform());
    auto* own = main->GetSceneObject()->AddComponent<platform::SphereCollider>();
    auto* arms = child->AddComponent<platform::BoxCollider>();
    RodiMainCollidersDataSet colliders;
    colliders.ConfigureEditorData(main);
    ASSERT_EQ(colliders.Count(), 2);
    EXPECT_EQ(colliders.Get(0).Get(), own);
    EXPECT_EQ(colliders.Get(1).Get(), arms);
    EXPECT_TRUE(colliders.Remove(platform::Ref<platform::Collider>(own)));
    // Removing the first of two entries moves the arm's collider to index 0, so index 1 is now out
    // of range.
    EXPECT_THROW(colliders.Get(1), platform::UsageError);
}

TEST_F(DataPlumbingTest, AGenericManifestInstallsEachFieldInOrderAndRefusesUntypedDataSets) {
    auto* manifest = platform::SceneObject::Create("Manifests")->AddComponent<GenericManifest>();
    manifest->InstallManifestData(*main);
    EXPECT_TRUE(manifest->IsInstalled()) << "an empty list still counts as installed";

    // This reference is read again after three more fields have been added, so the field list has
    // to keep its elements in place as it grows.
    auto& health = manifest->_fields.Add<DictionaryDataSetField>();
    health.Key = Key("Health");
    health.DataSet = detail::OwnedDataSet::Of(RodiNumericAttributeDataSet(30, 100, 0));
    manifest->_fields.Add<DirectDataSetField>().DataSet = detail::OwnedDataSet::Of(RodiMovementDataSet());
    // The list data set is not a typed one, so this field is refused with the error checked below.
    // The field added after it still installs.
    manifest->_fields.Add<IndexDataSetField>().DataSet = detail::OwnedDataSet::Of(RodiListDataSet<int>());
    auto& typed = manifest->_fields.Add<TypedDictionaryDataSetField<Pairs>>();
    typed.Key = Key("Pairs");

    // The original already counts as installed from the empty run above, so the fields are
    // installed through a copy. This also shows that a copy clones the data sets its fields own.
    auto* copy = platform::Instantiate(manifest->GetSceneObject())->GetComponent<GenericManifest>();
    copy->InstallManifestData(*main);
    EXPECT_EQ(main->GetDataSet<RodiNumericAttributeDataSet>("Health").Current(), 30);
    EXPECT_NE(&main->GetDataSet<RodiNumericAttributeDataSet>("Health"),
              health.DataSet.As<RodiNumericAttributeDataSet>())
        << "a copied manifest installs data sets of its own";
    EXPECT_NE(main->TryGetDataSet<RodiMovementDataSet>(), nullptr);
    EXPECT_NE(main->TryGetDataSet<Pairs>("Pairs"), nullptr);
    EXPECT_EQ(log.Errors(),
              (Strings{"RodiListDataSet<int> not supported to be installed this way, make sure you "
                       "are inheriting from MBDataSet<TDataSet> and not MBDataSet"}));
}

TEST_F(DataPlumbingTest, TheMovingObjectManifestInstallsTheMovementDataFirst) {
    auto* manifest = main->GetSceneObject()->AddComponent<RodiMovingObjectManifest>();
    manifest->InstallManifestData(*main);
    // The position in DataSetInfos is the order of installation, so these indexes pin down which
    // data set went in first.
    ASSERT_EQ(main->DataSetInfos().size(), 2u);
    EXPECT_EQ(main->DataSetInfos()[0].DataSet, &manifest->_movementData.DataSet);
    EXPECT_EQ(main->DataSetInfos()[1].DataSet, &manifest->_moveInputData.DataSet);
}

TEST_F(DataPlumbingTest, TheLivingManifestInstallsTheLivingDataThenTheBodySlots) {
    auto* manifest = main->GetSceneObject()->AddComponent<RodiLivingManifest>();
    manifest->InstallManifestData(*main);
    ASSERT_EQ(main->DataSetInfos().size(), 2u);
    EXPECT_EQ(main->DataSetInfos()[0].DataSet, &manifest->_livingData.DataSet);
    EXPECT_EQ(main->DataSetInfos()[1].DataSet, &manifest->_occupiableSlotData.DataSet);
    EXPECT_EQ(main->TryGetDataSet<RodiOccupiableSlotDataSet>(), &manifest->_occupiableSlotData.DataSet);
}

TEST_F(DataPlumbingTest, ARedirectThatLeadsBackToItselfIsReportedOnceAndTheRestInstalls) {
    platform::SceneObject* other = platform::SceneObject::Create("Other");
    auto* first = main->GetSceneObject()->AddComponent<RedirectedManifest>();
    first->_manifestGO = other;
    auto* back = other->AddComponent<RedirectedManifest>();
    back->_manifestGO = main->GetSceneObject();
    auto* attributes = other->AddComponent<RodiGameObjectManifest>();
    // The path runs from first to back on Other, and from there to Hero, which is still
    // installing. The loop is cut at that point with one error. The attributes manifest, which
    // comes after back on the same object, still gets its turn.
    first->InstallManifestData(*main);
    EXPECT_EQ(log.Errors(),
              (Strings{"Hero leads back to itself while it installs; it is not installed again"}));
    EXPECT_TRUE(attributes->IsInstalled());
    EXPECT_TRUE(back->IsInstalled());
    EXPECT_EQ(main->TryGetDataSet<SceneObjectDataSet>(), &attributes->_value.DataSet);
}

// One row of the tag table. restoreOnExit sets _removeOnExit on an adding state and _addOnExit on
// a removing one. The two expectations at the end speak of the "Busy" tag only.
struct TagCase {
    const char* name;
    bool adds;
    bool restoreOnExit;
    bool presentBefore;
    bool onDuringRun;
    bool onAfterExit;
};

TEST_F(DataPlumbingTest, TagStatesPutOrTakeTheirTagsWhileTheyRun) {
    // The exit step does not look at how things were before. In the first row the tag was there
    // already and is still removed on exit; in the fifth it was absent and is still added.
    const TagCase cases[] = {
        {"add, remove on exit, tag there before", true, true, true, true, false},
        {"add, remove on exit", true, true, false, true, false},
        {"add, keep on exit", true, false, false, true, true},
        {"remove, add on exit, tag there before", false, true, true, false, true},
        {"remove, add on exit", false, true, false, false, true},
        {"remove, keep off on exit", false, false, true, false, false},
    };
    GenericKey* busy = Key("Busy");
    GenericKey* other = Key("Other");
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one main, and a row such as "add, keep on exit" leaves its tags behind,
        // so both are reset before each state enters.
        main->ModifyFlagTag("Busy", c.presentBefore);
        main->ModifyFlagTag("Other", false);
        MonoStateComponent* state = nullptr;
        if (c.adds) {
            auto* add = State<RodiOnEnterAddTagsToMain>();
            add->_removeOnExit = c.restoreOnExit;
            add->_tags = {busy, other};
            state = add;
        } else {
            auto* remove = State<RodiOnEnterRemoveTagsToMain>();
            remove->_addOnExit = c.restoreOnExit;
            remove->_tags = {busy};
            state = remove;
        }
        state->CheckoutEnter(main);
        EXPECT_EQ(main->ContainsTag("Busy"), c.onDuringRun);
        if (c.adds) {
            EXPECT_TRUE(main->ContainsTag("Other"));
        }
        state->CheckoutExit();
        EXPECT_EQ(main->ContainsTag("Busy"), c.onAfterExit);
    }
}

}  // namespace
}  // namespace varnel
