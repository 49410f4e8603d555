/*
 * Slots equipment onto a character and checks where the transforms end up, which bones the meshes
 * get, what the slot data and the renderer list record, and what unslotting takes back. One
 * fixture has a character and a helmet in the scene, the other a character and a crown inside a
 * template. SetPlaying chooses between play, where slots are claimed, and preparation, where the
 * equipment's main is only recorded as an initial occupier. The last three tests turn to the mesh
 * binder, to copies of a template with equipment and to automations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/PrefabAutomatable.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/data/RodiListDataSet.h"
#include "framework/character/slots/SlotEquipment.h"
#include "framework/character/slots/tests/SlotWorld.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Mesh.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using platform::Transform;

SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform());
    return child;
}

// A skinned mesh renderer on `object` whose shared mesh is named `meshName`, with bones.
platform::SkinnedMeshRenderer* Skinned(SceneObject* object, const std::string& meshName,
                                       const std::vector<Transform*>& bones = {}, Transform* root = nullptr) {
    // Called without bones and root, this leaves the renderer unbound, the state in which the
    // helmet's own mesh starts.
    auto* renderer = object->AddComponent<platform::SkinnedMeshRenderer>();
    renderer->sharedMesh = platform::DataAsset::Create<platform::Mesh>(meshName);
    for (Transform* bone : bones) renderer->bones.emplace_back(bone);
    renderer->rootBone = root;
    return renderer;
}

// The character "Hero" with a model holding its animator and a rig Hips > Spine > Head, and a
// helmet whose skinned mesh names Hips, Spine and Tail and whose visor rides on a named bone.
class SlotEquipmentTest : public testing::SlotWorld {
  protected:
    SlotEquipmentTest() {
        SceneObject* model = Child(main->GetSceneObject(), "Model");
        animator = model->AddComponent<platform::Animator>();
        hips = &Child(model, "Hips")->GetTransform();
        spine = &Child(hips->GetSceneObject(), "Spine")->GetTransform();
        head = &Child(spine->GetSceneObject(), "Head")->GetTransform();
        auto& character = Keep<RodiAnimatedCharacterDataSet>();
        character._clipdeck = model->AddComponent<platform::AnimationDeck>();
        MBDataSetManifest::InstallData(*main, character);
        // Registers the same data set under the interface as well, so that a lookup by
        // IClipdeckDataSet arrives at this character's data.
        MBDataSetRegistry<IClipdeckDataSet>::BindTo<RodiAnimatedCharacterDataSet>(*main, character);
        MBDataSetManifest::InstallData(*main, renderers);

        SceneObject* fbx = SceneObject::Create("HelmetFBX");
        SceneObject* pattern = Child(fbx, "HelmetMesh");
        // The pattern's bones lie side by side under the FBX object, whereas the rig nests Spine
        // below Hips. The expected bones still match, so a bone is found by its name and not by
        // its path. Tail has no counterpart in the rig.
        Transform* patternHips = &Child(fbx, "Hips")->GetTransform();
        Skinned(pattern, "HelmetMesh",
                {patternHips, &Child(fbx, "Spine")->GetTransform(), &Child(fbx, "Tail")->GetTransform()},
                patternHips);

        helmetMain = OccupierMain("Helmet", {{"Head", 1}});
        SceneObject* helmet = helmetMain->GetSceneObject();
        SceneObject* skin = Child(helmet, "Skin");
        // Inactive at first, so that the slotting test can tell that Slot switches the parent of
        // the mesh on.
        skin->SetActive(false);
        bound = Child(skin, "SkinMesh")->AddComponent<BoundSkinnedMesh>();
        // Carries the same mesh name as the pattern above and no bones yet; slotting is expected
        // to give it the pattern's bones, exchanged for those of the rig.
        skinned = Skinned(bound->GetSceneObject(), "HelmetMesh");
        bound->_skinnedMeshFBX = fbx;
        bound->FindMeshes();
        visor = Child(helmet, "Visor")->AddComponent<BoneSlottedNonSkinnedMesh>();
        // The piece's own main is the helmet's; the character it goes onto is a different main,
        // which Slot receives as its argument.
        visor->_selfMain = helmetMain;
        // The ID "Head" is what has to match a bone of the rig. The asset's name, "HeadBone", has
        // no such counterpart.
        visorKey =
            platform::DataAsset::Create<TransformKey>("HeadBone", [](TransformKey& k) { k.SetID("Head"); });
        visor->_transformKey = visorKey;
        visor->GetSceneObject()->AddComponent<platform::MeshRenderer>();
        // Has to follow the line that adds the renderer, or there would be nothing to find.
        visor->FindRenderersInChildren();
        equipment = helmet->AddComponent<RodiSlotEquipment>();
        equipment->_selfMain = helmetMain;
        // Comes last because it collects the bound mesh and the visor, which must both be in the
        // hierarchy by now.
        equipment->FindMeshesInChildren();
    }

    // Set by its initialiser, which runs before the constructor body, where it is installed on
    // `main`. The pointers below start as null and get their values in that body.
    RodiComponentListDataSet<platform::Renderer>& renderers =
        Keep<RodiComponentListDataSet<platform::Renderer>>();
    platform::Animator* animator = nullptr;
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* head = nullptr;
    testing::StillActor* helmetMain = nullptr;
    BoundSkinnedMesh* bound = nullptr;
    platform::SkinnedMeshRenderer* skinned = nullptr;
    BoneSlottedNonSkinnedMesh* visor = nullptr;
    TransformKey* visorKey = nullptr;
    RodiSlotEquipment* equipment = nullptr;
};

// The helmet brings two renderers, the skin's and the visor's. Every Slot in play adds both again,
// so two calls give 4 entries; one Unslot takes out one of each and leaves 2. The slot is not
// counted in this way: that single Unslot already frees Head.
TEST_F(SlotEquipmentTest, SlottingInPlayBindsOccupiesAndListsTheRenderersEachTime) {
    int binds = 0;
    bound->onBind().Add(&owner, 1, [&] { ++binds; });
    equipment->Slot(*main);
    // The equipment goes below the object with the animator, not directly below the character's
    // main.
    EXPECT_EQ(equipment->GetTransform()->Parent(), animator->GetTransform());
    EXPECT_EQ(skinned->bones, (std::vector<platform::Ref<Transform>>{hips, spine, nullptr}))
        << "a bone the rig lacks stays empty";
    EXPECT_EQ(skinned->rootBone.Get(), hips);
    EXPECT_TRUE(bound->GetSceneObject()->GetTransform().Parent()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(visor->GetTransform()->Parent(), head);
    EXPECT_EQ(Holder("Head"), "Helmet");
    equipment->Slot(*main);
    EXPECT_EQ(binds, 2);
    EXPECT_EQ(renderers.List().size(), 4u) << "listed twice";
    equipment->Unslot(*main);
    EXPECT_EQ(Holder("Head"), "nobody");
    EXPECT_EQ(renderers.List().size(), 2u) << "one entry of each removed";
}

// Outside play a second Slot leaves 2 renderers and 1 initial occupier, the same as a single call.
// The slot data set itself would record a main twice when asked twice, so the single entry is owed
// to the equipment.
TEST_F(SlotEquipmentTest, SlottingTwiceInPreparationListsAndRecordsOnce) {
    world->SetPlaying(false);
    equipment->Slot(*main);
    equipment->Slot(*main);
    EXPECT_EQ(renderers.List().size(), 2u);
    EXPECT_EQ(slots._initialOccupiers.size(), 1u);
    EXPECT_EQ(equipment->GetTransform()->Parent(), animator->GetTransform());
}

// Unslot moves the equipment under the animator even without an earlier Slot. It must not ask for
// a release here, since releasing an occupier that is not listed logs an error.
TEST_F(SlotEquipmentTest, UnslottingWhatWasNeverSlottedOnlyParentsIt) {
    platform::testing::LogCapture log;
    equipment->Unslot(*main);
    EXPECT_EQ(equipment->GetTransform()->Parent(), animator->GetTransform());
    EXPECT_TRUE(renderers.List().empty());
    EXPECT_TRUE(log.Errors().empty()) << "nothing to release";
}

TEST_F(SlotEquipmentTest, AMissingBoneIsReportedAndLeavesThePieceAtTheRoot) {
    // The visor refers to this same key, so changing the ID is enough to send it after a bone that
    // the rig does not have.
    visorKey->SetID("Tail");
    platform::testing::LogCapture log;
    // The helmet has no character above it yet, so no bone is looked for and no error is logged.
    // The second call, made below `main`, does look and fails.
    equipment->SlotInHierarchy();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{}));
    helmetMain->GetSceneObject()->GetTransform().SetParent(&main->GetSceneObject()->GetTransform());
    equipment->SlotInHierarchy();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Could not for transform with key = Tail"}));
    // The visor is detached altogether, with a null parent, and does not stay below the helmet.
    EXPECT_EQ(visor->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(visor->GetTransform()->LocalScale(), platform::Vector3::one);
}

// The template "Knight" (model with its animator, rig Hips > Crown, slot data and renderer list)
// holding a crown whose jewel rides on the bone "Crown"; a template's objects are never active.
class TemplateEquipmentTest : public testing::SlotWorld {
  protected:
    TemplateEquipmentTest() {
        // Names the parent at creation, so that no object of the template ever stands outside it,
        // as one made by Child would for a moment.
        auto Under = [](SceneObject* parent, const std::string& name) {
            return SceneObject::Create(name, &parent->GetTransform());
        };
        platform::Template* knight = platform::Template::Create("Knight");
        character = knight->Root()->AddComponent<testing::StillActor>();
        MBDataSetManifest::InstallData(*character, templateSlots);
        MBDataSetManifest::InstallData(*character, templateRenderers);
        SceneObject* model = Under(knight->Root(), "Model");
        animator = model->AddComponent<platform::Animator>();
        // Only this object is named exactly "Crown", the ID in the jewel's key; the equipment is
        // called "CrownPiece", so the two cannot be mistaken for each other.
        bone = &Under(Under(model, "Hips"), "Crown")->GetTransform();
        SceneObject* crown = Under(knight->Root(), "CrownPiece");
        crownMain = crown->AddComponent<testing::StillActor>();
        jewel = Under(crown, "Jewel")->AddComponent<BoneSlottedNonSkinnedMesh>();
        jewel->_selfMain = crownMain;
        jewel->_transformKey =
            platform::DataAsset::Create<TransformKey>("CrownBone", [](TransformKey& k) { k.SetID("Crown"); });
        jewel->GetSceneObject()->AddComponent<platform::MeshRenderer>();
        jewel->FindRenderersInChildren();
        equipment = crown->AddComponent<RodiSlotEquipment>();
        equipment->_selfMain = crownMain;
        equipment->FindMeshesInChildren();
        // Set once the template is complete. The tests then run in preparation, where slotting
        // records the crown's main and claims no slot.
        world->SetPlaying(false);
    }

    // Separate from the base's `slots`, which serves `main`. A search that ended at the character
    // in the scene would leave this one empty and fail the test.
    RodiOccupiableSlotDataSet& templateSlots = Keep<RodiOccupiableSlotDataSet>();
    RodiComponentListDataSet<platform::Renderer>& templateRenderers =
        Keep<RodiComponentListDataSet<platform::Renderer>>();
    testing::StillActor* character = nullptr;
    platform::Animator* animator = nullptr;
    Transform* bone = nullptr;
    testing::StillActor* crownMain = nullptr;
    BoneSlottedNonSkinnedMesh* jewel = nullptr;
    RodiSlotEquipment* equipment = nullptr;
};

TEST_F(TemplateEquipmentTest, SlottingInTheHierarchyFindsTheTemplateCharacterAndBindsThePieceToItsBone) {
    platform::testing::LogCapture log;
    // The second round slots what is already slotted and expects the same result: still one
    // initial occupier and one renderer.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        equipment->SlotInHierarchy();
        EXPECT_EQ(equipment->GetTransform()->Parent(), animator->GetTransform());
        EXPECT_EQ(jewel->GetTransform()->Parent(), bone);
        EXPECT_EQ(templateSlots._initialOccupiers,
                  (std::vector<platform::Ref<MainBehaviour>>{platform::Ref<MainBehaviour>(crownMain)}));
        EXPECT_EQ(templateRenderers.List().size(), 1u);
    }
    EXPECT_TRUE(log.Errors().empty());
    // Taken beforehand because `equipment` must not be used after the next call, which destroys
    // its object.
    platform::Ref<SceneObject> crown(equipment->GetSceneObject());
    equipment->UnslotInHierarchy();
    EXPECT_TRUE(templateSlots._initialOccupiers.empty());
    EXPECT_TRUE(templateRenderers.List().empty());
    EXPECT_FALSE(crown) << "unslotting outside play destroys the piece at once";
}

// The same call gives null in preparation and a renderer in play. The bones of the new renderer
// come from the rig, with the missing Tail left empty, as for the helmet.
TEST_F(SlotEquipmentTest, TheBinderCreatesAMeshOnTheRigOnlyInPlay) {
    platform::Template* source = platform::Template::Create("Cape");
    // The object is called CapeMesh, but its mesh has the name used in the FBX object, and it has
    // no bones of its own.
    Skinned(SceneObject::Create("CapeMesh", &source->Root()->GetTransform()), "HelmetMesh");
    auto* binder = main->GetSceneObject()->AddComponent<SkinnedMeshBinder>();
    binder->_skinnedMeshObject = source;
    binder->_boundMesh = SceneObject::Create("Empty");
    binder->_hipsTransform = hips->Parent();
    binder->_rigGameObject = animator->GetSceneObject();
    world->SetPlaying(false);
    EXPECT_EQ(binder->BindFromPrefab(), nullptr);
    world->SetPlaying(true);
    binder->_boundMesh = bound->_skinnedMeshFBX;
    platform::SkinnedMeshRenderer* made = binder->BindFromPrefab();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->bones, (std::vector<platform::Ref<Transform>>{hips, spine, nullptr}));
    // Objects of a template are never active, so this also shows that the renderer sits on an
    // object in the scene.
    EXPECT_TRUE(made->GetSceneObject()->ActiveInHierarchy());
}

// References to objects inside the template have to point at their counterparts in the copy.
// Otherwise a copied pair of boots would move the template's sole. The key lies outside the
// hierarchy, so template and copy go on sharing it.
TEST_F(SlotEquipmentTest, ACopyOfEquipmentPointsIntoItsOwnHierarchy) {
    platform::Template* source = platform::Template::Create("Boots");
    SceneObject* root = source->Root();
    auto* own = root->AddComponent<testing::StillActor>();
    auto* piece =
        SceneObject::Create("Sole", &root->GetTransform())->AddComponent<BoneSlottedNonSkinnedMesh>();
    piece->_selfMain = own;
    piece->_transformKey = visorKey;
    piece->GetSceneObject()->AddComponent<platform::MeshRenderer>();
    piece->FindRenderersInChildren();
    auto* boots = root->AddComponent<RodiSlotEquipment>();
    world->SetPlaying(false);
    // Nothing above sets `_selfMain` on the equipment, so the assertion below shows that this call
    // fills it in.
    boots->OnValidate();
    world->SetPlaying(true);
    ASSERT_EQ(boots->_selfMain.Get(), own);

    SceneObject* copy = platform::Instantiate(source);
    auto* copied = copy->GetComponent<RodiSlotEquipment>();
    auto* copiedPiece = copy->GetComponentInChildren<BoneSlottedNonSkinnedMesh>(true);
    EXPECT_EQ(copied->_selfMain.Get(), copy->GetComponent<testing::StillActor>());
    ASSERT_EQ(copied->_slottedNonSkinnedMeshes.size(), 1u);
    EXPECT_EQ(copied->_slottedNonSkinnedMeshes[0].Get(), copiedPiece);
    EXPECT_EQ(copiedPiece->_selfMain.Get(), copied->_selfMain.Get());
    EXPECT_EQ(copiedPiece->Renderers()[0].Get(),
              copiedPiece->GetSceneObject()->GetComponent<platform::MeshRenderer>());
    EXPECT_EQ(copiedPiece->_transformKey.Get(), visorKey) << "an asset stays shared";
}

// Counts its runs.
class CountingAutomatable : public platform::Cloneable<CountingAutomatable, PrefabAutomatable> {
  public:
    int runs = 0;

  protected:
    void OnRun() override { ++runs; }
};

// The list holds itself between two entries of the same step. Running it drops its own entry,
// which would otherwise run the list again without end, and then runs the step once per remaining
// entry: 2 runs, 2 entries.
TEST_F(SlotEquipmentTest, AListListingItselfRunsTheOthersOnceAndAutomationsLeaveAPlayingWorld) {
    world->SetPlaying(false);
    SceneObject* tools = SceneObject::Create("Tools");
    auto* list = tools->AddComponent<ListAutomatable>();
    auto* step = tools->AddComponent<CountingAutomatable>();
    list->_automatables = {step, list, step};
    list->Run();
    EXPECT_EQ(step->runs, 2);
    EXPECT_EQ(list->_automatables.size(), 2u) << "it took itself off the list";
    world->SetPlaying(true);
    auto* gone = SceneObject::Create("Played")->AddComponent<CountingAutomatable>();
    // After the step the raw pointer `gone` may no longer be read, so the check goes through this
    // reference.
    platform::Ref<CountingAutomatable> goneRef(gone);
    world->Step(0.02f);
    EXPECT_FALSE(goneRef) << "destroyed when it woke in a playing world";
}

}  // namespace
}  // namespace varnel
