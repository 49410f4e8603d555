#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/objects/SceneObject.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class SeekerTest : public testing::WorldFixture {
  protected:
    SeekerTest() { seeker = SceneObject::Create("Seeker")->AddComponent<Seeker>(); }
    // One physics step: the request in flight is returned.
    void Physics() { Step(1, 0.02f); }

    Seeker* seeker = nullptr;
};

TEST_F(SeekerTest, APathItsHolderKeepsIsNeverRequestedAgain) {
    std::shared_ptr<ABPath> kept = seeker->StartPath({0, 0, 0}, {0, 0, 4});
    Physics();
    for (int i = 1; i <= 6; ++i) {
        std::shared_ptr<ABPath> next = seeker->StartPath({0, 0, 0}, {static_cast<float>(i), 0, 0});
        EXPECT_NE(kept, next);
        Physics();
    }
    EXPECT_EQ(PathState::Returned, kept->State());
    EXPECT_EQ((std::vector<Vector3>{{0, 0, 0}, {0, 0, 4}}), kept->Points());
}

// A path dropped by everyone may serve a later request: it comes back as a new one, without the
// points, error or listeners of its last use.
TEST_F(SeekerTest, ARequestOnADroppedPathStartsAfresh) {
    int stale = 0;
    std::weak_ptr<ABPath> first;
    {
        std::shared_ptr<ABPath> path = seeker->StartPath({0, 0, 0}, {0, 0, 4});
        path->onComplete().Add(nullptr, "stale", [&stale](Path&) { ++stale; });
        first = path;
        Physics();
        ASSERT_EQ(1, stale);
        seeker->StartPath({0, 0, 0}, {9, 0, 0});
        path->FailWithError("kept from the last use");
    }
    std::shared_ptr<ABPath> again;
    for (int i = 0; i < 4 && !again; ++i) {
        std::shared_ptr<ABPath> next = seeker->StartPath({1, 0, 0}, {1, 0, 5});
        if (next == first.lock()) again = next;
    }
    ASSERT_TRUE(again);
    EXPECT_EQ(PathState::Calculating, again->State());
    EXPECT_FALSE(again->Error());
    EXPECT_EQ(Vector3(1, 0, 5), again->EndPoint());
    Physics();
    EXPECT_EQ(1, stale);
    EXPECT_EQ((std::vector<Vector3>{{1, 0, 0}, {1, 0, 5}}), again->Points());
}

TEST_F(SeekerTest, SearchingAgainAndAgainAllocatesNothingOnceWarm) {
    std::shared_ptr<ABPath> followed;
    auto search = [&](int i) {
        std::shared_ptr<ABPath> path = seeker->StartPath({0, 0, 0}, {static_cast<float>(i % 5), 0, 3});
        path->onComplete().Add(nullptr, "follow", [&followed](Path& done) {
            followed = std::static_pointer_cast<ABPath>(done.shared_from_this());
        });
        Physics();
    };
    for (int i = 0; i < 5; ++i) search(i);
    const size_t before = testing::AllocationCount();
    for (int i = 0; i < 50; ++i) search(i);
    EXPECT_EQ(0u, testing::AllocationCount() - before);
    EXPECT_EQ(Vector3(4, 0, 3), followed->EndPoint());
}

}  // namespace
}  // namespace platform
