/*
 * Exercises scene helpers in a small world: pulsing materials, placing and reparenting objects,
 * baking a skinned mesh, rotations, sky and fog changes, and pooled copies. Each test builds its
 * objects, sets public fields, then either steps frames or calls the helper's own methods, and
 * reads the result from the transform, material or render settings that the helper writes to.
 * Assets are created per test and held by pointer, so a change made through a component can be
 * seen on the asset itself. The last test needs a whole level flow and therefore uses a different
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "game/common/LevelSetup.h"
#include "game/shell/presentation/VisualHelpers.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Material;
using platform::SceneObject;
using platform::Vector3;

class VisualHelpersTest : public platform::testing::WorldFixture {
  protected:
    // The object is active from the start, so fields have to be set before the first Step.
    template <class T>
    static T* On(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(VisualHelpersTest, APulsingMaterialSwingsBetweenItsFactorsAndIsRestored) {
    auto* material = platform::DataAsset::Create<Material>("Glow");
    const platform::Color start(0.1f, 0.2f, 0.3f, 1.0f);
    material->SetColor("_EmissionColor", start);
    auto* pulse = On<MaterialPulsingBehaviour>("Lamp");
    pulse->_materials = {material};
    pulse->_range = {0.5f, 1.5f};
    pulse->_color = platform::Color(1.0f, 0.5f, 0.0f, 1.0f);
    // An eighth of a second is exact in binary, so the factor's steps add up without rounding
    // drift.
    const float dt = 0.125f;
    auto red = [&] { return material->GetColor("_EmissionColor").r; };
    // The factor starts at 0.5 and is already 0.625 after this frame, which is why the first
    // sample needs just three more frames to reach 1.0.
    Step(1, dt);  // starts, and advances in the same frame
    struct Sample {
        int frames;
        float red;
    };
    // Forward to 1.5 at one second, a frame at the top while it turns, back to 0.5, then forward again.
    for (const Sample& s : {Sample{3, 1.0f}, Sample{4, 1.5f}, Sample{1, 1.5f}, Sample{4, 1.0f},
                            Sample{4, 0.5f}, Sample{2, 0.75f}}) {
        Step(s.frames, dt);
        EXPECT_NEAR(red(), s.red, 1e-4f);
    }
    // The factor is 0.75 here, and the pulse colour's green is 0.5, hence 0.375.
    EXPECT_NEAR(material->GetColor("_EmissionColor").g, 0.375f, 1e-4f) << "every channel scales";
    // The pulse writes into the shared material asset, which outlives the lamp, so destruction has
    // to put the starting colour back.
    platform::DestroyImmediate(pulse->GetSceneObject());
    EXPECT_EQ(material->GetColor("_EmissionColor"), start);
}

TEST_F(VisualHelpersTest, MultiplePlacementCyclesThroughItsTemplates) {
    platform::Template* a = platform::Template::Create("A");
    platform::Template* b = platform::Template::Create("B");
    SceneObject* row = SceneObject::Create("Row");
    // Five spots for two templates: an odd count shows the cycle wrapping round and stopping in
    // the middle, A B A B A. Each spot gets its own x, so a copy's position tells which spot it
    // was made for.
    for (int i = 0; i < 5; ++i) {
        SceneObject* spot = SceneObject::Create("Spot");
        spot->GetTransform().SetParent(&row->GetTransform());
        spot->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
    }
    SceneObject* holder = SceneObject::Create("Holder");
    auto* placer = On<PlaceObjectsOnTransforms>("Placer");
    // Fills the placer's list of transforms, which Place then walks; the row itself is not among
    // them, as the five results show.
    placer->GetTransformsInChildren(row->GetTransform());
    placer->_mode = PlaceObjectsOnTransformsAuthored::ObjectMode::Multiple;
    placer->_placedObjects = {a->Root(), b->Root()};
    placer->_parentTransform = &holder->GetTransform();
    placer->Place();
    ASSERT_EQ(placer->LastCreated().size(), 5u);
    const char* expected[] = {"A", "B", "A", "B", "A"};
    for (size_t i = 0; i < 5; ++i) {
        const SceneObject* placed = placer->LastCreated()[i].Get();
        EXPECT_TRUE(placed->Name().starts_with(expected[i])) << i;
        EXPECT_EQ(placed->GetTransform().Parent(), &holder->GetTransform());
        EXPECT_EQ(placed->GetTransform().Position(), Vector3(static_cast<float>(i), 0, 0));
    }
    // From here each copy goes under its own spot, even though _parentTransform is still set to
    // the holder.
    placer->_parentIsPerTransform = true;
    placer->_mode = PlaceObjectsOnTransformsAuthored::ObjectMode::Single;
    placer->_placedObject = b->Root();
    // Taken by value before placing again, since the second Place replaces the list. These
    // references are the test's only hold on the first five copies.
    std::vector<platform::Ref<SceneObject>> first = placer->LastCreated();
    placer->Place();
    EXPECT_TRUE(first[0]) << "placing again forgets the earlier copies without destroying them";
    EXPECT_EQ(placer->LastCreated()[3]->GetTransform().Parent(), placer->_transforms[3].Get());
    // Clearing is checked outside play mode and with no frame stepped afterwards, so the child
    // counts must be right at once. Only the second batch goes: the spots are empty, while the
    // holder keeps its five from the first.
    world->SetPlaying(false);
    placer->ClearLastCreated();
    EXPECT_TRUE(placer->LastCreated().empty());
    EXPECT_EQ(holder->GetTransform().ChildCount(), 5);
    EXPECT_EQ(placer->_transforms[3]->ChildCount(), 0);
}

TEST_F(VisualHelpersTest, MaterialCommandsFindEachMaterialOnceAndInstanceThem) {
    auto* a = platform::DataAsset::Create<Material>("A");
    auto* b = platform::DataAsset::Create<Material>("B");
    // The two renderers list the same materials in opposite order, so the expected {a, b} checks
    // both that duplicates are dropped and that the first-seen order is kept.
    On<platform::MeshRenderer>("One")->materials = {a, b};
    On<platform::MeshRenderer>("Two")->materials = {b, a};
    auto* tool = On<QVMaterialOptimizations>("Tool");
    tool->FindAllUniqueMaterials();
    EXPECT_EQ(tool->_materials, (MaterialArray{a, b}));
    // Works on the list gathered by the call before it, so the search has to come first.
    tool->SetAllMaterialsGPUInstancing();
    EXPECT_TRUE(a->enableInstancing && b->enableInstancing);
}

TEST_F(VisualHelpersTest, TheSkinnedPoseReachesTheEffectUntilTheObjectIsInactive) {
    auto* skinned = On<platform::SkinnedMeshRenderer>("Body");
    skinned->sharedMesh = platform::DataAsset::Create<platform::Mesh>("Body");
    skinned->sharedMesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
    auto* feeder = skinned->GetSceneObject()->AddComponent<SkinnedMeshToMesh>();
    feeder->SkinnedMesh = skinned;
    feeder->VFXGraph = skinned->GetSceneObject()->AddComponent<platform::VisualEffect>();
    feeder->RefreshRate = 0.5f;
    Step();
    platform::Mesh* baked = feeder->VFXGraph->GetMesh("Mesh");
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->vertexCount(), 2);
    // Changes the source after the first bake, so the vertex count of the baked mesh tells whether
    // a refresh has taken place.
    skinned->sharedMesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // 20 frames are about 0.33 s, short of the 0.5 s refresh; the next 20 bring it to about 0.67 s
    // and past it.
    Step(20);
    EXPECT_EQ(baked->vertexCount(), 2) << "waits its refresh time";
    Step(20);
    EXPECT_EQ(feeder->VFXGraph->GetMesh("Mesh"), baked) << "one mesh serves every refresh";
    EXPECT_EQ(baked->vertexCount(), 3);
    skinned->GetSceneObject()->SetActive(false);
    // An empty source would turn the baked count into 0 at the next refresh. It still reads 3
    // after 40 frames, so switching the object off ended the refresh for good.
    skinned->sharedMesh->SetVertices({});
    skinned->GetSceneObject()->SetActive(true);
    Step(40);
    EXPECT_EQ(baked->vertexCount(), 3) << "the refresh does not restart by itself";
}

TEST_F(VisualHelpersTest, Rotate2DTurnsByItsSpeedEachFrame) {
    auto* spinner = On<Rotate2D>("Spinner");
    Step(10);
    // The spinner's own default speed is used: ten frames make 20 degrees, 2 a frame.
    EXPECT_NEAR(spinner->GetTransform()->LocalEulerAngles().z, 20.0f, 1e-3f);
}

TEST_F(VisualHelpersTest, TaggedObjectsMoveTheirParentsUnderTheNewParent) {
    SceneObject* group = SceneObject::Create("Group");
    auto* inGroup = On<TagMaterialObject>("Wall");
    // One tagged object has a parent and the other has none, which covers both cases. For the wall
    // its group is moved and the wall stays inside it; the floor has nothing above it and is moved
    // itself.
    inGroup->GetTransform()->SetParent(&group->GetTransform());
    auto* loose = On<TagMaterialObject>("Floor");
    auto* tool = On<SetParentForTaggedObjects>("Tool");
    tool->_parent = SceneObject::Create("Level");
    // SetParent acts on the objects collected here, so scanning has to come first.
    tool->ScanObjects();
    ASSERT_EQ(tool->_materialObjects.size(), 2u);
    tool->SetParent();
    EXPECT_EQ(group->GetTransform().Parent(), &tool->_parent->GetTransform());
    EXPECT_EQ(loose->GetTransform()->Parent(), &tool->_parent->GetTransform());
    EXPECT_EQ(inGroup->GetTransform()->Parent(), &group->GetTransform());
}

TEST_F(VisualHelpersTest, TheEyeTurnsWithinItsAngleAfterEachIdlePause) {
    auto* eye = On<RandomRotatingEye>("Eye");
    eye->_randomRotateAngle = 10.0f;
    // The first frame starts the eye's cycle and is kept apart from the 29 frames of the pause.
    Step(1);
    Step(29);  // the first idle pause
    EXPECT_EQ(eye->GetTransform()->LocalRotation(), platform::Quaternion::identity);
    platform::Quaternion last = eye->GetTransform()->LocalRotation();
    int turns = 0;
    for (int i = 0; i < 5; ++i) {
        Step(45);  // a turn and the next pause
        const platform::Quaternion now = eye->GetTransform()->LocalRotation();
        // Adds 1 for each round that ends in a new rotation. At least four of five must, which
        // leaves room for one round whose pose did not change between the two readings.
        turns += now != last;
        last = now;
        // The bound sits above the 10 degree setting because turns about several axes add up: 10
        // degrees about each of three axes combine to at most about 17.8.
        EXPECT_LE(platform::Quaternion::Angle(now, platform::Quaternion::identity), 18.0f);
    }
    EXPECT_GE(turns, 4);
}

TEST_F(VisualHelpersTest, TheRocketChangesTheSkyAndTheOffsetApproachesItsEndWithoutPassingIt) {
    auto* sky = On<TestSkyboxMaterial>("Sky");
    sky->SkyBox1 = platform::DataAsset::Create<Material>("Space");
    sky->FogColor = platform::Color(0, 0, 0.2f, 1);
    sky->FogStart = 5;
    sky->FogEnd = 50;
    sky->SkyboxStartOffset = 0.4f;
    sky->ScrollSpeed = 2.0f;
    sky->_rocketLaunchEvent = platform::DataAsset::Create<varnel::EventSignalContainer>("Launch");
    // Called directly, as no application runs in this fixture. It has to precede Raise for the sky
    // to hear the launch event.
    sky->OnApplicationPrepare(false);
    sky->_rocketLaunchEvent->Raise();
    const platform::RenderSettingsData& settings = platform::RenderSettings::Current();
    EXPECT_EQ(settings.skybox.Get(), sky->SkyBox1.Get());
    EXPECT_EQ(settings.fogMode, platform::FogMode::Linear);
    EXPECT_FLOAT_EQ(settings.fogStartDistance, 5);
    EXPECT_FLOAT_EQ(settings.fogEndDistance, 50);
    EXPECT_FLOAT_EQ(sky->SkyBox1->GetFloat(TestSkyboxMaterial::kOffsetProperty), 0.4f);
    sky->TestScroll();
    float previous = sky->Offset;
    for (int i = 0; i < 50; ++i) {
        Step(10);
        const float offset = sky->SkyBox1->GetFloat(TestSkyboxMaterial::kOffsetProperty);
        // The small allowance lets the offset stand still: close to the end a step can become too
        // small to change a float. The lower bound beside it forbids overshooting at any reading,
        // not just at the last.
        EXPECT_LT(offset, previous + 1e-6f);
        EXPECT_GE(offset, TestSkyboxMaterial::kEndOffset);
        previous = offset;
    }
    EXPECT_NEAR(previous, TestSkyboxMaterial::kEndOffset, 1e-3f);
}

class LevelCopiesTest : public testing::LevelFlowWorld {};

TEST_F(LevelCopiesTest, APooledCopyGoesUnderTheLevelsParent) {
    auto* setup = SceneObject::Create("Setup")->AddComponent<LevelSetup>();
    setup->GlobalParent = &SceneObject::Create("Level")->GetTransform();
    // The level setup is put into the authored data before MakeFlow, so the flow is built with it
    // and copies can find the level's parent.
    Authored()._levelSetup = setup;
    MakeFlow();
    auto* keeper = SceneObject::Create("Pool")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    auto* maker = SceneObject::Create("Lines")->AddComponent<LineRendererInstantiate>();
    maker->GOPool = keeper;
    platform::Template* line = platform::Template::Create("Line");
    // The pool member sits on the template's root, so the copy made from it carries one as well.
    line->Root()->AddComponent<varnel::GOPoolMember>();
    maker->_prefab = line->Root();
    maker->CreatePrefab();
    ASSERT_EQ(setup->GlobalParent->ChildCount(), 1);
    // Only the beginning of the name is compared, since a copy's name may carry a suffix.
    EXPECT_TRUE(setup->GlobalParent->GetChild(0)->GetSceneObject()->Name().starts_with("Line"));
}

}  // namespace
}  // namespace qv
