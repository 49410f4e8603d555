/*
 * Checks the nodes that get and set a typed variable on a blackboard, with float standing for the
 * value type. A get node finds its variable anew from its blackboard and key inputs at each read,
 * so the tests change the board, the key or the registration between reads and expect the answer
 * to follow. Direct reads show failures as exceptions, while reads pulled by a flow end that flow
 * and leave an error in the log. The set node has three flow inputs, which one test fires in turn
 * through a single trigger.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/graph/nodes/CustomVariableNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using BoardRef = platform::InterfaceRef<IVariableBlackboard>;
using FloatVariable = platform::InterfaceRef<IVariable<float>>;
using GetFloat = GetCustomVariable<floatCVK, float>;
using SetFloat = SetCustomVariable<floatCVK, float>;

class CustomVariableNodesTest : public platform::testing::WorldFixture {
  protected:
    // The id names the asset and the variable; blackboards find the variable by it.
    static floatCVK* Key(const std::string& id) {
        return platform::DataAsset::Create<floatCVK>(id, [&](floatCVK& key) { key._id = id; });
    }
    static BlackboardKey* BoardKey(const std::string& id) {
        return platform::DataAsset::Create<BlackboardKey>(
            id, [&](BlackboardKey& key) { key._blackboardId = id; });
    }
    // The board is an ordinary one. The global test registers it by hand, so it can also read
    // before the registration.
    ConfigurableBlackboard* Board(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
    }
    // Wires a local get node. The board has to outlive the reads, but the key need not have a
    // variable on it yet.
    GetFloat& Get(ConfigurableBlackboard* board, floatCVK* key) {
        auto& node = rig.graph().AddNode<GetFloat>();
        testing::Input<BoardRef>(node, "IVariableBlackboard").SetValue(board);
        testing::Input<platform::Ref<floatCVK>>(node, "Key").SetValue(key);
        return node;
    }

    testing::GraphRig rig;
    floatCVK* speed = Key("speed");
};

// The smallest one-step node: it only passes the flow on.
class PassOn : public InOutFlowNode {
  protected:
    void RegisterPorts() override {
        // The base must go first: it registers Out and In, and ports keep the order of
        // registration.
        InOutFlowNode::RegisterPorts();
        AddValueInput<int>("Own");
    }
    // The base supplies _out; without this call the flow would end here.
    void In(platform::Flow flow) override { _out->Call(flow); }
};

TEST_F(CustomVariableNodesTest, OneStepNodesRegisterOutThenInThenTheirOwnPorts) {
    auto& node = rig.graph().AddNode<PassOn>();
    EXPECT_EQ(testing::PortNames(node), (std::vector<std::string>{"Out", "In", "Own"}));
}

TEST_F(CustomVariableNodesTest, GetAndSetPortsComeInTheSavedOrder) {
    EXPECT_EQ(testing::PortNames(rig.graph().AddNode<GetFloat>()),
              (std::vector<std::string>{"IVariableBlackboard", "Key", "Variable", "Value"}));
    // The set node's flow outputs, values to set and flow inputs come first. Its last four ports
    // are the same as the whole list of the get node.
    EXPECT_EQ(testing::PortNames(rig.graph().AddNode<SetFloat>()),
              (std::vector<std::string>{"Out Set Value", "Out Set Variable", "Out Set Or Create", "Value Set",
                                        "Variable Set", "Set Value", "Set Variable", "Set Or Create",
                                        "IVariableBlackboard", "Key", "Variable", "Value"}));
}

TEST_F(CustomVariableNodesTest, TitlesNameTheValueTypeAndTheKeyOnASecondLine) {
    auto& get = rig.graph().AddNode<GetFloat>();
    auto& set = rig.graph().AddNode<SetFloat>();
    // The title shows float as Single, and without a key it has no second line.
    EXPECT_EQ(get.Title(), "Get [Single]");
    EXPECT_EQ(set.Title(), "Set [Single]");
    testing::Input<platform::Ref<floatCVK>>(get, "Key").SetValue(speed);
    testing::Input<platform::Ref<floatCVK>>(set, "Key").SetValue(speed);
    EXPECT_EQ(get.Title(), "Get [Single]\n[speed]");
    EXPECT_EQ(set.Title(), "Set [Single]\n[speed]");
}

TEST_F(CustomVariableNodesTest, SwitchingToGlobalSwapsTheFirstPortAndBack) {
    auto& node = rig.graph().AddNode<GetFloat>();
    node.IsGlobal = true;
    // Changing the flag is not enough for the test; the ports are gathered again so that the list
    // matches it. Only the first port differs between the two modes.
    node.GatherPorts();
    EXPECT_EQ(testing::PortNames(node),
              (std::vector<std::string>{"Blackboard Key", "Key", "Variable", "Value"}));
    node.IsGlobal = false;
    node.GatherPorts();
    EXPECT_EQ(testing::PortNames(node).front(), "IVariableBlackboard");
}

TEST_F(CustomVariableNodesTest, ReadsFollowTheVariableAndTheKey) {
    ConfigurableBlackboard* board = Board("Hero");
    floatCVK* power = Key("power");
    board->SetValueOrCreateNewAndSet(*speed, platform::Boxed(1.0f));
    board->SetValueOrCreateNewAndSet(*power, platform::Boxed(7.0f));
    GetFloat& node = Get(board, speed);

    EXPECT_FLOAT_EQ(testing::Read<float>(node, "Value"), 1.0f);
    // Changed on the board and not through the node, so 3 can be read only if the node asks the
    // variable again.
    board->Get<float>(*speed)->SetValue(3.0f);
    EXPECT_FLOAT_EQ(testing::Read<float>(node, "Value"), 3.0f);

    EXPECT_EQ(testing::Read<FloatVariable>(node, "Variable"), board->Get<float>(*speed));
    // Another key on the same node must lead to the other variable, which rules out one kept from
    // the earlier read.
    testing::Input<platform::Ref<floatCVK>>(node, "Key").SetValue(power);
    EXPECT_EQ(testing::Read<FloatVariable>(node, "Variable"), board->Get<float>(*power));
}

TEST_F(CustomVariableNodesTest, AGlobalKeyIsFoundOnceItIsRegistered) {
    BlackboardKey* level = BoardKey("Level");
    ConfigurableBlackboard* board = Board("Level");
    board->SetValueOrCreateNewAndSet(*speed, platform::Boxed(4.0f));
    auto& node = rig.graph().AddNode<GetFloat>();
    node.IsGlobal = true;
    // Has to come before the inputs are set, because "Blackboard Key" is not a port until the node
    // has been gathered as global.
    node.GatherPorts();
    testing::Input<platform::Ref<BlackboardKey>>(node, "Blackboard Key").SetValue(level);
    testing::Input<platform::Ref<floatCVK>>(node, "Key").SetValue(speed);

    // A key that is not registered gives an empty variable here. It neither throws nor logs, and
    // the same node finds the board once it is added.
    EXPECT_FALSE(testing::Read<FloatVariable>(node, "Variable"));
    GlobalBlackboardKeeper::Add(*level, *board);
    EXPECT_EQ(testing::Read<FloatVariable>(node, "Variable"), board->Get<float>(*speed));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CustomVariableNodesTest, WithoutAnyBlackboardThereIsNoVariableAndReadingTheValueStopsTheFlow) {
    ConfigurableBlackboard* board = Board("Hero");
    board->SetValueOrCreateNewAndSet(*speed, platform::Boxed(2.0f));
    GetFloat& node = Get(board, speed);
    // A successful read has to come first; without it there would be no earlier variable that
    // could wrongly survive the loss of the board.
    ASSERT_TRUE(testing::Read<FloatVariable>(node, "Variable"));

    testing::Input<BoardRef>(node, "IVariableBlackboard").SetValue(nullptr);
    EXPECT_FALSE(testing::Read<FloatVariable>(node, "Variable")) << "not the variable of the earlier read";

    auto& trigger = rig.graph().AddNode<testing::Trigger>();
    auto& reader = rig.graph().AddNode<testing::Reader<float>>();
    rig.graph().Connect(trigger, "Out", reader, "In");
    rig.graph().Connect(node, "Value", reader, "Read");
    // The reader pulls Value while the flow runs. The failed pull ends the flow before the reader
    // records anything, and it shows up as one logged error, not as an exception in the test.
    trigger.Fire();
    EXPECT_TRUE(reader.seen.empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CustomVariableNodesTest, AMissingVariableOrKeyStopsTheFlow) {
    ConfigurableBlackboard* board = Board("Hero");
    GetFloat& node = Get(board, speed);
    // The board exists but has no such variable: asking for the variable gives nothing, asking for
    // its value throws.
    EXPECT_FALSE(testing::Read<FloatVariable>(node, "Variable"));
    EXPECT_THROW(testing::Read<float>(node, "Value"), platform::NullReferenceError);
    testing::Input<platform::Ref<floatCVK>>(node, "Key").SetValue(nullptr);
    // Without a key even the variable cannot be asked for, so this read throws as well.
    EXPECT_THROW(testing::Read<FloatVariable>(node, "Variable"), platform::NullReferenceError);
}

TEST_F(CustomVariableNodesTest, SetNodesWriteTheValueTheVariableOrCreateIt) {
    ConfigurableBlackboard* board = Board("Hero");
    auto journal = std::make_shared<std::vector<std::string>>();
    auto& trigger = rig.graph().AddNode<testing::Trigger>();
    auto& node = rig.graph().AddNode<SetFloat>();
    testing::Input<BoardRef>(node, "IVariableBlackboard").SetValue(board);
    testing::Input<platform::Ref<floatCVK>>(node, "Key").SetValue(speed);
    testing::Input<float>(node, "Value Set").SetValue(5.0f);
    // Each output leads to a mark bearing its name, so the journal lists the outputs in the order
    // they were called.
    for (const char* output : {"Out Set Value", "Out Set Variable", "Out Set Or Create"})
        rig.graph().Connect(node, output, rig.graph().AddNode<testing::Mark>(output, journal), "In");
    // Drops all three connections before making one, so a trigger reaches just the wanted input.
    // On the first call nothing is connected yet, and disconnecting must put up with that.
    auto fire = [&](const char* input) {
        for (const char* each : {"Set Value", "Set Variable", "Set Or Create"})
            rig.graph().Disconnect(trigger, "Out", node, each);
        rig.graph().Connect(trigger, "Out", node, input);
        trigger.Fire();
    };

    fire("Set Value");
    EXPECT_TRUE(journal->empty()) << "no variable to set yet";
    EXPECT_EQ(log.Errors().size(), 2u) << "the blackboard's missing key, then the stopped flow";

    // Creates the missing variable with the 5 still waiting in "Value Set", where the plain set
    // before it failed.
    fire("Set Or Create");
    ASSERT_NE(board->Get<float>(*speed), nullptr);
    EXPECT_FLOAT_EQ(board->Get<float>(*speed)->Value(), 5.0f);
    testing::Input<float>(node, "Value Set").SetValue(6.0f);
    // The variable exists now, so the same input that failed at first writes 6.
    fire("Set Value");
    EXPECT_FLOAT_EQ(testing::Read<float>(node, "Value"), 6.0f);

    std::shared_ptr<IVariable<float>> outside = speed->CreateVariable(9.0f);
    // The input takes a bare pointer, so the local shared pointer keeps the variable alive while
    // it is handed over.
    testing::Input<FloatVariable>(node, "Variable Set").SetValue(outside.get());
    fire("Set Variable");
    // Compares addresses: the board must hold this very variable, not a new one with the same
    // value.
    EXPECT_EQ(board->Get<float>(*speed), outside.get());
    // The failed first attempt left no mark, so three entries stand for four triggers.
    EXPECT_EQ(*journal, (std::vector<std::string>{"Out Set Or Create", "Out Set Value", "Out Set Variable"}));
}

TEST_F(CustomVariableNodesTest, TheValueNodeReadsThroughAnyKeyProviderAlsoOnAGraphBlackboard) {
    // Added by plain name on the graph's own blackboard. The key asset finds it because its id is
    // the same text.
    rig.blackboard->Add<float>("speed", 8.0f);
    auto& node = rig.graph().AddNode<GetIVariableValue<float>>();
    EXPECT_EQ(testing::PortNames(node),
              (std::vector<std::string>{"Variable Blackboard", "Custom Variable Key", "Value"}));
    testing::Input<BoardRef>(node, "Variable Blackboard").SetValue(rig.blackboard);
    testing::Input<platform::InterfaceRef<IVariableKeyProvider<float>>>(node, "Custom Variable Key")
        .SetValue(speed);
    EXPECT_FLOAT_EQ(testing::Read<float>(node, "Value"), 8.0f);
    rig.blackboard->Find("speed")->SetBoxedValue(platform::Boxed(1.5f));
    EXPECT_FLOAT_EQ(testing::Read<float>(node, "Value"), 1.5f);
}

}  // namespace
}  // namespace varnel
