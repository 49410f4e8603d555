#include <gtest/gtest.h>

#include "framework/character/slots/tests/SlotRunnerWorld.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "platform/core/Log.h"
#include "platform/testing/AllocationCount.h"

namespace varnel {
namespace {

// The lines of the cycle are written but kept nowhere.
class DiscardingSink : public platform::ILogSink {
  public:
    void Write(const platform::LogEntry&) override { ++lines; }
    int lines = 0;
};

class SlotCycleAllocationTest : public testing::SlotRunnerWorld {
  protected:
    SlotCycleAllocationTest() { _previous = platform::Log::SetSink(&sink); }
    ~SlotCycleAllocationTest() override { platform::Log::SetSink(_previous); }

    // A child started through the runner, claiming its slots, then cancelled (its slots released
    // with their log lines) and given back to its pool, as a pooled ability is.
    void Cycle(platform::Template* prefab) {
        ASSERT_TRUE(Start(prefab));
        testing::SlotChild* child = Child(prefab->Root()->Name());
        ASSERT_NE(child, nullptr);
        ASSERT_TRUE(runner.RequestCancelMain("Mind", prefab->Root()->Name()));
        child->GetSceneObject()->GetComponent<GOPoolMember>()->ReturnPool();
    }

    DiscardingSink sink;

  private:
    platform::ILogSink* _previous = nullptr;
};

TEST_F(SlotCycleAllocationTest, AWarmClaimAndReleaseCycleThroughTheRunnerAllocatesNothing) {
    platform::Template* swing = SlotTemplate("Swing", {{"RightHand", 1}, {"Torso", 1}});
    for (int i = 0; i < 3; ++i) Cycle(swing);
    const int linesBefore = sink.lines;
    const size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 3; ++i) Cycle(swing);
    EXPECT_EQ(platform::testing::AllocationCount() - before, 0u);
    EXPECT_EQ(Holder("RightHand"), "nobody");
    EXPECT_TRUE(Ids().empty());
    EXPECT_GT(sink.lines, linesBefore) << "the release lines are still written";
}

}  // namespace
}  // namespace varnel
