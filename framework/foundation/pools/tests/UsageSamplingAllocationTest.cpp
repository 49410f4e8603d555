#include <gtest/gtest.h>

#include "framework/foundation/timing/UsageCalculator.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class UsageSamplingAllocationTest : public platform::testing::WorldFixture {
  protected:
    UsageSamplingAllocationTest() { world->SetMaximumDeltaTime(10.0f); }
};

// A pool samples its usage on every return: after the first sample, windows of samples come and go
// without allocating, whatever the window's length.
TEST_F(UsageSamplingAllocationTest, OnlyTheFirstSampleAllocates) {
    for (float interval : {15.0f, 4.0f, 40.0f}) {
        SCOPED_TRACE(interval);
        UsageCalculator calculator;
        calculator.AverageCalculateInterval = interval;
        calculator.SetInitial();
        Step(1, 1.5f);
        calculator.EvaluateUsage(1.0f);
        const size_t before = platform::testing::AllocationCount();
        for (int sample = 0; sample < 60; ++sample) {
            Step(1, 1.5f);
            calculator.EvaluateUsage(static_cast<float>(sample % 3));
        }
        EXPECT_EQ(0u, platform::testing::AllocationCount() - before);
        EXPECT_NEAR(1.0f, calculator.AverageUsageCount(), 0.2f);
    }
}

}  // namespace
}  // namespace varnel
