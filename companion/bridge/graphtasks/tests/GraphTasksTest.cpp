/*
 * Runs each graph task on a started graph and checks its status, its side effects and what it
 * leaves subscribed. The fixture records the events the graph sends, names and values side by
 * side. Tests add a task, give its parameters their own values, call Execute, then raise, click,
 * step or stop to drive it further.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/bridge/graphtasks/GraphTasks.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/LifetimeToken.h"
#include "platform/graph/Graph.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace tavik::GraphTasks {
namespace {

// The graph events a graph sent.
struct Sent : platform::LifetimeToken {
    // Filled together with values, so the same index in both describes one event.
    std::vector<std::string> names;
    std::vector<platform::Boxed> values;
    void Heard(std::string_view name, const platform::Boxed& value) {
        names.emplace_back(name);
        values.push_back(value);
    }
};

class GraphTasksTest : public platform::testing::WorldFixture {
  protected:
    GraphTasksTest() {
        // Joined before the graph starts, so no event from the start on is missed.
        graph.onGraphEvent().Add<&Sent::Heard>(sent);
        graph.Start();
    }
    platform::Graph graph;
    Sent sent;
};

TEST_F(GraphTasksTest, TheTimeScaleTakesTheFixedStepWithIt) {
    auto& half = graph.AddTask<SetTimeScale>();
    half.TimeScale.SetOwnValue(0.5f);
    EXPECT_EQ(half.Execute(), platform::TaskStatus::Success);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.5f);
    // The fixed step of 0.02 times 0.5.
    EXPECT_FLOAT_EQ(platform::Time::FixedDeltaTime(), 0.01f);

    auto& stop = graph.AddTask<SetTimeScale>();
    stop.TimeScale.SetOwnValue(0.0f);
    stop.Execute();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
    // Still the 0.01 left by the first task, not a step worked out from 0.
    EXPECT_FLOAT_EQ(platform::Time::FixedDeltaTime(), 0.01f) << "a zero scale leaves the step";

    // The action ends as it executes, and its end is its stop.
    auto& resetting = graph.AddTask<SetTimeScale>();
    resetting.TimeScale.SetOwnValue(0.25f);
    resetting.ResetOnStop = true;
    resetting.Execute();
    EXPECT_EQ(log.Messages().back(), "Reset works");
    // The 0.25 was applied first, with a step of 0.005, and then undone within the same Execute
    // call.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(platform::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(GraphTasksTest, AConvertorLeavesItsGameEventExactlyOnce) {
    auto* gameEvent = platform::DataAsset::Create<GameEvent>("Opened");
    auto& early = graph.AddTask<GraphGameEventConvertor>();
    early.GameEvent = gameEvent;
    early.EventName.SetOwnValue("Open");
    EXPECT_EQ(early.Execute(), platform::TaskStatus::Running);
    EXPECT_EQ(gameEvent->ListenerCount, 1);
    // Nothing has been raised yet, so OnStop itself has to remove the listener.
    graph.Stop();
    EXPECT_EQ(gameEvent->ListenerCount, 0) << "stopped before its event";

    // The graph was stopped above and has to run again for the second task.
    graph.Start();
    auto& late = graph.AddTask<GraphGameEventConvertor>();
    late.GameEvent = gameEvent;
    late.EventName.SetOwnValue("Open");
    late.Execute();
    // A second game event serves as the argument simply because it is an object whose identity can
    // be checked.
    auto* argument = platform::DataAsset::Create<GameEvent>("Argument");
    gameEvent->Raise(argument);
    EXPECT_EQ(gameEvent->ListenerCount, 0);
    EXPECT_TRUE(late.IsRunning()) << "it does not end itself";
    ASSERT_EQ(sent.names, std::vector<std::string>{"Open"});
    // Send boxes a Ref to the base Object, so the value is unboxed as that type although the
    // argument is a GameEvent.
    EXPECT_EQ(sent.values[0].Unbox<platform::Ref<platform::Object>>().Get(), argument);
    // An unrelated listener brings the count to 1, so a second removal by the stopped task would
    // have something to disturb.
    gameEvent->AddInstantListener(
        ObjectEvent::DelegateType::FromLambda(this, "other", [](platform::Object*) {}));
    graph.Stop();
    EXPECT_EQ(gameEvent->ListenerCount, 1) << "one that sent does not remove again";
}

TEST_F(GraphTasksTest, AButtonClickEndsOnTheFirstClickAndSendsItsEventWhenNamed) {
    platform::SceneObject* object = platform::SceneObject::Create("Play");
    auto* button = object->AddComponent<platform::Button>();
    auto& silent = graph.AddTask<ButtonClick>();
    // Set directly, so FindButton returns from its first branch and needs no keys.
    silent.Button.SetOwnValue(button);
    EXPECT_EQ(silent.Execute(), platform::TaskStatus::Running);
    EXPECT_EQ(log.Messages().back(), "Button value : Play (Button)");
    button->onClick().Raise();
    EXPECT_EQ(silent.Status(), platform::TaskStatus::Success);
    // No event name was set, so the click ends the task without sending anything.
    EXPECT_TRUE(sent.names.empty());

    auto& named = graph.AddTask<ButtonClick>();
    named.Button.SetOwnValue(button);
    named.OnClickEvent.SetOwnValue("Clicked");
    named.Execute();
    button->onClick().Raise();
    // The second click finds no listener, so the event is still sent only once.
    button->onClick().Raise();
    EXPECT_EQ(sent.names, std::vector<std::string>{"Clicked"}) << "it left the button at its first click";
    EXPECT_EQ(button->onClick().Count(), 0);
}

TEST_F(GraphTasksTest, RaisingAGameEventWithoutAnObjectRaisesNull) {
    auto* gameEvent = platform::DataAsset::Create<GameEvent>("Ping");
    // Recording the pointers tells a call with null, one entry, from no call at all, which would
    // leave the list empty.
    std::vector<platform::Object*> heard;
    gameEvent->AddInstantListener(ObjectEvent::DelegateType::FromLambda(
        this, "ping", [&](platform::Object* o) { heard.push_back(o); }));
    auto& raise = graph.AddTask<RaiseGameEvent>();
    raise.GameEvent.SetOwnValue(gameEvent);
    EXPECT_EQ(raise.Execute(), platform::TaskStatus::Success);
    EXPECT_EQ(heard, std::vector<platform::Object*>{nullptr});
}

TEST_F(GraphTasksTest, RotateSpinsTheAgentAboutItsOwnAxisAndTheClockIsRead) {
    platform::SceneObject* agent = platform::SceneObject::Create("Agent");
    // Pitching the agent makes its own up differ from the world's. A spin about world up would
    // leave forward.x at 0, so the check below tells the two apart.
    agent->GetTransform().SetEulerAngles({90, 0, 0});
    // Any behaviour can act as the agent; Rotate only needs its transform, as GOToRotate is left
    // unset.
    graph.SetAgent(agent->AddComponent<platform::Button>());
    auto& rotate = graph.AddTask<Rotate>();
    rotate.RotateSpeed.SetOwnValue(90.0f);
    rotate.Execute();
    EXPECT_EQ(rotate.TransformToRotate(), &agent->GetTransform());
    // Four steps of 0.25 seconds at 90 degrees per second make a quarter turn, 22.5 degrees at a
    // time.
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.25f);
        graph.Update();
    }
    // Turned about its own up, which points along world -z once pitched by 90 degrees.
    const platform::Vector3 forward = agent->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_TRUE(rotate.IsRunning());

    auto& clock = graph.AddTask<GetTime>();
    clock.Execute();
    // The parameter holds its own value, so it can be read without a blackboard. The world does
    // not step in between, so both times agree.
    EXPECT_FLOAT_EQ(clock.TimeValue.Value(nullptr), platform::Time::Time());
}

TEST_F(GraphTasksTest, AGlobalVariableIsHandedOverAsTheVariableItself) {
    auto* boardKey = platform::DataAsset::Create<varnel::BlackboardKey>(
        "Game", [](auto& k) { k.SetVariableConfigKeyID("Game"); });
    auto* coins = platform::DataAsset::Create<varnel::intCVK>("Coins", [](auto& k) { k._id = "Coins"; });
    auto* board = platform::SceneObject::Create("Board")->AddComponent<varnel::ConfigurableBlackboard>();
    board->AddAndCreate<int>(*coins, 7);
    // The task finds the board through the keeper, so it must be registered under the same key
    // before Execute.
    varnel::GlobalBlackboardKeeper::Add(*boardKey, *board);

    auto& get = graph.AddTask<GetBlackboardVariable>();
    get.Blackboard.SetOwnValue(boardKey);
    get.VariableKey.SetOwnValue(coins);
    EXPECT_EQ(get.Execute(), platform::TaskStatus::Success);
    varnel::IVariable<>* variable = get.SetValue.Value(nullptr).Get();
    ASSERT_NE(variable, nullptr);
    // Compares addresses, so a copy that also held 7 would fail.
    EXPECT_EQ(variable, &board->GetBoxed(*coins));
}

}  // namespace
}  // namespace tavik::GraphTasks
