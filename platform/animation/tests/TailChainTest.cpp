/*
 * Tests how a tail chain's head follows its target: the pull set by the IK blend, a chain without
 * a target, and what a copy of the rig carries over. Each test gets a fresh rig from MakeChain,
 * sets it up, and calls Step before it reads the head where a frame has to pass. The copy test
 * needs no frame, as it only compares settings and references.
 */
#include <gtest/gtest.h>

#include "platform/animation/TailChain.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class TailChainTest : public testing::WorldFixture {
  protected:
    // A chain on a rig whose head bone and head target are children of the rig.
    TailChain* MakeChain(SceneObject*& rig) {
        rig = SceneObject::Create("Rig");
        SceneObject* bone = SceneObject::Create("Head");
        bone->GetTransform().SetParent(&rig->GetTransform());
        SceneObject* goal = SceneObject::Create("Goal");
        goal->GetTransform().SetParent(&rig->GetTransform());
        // The head stays at x 0 and the target sits at x 4, so the expected x is 4 times the
        // blend.
        goal->GetTransform().SetPosition({4, 0, 0});
        auto* chain = rig->AddComponent<TailChain>();
        chain->SetHead(&bone->GetTransform());
        chain->SetHeadTarget(&goal->GetTransform());
        return chain;
    }
};

TEST_F(TailChainTest, TheHeadIsPulledTowardItsTargetByTheIKBlendAfterEachFrame) {
    struct Case {
        float blend;
        bool enabled;
        float expectedX;
    } cases[] = {{1.0f, true, 4.0f}, {0.5f, true, 2.0f}, {0.0f, true, 0.0f}, {1.0f, false, 0.0f}};
    // A blend of 0.5 must give 4 * 0.5 = 2. The last case keeps the full blend but disables the
    // chain, so the head must stay at 0.
    for (const Case& c : cases) {
        SceneObject* rig = nullptr;
        TailChain* chain = MakeChain(rig);
        chain->SetIKBlend(c.blend);
        chain->SetEnabled(c.enabled);
        Step();
        EXPECT_FLOAT_EQ(chain->Head()->Position().x, c.expectedX) << c.blend << " " << c.enabled;
    }
}

TEST_F(TailChainTest, AChainWithoutATargetLeavesItsHeadAlone) {
    SceneObject* rig = nullptr;
    TailChain* chain = MakeChain(rig);
    chain->SetHeadTarget(nullptr);
    // Set away from the origin, so a head reset to zero would be noticed.
    chain->Head()->SetPosition({1, 2, 3});
    Step();
    EXPECT_EQ(chain->Head()->Position(), Vector3(1, 2, 3));
}

TEST_F(TailChainTest, ACopyKeepsItsAmountsAndFollowsItsOwnHeadAndTarget) {
    SceneObject* rig = nullptr;
    TailChain* chain = MakeChain(rig);
    // Three different amounts, so a copy that mixed up two of them would fail.
    chain->SetTailMotionAmount(0.75f);
    chain->SetIKBlend(0.25f);
    chain->SetCurling(0.3f);
    SceneObject* copy = Instantiate(rig);
    auto* copied = copy->GetComponent<TailChain>();
    EXPECT_EQ(copied->TailMotionAmount(), 0.75f);
    EXPECT_EQ(copied->IKBlend(), 0.25f);
    EXPECT_EQ(copied->Curling(), 0.3f);
    // An assertion that ends the test here, as the lines below follow the pointer.
    ASSERT_NE(copied->Head(), nullptr);
    EXPECT_NE(copied->Head(), chain->Head());
    EXPECT_EQ(copied->Head()->Parent(), &copy->GetTransform());
    EXPECT_EQ(copied->HeadTarget()->Parent(), &copy->GetTransform());
}

}  // namespace
}  // namespace platform
