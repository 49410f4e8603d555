/*
 * Counts heap allocations while a started mover keeps searching and following paths in a stepped
 * world.
 */
#include <gtest/gtest.h>

#include "framework/detection/navigation/PathfindingCalculatorLite.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/AllocationCount.h"

namespace varnel {
namespace {

// A mover searching its path again at every expiry, towards a destination that keeps changing, and
// following each path it is handed, allocates nothing once warm.
TEST(PathfindingAllocationTest, SearchingAndTakingPathsOverAllocatesNothingOnceWarm) {
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    platform::SceneObject* body = platform::SceneObject::Create("Body");
    PathfindingCalculatorLite mover;
    mover.MovementTransform = &body->GetTransform();
    mover.Seeker = body->AddComponent<platform::Seeker>();
    int searches = 0, completions = 0;
    mover.SetOnSearchPath(platform::Delegate<void()>::FromLambda(nullptr, "s", [&searches] { ++searches; }));
    mover.onPathComplete().Add(nullptr, "c", [&completions] { ++completions; });
    mover.CheckoutStart();
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // The x value cycles from 0 to 6, so each call passes a changed point and gets beyond
            // the early return for equal destinations.
            mover.SetDestination({static_cast<float>(i % 7), 0, 6});
            world.Step(0.02f);
        }
    };
    // The warm-up covers 2 seconds, about five search intervals of 0.4 s, so buffers can grow
    // before counting starts.
    run(100);
    const int searchesBefore = searches, completionsBefore = completions;
    const size_t before = platform::testing::AllocationCount();
    run(200);
    // Compared directly after the run, before anything else could allocate.
    EXPECT_EQ(0u, platform::testing::AllocationCount() - before);
    // 200 steps of 0.02 s are 4 seconds, or ten intervals; nine leaves room for one falling
    // outside the window. These two checks keep the zero above from passing on an idle mover.
    EXPECT_GE(searches - searchesBefore, 9);
    EXPECT_GE(completions - completionsBefore, 9);
    mover.CheckoutExit();
}

}  // namespace
}  // namespace varnel
