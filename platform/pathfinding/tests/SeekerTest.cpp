/*
 * Checks the seeker's reuse of path objects: when one may be handed out again, what a reused one
 * must have forgotten, and that a steady request cycle stops allocating. Both tests depend on
 * exactly who holds a shared pointer at each moment, so moving a reset or keeping an extra handle
 * changes the outcome.
 */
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
    SeekerTest() { seeker = SceneObject::Create("Body")->AddComponent<Seeker>(); }
    // A request from the origin to `end`, its completion counted, taken through the next physics step.
    std::shared_ptr<ABPath> Returned(Vector3 end) {
        std::shared_ptr<ABPath> path = seeker->StartPath({}, end);
        path->onComplete().Add(nullptr, "done", [this](Path&) { ++completions; });
        Step(1, 0.02f);
        return path;
    }

    Seeker* seeker = nullptr;
    int completions = 0;
};

TEST_F(SeekerTest, APathOnlyTheSeekerStillHoldsComesBackAsAFreshRequest) {
    int owner = 0;
    std::shared_ptr<ABPath> first = Returned({0, 0, 4});
    // The claim, the error and the listener are left on the path on purpose, so the checks on the
    // third request can show that reuse clears them.
    first->Claim(&owner);
    first->FailWithError("Canceled by script");
    Path* const firstAddress = first.get();
    // Still held, by the caller and as the seeker's current path: never handed out again.
    std::shared_ptr<ABPath> second = Returned({0, 0, 8});
    EXPECT_NE(firstAddress, second.get());
    EXPECT_EQ(Vector3(0, 0, 4), first->EndPoint());
    EXPECT_EQ(2u, first->Points().size());
    EXPECT_EQ(2, completions);

    // The second request has replaced this path as the current one, so after this reset only the
    // seeker's pool holds it.
    first.reset();
    std::shared_ptr<ABPath> third = seeker->StartPath({1, 0, 0}, {0, 0, 12});
    ASSERT_EQ(firstAddress, third.get()) << "the caller let go and the seeker has moved on";
    EXPECT_EQ(PathState::Calculating, third->State());
    EXPECT_EQ(Vector3(1, 0, 0), third->StartPoint());
    EXPECT_EQ(Vector3(0, 0, 12), third->EndPoint());
    EXPECT_TRUE(third->Points().empty());
    EXPECT_FALSE(third->Error());
    EXPECT_EQ("", third->ErrorLog());
    EXPECT_FALSE(third->IsClaimedBy(&owner));
    EXPECT_FALSE(third->onComplete().HasSubscribers()) << "the earlier request's listener is gone";
    Step(1, 0.02f);
    // The count stays at 2 because the third request never added the counting listener.
    EXPECT_EQ(2, completions);
    EXPECT_EQ((std::vector<Vector3>{{1, 0, 0}, {0, 0, 12}}), third->Points());
}

TEST_F(SeekerTest, ABodyThatReplansSteadilyAllocatesNothingOnceWarm) {
    int owner = 0;
    std::shared_ptr<ABPath> held;
    // A mover's cycle: request, listen, take the returned path over (claim it, let the last go).
    auto cycle = [&](float z) {
        std::shared_ptr<ABPath> waited = seeker->StartPath({}, {0, 0, z});
        waited->onComplete().Add(&owner, "taken", [&](Path& path) {
            // The listener removes itself while its event is being raised, so the path does not
            // keep it.
            path.onComplete().Remove(&owner, "taken");
            path.Claim(&owner);
            if (held) held->Release(&owner);
            held = std::static_pointer_cast<ABPath>(path.shared_from_this());
        });
        // From here until the listener takes it over, only the seeker holds the path.
        waited.reset();
        Step(1, 0.02f);
    };
    // The held path cannot be reused while the next is requested, so two objects take turns; these
    // rounds create them before counting starts.
    for (int i = 0; i < 8; ++i) cycle(static_cast<float>(i));
    const size_t before = testing::AllocationCount();
    for (int i = 0; i < 50; ++i) cycle(static_cast<float>(i % 7));
    EXPECT_EQ(before, testing::AllocationCount());
    EXPECT_TRUE(held->IsClaimedBy(&owner));
    EXPECT_EQ(Vector3(0, 0, 0), held->EndPoint());  // the last request, to 49 % 7
}

}  // namespace
}  // namespace platform
