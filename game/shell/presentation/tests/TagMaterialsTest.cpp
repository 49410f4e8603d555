/*
 * Checks how tagged objects get their materials from a handler's configurations, and how a
 * configuration is captured from the scene. Objects register during a Step, and their materials
 * change on the apply event, on a direct call, or at registration once the applied flag is set.
 * Each test reads the result from the single material slot of a renderer, where the plain material
 * usually means that nothing was applied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/presentation/TagMaterials.h"

namespace qv {
namespace {

using platform::Material;
using platform::SceneObject;

class TagMaterialsTest : public varnel::testing::ApplicationFixture {
  protected:
    TagMaterialsTest() {
        handler = SceneObject::Create("Handler")->AddComponent<TagMaterialHandler>();
        // The flag starts out false, so tests that want materials applied at registration must set
        // it first.
        Hold(handler->_isMaterialsApplied, "MaterialsApplied", false, true);
    }
    static Material* Mat(const std::string& name) { return platform::DataAsset::Create<Material>(name); }
    static TagMaterialConfiguration* Configuration(std::vector<TagMaterialPair> pairs) {
        auto* configuration = platform::DataAsset::Create<TagMaterialConfiguration>("Look");
        configuration->TagMaterialPairs = std::move(pairs);
        return configuration;
    }
    // A renderer with one slot holding `start`, tagged.
    static TagMaterialObject* Tagged(const std::string& tag, Material* start) {
        SceneObject* object = SceneObject::Create(tag);
        object->AddComponent<platform::MeshRenderer>()->materials = {start};
        auto* tagged = object->AddComponent<TagMaterialObject>();
        tagged->Tag(tag);
        return tagged;
    }
    static Material* Slot(const TagMaterialObject* object) {
        return object->GetComponent<platform::Renderer>()->materials.at(0).Get();
    }
    void SetFlag(bool value) {
        board->Get<bool>(*Existing<varnel::boolCVK>("MaterialsApplied"))->SetValue(value);
    }

    TagMaterialHandler* handler;
    Material* plain = Mat("Plain");
};

TEST_F(TagMaterialsTest, NothingChangesBeforeTheApplyEventThenEveryRegisteredObjectTakesItsTag) {
    Material* gold = Mat("Gold");
    handler->_configurations = {Configuration({{"Wall", {gold}}})};
    handler->_materialApplyEvent = Signal("Apply");
    handler->Initialize();
    TagMaterialObject* wall = Tagged("Wall", plain);
    TagMaterialObject* floor = Tagged("Floor", plain);
    // Lets both objects register; with the flag still false, this alone must not change a
    // material.
    Step();
    EXPECT_EQ(Slot(wall), plain);
    handler->_materialApplyEvent->Raise();
    EXPECT_EQ(Slot(wall), gold);
    EXPECT_EQ(Slot(floor), plain) << "an unlisted tag keeps its materials";
}

TEST_F(TagMaterialsTest, WithTheFlagSetTheLastConfigurationListingATagWinsAtRegistration) {
    Material* first = Mat("First");
    Material* second = Mat("Second");
    handler->_configurations = {Configuration({{"Wall", {first}}}), Configuration({{"Wall", {second}}})};
    SetFlag(true);
    // One object exists before the handler is initialised and one is made after, which covers both
    // ways to be applied with the flag set.
    TagMaterialObject* early = Tagged("Wall", plain);
    handler->Initialize();
    Step();
    EXPECT_EQ(Slot(early), second) << "applied at initialisation";
    TagMaterialObject* late = Tagged("Wall", plain);
    Step();
    EXPECT_EQ(Slot(late), second) << "applied on registration";
}

TEST_F(TagMaterialsTest, DestroyedAndEditorOnlyObjectsAreNotApplied) {
    Material* gold = Mat("Gold");
    handler->_configurations = {Configuration({{"Wall", {gold}}})};
    handler->Initialize();
    TagMaterialObject* kept = Tagged("Wall", plain);
    TagMaterialObject* editorOnly = Tagged("Wall", plain);
    // Set before the Step, so the object already counts as editor-only when registration takes
    // place.
    editorOnly->_editorOnly = true;
    TagMaterialObject* gone = Tagged("Wall", plain);
    Step();
    platform::DestroyImmediate(gone->GetSceneObject());
    // Called directly, with neither flag nor event, so what is left out depends on the objects
    // alone.
    handler->ApplyRuntimeMaterials();
    EXPECT_EQ(Slot(kept), gold);
    EXPECT_EQ(Slot(editorOnly), plain);
}

TEST_F(TagMaterialsTest, ACaptureRecordsTheFirstObjectOfEachTagAndAppliesBack) {
    Material* a = Mat("A");
    Material* b = Mat("B");
    Material* c = Mat("C");
    // Starts with a tag that no object has; the capture must replace this pair, not add to it,
    // which leaves two.
    TagMaterialConfiguration* configuration = Configuration({{"Old", {plain}}});
    handler->_configurations = {configuration};
    Tagged("Wall", a);
    Tagged("Wall", b);
    Tagged("Floor", c);
    // The third wall holds the floor's material, so a capture that let later objects win would
    // record C for Wall.
    Tagged("Wall", c);
    handler->ScanMaterialObjects();
    ASSERT_EQ(handler->_materialObjects.size(), 4u);
    handler->SetConfiguration();
    ASSERT_EQ(configuration->TagMaterialPairs.size(), 2u);
    EXPECT_EQ(configuration->TagMaterialPairs[0].Tag, "Wall");
    EXPECT_EQ(configuration->TagMaterialPairs[0].Materials, MaterialArray{a});
    EXPECT_EQ(configuration->TagMaterialPairs[1].Tag, "Floor");
    handler->EditorApplyConfiguration();
    // Applying back evens out the walls: those that began with B and C now hold A, the first one's
    // material, and the floor keeps C.
    for (const auto& object : handler->_materialObjects)
        EXPECT_EQ(Slot(object.Get()), object->Tag() == "Wall" ? a : c);
}

TEST_F(TagMaterialsTest, ATagListedTwiceInOneConfigurationKeepsItsFirstPair) {
    Material* a = Mat("A");
    // Within one configuration the first pair wins, the opposite of the rule between
    // configurations, where the last one does.
    TagMaterialDictionary dictionary = Configuration({{"Wall", {a}}, {"Wall", {plain}}})->RequestDictionary();
    ASSERT_EQ(dictionary.size(), 1u);
    EXPECT_EQ(dictionary.at("Wall").Materials, MaterialArray{a});
}

}  // namespace
}  // namespace qv
