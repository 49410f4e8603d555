/*
 * Fires the nodes that write float variables and checks the outputs reached, the values stored,
 * the changes reported and the log. A typical test calls Created to place a variable on the hero
 * blackboard, SetNode to build the node with its probe, then Fire to set the value input and run
 * one flow. SetNode has to come before Fire, which goes through the probe made there. A flow that
 * cannot resolve its inputs reaches no output and leaves errors in the log. The last two tests
 * build other node types and use local probes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/graph/nodes/CustomVariableNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using BoardRef = platform::InterfaceRef<IVariableBlackboard>;
using FloatVariable = platform::InterfaceRef<IVariable<float>>;
using FloatKeyRef = platform::InterfaceRef<IVariableKeyProvider<float>>;
using SetFloat = SetCustomVariable<floatCVK, float>;

// The outputs to watch, not an expected order: Take returns names in the order they fired.
const std::vector<std::string> kSetOutputs{"Out Set Value", "Out Set Variable", "Out Set Or Create"};

// Counts the changes a variable reports.
struct ChangeCount : platform::LifetimeToken {
    int changes = 0;
    void OnChanged(IVariable<>&) { ++changes; }
};

class SetVariableNodesTest : public platform::testing::WorldFixture {
  protected:
    // Each call makes a new asset, even for an id used before, so two keys can share an id and
    // still be different objects.
    static floatCVK* Key(const std::string& id) {
        return platform::DataAsset::Create<floatCVK>(id, [&](floatCVK& key) { key._id = id; });
    }
    // A float set node on `board` and `key`, its three outputs probed.
    SetFloat& SetNode(IVariableBlackboard* board, floatCVK* key) {
        auto& node = rig.graph().AddNode<SetFloat>();
        testing::Input<BoardRef>(node, "IVariableBlackboard").SetValue(board);
        testing::Input<platform::Ref<floatCVK>>(node, "Key").SetValue(key);
        probe = std::make_unique<testing::FlowProbe>(rig.graph(), node, kSetOutputs);
        return node;
    }
    // The node passed has to be the one SetNode returned last: the value goes to that node, the
    // flow to the current probe.
    void Fire(SetFloat& node, const std::string& flow, float value) {
        testing::Input<float>(node, "Value Set").SetValue(value);
        probe->Fire(flow);
    }
    IVariable<float>& Created(float value) {
        hero->SetValueOrCreateNewAndSet(*speed, platform::Boxed(value));
        IVariable<float>& variable = *hero->Get<float>(*speed);
        // Subscribed after the value is stored, so creating the variable is not counted as a
        // change.
        variable.onVariableChanged().Add<&ChangeCount::OnChanged>(count);
        return variable;
    }

    // Call this only for a variable that exists and holds a float: both lookup results are
    // dereferenced directly.
    float GraphValue(const std::string& name) const {
        return *rig.blackboard->Find(name)->BoxedValue().TryGet<float>();
    }

    testing::GraphRig rig;
    ConfigurableBlackboard* hero =
        platform::SceneObject::Create("Hero")->AddComponent<ConfigurableBlackboard>();
    floatCVK* speed = Key("speed");
    ChangeCount count;
    // The last member, so it is destroyed before the rig whose graph it was built on.
    std::unique_ptr<testing::FlowProbe> probe;
};

TEST_F(SetVariableNodesTest, SetValueRaisesAChangeOnlyForANewValueWhileSetOrCreateRaisesNone) {
    struct Step {
        const char* flow;
        float value;
        const char* output;
        int changes;
    };
    // The last column is the running total. From 1, writing 1 again reports nothing, writing 2
    // brings the total to 1, and 3 through Set Or Create changes the value but leaves the total at
    // 1.
    const Step steps[] = {
        {"Set Value", 1.0f, "Out Set Value", 0},
        {"Set Value", 2.0f, "Out Set Value", 1},
        {"Set Or Create", 3.0f, "Out Set Or Create", 1},
    };
    IVariable<float>& variable = Created(1.0f);
    SetFloat& node = SetNode(hero, speed);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.flow) + " " + std::to_string(step.value));
        Fire(node, step.flow, step.value);
        EXPECT_EQ(probe->Take(), std::vector<std::string>{step.output});
        EXPECT_FLOAT_EQ(variable.Value(), step.value);
        EXPECT_EQ(count.changes, step.changes);
    }
}

TEST_F(SetVariableNodesTest, SetOrCreateMakesAVariableOfTheKeysTypeWhenTheBlackboardHasNone) {
    SetFloat& node = SetNode(hero, speed);
    Fire(node, "Set Or Create", 5.0f);
    EXPECT_EQ(probe->Take(), std::vector<std::string>{"Out Set Or Create"});
    ASSERT_NE(hero->Get<float>(*speed), nullptr);
    EXPECT_EQ(hero->Get<float>(*speed)->ValueType(), platform::TypeOf<float>());
    EXPECT_FLOAT_EQ(testing::Read<float>(node, "Value"), 5.0f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SetVariableNodesTest, AfterSetVariableTheBlackboardWritesIntoTheGivenObject) {
    Created(1.0f);
    std::shared_ptr<IVariable<float>> given = speed->CreateVariable(9.0f);
    SetFloat& node = SetNode(hero, speed);
    testing::Input<FloatVariable>(node, "Variable Set").SetValue(given.get());
    // Fired through the probe directly, because this flow takes its object from Variable Set and
    // not from Value Set.
    probe->Fire("Set Variable");
    // From here the blackboard holds the given object itself: writing 4 through the node turns its
    // 9 into 4, and the Variable output returns the same pointer.
    Fire(node, "Set Value", 4.0f);
    EXPECT_EQ(probe->Take(), (std::vector<std::string>{"Out Set Variable", "Out Set Value"}));
    EXPECT_FLOAT_EQ(given->Value(), 4.0f);
    EXPECT_EQ(testing::Read<FloatVariable>(node, "Variable"), given.get());
}

TEST_F(SetVariableNodesTest, ALockedVariableKeepsItsValueOnSetValueButSetOrCreateOverwritesIt) {
    IVariable<float>& variable = Created(1.0f);
    variable.SetIsLocked(true);
    SetFloat& node = SetNode(hero, speed);
    // The lock turns the write away without ending the flow: the value stays 1, yet Out Set Value
    // fires. Set Or Create ignores the lock and stores 8.
    Fire(node, "Set Value", 7.0f);
    EXPECT_FLOAT_EQ(variable.Value(), 1.0f);
    Fire(node, "Set Or Create", 8.0f);
    EXPECT_FLOAT_EQ(variable.Value(), 8.0f);
    EXPECT_EQ(probe->Take(), (std::vector<std::string>{"Out Set Value", "Out Set Or Create"}));
}

TEST_F(SetVariableNodesTest, AMissingVariableEndsTheFlowAfterTheBlackboardsLog) {
    SetFloat& node = SetNode(hero, speed);
    Fire(node, "Set Value", 2.0f);
    EXPECT_TRUE(probe->Take().empty());
    ASSERT_EQ(log.Errors().size(), 2u) << "the blackboard's line, then the ended flow";
    EXPECT_EQ(log.Errors()[0],
              "Key = speed not contained in Hero with parent  this was a required "
              "Get(IVariableKeyProvider<T> key) operation.");
    EXPECT_FALSE(hero->HasKey(*speed)) << "nothing was created";
}

TEST_F(SetVariableNodesTest, AnEmptyBlackboardOrKeyEndsEveryFlowWithOneLine) {
    for (const char* flow : {"Set Value", "Set Variable", "Set Or Create"}) {
        SCOPED_TRACE(flow);
        // Six combinations, each with a new node and a cleared log, so every count of one belongs
        // to a single flow.
        for (bool emptyKey : {false, true}) {
            log.Clear();
            SetFloat& node = emptyKey ? SetNode(hero, nullptr) : SetNode(nullptr, speed);
            Fire(node, flow, 1.0f);
            EXPECT_TRUE(probe->Take().empty());
            EXPECT_EQ(log.Errors().size(), 1u);
        }
    }
    EXPECT_FALSE(hero->HasKey(*speed));
}

TEST_F(SetVariableNodesTest, AnotherKeyWithTheSameIdIsWrittenBySetOrCreateButMissedBySetValue) {
    IVariable<float>& variable = Created(1.0f);
    // A second asset with the id speed. Set Or Create finds the stored variable through it and
    // writes 3, while Set Value does not, so the 4 is not stored and only one output fires.
    SetFloat& node = SetNode(hero, Key("speed"));
    Fire(node, "Set Or Create", 3.0f);
    EXPECT_FLOAT_EQ(variable.Value(), 3.0f);
    Fire(node, "Set Value", 4.0f);
    EXPECT_FLOAT_EQ(variable.Value(), 3.0f);
    EXPECT_EQ(probe->Take(), std::vector<std::string>{"Out Set Or Create"});
}

TEST_F(SetVariableNodesTest, OnAGraphBlackboardTheVariableIsNamedByTheKeysIdAndCannotBeReplaced) {
    SetFloat& node = SetNode(rig.blackboard, speed);
    Fire(node, "Set Or Create", 2.0f);
    ASSERT_NE(rig.blackboard->Find("speed"), nullptr);
    Fire(node, "Set Value", 6.0f);
    EXPECT_EQ(GraphValue("speed"), 6.0f);

    std::shared_ptr<IVariable<float>> given = speed->CreateVariable(9.0f);
    testing::Input<FloatVariable>(node, "Variable Set").SetValue(given.get());
    // The graph blackboard turns down the replacement with a plain message, not an error: the
    // value stays 6, and Out Set Variable still fires.
    probe->Fire("Set Variable");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Not Allowed for now..."});
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(GraphValue("speed"), 6.0f);
    EXPECT_EQ(probe->Take(),
              (std::vector<std::string>{"Out Set Or Create", "Out Set Value", "Out Set Variable"}));
}

TEST_F(SetVariableNodesTest, SetIVariableValueWritesWhatTheKeyResolvesNow) {
    IVariable<float>& variable = Created(1.0f);
    auto& node = rig.graph().AddNode<SetIVariableValue<float>>();
    EXPECT_EQ(
        testing::PortNames(node),
        (std::vector<std::string>{"Variable Blackboard", "Custom Variable Key", "Value", "Set", "Out"}));
    EXPECT_EQ(node.Title(), "Set IVariable Value");
    testing::FlowProbe set(rig.graph(), node, {"Out"});
    testing::Input<BoardRef>(node, "Variable Blackboard").SetValue(hero);
    testing::Input<FloatKeyRef>(node, "Custom Variable Key").SetValue(speed);
    testing::Input<float>(node, "Value").SetValue(3.0f);
    set.Fire("Set");
    EXPECT_FLOAT_EQ(variable.Value(), 3.0f);
    EXPECT_EQ(count.changes, 1);
    EXPECT_EQ(set.Take(), std::vector<std::string>{"Out"});

    // Changing an input is enough for the next flow to see it. The log is not cleared in between:
    // two lines for the missing variable and one for the empty blackboard make the final 3.
    testing::Input<FloatKeyRef>(node, "Custom Variable Key").SetValue(Key("power"));
    set.Fire("Set");
    EXPECT_TRUE(set.Take().empty()) << "no variable under that key";
    testing::Input<BoardRef>(node, "Variable Blackboard").SetValue(nullptr);
    set.Fire("Set");
    EXPECT_TRUE(set.Take().empty());
    EXPECT_EQ(log.Errors().size(), 3u) << "the blackboard's line and the ended flow, then the empty input";
}

TEST_F(SetVariableNodesTest, SetIVariableValueExactWritesTheGivenVariableAndReadsItAtEveryPull) {
    IVariable<float>& variable = Created(1.0f);
    auto& node = rig.graph().AddNode<SetIVariableValueExact<float>>();
    EXPECT_EQ(testing::PortNames(node),
              (std::vector<std::string>{"Out", "In", "IVariable", "Value", "IVariable Value"}));
    EXPECT_EQ(node.Title(), "Set IVariable Value");
    testing::FlowProbe in(rig.graph(), node, {"Out"});

    in.Fire("In");
    EXPECT_TRUE(in.Take().empty()) << "no variable on the input";
    EXPECT_EQ(log.Errors().size(), 1u);

    testing::Input<FloatVariable>(node, "IVariable").SetValue(&variable);
    testing::Input<float>(node, "Value").SetValue(2.0f);
    in.Fire("In");
    EXPECT_EQ(in.Take(), std::vector<std::string>{"Out"});
    EXPECT_FLOAT_EQ(testing::Read<float>(node, "IVariable Value"), 2.0f);
    // Written around the node: the output reads the variable when pulled and so shows 5, not the 2
    // the node wrote.
    variable.SetValue(5.0f);
    EXPECT_FLOAT_EQ(testing::Read<float>(node, "IVariable Value"), 5.0f) << "after another writer";

    variable.SetIsLocked(true);
    // Value is still 2, so a write would show; the lock keeps 5 and the flow goes on to Out.
    in.Fire("In");
    EXPECT_EQ(in.Take(), std::vector<std::string>{"Out"});
    EXPECT_FLOAT_EQ(variable.Value(), 5.0f);
}

}  // namespace
}  // namespace varnel
