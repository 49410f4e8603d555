/*
 * Checks view cones frame by frame against boxes on the "Player" and "Obstacle" layers: whom they
 * see, when they report it and what mesh they draw. A test builds a cone, places boxes, runs
 * frames with Step and then reads the cone's lists, its mesh and the events gathered by Listen.
 * Frame counts matter, because a field of view skips one pass after its fan is built or its width
 * changes, so a first result takes two frames. The last test covers a separate cone that works
 * through a depth camera instead of rays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/scripted/AgentFOW.h"
#include "game/scripted/ConeOfSightRenderer.h"
#include "game/scripted/FieldOfView.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class ViewConeTest : public platform::testing::WorldFixture {
  protected:
    ViewConeTest() {
        if (platform::LayerMask::NameToLayer("Obstacle") < 0)
            platform::LayerMask::SetLayerName(8, "Obstacle");
        if (platform::LayerMask::NameToLayer("Player") < 0) platform::LayerMask::SetLayerName(9, "Player");
    }

    // A cone at the origin looking along +z, 10 long and 90 degrees wide, 18 rays.
    template <class T = FieldOfView>
    T* Cone(float resolution = 0.2f) {
        SceneObject* object = SceneObject::Create("Cone");
        // The object is inactive while the fields are filled, so the cone wakes with its final
        // radius, width and masks.
        object->SetActive(false);
        object->AddComponent<platform::MeshFilter>();
        T* cone = object->AddComponent<T>();
        cone->viewRadius = 10.0f;
        cone->viewAngle = 90.0f;
        cone->meshResolution = resolution;
        cone->targetMask = platform::LayerMask::GetMask({"Player"});
        cone->obstacleMask = platform::LayerMask::GetMask({"Obstacle"});
        object->SetActive(true);
        return cone;
    }
    static SceneObject* Box(const char* name, const char* tag, const char* layer, Vector3 at, Vector3 size) {
        SceneObject* object = SceneObject::Create(name);
        object->SetTag(tag);
        object->SetLayer(platform::LayerMask::NameToLayer(layer));
        // The position is the middle of the box, so a box 1 deep at z 5 is first met at z 4.5.
        object->GetTransform().SetPosition(at);
        object->AddComponent<platform::BoxCollider>()->SetSize(size);
        return object;
    }
    static SceneObject* Player(Vector3 at) { return Box("Player", "Player", "Player", at, {4, 1, 1}); }
    // Each event is appended, repeats included, so the list sizes count the events. Call it before
    // the first Step, or an early enter is missed. The handlers capture the fixture and must not
    // be called after it is gone.
    void Listen(FieldOfView& cone) {
        cone.onEnter().Add(platform::Event<platform::Transform*>::DelegateType::FromLambda(
            entered.get(), 1, [this](platform::Transform* t) { entered->push_back(t); }));
        cone.onExit().Add(platform::Event<platform::Transform*>::DelegateType::FromLambda(
            exited.get(), 1, [this](platform::Transform* t) { exited->push_back(t); }));
    }

    std::shared_ptr<std::vector<platform::Transform*>> entered =
        std::make_shared<std::vector<platform::Transform*>>();
    std::shared_ptr<std::vector<platform::Transform*>> exited =
        std::make_shared<std::vector<platform::Transform*>>();
};

TEST_F(ViewConeTest, TheRayCountRoundsRaysPerDegreeTimesWidthHalvesToEven) {
    struct Case {
        float angle;
        int rays;
    };
    // At 0.5 rays per degree the products are 0.4, 0.5, 1.5, 2.5, 3.5 and -2. Halves go to the
    // even neighbour, so 1.5 and 2.5 both give 2 while 3.5 gives 4, and a negative width counts as
    // no rays.
    FieldOfView* cone = Cone(0.5f);
    for (const Case& c :
         {Case{0.8f, 0}, Case{1.0f, 0}, Case{3.0f, 2}, Case{5.0f, 2}, Case{7.0f, 4}, Case{-4.0f, 0}}) {
        SCOPED_TRACE(c.angle);
        cone->SetViewAngle(c.angle);
        EXPECT_EQ(c.rays, cone->StepCount());
        // Two frames take the cone through the skipped pass and a full one at each width, those
        // without rays included.
        Step(2);
    }
}

TEST_F(ViewConeTest, AConeWithoutRaysShowsOnlyItsApexAndSeesNothing) {
    // 0.005 times 90 is 0.45, which rounds to no rays, so even a player straight ahead and within
    // reach goes unseen.
    FieldOfView* cone = Cone(0.005f);
    Listen(*cone);
    Player({0, 0, 5});
    Step(3);
    EXPECT_LE(cone->ViewMesh()->vertexCount(), 1);
    EXPECT_TRUE(cone->visibleTargets.empty());
    EXPECT_TRUE(entered->empty());
}

TEST_F(ViewConeTest, ATargetReachedByManyRaysEntersOnceAndExitsInTheFirstPassWithoutARay) {
    FieldOfView* cone = Cone();
    Listen(*cone);
    // The rays are 5 degrees apart and the player is 4 wide with its face at z 4.5, so the nine
    // rays from -20 to 20 degrees all meet it. They must still add up to one entry and one event.
    SceneObject* player = Player({0, 0, 5});
    Step(3);
    ASSERT_EQ(1u, entered->size());
    EXPECT_EQ(&player->GetTransform(), entered->front());
    ASSERT_EQ(1u, cone->visibleTargets.size());
    EXPECT_EQ(1u, cone->detectedThisFrameList.size());
    EXPECT_TRUE(exited->empty());

    // Behind the cone no ray can reach the player, and a single pass has to report the exit and
    // empty both the list and the set.
    player->GetTransform().SetPosition({0, 0, -5});
    Step();
    ASSERT_EQ(1u, exited->size());
    EXPECT_EQ(&player->GetTransform(), exited->front());
    EXPECT_TRUE(cone->visibleTargets.empty());
    EXPECT_TRUE(cone->visibleTargetSet.empty());
    // A further pass without the player must not report the exit again.
    Step();
    EXPECT_EQ(1u, exited->size());
}

TEST_F(ViewConeTest, ATargetOfADisallowedTagBlocksTheRaysItMeetsAndIsNotRecorded) {
    FieldOfView* cone = Cone();
    Listen(*cone);
    Player({0, 0, 6});
    // The decoy is on the target layer but has another tag. Its face at z 2.5 reaches 4 to each
    // side, while the outermost ray is only 2.5 off the axis there, so it stops every ray before
    // the player.
    SceneObject* decoy = Box("Decoy", "Untagged", "Player", {0, 0, 3}, {8, 1, 1});
    Step(3);
    EXPECT_TRUE(entered->empty());
    EXPECT_TRUE(cone->visibleTargets.empty());
    platform::DestroyImmediate(decoy);
    Step();
    EXPECT_EQ(1u, entered->size());
}

TEST_F(ViewConeTest, AnObstacleCutsTheMeshButHidesNoTargetWhenTheTargetMaskLeavesItOut) {
    FieldOfView* cone = Cone();
    Player({0, 0, 6});
    Box("Wall", "Untagged", "Obstacle", {0, 0, 3}, {20, 1, 1});
    Step(1);
    // The first pass after the fan was built is skipped.
    EXPECT_EQ(0, cone->ViewMesh()->vertexCount());
    Step(1);
    EXPECT_EQ(1u, cone->visibleTargets.size());
    const std::vector<Vector3>& vertices = cone->ViewMesh()->vertices();
    // One vertex for the apex and one for each of the 18 rays.
    ASSERT_EQ(19u, vertices.size());
    EXPECT_EQ(Vector3(), vertices[0]);
    // The middle ray, the tenth, ends at the wall's face.
    EXPECT_NEAR(2.5f, vertices[10].z, 1e-4f);
    EXPECT_NEAR(0.0f, vertices[10].x, 1e-4f);
    // The first ray leaves at -45 degrees and meets the wall at x -2.5, z 2.5. A flat wall gives
    // the same z at the edge as in the middle.
    EXPECT_NEAR(2.5f, vertices[1].z, 1e-4f);
    // Texture coordinates are the plain x and z of the vertex, here 0 and 2.5, not scaled to the
    // range 0 to 1.
    EXPECT_EQ(platform::Vector2(vertices[10].x, vertices[10].z), cone->ViewMesh()->uv()[10]);
    EXPECT_TRUE(cone->IsHitting());
    // All 18 rays hit the same wall, yet its collider is listed once.
    EXPECT_EQ(1u, cone->HittingColliders().size());
    // The first six indices stay 0 and form two triangles without area. The first real one joins
    // vertex 2, the apex and vertex 1, so the triangle for vertex i starts at index 3 * i.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0, 2, 0, 1}),
              std::vector<int>(cone->ViewMesh()->GetTriangles(0).begin(),
                               cone->ViewMesh()->GetTriangles(0).begin() + 9));
}

TEST_F(ViewConeTest, ANewWidthSkipsOnePassBeforeTheMeshTakesItsShape) {
    FieldOfView* cone = Cone();
    Step(2);
    ASSERT_EQ(19, cone->ViewMesh()->vertexCount());
    // 50 degrees at 0.2 rays per degree make 10 rays, so 11 vertices with the apex. The next frame
    // still shows the old 19.
    cone->SetViewAngle(50.0f);
    Step(1);
    EXPECT_EQ(19, cone->ViewMesh()->vertexCount());
    Step(1);
    EXPECT_EQ(11, cone->ViewMesh()->vertexCount());
    // The fan starts at the left edge: yaw 0 minus half the width.
    EXPECT_NEAR(-std::sin(25.0f * platform::Mathf::Deg2Rad) * 10.0f, cone->ViewMesh()->vertices()[1].x,
                1e-4f);
}

TEST_F(ViewConeTest, DebuggingLogsEachMeshRayHitAndTheHitListReachesItsCallback) {
    // 0.01 times 90 is 0.9, which rounds to a single ray. It leaves along the left edge at -45
    // degrees, hence the hit point (-2.5, 0, 2.5) in the expected line.
    FieldOfView* cone = Cone(0.01f);
    cone->debugLogHit = true;
    SceneObject* wall = Box("Wall", "Untagged", "Obstacle", {0, 0, 3}, {20, 1, 1});
    // The callback holds its own share of the counter, so the counter lives as long as the
    // callback does.
    auto heard = std::make_shared<size_t>(0);
    cone->OnRaycastHitColliders() = ViewCone::CollidersCallback::FromLambda(
        heard.get(), 1,
        [heard](const std::vector<platform::Ref<platform::Collider>>& hits) { *heard = hits.size(); });
    Step(2);
    const std::string line = std::string(ViewCone::kHitsTo) +
                             wall->GetComponent<platform::BoxCollider>()->ToString() + ViewCone::kHitPoint +
                             Vector3(-2.5f, 0.0f, 2.5f).ToString();
    EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(1u, *heard);
}

TEST_F(ViewConeTest, ReArmingAFieldOfViewChangesNothingItSees) {
    FieldOfView* cone = Cone();
    Listen(*cone);
    Player({0, 0, 5});
    Step(2);
    // Re-arming must not forget the player already seen, or the ten frames would bring a second
    // enter event.
    cone->FindTargetsWithDelayM(0.1f);
    Step(10);
    EXPECT_EQ(1u, entered->size());
    EXPECT_TRUE(cone->FindTargets());
}

TEST_F(ViewConeTest, TheOlderConeKeepsItsOnePlayerUntilReArmedAndRunsOnlyWhileEnabled) {
    AgentFOW* cone = Cone<AgentFOW>();
    SceneObject* player = Player({0, 0, 5});
    // EnableFOW is still off, so three frames neither record the player nor build a mesh.
    Step(3);
    EXPECT_TRUE(cone->visibleTargets.empty());
    EXPECT_EQ(0, cone->ViewMesh()->vertexCount());
    cone->EnableFOW = true;
    Step(2);
    ASSERT_EQ(1u, cone->visibleTargets.size());
    // FindTargets is false while the cone holds its player and true again once re-arming has let
    // the player go.
    EXPECT_FALSE(cone->FindTargets());
    EXPECT_EQ(19, cone->ViewMesh()->vertexCount());

    // Unlike FieldOfView, this cone keeps a player that has moved behind it; only the re-arming
    // below makes it look afresh.
    player->GetTransform().SetPosition({0, 0, -5});
    Step(2);
    EXPECT_EQ(1u, cone->visibleTargets.size());
    cone->FindTargetsWithDelayM(0.0f);
    Step(2);
    EXPECT_TRUE(cone->visibleTargets.empty());
    EXPECT_TRUE(cone->FindTargets());
}

TEST_F(ViewConeTest, DestroyingAConeDestroysItsMesh) {
    FieldOfView* cone = Cone();
    Step();
    // The Ref tests false once the mesh is destroyed, which shows the cone takes its mesh along.
    platform::Ref<platform::Mesh> mesh = cone->ViewMesh();
    EXPECT_EQ("LineOfSight-Cone", mesh->Name());
    platform::DestroyImmediate(cone->GetSceneObject());
    Step();
    EXPECT_FALSE(mesh);
}

TEST_F(ViewConeTest, TheDepthConeRendersItsCameraEachPhysicsStepIntoTheMaterial) {
    SceneObject* cameraObject = SceneObject::Create("Eye");
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    cameraObject->GetTransform().SetPosition({0, 1, 0});
    SceneObject* object = SceneObject::Create("DepthCone");
    object->SetActive(false);
    object->GetTransform().SetLocalScale({1, 3, 1});
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    platform::Material* shared = platform::DataAsset::Create<platform::Material>("ConeMat");
    renderer->materials.emplace_back(shared);
    auto* cone = object->AddComponent<ConeOfSightRenderer>();
    cone->ViewCamera = camera;
    cone->ViewDistance = 7.0f;
    cone->ViewAngle = 40.0f;
    object->SetActive(true);
    // A frame of zero length starts the cone but runs no physics step, so the setup can be checked
    // while the view matrix still has its default value.
    Step(1, 0.0f);

    platform::Material* own = cone->Material();
    ASSERT_NE(nullptr, own);
    // The cone works on a material of its own, so its values do not end up in the shared asset.
    EXPECT_NE(shared, own);
    // Width and depth become twice the view distance, 2 * 7 = 14, and the authored height of 3 is
    // kept.
    EXPECT_EQ(Vector3(14, 3, 14), object->GetTransform().LocalScale());
    EXPECT_FLOAT_EQ(7.0f, camera->farClipPlane);
    EXPECT_FLOAT_EQ(40.0f, camera->fieldOfView);
    ASSERT_NE(nullptr, camera->targetTexture.Get());
    EXPECT_EQ(platform::RenderTextureFormat::Depth, camera->targetTexture->Format());
    EXPECT_EQ(24, camera->targetTexture->Depth());
    EXPECT_EQ(camera->targetTexture.Get(), own->GetTexture(ConeOfSightRenderer::kViewDepthTexture));
    EXPECT_FLOAT_EQ(40.0f, own->GetFloat(ConeOfSightRenderer::kViewAngle));
    EXPECT_EQ(platform::Matrix4x4(), own->GetMatrix(ConeOfSightRenderer::kViewSpaceMatrix));

    // This frame is long enough for a physics step, which writes the matrix: world to camera
    // first, then the projection.
    Step(1, 0.02f);
    EXPECT_EQ(camera->ProjectionMatrix() * camera->WorldToCameraMatrix(),
              own->GetMatrix(ConeOfSightRenderer::kViewSpaceMatrix));
    EXPECT_EQ(platform::Color(1, 1, 1, 1), camera->targetTexture->GetPixel(0, 0));
    EXPECT_EQ(ConeOfSightRenderer::sViewSpaceMatrixID(), platform::Shader::PropertyToID("_ViewSpaceMatrix"));
}

}  // namespace
}  // namespace qv
