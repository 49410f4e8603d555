/*
 * Runs each operation on a parent with a few children and compares the result with numbers that
 * can be worked out by hand. The fixture holds one parent with the component; tests add children
 * in world coordinates, call an operation and read back positions, scales, sibling order or the
 * log. Centring moves the parent while the children keep their world places, so their local
 * positions have to change to make up for it. Log entries are compared as whole lists, which makes
 * an extra line fail as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/CenterPivot.h"
#include "platform/math/Bounds.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;

class CenterPivotTest : public platform::testing::WorldFixture {
  protected:
    platform::SceneObject* parent = platform::SceneObject::Create("Pieces");
    // Initialised from parent, so it has to be declared after it.
    CenterPivot* pivot = parent->AddComponent<CenterPivot>();

    platform::Transform* Child(Vector3 world, std::string name = "Piece") {
        platform::Transform* t =
            &platform::SceneObject::Create(std::move(name), &parent->GetTransform())->GetTransform();
        // Setting the world position after parenting keeps a moved or scaled parent from shifting
        // the child: under a parent at x = 10, a child put at 0 gets local x = -10.
        t->SetPosition(world);
        return t;
    }
    // A child whose renderer covers a box of `size` around `center`, both in world space.
    platform::Transform* Rendered(Vector3 world, Vector3 center, Vector3 size) {
        // The pivot and the box centre are given separately, so a test can tell which of the two
        // was used.
        platform::Transform* t = Child(world);
        t->GetSceneObject()->AddComponent<platform::MeshRenderer>()->SetWorldBounds({center, size});
        return t;
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        const platform::Transform& t = parent->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) names.push_back(t.GetChild(i)->GetSceneObject()->Name());
        return names;
    }
};

TEST_F(CenterPivotTest, CentringOnPivotsMovesOnlyTheParent) {
    parent->GetTransform().SetPosition({10, 0, 0});
    platform::Transform* a = Child({0, 0, 0}, "A");
    platform::Transform* b = Child({4, 0, 0}, "B");
    pivot->CenterUsingPivots();
    // The mean of 0 and 4 is 2; the parent's earlier x of 10 has no share in it.
    EXPECT_EQ(parent->GetTransform().Position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(a->Position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(b->Position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Child Count : 2"}));
}

TEST_F(CenterPivotTest, CentringOnRenderersUsesTheBoundsCentre) {
    // This child counts with its box centre (2, 2, 0) and the one without a renderer with its
    // position (4, 0, 0), which gives (3, 1, 0). Pivots alone would give (2, 0, 0).
    Rendered({0, 0, 0}, {2, 2, 0}, {1, 1, 1});
    platform::Transform* plain = Child({4, 0, 0});
    pivot->CenterUsingRenderers();
    EXPECT_EQ(parent->GetTransform().Position(), (Vector3{3, 1, 0}));
    EXPECT_EQ(plain->Position(), (Vector3{4, 0, 0}));
}

TEST_F(CenterPivotTest, TheBottomCentreOfTheFirstChildKeepsEveryChildInPlace) {
    // The box is 2 high around y = 3, so its bottom lies at 3 - 1 = 2, while x and z come from its
    // centre. The other two children have no influence on the result.
    platform::Transform* first = Rendered({1, 1, 0}, {1, 3, 0}, {2, 2, 2});
    platform::Transform* second = Child({5, 0, 0});
    platform::Transform* third = Child({-3, 2, 1});
    pivot->CenterUsingRenderersYBottom();
    EXPECT_EQ(parent->GetTransform().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(first->Position(), (Vector3{1, 1, 0}));
    EXPECT_EQ(second->Position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(third->Position(), (Vector3{-3, 2, 1}));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 3);
}

TEST_F(CenterPivotTest, CentringWithoutChildrenOrFirstRendererWarnsOnceAndChangesNothing) {
    parent->GetTransform().SetPosition({7, 0, 0});
    // Pointers to members put the three operations through the same empty parent. Clearing the log
    // on each pass ties the one expected warning to one call.
    for (void (CenterPivot::*centre)() : {&CenterPivot::CenterUsingPivots, &CenterPivot::CenterUsingRenderers,
                                          &CenterPivot::CenterUsingRenderersYBottom}) {
        log.Clear();
        (pivot->*centre)();
        EXPECT_EQ(log.Warnings(), (std::vector<std::string>{CenterPivot::kNoChildrenWarning}));
        EXPECT_TRUE(log.Messages().empty());
        EXPECT_EQ(parent->GetTransform().Position(), (Vector3{7, 0, 0}));
    }
    // Now a child exists but has no renderer to take a bottom from, so a different warning is
    // expected and both objects stay put.
    platform::Transform* child = Child({1, 0, 0});
    log.Clear();
    pivot->CenterUsingRenderersYBottom();
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{CenterPivot::kNoRendererWarning}));
    EXPECT_EQ(parent->GetTransform().Position(), (Vector3{7, 0, 0}));
    EXPECT_EQ(child->Position(), (Vector3{1, 0, 0}));
}

TEST_F(CenterPivotTest, LimitingRaisesOnlyTheChildrenBelow) {
    pivot->minY = 0;
    platform::Transform* low = Child({0, -1, 3});
    platform::Transform* high = Child({0, 2, 0});
    pivot->LimitY();
    EXPECT_EQ(low->LocalPosition(), (Vector3{0, 0, 3}));
    EXPECT_EQ(high->LocalPosition(), (Vector3{0, 2, 0}));
}

TEST_F(CenterPivotTest, SortingOrdersTheSiblingsWithoutMovingThem) {
    // The order of creation, the order by y and the order by x all differ, so neither sort can
    // pass by doing nothing or by reading the other axis.
    Child({9, 3, 0}, "Three");
    Child({8, 1, 0}, "One");
    Child({7, 2, 0}, "Two");
    pivot->SortByY();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"item pos : 1", "item pos : 2", "item pos : 3"}));
    EXPECT_EQ(parent->GetTransform().GetChild(0)->Position(), (Vector3{8, 1, 0}));
    pivot->SortByX();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Two", "One", "Three"}));
}

TEST_F(CenterPivotTest, UniformScaleHandsTheParentsScaleToTheChildren) {
    parent->GetTransform().SetLocalScale({2, 2, 2});
    platform::Transform* child = Child({1, 2, 3});
    // The parent's factor of 2 moves into the child's local scale, 1 x 2 = 2, so the child keeps
    // its size in the world. Its local position starts as (0.5, 1, 1.5) under the scaled parent,
    // yet the logged value is the (1, 2, 3) it was given in world space.
    pivot->UniformScale();
    EXPECT_EQ(parent->GetTransform().LocalScale(), Vector3::one);
    EXPECT_EQ(child->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"item pos : (1.00, 2.00, 3.00)"}));
}

TEST_F(CenterPivotTest, ACloneCarriesTheLowestHeight) {
    pivot->minY = 1.5f;
    Child({0, 0, 0});
    pivot->CenterUsingPivots();
    auto copy = pivot->Clone();
    // A cast to a reference throws std::bad_cast if the clone has another type, so the test fails
    // before minY is read.
    EXPECT_FLOAT_EQ(dynamic_cast<CenterPivot&>(*copy).minY, 1.5f);
}

}  // namespace
}  // namespace tavik
