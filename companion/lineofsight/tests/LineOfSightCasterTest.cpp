/*
 * Runs a LineOfSightCaster against a small physics world, either through whole frames with Step or
 * by calling CalculatePoints and ProcessRaycastHits directly, and checks the fan, the reported
 * hits and the mesh updates. Caster builds the guard while its object is inactive, so the settings
 * are in place before the component first runs. Hits reach the tests through a delegate bound to
 * the fixture's Seen, while the remaining results are read from the caster's getters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "companion/lineofsight/LineOfSightCaster.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rendering/Mesh.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

// Records what the caster reports: how often the delegate fired and how many colliders the latest
// list held. Only the size is kept, so nothing here depends on the list after the call.
struct Seen : platform::LifetimeToken {
    int calls = 0;
    size_t last = 0;
    void Heard(const std::vector<platform::Ref<platform::Collider>>& colliders) {
        ++calls;
        last = colliders.size();
    }
};

class LineOfSightCasterTest : public platform::testing::WorldFixture {
  protected:
    // The setup callback runs last before activation, so it can override the layer mask and the
    // delegate as well as the defaults.
    LineOfSightCaster* Caster(const std::function<void(LineOfSightCaster&)>& setup = {}, float yaw = 0.0f) {
        platform::SceneObject* object = platform::SceneObject::Create("Guard");
        object->SetActive(false);
        object->GetTransform().SetEulerAngles({0, yaw, 0});
        object->AddComponent<platform::MeshFilter>();
        auto* caster = object->AddComponent<LineOfSightCaster>();
        caster->layerMask = platform::LayerMask(~0);
        caster->OnRaycastHitColliders(LineOfSightCaster::HitCallback::Bind<&Seen::Heard>(seen));
        if (setup) setup(*caster);
        object->SetActive(true);
        return caster;
    }
    // A wide wall across the view, `distance` ahead along z.
    platform::BoxCollider* Wall(float distance) {
        platform::SceneObject* wall = platform::SceneObject::Create("Wall");
        wall->GetTransform().SetPosition({0, 0, distance});
        auto* box = wall->AddComponent<platform::BoxCollider>();
        // The box is 0.2 deep about its centre, so its near face lies 0.1 before the given
        // distance.
        box->SetSize({4, 2, 0.2f});
        world->Physics().Step(0.02f);
        return box;
    }
    Seen seen;
};

TEST_F(LineOfSightCasterTest, TheDefaultFanHasSixtyRaysTwoDegreesApartAndItsMesh) {
    LineOfSightCaster* caster = Caster({}, 30.0f);
    Step();  // starts, casts and reads the first batch
    // 120 degrees at 0.5 rays per degree give 60 rays, and 120 / 60 puts them 2 degrees apart; the
    // fan's centre is the extra vertex.
    EXPECT_EQ(caster->StepCount(), 60);
    EXPECT_FLOAT_EQ(caster->StepAngleSize(), 2.0f);
    EXPECT_EQ(caster->VertexCount(), 61);
    ASSERT_NE(caster->GetMesh(), nullptr);
    EXPECT_EQ(caster->GetMesh()->Name(), "LineOfSight-Guard");
    EXPECT_EQ(caster->GetComponent<platform::MeshFilter>()->mesh.Get(), caster->GetMesh());
    // Vertex 0 is the fan's centre and has a zero normal; the ray points start at index 1.
    EXPECT_EQ(caster->Normals()[0], platform::Vector3::zero);
    EXPECT_EQ(caster->Normals()[60], platform::Vector3::up);
    // There are three indices per vertex, 61 x 3 = 183. The first two triples are all zeros and
    // cover no area; the third joins vertex 2 to the centre and vertex 1.
    ASSERT_EQ(caster->Triangles().size(), 183u);
    EXPECT_EQ(std::vector<int>(caster->Triangles().begin(), caster->Triangles().begin() + 9),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 2, 0, 1}));

    // Nothing in range: every point at the radius, from 60 degrees left to 58 right of the facing.
    EXPECT_FALSE(caster->IsHitting());
    EXPECT_EQ(seen.calls, 0);
    const auto& vertices = caster->Vertices();
    for (int i = 1; i <= 60; ++i) EXPECT_NEAR(vertices[static_cast<size_t>(i)].Magnitude(), 5.0f, 1e-4f);
    // The sixtieth ray is 59 steps from the first, at -60 + 59 x 2 = 58 degrees, so no ray lies on
    // the right edge. The points are in the object's own space, so the yaw of 30 does not show in
    // them.
    const float first = -60.0f * 0.017453292f, last = 58.0f * 0.017453292f;
    EXPECT_EQ(vertices[1], platform::Vector3(5.0f * std::sin(first), 0, 5.0f * std::cos(first)));
    EXPECT_EQ(vertices[60], platform::Vector3(5.0f * std::sin(last), 0, 5.0f * std::cos(last)));
    // With a local angle the yaw is added, so 0 becomes 30 degrees and x is sin 30 = 0.5.
    EXPECT_EQ(caster->DirFromAngle(0.0f, false), platform::Vector3(0.5f, 0, std::cos(30.0f * 0.017453292f)));
}

// The face is 2.9 ahead and reaches 2 to each side, about 34.6 degrees, so the 35 rays from -34 to
// 34 degrees hit the same box.
TEST_F(LineOfSightCasterTest, AColliderHitByManyRaysIsListedOnceAndReported) {
    platform::BoxCollider* wall = Wall(3.0f);
    LineOfSightCaster* caster = Caster([](LineOfSightCaster& c) { c.debugLogHit = true; });
    Step();
    EXPECT_TRUE(caster->IsHitting());
    ASSERT_EQ(caster->HittingColliders().size(), 1u);
    EXPECT_EQ(caster->HittingColliders()[0].Get(), wall);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.last, 1u);
    // Vertex 31 belongs to the ray at -60 + 30 x 2 = 0 degrees, straight ahead.
    EXPECT_NEAR(caster->Vertices()[31].z, 2.9f, 1e-3f) << "the middle ray stops at the wall's face";
    EXPECT_TRUE(log.ContainsPart("Hits to : Wall (BoxCollider) point : "));
}

TEST_F(LineOfSightCasterTest, AnAngleChangeSkipsTheBatchInFlightAndTheNextCycleUsesTheNewFan) {
    LineOfSightCaster* caster = Caster();
    Step();
    caster->CalculatePoints();
    caster->SetViewAngle(60.0f);
    // This has to be a copy: a reference to the caster's own vector would compare equal to itself
    // whatever the processing did.
    const std::vector<platform::Vector3> before = caster->Vertices();
    caster->ProcessRaycastHits();
    EXPECT_EQ(caster->Vertices(), before) << "the batch belonged to the old arrays";
    EXPECT_EQ(caster->StepCount(), 30);
    caster->CalculatePoints();
    caster->ProcessRaycastHits();
    EXPECT_NEAR(caster->Vertices()[1].x, 5.0f * std::sin(-30.0f * 0.017453292f), 1e-4f);
}

TEST_F(LineOfSightCasterTest, AStaticSceneUpdatesTheMeshOnce) {
    LineOfSightCaster* caster = Caster();
    Step(5);
    EXPECT_EQ(caster->MeshUpdates(), 1);
    EXPECT_EQ(caster->GetMesh()->vertexCount(), 61);
    caster->GetTransform()->SetEulerAngles({0, 45, 0});
    Step();
    EXPECT_EQ(caster->MeshUpdates(), 1) << "turning moves no point in the object's own space";
    Wall(2.0f);
    // Turned by 45, the fan spans -15 to 103 degrees in the world, and the wall covers about -46
    // to 46, so some points move and the mesh is updated again.
    Step();
    EXPECT_EQ(caster->MeshUpdates(), 2);
}

TEST_F(LineOfSightCasterTest, TheIntervalModeCastsAtItsInterval) {
    Wall(3.0f);
    LineOfSightCaster* caster = Caster([](LineOfSightCaster& c) {
        c.updateEveryFrame = false;
        c.updateInterval = 0.5f;
    });
    // One frame of 0.1 s is short of the 0.5 s interval; after five more, 0.6 s in all, exactly
    // one cast has been reported.
    Step(1, 0.1f);
    EXPECT_EQ(seen.calls, 0);
    Step(5, 0.1f);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(caster->IsHitting());
}

}  // namespace
}  // namespace tavik
