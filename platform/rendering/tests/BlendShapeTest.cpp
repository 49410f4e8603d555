/*
 * Checks that a skinned renderer's blend-shape weights grow on demand and tolerate out-of-range
 * indices.
 */
#include <gtest/gtest.h>

#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class BlendShapeTest : public testing::WorldFixture {};

TEST_F(BlendShapeTest, WeightsAreKeptByIndexAndUnsetOnesReadZero) {
    auto* bag = SceneObject::Create("Bag")->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(bag->GetBlendShapeWeight(0), 0.0f);
    // Writing index 2 into an empty list grows it to three entries, 0, 0 and 75, so index 1 reads
    // a stored zero while index 5 lies past the end.
    bag->SetBlendShapeWeight(2, 75.0f);
    EXPECT_EQ(bag->GetBlendShapeWeight(2), 75.0f);
    EXPECT_EQ(bag->GetBlendShapeWeight(1), 0.0f) << "the indices below are not touched";
    EXPECT_EQ(bag->GetBlendShapeWeight(5), 0.0f);
    bag->SetBlendShapeWeight(-1, 10.0f);
    EXPECT_EQ(bag->GetBlendShapeWeight(-1), 0.0f);
    bag->SetBlendShapeWeight(2, 20.0f);
    EXPECT_EQ(bag->GetBlendShapeWeight(2), 20.0f);
}

}  // namespace
}  // namespace platform
