/*
 * Checks the grid, shell and collider placers by running their authoring steps in order and
 * reading back the children, stored positions and log. Most expected coordinates are worked out by
 * hand from the settings, with the placer often moved off the origin so that local and world
 * positions differ. The collider tests extend the common fixture with an object that has a
 * two-vertex mesh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/tools/GridObjectPlacer.h"
#include "companion/tools/PlaceColliderOnVertices.h"
#include "companion/tools/SphereObjectPlacer.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;

// The placers run while authoring: the world is not playing, so destruction is immediate.
class ObjectPlacersTest : public platform::testing::WorldFixture {
  protected:
    ObjectPlacersTest() { world->SetPlaying(false); }

    platform::Template* Prefab(std::string name) {
        platform::Template* prefab = platform::Template::Create(std::move(name));
        return prefab;
    }
    // Returns world positions in child order, so expected values must include the parent's own
    // position.
    std::vector<Vector3> ChildPositions(const platform::Transform& parent) {
        std::vector<Vector3> positions;
        for (int i = 0; i < parent.ChildCount(); ++i) positions.push_back(parent.GetChild(i)->Position());
        return positions;
    }
};

TEST_F(ObjectPlacersTest, AGridIsCentredOnThePlacer) {
    platform::SceneObject* object = platform::SceneObject::Create("Grid");
    auto* grid = object->AddComponent<GridObjectPlacer>();
    EXPECT_EQ(grid->LocalPositions(false), (std::vector<Vector3>{{0, 0, 0}})) << "one cell at the origin";
    grid->width = 2;
    // Two columns of size 1 lie at (0 - 1 + 0.5) = -0.5 and (1 - 1 + 0.5) = 0.5.
    EXPECT_EQ(grid->LocalPositions(false), (std::vector<Vector3>{{-0.5f, 0, 0}, {0.5f, 0, 0}}));
    grid->depth = 2;
    grid->height = 2;
    grid->gridSize = 2;
    // Cell index is column + 2 x row + 4 x level, so indices 1, 2 and 4 each advance a single
    // axis. With gridSize 2 the centres lie at -1 and 1.
    const std::vector<Vector3> cells = grid->LocalPositions(false);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[1], (Vector3{1, -1, -1})) << "columns first";
    EXPECT_EQ(cells[2], (Vector3{-1, -1, 1})) << "then rows";
    EXPECT_EQ(cells[4], (Vector3{-1, 1, -1})) << "then levels";
}

TEST_F(ObjectPlacersTest, GridInstancesArePlacedScaledAndReplacedByTheNextRun) {
    platform::SceneObject* object = platform::SceneObject::Create("Grid");
    object->GetTransform().SetPosition({10, 0, 0});
    auto* grid = object->AddComponent<GridObjectPlacer>();
    grid->width = 2;
    grid->objectScale = 3;
    grid->objectPrefab = Prefab("Crate");
    grid->InstantiateObjects();
    // The second run must replace the first one's children; otherwise four would remain and the
    // indices would no longer match the two positions.
    grid->InstantiateObjects();
    ASSERT_EQ(object->GetTransform().ChildCount(), 2) << "the first run's instances are gone";
    grid->SetPositions();
    // The local x values -0.5 and 0.5 are carried through the placer's transform at x = 10.
    EXPECT_EQ(ChildPositions(object->GetTransform()), (std::vector<Vector3>{{9.5f, 0, 0}, {10.5f, 0, 0}}));
    EXPECT_EQ(object->GetTransform().GetChild(0)->LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(object->GetTransform().GetChild(0)->GetSceneObject()->Name(), "Crate(Clone)");
    grid->SetRotations();
    EXPECT_EQ(object->GetTransform().GetChild(0)->LocalRotation(), platform::Quaternion::identity)
        << "no turn without randomizeRotation";
}

TEST_F(ObjectPlacersTest, GridJitterMovesEachCellAlongTheVectorByOneDraw) {
    platform::SceneObject* object = platform::SceneObject::Create("Grid");
    auto* grid = object->AddComponent<GridObjectPlacer>();
    grid->width = 2;
    grid->randomizedPositionVector = {1, 2, 0};
    // The same seed is set twice: first to take the expected draws, then to make LocalPositions
    // repeat them. This also fixes the number and order of draws, one per cell, since an
    // additional draw would shift r1.
    platform::Random::InitState(4);
    const float r0 = platform::Random::Range(-1.0f, 1.0f);
    const float r1 = platform::Random::Range(-1.0f, 1.0f);
    platform::Random::InitState(4);
    EXPECT_EQ(grid->LocalPositions(true),
              (std::vector<Vector3>{{-0.5f + r0, 2 * r0, 0}, {0.5f + r1, 2 * r1, 0}}));
}

// With even draws, the chance that all 40 instances share one template is 2 in 2^40, so finding
// both kinds is a dependable check without a fixed seed.
TEST_F(ObjectPlacersTest, SeveralTemplatesAreDrawnPerInstance) {
    platform::SceneObject* object = platform::SceneObject::Create("Grid");
    auto* grid = object->AddComponent<GridObjectPlacer>();
    grid->width = 40;
    grid->useMultiplePrefabs = true;
    grid->objectPrefabs = {Prefab("Rock"), Prefab("Bush")};
    grid->InstantiateObjects();
    int rocks = 0;
    for (int i = 0; i < 40; ++i)
        rocks += object->GetTransform().GetChild(i)->GetSceneObject()->Name() == "Rock(Clone)";
    EXPECT_GT(rocks, 0);
    EXPECT_LT(rocks, 40);
}

TEST_F(ObjectPlacersTest, TheShellLeavesOutPointsEarlierCirclesHave) {
    platform::SceneObject* object = platform::SceneObject::Create("Shell");
    auto* shell = object->AddComponent<SphereObjectPlacer>();
    // Steps of 72 degrees give five different heights on each circle, and no turn brings two
    // points together, so nothing is left out.
    EXPECT_EQ(shell->LocalPositions().size(), 25u) << "five circles of five";
    shell->SliceCount = 4;
    const std::vector<Vector3> four = shell->LocalPositions();
    // The first circle gives four points. The second, turned by 90, shares both poles and adds
    // two; the circles turned by 180 and 270 fall on these and add none.
    ASSERT_EQ(four.size(), 6u) << "shared poles, and the half-turned circle coincides";
    EXPECT_EQ(four[0], (Vector3{5, 0, 0}));
    EXPECT_EQ(four[1], (Vector3{0, 5, 0}));
    // A horizontal arc of 0 makes the step 0, for which no points are produced. The log stays
    // empty because the slice count is still 4.
    shell->HorizontalDegree = 0;
    EXPECT_TRUE(shell->LocalPositions().empty());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ObjectPlacersTest, ASingleSliceBecomesTwoWithALogLine) {
    platform::SceneObject* object = platform::SceneObject::Create("Shell");
    auto* shell = object->AddComponent<SphereObjectPlacer>();
    shell->SliceCount = 1;
    shell->DepthDegree = 0;
    // Two slices put the points 180 degrees apart, at 0 and 180. The depth arc of 0 ends the loop
    // after the first circle, so the raised count does not add a second one.
    EXPECT_EQ(shell->LocalPositions(), (std::vector<Vector3>{{5, 0, 0}, {-5, 0, 0}}))
        << "one circle without a turn";
    EXPECT_EQ(shell->SliceCount, 2);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{SphereObjectPlacer::kSliceCountMessage}));
}

TEST_F(ObjectPlacersTest, ShellInstancesStandOnTheShellFacingOutwards) {
    platform::SceneObject* object = platform::SceneObject::Create("Shell");
    object->GetTransform().SetPosition({0, 10, 0});
    auto* shell = object->AddComponent<SphereObjectPlacer>();
    shell->SliceCount = 2;
    shell->DepthDegree = 0;
    shell->Radius = 2;
    shell->Scale = {1, 2, 1};
    shell->objectPrefab = Prefab("Spike");
    // The order matters: rotations are derived from the local positions that SetPositions has just
    // given the children.
    shell->InstantiateObjects();
    shell->SetPositions();
    shell->SetRotations();
    platform::Transform& transform = object->GetTransform();
    ASSERT_EQ(transform.ChildCount(), 2);
    // Radius 2 gives local x values of 2 and -2, and the placer's height of 10 is added.
    EXPECT_EQ(ChildPositions(transform), (std::vector<Vector3>{{2, 10, 0}, {-2, 10, 0}}));
    // Each child's up axis points away from the centre, along x for the first and against it for
    // the second.
    EXPECT_EQ(transform.GetChild(0)->Up(), (Vector3{1, 0, 0}));
    EXPECT_EQ(transform.GetChild(1)->Up(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(transform.GetChild(1)->LocalScale(), (Vector3{1, 2, 1}));
}

TEST_F(ObjectPlacersTest, ACopiedPlacerKeepsItsSettingsAndStoredPositions) {
    platform::SceneObject* object = platform::SceneObject::Create("Placers");
    auto* grid = object->AddComponent<GridObjectPlacer>();
    grid->width = 3;
    grid->useMultiplePrefabs = true;
    grid->objectPrefabs = {Prefab("Rock")};
    // Run for its side effect of storing three positions, which the copy is compared with below.
    grid->InstantiateObjects();
    auto* shell = object->AddComponent<SphereObjectPlacer>();
    shell->Radius = 2;
    shell->positions = shell->LocalPositions();
    platform::SceneObject* copy = platform::Instantiate(object);
    const auto* copiedGrid = copy->GetComponent<GridObjectPlacer>();
    EXPECT_EQ(copiedGrid->width, 3);
    EXPECT_TRUE(copiedGrid->useMultiplePrefabs);
    EXPECT_EQ(copiedGrid->objectPrefabs.size(), 1u);
    EXPECT_EQ(copiedGrid->positions, grid->positions);
    EXPECT_EQ(copy->GetComponent<SphereObjectPlacer>()->positions, shell->positions);
}

// Gives the collider tests an object with a known mesh, layer and height, and a placer set to
// small cubes.
class ColliderPlacementTest : public ObjectPlacersTest {
  protected:
    void SetUp() override {
        object = platform::SceneObject::Create("Rock");
        // The height of 1 tells local from world coordinates: a vertex at local y = 0 appears at
        // world y = 1.
        object->GetTransform().SetPosition({0, 1, 0});
        object->SetLayer(5);
        mesh = platform::DataAsset::Create<platform::Mesh>("RockMesh");
        mesh->SetVertices({{1, 0, 0}, {0, 0, 2}});
        object->AddComponent<platform::MeshFilter>()->mesh = mesh;
        placer = object->AddComponent<PlaceColliderOnVertices>();
        placer->PrimitiveType = platform::PrimitiveType::Cube;
        placer->Scale = {0.5f, 0.5f, 0.5f};
    }
    platform::SceneObject* object = nullptr;
    platform::Mesh* mesh = nullptr;
    PlaceColliderOnVertices* placer = nullptr;
};

TEST_F(ColliderPlacementTest, EachVertexGetsAColliderFacingTheObject) {
    placer->PlaceColliders(false);
    ASSERT_EQ(placer->PlacedColliders.size(), 2u);
    // Colliders are stored in vertex order, so entry 0 belongs to the vertex at (1, 0, 0), from
    // where the object lies towards negative x.
    platform::Transform& first = *placer->PlacedColliders[0]->GetTransform();
    EXPECT_EQ(first.Parent(), &object->GetTransform());
    EXPECT_EQ(first.LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(first.Forward(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(first.LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(first.GetSceneObject()->Layer(), 5);
    EXPECT_EQ(first.GetComponent<platform::Renderer>(), nullptr) << "colliders only";
    // A cube primitive carries a box collider, so the cast shows that the authored primitive type
    // was used.
    EXPECT_NE(dynamic_cast<platform::BoxCollider*>(placer->PlacedColliders[1].Get()), nullptr);

    placer->PlaceColliders(true);
    EXPECT_EQ(placer->PlacedColliders.size(), 2u);
    EXPECT_EQ(object->GetTransform().ChildCount(), 2) << "the old ones went first";
    // Without destroyOld the new pair is added to the existing one, giving 2 + 2 entries.
    placer->PlaceColliders(false);
    EXPECT_EQ(placer->PlacedColliders.size(), 4u);
}

TEST_F(ColliderPlacementTest, WithoutAMeshNothingIsPlaced) {
    object->GetComponent<platform::MeshFilter>()->mesh = nullptr;
    placer->PlaceColliders(false);
    EXPECT_TRUE(placer->PlacedColliders.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{PlaceColliderOnVertices::kNoMeshError}));
}

TEST_F(ColliderPlacementTest, DuplicatesCloserThanTheLimitAreDestroyed) {
    // The limit is strict: 0.05 is not below 0.05, so the first pair stays, while 2.04 lies only
    // 0.04 from 2 and is removed.
    mesh->SetVertices({{0, 0, 0}, {0.05f, 0, 0}, {2, 0, 0}, {2.04f, 0, 0}});
    placer->PlaceColliders(false);
    placer->ClearDuplicates();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"destroy list length 1"}));
    EXPECT_EQ(ChildPositions(object->GetTransform()),
              (std::vector<Vector3>{{0, 1, 0}, {0.05f, 1, 0}, {2, 1, 0}}))
        << "0.05 apart both stay; of two 0.04 apart the later goes";
    // The reference to the destroyed collider has been dropped, leaving one entry for each
    // remaining child.
    EXPECT_EQ(placer->PlacedColliders.size(), 3u);
}

TEST_F(ColliderPlacementTest, ACopyKeepsItsOwnColliders) {
    placer->PlaceColliders(false);
    platform::SceneObject* copy = platform::Instantiate(object);
    const auto& copied = copy->GetComponent<PlaceColliderOnVertices>()->PlacedColliders;
    ASSERT_EQ(copied.size(), 2u);
    // The parent shows which object the reference leads to: without the remapping the copied list
    // could still name the original's colliders.
    EXPECT_EQ(copied[0]->GetTransform()->Parent(), &copy->GetTransform());
}

}  // namespace
}  // namespace tavik
