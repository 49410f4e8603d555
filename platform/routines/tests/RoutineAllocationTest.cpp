/*
 * Keeps a hundred endless routines going through frame, time, condition and phase waits, and
 * checks that fifty further frames make no allocation.
 */
#include <gtest/gtest.h>

#include "platform/routines/RoutineScheduler.h"
#include "platform/testing/AllocationCount.h"

namespace platform {
namespace {

Routine Loop(const bool* flag, int* rounds) {
    for (;;) {
        co_await NextFrame();
        co_await Seconds(0.25f);
        co_await RealSeconds(0.25f);
        co_await Until([flag] { return *flag; });
        co_await While([flag] { return !*flag; });
        co_await EndOfFrame();
        co_await FixedStep();
        ++*rounds;
    }
}

TEST(RoutineAllocation, RunningRoutinesAllocatesNothing) {
    RoutineScheduler scheduler;
    Object owner("Owner");
    bool flag = true;
    int rounds = 0;
    for (int i = 0; i < 100; ++i) scheduler.Start(owner, Loop(&flag, &rounds));
    RoutineClock clock;
    auto frame = [&] {
        ++clock.frame;
        clock.time += 0.25f;
        clock.unscaledTime += 0.25f;
        scheduler.BeginFrame(clock);
        scheduler.ResumeFixedStep(clock);
        scheduler.ResumeFrame(clock);
        scheduler.ResumeEndOfFrame(clock);
    };
    // Run before the count is read, so allocations made by the starts and the first frame are left
    // out.
    frame();

    size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 50; ++i) frame();
    size_t allocated = platform::testing::AllocationCount() - before;

    EXPECT_EQ(allocated, 0u);
    // Shows that the loops really turned: a round takes four frames, so 51 frames give 12 rounds
    // for each of 100 routines, 1200 in all.
    EXPECT_GT(rounds, 100);
}

}  // namespace
}  // namespace platform
