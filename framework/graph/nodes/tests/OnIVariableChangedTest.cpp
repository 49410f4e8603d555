/*
 * Checks the node that turns changes of a float variable into flows. The fixture makes two
 * variables from one key, gives the first to the node and starts the graph; tests then fire Start
 * Listen and Stop Listen, change the variable or stop the graph, and compare the outputs reached.
 * The subscriber count is checked beside them, since a doubled or leftover subscription is the
 * main thing that could go wrong.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/graph/nodes/VariableNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;
using FloatRef = platform::InterfaceRef<IVariable<float>>;
using Listener = OnIVariableChanged<float>;

const Names kOutputs{"Out Start Listen", "Out Stop Listen", "Out Changed"};

class OnIVariableChangedTest : public platform::testing::WorldFixture {
  protected:
    // Runs after the members are initialized, so here the node and its probe are already in the
    // graph when it starts.
    OnIVariableChangedTest() {
        testing::Input<FloatRef>(node, "IVariable").SetValue(first.get());
        rig.owner->StartGraph();
    }
    static int Listeners(const std::shared_ptr<IVariable<float>>& variable) {
        return variable->onVariableValueChanged().Count();
    }

    testing::GraphRig rig;
    floatCVK* speed =
        platform::DataAsset::Create<floatCVK>("speed", [](floatCVK& key) { key._id = "speed"; });
    // The node's input is set from the raw pointers of these. One test resets the first to end the
    // variable while the node listens to it.
    std::shared_ptr<IVariable<float>> first = speed->CreateVariable(0.0f);
    std::shared_ptr<IVariable<float>> second = speed->CreateVariable(0.0f);
    Listener& node = rig.graph().AddNode<Listener>();
    testing::FlowProbe probe{rig.graph(), node, kOutputs};
};

TEST_F(OnIVariableChangedTest, StartStopAndStartAgainHearEachChangeOnce) {
    struct Step {
        const char* input;  // or nullptr for a change of the variable
        Names reached;
    };
    // A stop without a start and a second start in a row reach no output. The three changes set 1,
    // 2 and 3; the 2 falls between a stop and a start and is not heard.
    const Step steps[] = {
        {"Stop Listen", {}},        {"Start Listen", {"Out Start Listen"}}, {"Start Listen", {}},
        {nullptr, {"Out Changed"}}, {"Stop Listen", {"Out Stop Listen"}},   {nullptr, {}},
        {"Stop Listen", {}},        {"Start Listen", {"Out Start Listen"}}, {nullptr, {"Out Changed"}},
    };
    float value = 0.0f;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.input ? step.input : "change");
        if (step.input) {
            probe.Fire(step.input);
        } else {
            first->SetValue(value += 1.0f);
        }
        EXPECT_EQ(probe.Take(), step.reached);
        EXPECT_LE(Listeners(first), 1);
    }
    // The variable already holds this value, 3, from the last change.
    first->SetValue(value);
    EXPECT_TRUE(probe.Take().empty()) << "the same value is no change";
}

// Adds one to the variable each time the flow reaches it.
class Bump : public InOutFlowNode {
  public:
    explicit Bump(std::shared_ptr<IVariable<float>> variable) : _variable(std::move(variable)) {}

  protected:
    void In(platform::Flow flow) override {
        // The change is reported inside SetValue, so with a listening node linked to this one the
        // next round begins before the line below is reached.
        _variable->SetValue(_variable->Value() + 1.0f);
        _out->Call(flow);
    }

  private:
    std::shared_ptr<IVariable<float>> _variable;
};

TEST_F(OnIVariableChangedTest, AFlowThatChangesItsVariableAgainStopsWithOneErrorAndHearsAgainLater) {
    rig.graph().Connect(node, "Out Changed", rig.graph().AddNode<Bump>(first), "In");
    probe.Fire("Start Listen");
    const std::string line = "The graph of Graph stopped a flow nested 256 deep, at Mark";
    for (size_t run = 1; run <= 2; ++run) {
        // Any different value sets the loop off: the change reaches Bump, which adds one, which is
        // a change again, until the nesting limit cuts the flow.
        first->SetValue(first->Value() - 1000.0f);
        EXPECT_EQ(log.Errors(), std::vector<std::string>(run, line));
        // The cut flow must not cost the node its subscription, or the second run would log
        // nothing.
        EXPECT_EQ(Listeners(first), 1);
    }
}

TEST_F(OnIVariableChangedTest, TheGraphsStopPausesSilentlyAndItsStartResumes) {
    probe.Fire("Start Listen");
    probe.Take();
    rig.owner->StopGraph(true);
    first->SetValue(1.0f);
    probe.Fire("Stop Listen");
    EXPECT_TRUE(probe.Take().empty()) << "paused: no change heard and a stop does nothing";
    // While paused, this node reports that it is not registered, unlike the list event nodes,
    // whose flag stays true.
    EXPECT_FALSE(node.IsRegistered());
    rig.owner->StartGraph();
    // The Stop Listen fired during the pause was ignored, so the node still resumes with the
    // graph.
    EXPECT_TRUE(node.IsRegistered());
    first->SetValue(2.0f);
    first->SetValue(3.0f);
    // Two entries for the values 2 and 3. The change to 1 made during the pause is not made up
    // for.
    EXPECT_EQ(probe.Take(), (Names{"Out Changed", "Out Changed"}));
    EXPECT_EQ(Listeners(first), 1);
}

TEST_F(OnIVariableChangedTest, AStartWhilePausedKeepsOneSubscriptionAfterTheGraphStarts) {
    probe.Fire("Start Listen");
    rig.owner->StopGraph(true);
    probe.Fire("Start Listen");
    rig.owner->StartGraph();
    // A start during the pause is accepted and reported, unlike a second start while listening.
    // The graph's own start must then not subscribe once more.
    EXPECT_EQ(probe.Take(), (Names{"Out Start Listen", "Out Start Listen"}));
    EXPECT_EQ(Listeners(first), 1);
}

TEST_F(OnIVariableChangedTest, TheValueReadInsideTheChangeIsTheNewOne) {
    auto& reader = rig.graph().AddNode<testing::Reader<float>>();
    rig.graph().Connect(node, "Out Changed", reader, "In");
    rig.graph().Connect(node, "IVariable Value", reader, "Read");
    probe.Fire("Start Listen");
    first->SetValue(4.0f);
    // The variable stores its value before it reports the change; in the other order the reader
    // would see the old 0.
    EXPECT_EQ(reader.seen, std::vector<float>{4.0f});
}

TEST_F(OnIVariableChangedTest, StoppingLeavesTheVariableJoinedEvenWhenTheInputNowYieldsAnother) {
    probe.Fire("Start Listen");
    // Only the input moves to the second variable; the subscription is still with the first, and
    // that is the one Stop Listen has to end.
    testing::Input<FloatRef>(node, "IVariable").SetValue(second.get());
    probe.Fire("Stop Listen");
    EXPECT_EQ(Listeners(first), 0);
    EXPECT_EQ(Listeners(second), 0);
    first->SetValue(1.0f);
    EXPECT_EQ(probe.Take(), (Names{"Out Start Listen", "Out Stop Listen"}));
}

TEST_F(OnIVariableChangedTest, WithoutAVariableStartingFailsAndTheNodeStaysIdle) {
    testing::Input<FloatRef>(node, "IVariable").SetValue(nullptr);
    probe.Fire("Start Listen");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(node.IsRegistered());
    // The failed start left the node idle, so there is nothing to stop and no output is reached.
    probe.Fire("Stop Listen");
    EXPECT_TRUE(probe.Take().empty());
    // Pulled directly and not by a flow, the missing variable shows as an exception instead of a
    // log line.
    EXPECT_THROW(testing::Read<float>(node, "IVariable Value"), platform::NullReferenceError);
    testing::Input<FloatRef>(node, "IVariable").SetValue(first.get());
    probe.Fire("Start Listen");
    first->SetValue(1.0f);
    EXPECT_EQ(probe.Take(), (Names{"Out Start Listen", "Out Changed"}));
}

TEST_F(OnIVariableChangedTest, AVariableGoneWhileListenedIsLeftQuietly) {
    probe.Fire("Start Listen");
    // The variable ends before the node has left it. Stop Listen must cope without it and still
    // report Out Stop Listen, with no error logged.
    first.reset();
    probe.Fire("Stop Listen");
    EXPECT_EQ(probe.Take(), (Names{"Out Start Listen", "Out Stop Listen"}));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
