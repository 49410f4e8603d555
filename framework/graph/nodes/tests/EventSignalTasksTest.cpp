/*
 * Drives the raise action and the signal condition directly, through Execute, Enable, Check and
 * Disable, on a graph whose owner is initialized in the fixture constructor. The signal asset sits
 * between both sides: a task or the test raises it, and the effect is read from a plain listener,
 * the condition's answer, the asset's callback count or the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/graph/nodes/EventSignalTasks.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

struct Counter : platform::LifetimeToken {
    int raised = 0;
    void On() { ++raised; }
};

class EventSignalTasksTest : public platform::testing::WorldFixture {
  protected:
    EventSignalTasksTest() { rig.owner->Initialize(); }

    testing::GraphRig rig;
    EventSignalContainer* opened = platform::DataAsset::Create<EventSignalContainer>("Opened");
};

TEST_F(EventSignalTasksTest, TheActionRaisesAndSucceedsInOneCall) {
    auto& action = rig.graph().AddTask<RaiseEventSignalAction>();
    EXPECT_EQ(action.Name(), "Raise Event Signal");
    Counter counter;
    opened->Register<&Counter::On>(counter);
    action._eventSignal.SetOwnValue(opened);
    EXPECT_EQ(action.Name(), "Raise Opened");
    EXPECT_EQ(action.Execute(), platform::TaskStatus::Success);
    EXPECT_EQ(counter.raised, 1);
}

TEST_F(EventSignalTasksTest, TheActionWithoutAnAssetFailsAndStopsTheFlow) {
    auto& action = rig.graph().AddTask<RaiseEventSignalAction>();
    EXPECT_THROW(action.Execute(), platform::NullReferenceError);
    // The exception leaves Execute, yet the status must already read Failure by then.
    EXPECT_EQ(action.Status(), platform::TaskStatus::Failure);
}

TEST_F(EventSignalTasksTest, TheConditionLatchesTheFirstRaiseAfterItsEnableUntilTheNextEnable) {
    auto& condition = rig.graph().AddTask<EventSignalCondition>();
    condition._eventSignal.SetOwnValue(opened);
    EXPECT_EQ(condition.Name(), "Raise Opened");
    opened->Raise();
    // No Enable comes before this line, so this first Check has to enable the condition itself;
    // otherwise the raise that follows would go unheard too.
    EXPECT_FALSE(condition.Check()) << "a raise before the enable is not seen";
    opened->Raise();
    EXPECT_TRUE(condition.Check());
    // Reading the latch does not clear it; only the new Enable below does.
    EXPECT_TRUE(condition.Check());
    condition.Disable();
    condition.Enable();
    EXPECT_FALSE(condition.Check());
}

TEST_F(EventSignalTasksTest, TheConditionLeavesTheAssetItJoinedAndWithoutOneHearsNothing) {
    EventSignalContainer* closed = platform::DataAsset::Create<EventSignalContainer>("Closed");
    auto& condition = rig.graph().AddTask<EventSignalCondition>();
    condition.Enable();
    EXPECT_FALSE(condition.Check());
    condition.Disable();

    condition._eventSignal.SetOwnValue(opened);
    condition.Enable();
    // The input changes while the condition is enabled. Disable must leave the asset joined at
    // Enable, not the one the input holds now, or the first asset would keep a callback.
    condition._eventSignal.SetOwnValue(closed);
    condition.Disable();
    EXPECT_EQ(opened->Signal()->CallbackCount(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace varnel
