/*
 * Runs the analytics graph nodes inside small graphs and checks which outputs fire, in what order
 * and how many events were recorded by then. A trigger starts the flow, and Stage nodes write to a
 * journal shared with the test. Other tests check the registered port order and that the start-up
 * node and step finish without waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/collections/IList.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "game/services/analytics/MCStartupHooks.h"
#include "game/services/analytics/tests/AnalyticsFixture.h"
#include "game/services/tests/TriggerNode.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

using Trigger = testing::TriggerNode;

// Notes its label and how many events were sent by the time the flow reached it.
class Stage final : public varnel::InOutFlowNode {
  public:
    Stage(std::string label, Journal journal) : _label(std::move(label)), _journal(std::move(journal)) {}

  protected:
    void In(platform::Flow flow) override {
        // The count is taken as the flow arrives, so "Out Any Try 1" means one event had already
        // been recorded at that moment.
        _journal->push_back(_label + " " + std::to_string(platform::Analytics::Recorded().Entries().size()));
        _out->Call(flow);
    }

  private:
    std::string _label;
    Journal _journal;
};

class AnalyticsNodesTest : public testing::AnalyticsFixture {
  protected:
    template <class T>
    static void Set(platform::FlowNode& node, const char* port, T value) {
        // The cast is unchecked, so T must be exactly the value type of the port, and the name
        // must exist because the result is used directly.
        static_cast<platform::ValueInput<T>*>(node.FindPort(port, true))->SetValue(std::move(value));
    }
    // Trigger -> the tracking node, each of its outputs -> a stage named after it.
    std::vector<std::string> Run(MCLevelProgressionEvents type, int level, const std::string& name,
                                 std::vector<std::string> params) {
        // The owner is a component of a scene object, and the graph belongs to it.
        auto* owner = platform::SceneObject::Create("Graph")->AddComponent<platform::GraphOwner>();
        platform::Graph& graph = owner->GetGraph();
        auto& trigger = graph.AddNode<Trigger>();
        platform::FlowNode& node =
            graph.AddNode(platform::NodeRegistry::Create("MCSendProgressionTrackingEvent"));
        // The output name doubles as the label, so the journal shows which outputs fired and in
        // what order.
        for (const char* output : {"Out Any Try", "Out Event Sent Failure", "Out Event Sent Success"})
            graph.Connect(node, output, graph.AddNode<Stage>(output, journal), "In");
        graph.Connect(trigger, "Out", node, "Try Send");
        Set(node, "Level ID", level);
        Set(node, "Event Type", type);
        Set(node, "Special Event Name", name);
        // T is spelled out because deduction would give a pointer to VectorList, while the port
        // holds a pointer to the IList interface.
        Set<std::shared_ptr<varnel::IList<std::string>>>(
            node, "Special Event Params",
            std::make_shared<varnel::VectorList<std::string>>(std::move(params)));
        // The flow runs within this call, so the journal is complete when it is copied out below.
        trigger.Fire();
        return *journal;
    }
    // Shared ownership keeps the journal alive for the stages that hold it.
    Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(AnalyticsNodesTest, TheTrackingNodeSendsItsEventBeforeReportingSuccess) {
    // The count of 1 at the success output shows that sending came first. The general output fires
    // after the specific one.
    EXPECT_EQ(Run(MCLevelProgressionEvents::LevelCompleted, 12, "", {}),
              (std::vector<std::string>{"Out Event Sent Success 1", "Out Any Try 1"}));
    EXPECT_EQ(Progressions(), (std::vector<platform::RecordingAnalytics::Progression>{
                                  {platform::ProgressionStatus::Complete, "level_012"}}));
}

TEST_F(AnalyticsNodesTest, ASpecialTrackingEventIsADesignEventOfItsNameAndParameters) {
    // The empty middle parameter stays as an empty field, hence the double colon. Level 3 does not
    // appear in the id.
    Run(MCLevelProgressionEvents::Special, 3, "Boss", {"Phase", "", "2"});
    EXPECT_EQ(Designs(), std::vector<std::string>{"Boss:Phase::2"});
}

TEST_F(AnalyticsNodesTest, OfflineTheTrackingNodeReportsFailureAndSendsNothing) {
    platform::Analytics::SetInternetReachable(false);
    // The failure output takes the place of the success one, and the general output still fires;
    // both see 0 events.
    EXPECT_EQ(Run(MCLevelProgressionEvents::LevelStarted, 1, "", {}),
              (std::vector<std::string>{"Out Event Sent Failure 0", "Out Any Try 0"}));
}

TEST_F(AnalyticsNodesTest, TheNodesRegisterTheirPortsInOrder) {
    struct Case {
        const char* node;
        std::vector<std::string> ports;
    };
    // The order is part of the expectation: in the first node the flow input "Try Send" comes
    // after the value inputs, while in the second "In" comes before them.
    const Case cases[] = {
        {"MCSendProgressionTrackingEvent",
         {"Out Any Try", "Out Event Sent Failure", "Out Event Sent Success", "Level ID", "Event Type",
          "Special Event Name", "Special Event Params", "Try Send"}},
        {"InitializeMCNode", {"Out", "In", "Tracking Listener", "Enabled on IOS"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<platform::FlowNode> node = platform::NodeRegistry::Create(c.node);
        // The node is not in a graph here, so its ports are gathered by hand before they are
        // listed.
        node->GatherPorts();
        std::vector<std::string> names;
        for (const auto& port : node->Ports()) names.push_back(port->Name());
        EXPECT_EQ(names, c.ports) << c.node;
    }
}

TEST_F(AnalyticsNodesTest, TheStartUpNodeAndStepGoOnAtOnce) {
    auto* owner = platform::SceneObject::Create("Graph")->AddComponent<platform::GraphOwner>();
    platform::Graph& graph = owner->GetGraph();
    auto& trigger = graph.AddNode<Trigger>();
    platform::FlowNode& node = graph.AddNode(platform::NodeRegistry::Create("InitializeMCNode"));
    graph.Connect(trigger, "Out", node, "In");
    graph.Connect(node, "Out", graph.AddNode<Stage>("after", journal), "In");
    trigger.Fire();
    // The stage was reached during Fire, and the node recorded no analytics event on the way.
    EXPECT_EQ(*journal, std::vector<std::string>{"after 0"});

    auto* step = platform::DataAsset::Create<InitializeMC>("InitializeMC");
    step->Process();
    // Finished straight after Process, so the 15 second time-out below is a setting that this step
    // does not wait for.
    EXPECT_TRUE(step->IsFinished());
    EXPECT_FLOAT_EQ(step->ProcessTimeOut(), 15.0f);
}

}  // namespace
}  // namespace qv
