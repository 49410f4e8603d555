/*
 * Checks how a line renderer's point list shrinks, grows and treats bad indices, and that its
 * width multiplier starts at 1.
 */
#include <gtest/gtest.h>

#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class LineRendererTest : public testing::WorldFixture {};

TEST_F(LineRendererTest, ThePointCountKeepsTheFirstPointsAndOutOfRangeWritesAreIgnored) {
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    line->SetPositionCount(2);
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 0, 0));
    // The earlier shrink to two dropped (3, 0, 0), so growing again yields a zero point and not
    // the old one.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vector3()) << "a new point starts at the origin";
    // With three points the valid indices are 0 to 2, so 3 and -1 fall just outside each end.
    line->SetPosition(3, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    line->SetPosition(0, {0, 5, 0});
    EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{0, 5, 0}, {2, 0, 0}, {0, 0, 0}}));
    line->SetPositionCount(-1);
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_EQ(line->WidthMultiplier(), 1.0f);
    line->SetWidthMultiplier(0.5f);
    EXPECT_EQ(line->WidthMultiplier(), 0.5f);
}

}  // namespace
}  // namespace platform
