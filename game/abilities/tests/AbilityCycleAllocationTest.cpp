#include <gtest/gtest.h>

#include <vector>

#include "game/abilities/tests/AbilityScene.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// Twenty characters each starting a pooled ability every half second: the handler takes the main
// from the pool, the ability runs, finishes, releases the part and goes back to the pool.
class AbilityCycleAllocationTest : public platform::testing::WorldFixture {
  protected:
    ~AbilityCycleAllocationTest() override { world.reset(); }
    void Frame() {
        for (size_t i = static_cast<size_t>(frame % 30); i < users.size(); i += 30) {
            users[i].handler->CheckoutExitIfRunning();
            users[i].handler->CheckoutEnter(users[i].user);
        }
        ++frame;
        Step();
    }

    std::vector<testing::UserRecords> records = std::vector<testing::UserRecords>(20);
    std::vector<testing::UserParts> users;
    int frame = 0;
};

TEST_F(AbilityCycleAllocationTest, StartingAndReleasingPooledAbilitiesAllocatesNothingOnceWarm) {
    varnel::PMDefaultHandledGameObjectPool* keeper = testing::MakeKeeper();
    platform::Template* slash = testing::AbilityTemplate("Slash", 0.2f, true, 0.1f);
    for (testing::UserRecords& record : records)
        users.push_back(testing::MakeUser("Character", *keeper, record, {slash}));
    for (int i = 0; i < 240; ++i) Frame();
    const size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(platform::testing::AllocationCount() - before, 0u);
    EXPECT_EQ(records[3].usage.GlobalCooldown(), 2.0f) << "the cycles ran";
}

}  // namespace
}  // namespace qv
