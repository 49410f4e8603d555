/*
 * Checks a component that sweeps rays across a sector, keeps the points they reach, builds a fan
 * mesh from them and can record the colliders hit, and a detection that senses from that record.
 * The component is begun by hand and sweeps as frames step, so a test sets fields, begins it and
 * steps before it reads points or mesh. Stopping gives back the buffers and the mesh, and a clone
 * starts without them. The eye stands at the origin looking along +z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/detection/perception/VisualFieldOfView.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/foundation/collections/VCollectionPool.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::Vector3;

class VisualFieldOfViewTest : public testing::DetectionFixture {
  protected:
    VisualFieldOfViewTest() {
        platform::SceneObject* eye = platform::SceneObject::Create("Eye");
        filter = eye->AddComponent<platform::MeshFilter>();
        view = eye->AddComponent<VisualFieldOfView>();
        view->_beginAtStart = false;
        view->_viewMeshFilter = filter;
        view->_obstacleMask = platform::LayerMask(~0);
        view->_keepHashSetOfObstacles = true;
    }
    // View points at that distance from the eye.
    int Count(float distance) const {
        int n = 0;
        for (const Vector3& p : *view->ViewPoints()) n += std::abs(p.Magnitude() - distance) < 1e-3f;
        return n;
    }

    platform::MeshFilter* filter;
    VisualFieldOfView* view;
};

TEST_F(VisualFieldOfViewTest, TheDefaultSweepIsTwentyFiveRaysAndAFanMesh) {
    view->BeginIfNot();
    Step();
    const std::vector<Vector3>& points = *view->ViewPoints();
    ASSERT_EQ(25u, points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // 24 steps of 2.5 degrees cover -30 to 30, and the ray at the far end makes 25.
        const float yaw = -30.0f + 2.5f * static_cast<float>(i);
        EXPECT_LT(Vector3::Distance(view->DirFromAngle(yaw, true) * 10.0f, points[i]), 1e-4f) << i;
    }
    platform::Mesh* mesh = view->ViewMesh();
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ("View Mesh", mesh->Name());
    EXPECT_EQ(mesh, filter->mesh.Get());
    // The eye's own vertex comes before the 25 points. Neighbouring points share a triangle with
    // it, giving 24 triangles or 72 indices. Vertex 13 is therefore point 12, the ray at yaw 0.
    EXPECT_EQ(26, mesh->vertexCount());
    EXPECT_EQ(72u, mesh->GetTriangles(0).size());
    EXPECT_EQ(26u, mesh->normals().size());
    // Outer vertices sit a cutaway further forward in local space.
    EXPECT_LT(Vector3::Distance(mesh->vertices()[13], Vector3(0, 0, 10.1f)), 1e-4f);
    EXPECT_TRUE(view->DetectedObstacleColliders()->IsEmpty());
}

TEST_F(VisualFieldOfViewTest, APillarAddsRefinedPointsAtItsBordersAndIsRecorded) {
    platform::BoxCollider* pillar = MakeBox("Pillar", {0, 0, 5});
    view->BeginIfNot();
    Step();
    // Five rays hit; each of the two borders adds a point on the pillar and one beyond it.
    EXPECT_EQ(29u, view->ViewPoints()->size());
    // The 20 rays that miss reach the full 10, and so do the two refined points just past the
    // borders. The other seven points, 5 + 2, lie on the pillar.
    EXPECT_EQ(22, Count(10.0f));
    EXPECT_TRUE(view->DetectedObstacleColliders()->Contains(pillar));

    view->_edgeResolveIterations = 0;
    Step();
    EXPECT_EQ(25u, view->ViewPoints()->size());
}

TEST_F(VisualFieldOfViewTest, FullDetectionOffIsAFullSectorThatRecordsNothing) {
    MakeBox("Pillar", {0, 0, 5});
    view->SetFullDetectionEnabled(false);
    view->BeginIfNot();
    Step();
    EXPECT_EQ(25, Count(10.0f));
    EXPECT_TRUE(view->DetectedObstacleColliders()->IsEmpty());
}

TEST_F(VisualFieldOfViewTest, AFanThatRoundsToNoStepCastsOneRay) {
    // A resolution of 0 gives zero steps, so the sweep is the first ray at -30 degrees. The mesh
    // then has the eye and one point, too few for a triangle.
    view->_meshResolution = 0.0f;
    view->BeginIfNot();
    Step();
    ASSERT_EQ(1u, view->ViewPoints()->size());
    EXPECT_LT(Vector3::Distance(view->DirFromAngle(-30.0f, true) * 10.0f, view->ViewPoints()->front()),
              1e-4f);
    EXPECT_EQ(2, view->ViewMesh()->vertexCount());
    EXPECT_TRUE(view->ViewMesh()->GetTriangles(0).empty());
}

TEST_F(VisualFieldOfViewTest, StoppingGivesBackTheBuffersAndDestroysTheMesh) {
    view->BeginIfNot();
    Step();
    // The Ref turns null when its mesh is destroyed. A step passes before that is checked, which
    // leaves room for a destroy that waits for the end of the frame.
    platform::Ref<platform::Mesh> mesh = view->ViewMesh();
    view->StopIfNot();
    EXPECT_FALSE(view->IsRunning());
    EXPECT_EQ(nullptr, view->DetectedObstacleColliders());
    Step();
    EXPECT_FALSE(mesh);
    view->SetKeepHashSetOfObstacles(false);
    view->BeginIfNot();
    EXPECT_EQ(nullptr, view->DetectedObstacleColliders());
    view->SetKeepHashSetOfObstacles(true);
    EXPECT_NE(nullptr, view->DetectedObstacleColliders());
}

TEST_F(VisualFieldOfViewTest, TheDetectionRunsItsViewAndSensesWhatTheLastSweepHit) {
    // Off to begin with: the detection needs the set, so beginning it turns this on. It is not
    // turned back when the detection stops.
    view->_keepHashSetOfObstacles = false;
    auto* detection = view->GetSceneObject()->AddComponent<VisualFieldOfViewDetection>();
    detection->_visualFieldOfView = view;
    int enters = 0;
    int exits = 0;
    detection->onMasterEnter().Add(nullptr, "e", [&](const DetectionArgs&) { ++enters; });
    detection->onMasterExit().Add(nullptr, "x", [&](const DetectionArgs&) { ++exits; });
    platform::BoxCollider* crate = MakeMover("Crate", {0, 0, 5});
    detection->BeginIfNot();
    EXPECT_TRUE(view->IsRunning());
    EXPECT_TRUE(view->KeepHashSetOfObstacles());
    Step();  // the pass reads the sweep of the frame before: nothing yet
    EXPECT_EQ(0, enters);
    Step(3);
    EXPECT_EQ(1, enters);
    MoveTo(*crate, {0, 0, -5});
    Step();
    EXPECT_EQ(0, exits);  // the sweep after this pass is the first without it
    Step();
    EXPECT_EQ(1, exits);
    detection->StopIfNot();
    EXPECT_FALSE(view->IsRunning());
    EXPECT_TRUE(view->KeepHashSetOfObstacles());
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST_F(VisualFieldOfViewTest, ACloneCarriesTheSettingsAndNoneOfTheSweep) {
    view->SetViewRadius(7.0f);
    view->_edgeResolveIterations = 5;
    view->BeginIfNot();
    Step();
    auto* copy = platform::Instantiate(view->GetSceneObject())->GetComponent<VisualFieldOfView>();
    EXPECT_FLOAT_EQ(7.0f, copy->ViewRadius());
    EXPECT_EQ(5, copy->_edgeResolveIterations);
    EXPECT_TRUE(copy->KeepHashSetOfObstacles());
    EXPECT_FALSE(copy->IsRunning());
    // The original is running with points and a mesh, so nulls here mean the copy did not take
    // over buffers that the original still has to give back.
    EXPECT_EQ(nullptr, copy->ViewPoints());
    EXPECT_EQ(nullptr, copy->ViewMesh());
    EXPECT_EQ(nullptr, copy->DetectedObstacleColliders());
}

// A detector begun on an object that never woke gives back its pooled lists as it goes, detector
// after detector.
TEST_F(VisualFieldOfViewTest, ADetectorThatNeverWokeGivesBackItsListsAsItGoes) {
    const size_t points = VListPool<Vector3>::ActiveCount();
    const size_t indices = VListPool<int>::ActiveCount();
    for (int i = 0; i < 100; ++i) {
        platform::SceneObject* eye = platform::SceneObject::Create("Sleeper");
        // Inactive before the component is added, so the component never wakes, yet it is begun
        // and takes its lists.
        eye->SetActive(false);
        auto* sleeper = eye->AddComponent<VisualFieldOfView>();
        sleeper->_beginAtStart = false;
        sleeper->BeginIfNot();
        platform::DestroyImmediate(eye);
    }
    // The pools are shared, so the counts are compared with those taken before the loop. One list
    // kept per round would leave them 100 too high.
    EXPECT_EQ(VListPool<Vector3>::ActiveCount(), points);
    EXPECT_EQ(VListPool<int>::ActiveCount(), indices);
}

}  // namespace
}  // namespace varnel
