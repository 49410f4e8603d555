/*
 * Casts a scheduled batch of rays at one box and checks what the result buffer holds once the job
 * has completed. A second test expects a buffer shorter than the command list to be refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastBatch.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class RaycastBatchTest : public testing::WorldFixture {};

TEST_F(RaycastBatchTest, EachCommandWritesTheResultOfItsIndexAndAMissLeavesNoCollider) {
    SceneObject* box = SceneObject::Create("Box");
    box->GetTransform().SetPosition({0, 0, 5});
    box->SetLayer(3);
    auto* collider = box->AddComponent<BoxCollider>();
    // The near face is at z 4.5. Command 0 reaches it, command 1 points away, command 2 ends at
    // 3.0, short of the face, and command 3 masks for layer 4 while the box is on 3.
    std::vector<RaycastCommand> commands{{{0, 0, 0}, {0, 0, 1}, 10.0f, 1 << 3, 1},
                                         {{0, 0, 0}, {0, 0, -1}, 10.0f, 1 << 3, 1},
                                         {{0, 0, 0}, {0, 0, 1}, 3.0f, 1 << 3, 1},
                                         {{0, 0, 0}, {0, 0, 1}, 10.0f, 1 << 4, 1}};
    std::vector<RaycastHit> hits(4);
    // Planted so that slot 1 passes only if a miss clears an old collider.
    hits[1].collider = collider;
    JobHandle handle = ScheduleRaycastBatch(commands, hits, 4);
    EXPECT_FALSE(handle.IsCompleted());
    handle.Complete();
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(collider, hits[0].collider.Get());
    EXPECT_EQ(Vector3(0, 0, 4.5f), hits[0].point);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(nullptr, hits[i].collider.Get()) << i;
}

TEST_F(RaycastBatchTest, FewerResultsThanCommandsAreRefused) {
    std::vector<RaycastCommand> commands(2);
    std::vector<RaycastHit> hits(1);
    EXPECT_THROW(ScheduleRaycastBatch(commands, hits, 1), ArgumentError);
}

}  // namespace
}  // namespace platform
