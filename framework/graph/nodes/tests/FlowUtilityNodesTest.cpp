/*
 * Checks nodes that wait on a condition, write to the log, switch vibration and take an overlay
 * camera. Each test sets the value inputs of a node, fires a fresh flow into it through a probe
 * and compares the names of the outputs reached. The wait also needs frames, which Step supplies,
 * so its tests separate what happens inside the call from what happens in a later frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graph/nodes/FlowUtilityNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/graph/nodes/tests/SavedNodeCheck.h"
#include "platform/haptics/Haptics.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;

class FlowUtilityNodesTest : public platform::testing::WorldFixture {
  protected:
    // A base constructor runs before the members of a derived fixture are initialized, so the node
    // of WaitForConditionTest joins a graph that is already started.
    FlowUtilityNodesTest() { rig.owner->StartGraph(); }

    testing::GraphRig rig;
};

TEST_F(FlowUtilityNodesTest, PortsTitlesAndRegistrationComeAsSaved) {
    testing::ExpectSavedNodes(rig.graph(),
                              {
                                  {"WaitForCondition",
                                   {"Condition", "Expected", "Out Start", "Out Finished", "In"},
                                   "Wait For Condition",
                                   "Varnel/Flow Control"},
                                  {"DebugLogNode", {"Log Text", "Out", "In"}, "Debug Log", "Varnel/Log"},
                                  {"ToggleVibration", {"Out", "In", "Is Active"}, "ToggleVibration", ""},
                                  {"InjectCameraAsOverlay",
                                   {"Out", "In", "Overlay Camera"},
                                   "InjectCameraAsOverlay",
                                   "Varnel/Camera"},
                              });
}

class WaitForConditionTest : public FlowUtilityNodesTest {
  protected:
    void Set(bool condition, bool expected) {
        testing::Input<bool>(node, "Condition").SetValue(condition);
        testing::Input<bool>(node, "Expected").SetValue(expected);
    }

    // Declared before the probe because members initialize in declaration order and the probe
    // links itself to this node.
    WaitForCondition& node = rig.graph().AddNode<WaitForCondition>();
    testing::FlowProbe flows{rig.graph(), node, {"Out Start", "Out Finished"}};
};

TEST_F(WaitForConditionTest, EqualValuesFinishInsideTheCall) {
    for (bool value : {false, true}) {
        SCOPED_TRACE(value);
        Set(value, value);
        flows.Fire("In");
        EXPECT_EQ(flows.Take(), (Names{"Out Start", "Out Finished"}));
        // A routine started needlessly would run on in this frame and could report Out Finished a
        // second time.
        Step();
        EXPECT_TRUE(flows.Take().empty()) << "no routine was started";
    }
}

TEST_F(WaitForConditionTest, TheWaitFinishesInTheFrameTheValuesFirstMatch) {
    Set(false, true);
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out Start"});
    // The condition is still false while true is expected, so the two frames after the stop report
    // nothing. Once both are true, the next frame finishes the wait although the graph was not
    // started again.
    rig.owner->StopGraph(true);
    Step(2);
    EXPECT_TRUE(flows.Take().empty());
    Set(true, true);
    Step();
    EXPECT_EQ(flows.Take(), Names{"Out Finished"}) << "a graph stop leaves the wait running";
    // One more frame with the values still equal shows that a finished wait does not report again.
    Step();
    EXPECT_TRUE(flows.Take().empty());
}

TEST_F(WaitForConditionTest, AMetConditionFedBackIntoItsInStopsWithOneErrorAndTheGameGoesOn) {
    Set(true, true);
    // A met condition finishes without waiting for a frame, so this link makes each pass call the
    // next one from inside itself. Nothing in the loop ends it but the limit on nesting.
    rig.graph().Connect(node, "Out Finished", node, "In");
    const std::string line = "The graph of Graph stopped a flow nested 256 deep, at Mark";
    // The log is not emptied between runs: the first leaves one line, the second two. The second
    // line also proves that the nesting count starts afresh, and the Step shows that no part of
    // the loop carries over into the next frame.
    for (size_t run = 1; run <= 2; ++run) {
        flows.Fire("In");
        EXPECT_EQ(log.Errors(), std::vector<std::string>(run, line));
        Step();
        EXPECT_EQ(log.Errors().size(), run);
    }
}

TEST_F(WaitForConditionTest, ASecondInWhileWaitingStartsTheWaitAgain) {
    Set(false, true);
    flows.Fire("In");
    Step();
    flows.Fire("In");
    // Each In reports its own start, but the second replaces the wait of the first. Two waits side
    // by side would give two Out Finished within the three frames below, where one is expected.
    EXPECT_EQ(flows.Take(), (Names{"Out Start", "Out Start"}));
    Set(true, true);
    Step(3);
    EXPECT_EQ(flows.Take(), Names{"Out Finished"});
}

TEST_F(FlowUtilityNodesTest, DebugLogWritesItsTextAsAMessage) {
    auto& node = rig.graph().AddNode<DebugLogNode>();
    testing::Input<std::string>(node, "Log Text").SetValue("Boss reached");
    testing::FlowProbe flows(rig.graph(), node, {"Out"});
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
    EXPECT_EQ(log.Messages(), Names{"Boss reached"});
}

TEST_F(FlowUtilityNodesTest, ToggleVibrationSetsTheGlobalSwitchUntilSomethingSetsItAgain) {
    auto& node = rig.graph().AddNode<ToggleVibration>();
    testing::FlowProbe flows(rig.graph(), node, {"Out"});
    // The switch is global and may hold a value from elsewhere, so the test sets it to true first;
    // the false read later can then only come from the node.
    platform::Haptics::SetEnabled(true);
    testing::Input<bool>(node, "Is Active").SetValue(false);
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
    EXPECT_FALSE(platform::Haptics::IsEnabled());
    // With the switch off, Play reports that it played nothing.
    EXPECT_FALSE(platform::Haptics::Play(platform::HapticKind::Success));
    testing::Input<bool>(node, "Is Active").SetValue(true);
    flows.Fire("In");
    EXPECT_TRUE(platform::Haptics::IsEnabled());
}

TEST_F(FlowUtilityNodesTest, InjectCameraAsOverlayEndsTheFlowAndTouchesNoCamera) {
    auto* main = platform::SceneObject::Create("Main")->AddComponent<platform::Camera>();
    // Tagged as the main camera, this is the one a lookup by that tag would find, so its empty
    // stack below shows that the overlay was not added to it.
    main->GetSceneObject()->SetTag(platform::Camera::kMainCameraTag);
    auto* overlay = platform::SceneObject::Create("Overlay")->AddComponent<platform::Camera>();
    auto& node = rig.graph().AddNode<InjectCameraAsOverlay>();
    testing::Input<platform::Ref<platform::Camera>>(node, "Overlay Camera").SetValue(overlay);
    testing::FlowProbe flows(rig.graph(), node, {"Out"});
    flows.Fire("In");
    EXPECT_TRUE(flows.Take().empty());
    EXPECT_EQ(overlay->renderType, platform::CameraRenderType::Base);
    EXPECT_TRUE(main->cameraStack.empty());
    // The flow ends at this node quietly, without an error line.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace varnel
