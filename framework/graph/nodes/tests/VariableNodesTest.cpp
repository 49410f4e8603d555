/*
 * Tests three float variable nodes in a graph rig. Inputs are set on a node's ports, a probe fires
 * In and records which flow outputs run, and the result is then read from the Variable port. The
 * cast and the actor lookup are run this way, with the log showing which failures are reported;
 * for OnIVariableChanged the port order alone is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/graph/nodes/VariableNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;
using BoxedRef = platform::InterfaceRef<IVariable<>>;
using FloatRef = platform::InterfaceRef<IVariable<float>>;
using FloatKeyRef = platform::InterfaceRef<IVariableKeyProvider<float>>;

// The id is used twice, as the asset's name and as the key's _id.
template <class Key>
Key* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<Key>(id, [&](Key& key) { key._id = id; });
}

class VariableNodesTest : public platform::testing::WorldFixture {
  protected:
    // A cast node fed with the key and the variable, and a probe on its "Out".
    CastVariable<float>& Cast(IVariableKeyProvider<float>* key, IVariable<>* variable) {
        // Each call adds a new node, so no result of an earlier call can show on its Variable
        // port.
        auto& node = rig.graph().AddNode<CastVariable<float>>();
        testing::Input<FloatKeyRef>(node, "Casted Key").SetValue(key);
        testing::Input<BoxedRef>(node, "IVariable Boxed").SetValue(variable);
        // Takes the place of the previous probe, so Fire and Take act on the node made last.
        probe = std::make_unique<testing::FlowProbe>(rig.graph(), node, Names{"Out"});
        return node;
    }

    // Declared before the probe, so the probe is destroyed first, while the graph it was built on
    // still exists.
    testing::GraphRig rig;
    floatCVK* speed = MakeKey<floatCVK>("speed");
    std::unique_ptr<testing::FlowProbe> probe;
};

TEST_F(VariableNodesTest, PortsComeInTheSavedOrder) {
    // The lists are compared element by element, so a port that moves fails the test even when its
    // name stays the same.
    EXPECT_EQ(testing::PortNames(rig.graph().AddNode<CastVariable<float>>()),
              (Names{"Out", "In", "IVariable Boxed", "Casted Key", "Variable"}));
    EXPECT_EQ(testing::PortNames(rig.graph().AddNode<GetVariableFromActor<float>>()),
              (Names{"Out", "In", "IActor", "Key", "Variable"}));
    EXPECT_EQ(testing::PortNames(rig.graph().AddNode<OnIVariableChanged<float>>()),
              (Names{"IVariable", "IVariable Value", "Start Listen", "Stop Listen", "Out Start Listen",
                     "Out Stop Listen", "Out Changed"}));
}

TEST_F(VariableNodesTest, ACastKeepsTheVariableOfItsTypeAndGivesNoneForAnotherAlwaysGoingOn) {
    auto typed = speed->CreateVariable(1.0f);
    auto other = MakeKey<intCVK>("count")->CreateVariable(1);
    struct Case {
        const char* name;
        IVariable<>* variable;
        IVariable<float>* expected;
    };
    // Three inputs for one float key: a float variable comes back as the same object, while an int
    // variable and no variable both give null. Out runs in all three rows, so a graph has to look
    // at Variable to learn whether the cast worked.
    const Case table[] = {
        {"float", typed.get(), typed.get()},
        {"int", other.get(), nullptr},
        {"none", nullptr, nullptr},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        auto& node = Cast(speed, c.variable);
        EXPECT_EQ(testing::Read<FloatRef>(node, "Variable").Get(), nullptr) << "nothing before In";
        probe->Fire("In");
        EXPECT_EQ(probe->Take(), Names{"Out"});
        EXPECT_EQ(testing::Read<FloatRef>(node, "Variable").Get(), c.expected);
    }
}

TEST_F(VariableNodesTest, ACastWithoutAKeyStopsTheFlowAndKeepsTheEarlierResult) {
    auto typed = speed->CreateVariable(1.0f);
    auto& node = Cast(speed, typed.get());
    probe->Fire("In");
    // Drops the Out of the first run, which would otherwise still be there for the empty check
    // below.
    probe->Take();
    // A null variable alone would still go on to Out, as the "none" row of the test above shows;
    // it is the null key that stops the flow.
    testing::Input<FloatKeyRef>(node, "Casted Key").SetValue(nullptr);
    testing::Input<BoxedRef>(node, "IVariable Boxed").SetValue(nullptr);
    EXPECT_EQ(testing::Read<FloatRef>(node, "Variable").Get(), typed.get()) << "inputs are read only at In";
    probe->Fire("In");
    EXPECT_TRUE(probe->Take().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(testing::Read<FloatRef>(node, "Variable").Get(), typed.get());
}

TEST_F(VariableNodesTest, AnActorsVariableIsLookedUpWithoutCreatingAMissingOne) {
    auto* actor = platform::SceneObject::Create("Hero")->AddComponent<testing::StillActor>();
    auto* board = actor->GetSceneObject()->AddComponent<ConfigurableBlackboard>();
    // The board holds speed from here on, but being a component of the same object doesn't make it
    // the actor's blackboard. The first In therefore fails, until SetVariableBlackboard is called.
    board->CreateAdd(*speed);
    floatCVK* missing = MakeKey<floatCVK>("jump");
    auto& node = rig.graph().AddNode<GetVariableFromActor<float>>();
    testing::Input<platform::InterfaceRef<IActor>>(node, "IActor").SetValue(actor);
    testing::Input<FloatKeyRef>(node, "Key").SetValue(speed);
    testing::FlowProbe flows(rig.graph(), node, {"Out"});

    flows.Fire("In");
    EXPECT_TRUE(flows.Take().empty()) << "an actor without a blackboard stops the flow";
    EXPECT_EQ(log.Errors().size(), 1u);
    actor->SetVariableBlackboard(board);
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
    IVariable<float>* found = testing::Read<FloatRef>(node, "Variable").Get();
    EXPECT_EQ(found, board->Get<float>(*speed));
    EXPECT_NE(found, nullptr);

    testing::Input<platform::InterfaceRef<IActor>>(node, "IActor").SetValue(nullptr);
    flows.Fire("In");
    EXPECT_TRUE(flows.Take().empty());
    EXPECT_EQ(testing::Read<FloatRef>(node, "Variable").Get(), found) << "a failed In keeps the result";

    testing::Input<platform::InterfaceRef<IActor>>(node, "IActor").SetValue(actor);
    testing::Input<FloatKeyRef>(node, "Key").SetValue(missing);
    // Empties the log of the earlier failures, so the single error counted below belongs to the
    // missing key.
    log.Clear();
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
    // A missing key doesn't stop the flow as a missing actor does: Out runs and the earlier result
    // gives way to null.
    EXPECT_EQ(testing::Read<FloatRef>(node, "Variable").Get(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u) << "the blackboard reports the missing key";
    EXPECT_FALSE(board->HasKey(*missing, false));
}

}  // namespace
}  // namespace varnel
