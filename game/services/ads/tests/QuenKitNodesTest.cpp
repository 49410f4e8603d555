/*
 * Finds out whether two kit nodes carry on with the flow they receive or continue on a new one.
 * Run() puts a failing step behind the node and a second step on the same trigger output, and the
 * shared journal then shows how far the failure reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/ads/QuenKitNodes.h"
#include "game/services/tests/TriggerNode.h"
#include "platform/core/Errors.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

using Trigger = testing::TriggerNode;

// Notes its label when reached; a failing one throws after that.
class Stage final : public varnel::InOutFlowNode {
  public:
    Stage(std::string label, Journal journal, bool fails)
        : _label(std::move(label)), _journal(std::move(journal)), _fails(fails) {}

  protected:
    void In(platform::Flow flow) override {
        _journal->push_back(_label);
        if (_fails) throw platform::UsageError("step failed");
        _out->Call(flow);
    }

  private:
    std::string _label;
    Journal _journal;
    bool _fails;
};

class QuenKitNodesTest : public platform::testing::WorldFixture {
  protected:
    // Trigger -> node -> a failing step, and Trigger -> "after": the failure ends the incoming flow
    // only when the node passes that flow on.
    std::vector<std::string> Run(const char* className, const char* output) {
        auto* owner = platform::SceneObject::Create("Graph")->AddComponent<platform::GraphOwner>();
        platform::Graph& graph = owner->GetGraph();
        auto& trigger = graph.AddNode<Trigger>();
        platform::FlowNode& node = graph.AddNode(platform::NodeRegistry::Create(className));
        auto& failing = graph.AddNode<Stage>("failing", journal, true);
        auto& after = graph.AddNode<Stage>("after", journal, false);
        graph.Connect(trigger, "Out", node, "In");
        graph.Connect(node, output, failing, "In");
        // Connected last on purpose: the trigger serves its connections in this order. Were
        // "after" connected first, it would be in the journal before the failure and both kinds of
        // node would look alike.
        graph.Connect(trigger, "Out", after, "In");
        trigger.Fire();
        return *journal;
    }
    Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(QuenKitNodesTest, InitializingTheKitPassesTheIncomingFlowOn) {
    // The exception travels back through the node to the trigger, so "after" is never reached. It
    // is logged once.
    EXPECT_EQ(Run("InitializeQuenKitIfNot", "Out"), (std::vector<std::string>{"failing"}));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(QuenKitNodesTest, WaitingForTheKitGoesOnAtOnceOnAFreshFlow) {
    // Here the failure stays within the new flow: it is logged once, and the trigger still goes on
    // to "after".
    EXPECT_EQ(Run("WaitQuenKitInitialized", "Out Initialized"),
              (std::vector<std::string>{"failing", "after"}));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(QuenKitNodesTest, TheWaitNodeHasItsInputThenItsOutput) {
    std::unique_ptr<platform::FlowNode> node = platform::NodeRegistry::Create("WaitQuenKitInitialized");
    // The node belongs to no graph here, so the test has its ports gathered itself before reading
    // them.
    node->GatherPorts();
    ASSERT_EQ(node->Ports().size(), 2u);
    EXPECT_EQ(node->Ports()[0]->Name(), "In");
    EXPECT_EQ(node->Ports()[1]->Name(), "Out Initialized");
}

}  // namespace
}  // namespace qv
