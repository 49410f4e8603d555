/*
 * Checks that wait objects are shared: equal durations give the same object, and several routines
 * can await it at once. The sound manager serves only as a component to run routines on.
 */
#include <gtest/gtest.h>

#include "game/common/SoundManager.h"
#include "game/common/Yielders.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"

namespace qv {
namespace {

using platform::SceneObject;

using ShellServicesTest = testing::LevelFlowWorld;

TEST_F(ShellServicesTest, OneWaitServesEveryCallerOfADuration) {
    EXPECT_EQ(&Yielders::Get(0.5f), &Yielders::Get(0.5f));
    EXPECT_NE(&Yielders::Get(0.5f), &Yielders::Get(0.25f));
    EXPECT_EQ(Yielders::Get(0.25f).Duration(), 0.25f);
    EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
    EXPECT_EQ(Yielders::FixedUpdate().Kind(), platform::detail::WaitKind::FixedStep);
}

TEST_F(ShellServicesTest, ARoutineWaitsTheSharedDuration) {
    auto* host = SceneObject::Create("Host")->AddComponent<SoundManager>();
    int resumed = 0;
    // The counter is a reference parameter kept in the coroutine's frame, so the variable must
    // outlive both routines.
    auto wait = [](int& count) -> platform::Routine {
        co_await Yielders::Get(0.25f);
        ++count;
    };
    host->StartRoutine(wait(resumed));
    host->StartRoutine(wait(resumed));
    // Steps of 0.1 reach 0.2 after two, short of 0.25, and 0.3 after three. Both routines then
    // resume, so neither uses up the shared wait.
    Step(1, 0.1f);
    Step(1, 0.1f);
    EXPECT_EQ(resumed, 0);
    Step(1, 0.1f);
    EXPECT_EQ(resumed, 2);
}

}  // namespace
}  // namespace qv
