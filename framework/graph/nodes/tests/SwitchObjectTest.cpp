/*
 * Checks which outputs a switch node fires for given cases and a given value, over several value
 * types. The Switch helper builds a new node per call, registers its ports, fills the inputs and
 * returns the outputs fired, while the later tests build nodes by hand to watch reads, port lists
 * and links. In both, caseCount has to be set before GatherPorts, since the case ports come from
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/graph/nodes/SwitchObject.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Outputs = std::vector<std::string>;

class SwitchObjectTest : public platform::testing::WorldFixture {
  protected:
    // The outputs one flow into "In" reaches, with the cases and the value given.
    template <class T>
    Outputs Switch(const std::vector<T>& cases, const T& value) {
        auto& node = rig.graph().AddNode<SwitchObject<T>>();
        node.caseCount = static_cast<int>(cases.size());
        // Has to run between setting the count and filling the inputs: it makes the ports Case 0,
        // Case 1 and so on, each with an output named by its number alone. Two cases are watched
        // through 0, 1 and Default.
        node.GatherPorts();
        Outputs outputs;
        for (size_t i = 0; i < cases.size(); ++i) {
            testing::Input<T>(node, "Case " + std::to_string(i)).SetValue(cases[i]);
            outputs.push_back(std::to_string(i));
        }
        outputs.push_back("Default");
        testing::Input<T>(node, "Value").SetValue(value);
        testing::FlowProbe probe(rig.graph(), node, outputs);
        probe.Fire("In");
        return probe.Take();
    }

    testing::GraphRig rig;
};

TEST_F(SwitchObjectTest, EveryEqualCaseFiresInOrderAndDefaultOnlyWithoutAMatch) {
    struct Case {
        std::vector<int> cases;
        int value;
        Outputs reached;
    };
    // The cases 3, 5, 3 with the value 3 match at positions 0 and 2, so the switch does not stop
    // at its first match; an empty case list leads to Default like a failed match.
    const Case table[] = {
        {{3, 5, 3}, 3, {"0", "2"}},
        {{1, 2}, 7, {"Default"}},
        {{}, 7, {"Default"}},
        {{4}, 4, {"0"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE("value " + std::to_string(c.value) + " over " + std::to_string(c.cases.size()) +
                     " cases");
        EXPECT_EQ(Switch(c.cases, c.value), c.reached);
    }
}

TEST_F(SwitchObjectTest, ValuesCompareExactlyMemberByMemberWithNaNEqualToNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const platform::Vector3 point{1.0f, 2.0f, 3.0f};
    // The next float above 2, so a comparison with a tolerance would fire output 0 as well.
    const platform::Vector3 nudged{1.0f, std::nextafter(2.0f, 3.0f), 3.0f};
    EXPECT_EQ(Switch<platform::Vector3>({nudged, point}, point), Outputs{"1"});
    EXPECT_EQ(Switch<platform::Vector3>({{nan, 0.0f, 0.0f}}, {nan, 0.0f, 0.0f}), Outputs{"0"});
    EXPECT_EQ(Switch<float>({1.0f, nan}, nan), Outputs{"1"});
    // Plain == would fail the NaN checks and a comparison of bytes would fail this one, as -0 and
    // 0 differ in their sign bit.
    EXPECT_EQ(Switch<float>({-0.0f}, 0.0f), Outputs{"0"});
}

TEST_F(SwitchObjectTest, TextsMatchByContentObjectsByIdentity) {
    const std::string held = "door";
    // Equal text in a separate string, so only the content can match.
    EXPECT_EQ(Switch<std::string>({std::string("do") + "or"}, held), Outputs{"0"});

    using ObjectRef = platform::Ref<platform::Object>;
    // Both objects are named A, so a match by name would fire 0 as well as 1.
    ObjectRef a = platform::SceneObject::Create("A");
    ObjectRef b = platform::SceneObject::Create("A");
    EXPECT_EQ(Switch<ObjectRef>({b, a}, a), Outputs{"1"});
    EXPECT_EQ(Switch<ObjectRef>({ObjectRef(), a}, ObjectRef()), Outputs{"Default"})
        << "an empty value goes to Default, even beside an empty case";
}

// A value that counts how often it is read.
class CountedValue : public platform::FlowNode {
  public:
    platform::Ref<platform::Object> value;
    int reads = 0;

  protected:
    void RegisterPorts() override {
        // The count rises on each pull of the port, which lets the test see reads and not just
        // results.
        AddValueOutput<platform::Ref<platform::Object>>("Value", [this] {
            ++reads;
            return value;
        });
    }
};

TEST_F(SwitchObjectTest, EachCaseIsReadOncePerFlowAndNoneForAnEmptyValue) {
    using ObjectRef = platform::Ref<platform::Object>;
    auto& node = rig.graph().AddNode<SwitchObject<ObjectRef>>();
    node.caseCount = 2;
    node.GatherPorts();
    auto& value = rig.graph().AddNode<CountedValue>();
    auto& first = rig.graph().AddNode<CountedValue>();
    auto& second = rig.graph().AddNode<CountedValue>();
    rig.graph().Connect(value, "Value", node, "Value");
    rig.graph().Connect(first, "Value", node, "Case 0");
    rig.graph().Connect(second, "Value", node, "Case 1");
    testing::FlowProbe probe(rig.graph(), node, {"0", "1", "Default"});
    probe.Fire("In");
    EXPECT_EQ(probe.Take(), Outputs{"Default"});
    EXPECT_EQ(value.reads, 1);
    EXPECT_EQ(first.reads + second.reads, 0) << "an empty value reads no case";
    // The value and the second case now hold the same object while the first stays empty. The
    // value is read once more, not once per case, and the first case is read although it does not
    // match.
    value.value = second.value = platform::SceneObject::Create("A");
    probe.Fire("In");
    EXPECT_EQ(probe.Take(), Outputs{"1"});
    EXPECT_EQ(value.reads, 2);
    EXPECT_EQ(first.reads, 1);
    EXPECT_EQ(second.reads, 1);
}

TEST_F(SwitchObjectTest, ANewCaseCountTakesEffectAtTheNextRegistration) {
    auto& node = rig.graph().AddNode<SwitchObject<int>>();
    EXPECT_EQ(node.Title(), "Switch Object");
    EXPECT_EQ(testing::PortNames(node), (Outputs{"Value", "Default", "In"}));
    node.caseCount = 2;
    node.GatherPorts();
    EXPECT_EQ(testing::PortNames(node), (Outputs{"Value", "Case 0", "0", "Case 1", "1", "Default", "In"}));
    node.caseCount = 3;
    EXPECT_EQ(node.comparisonOutputs().size(), 2u) << "until the ports are registered again";
    node.GatherPorts();
    EXPECT_EQ(testing::PortNames(node),
              (Outputs{"Value", "Case 0", "0", "Case 1", "1", "Case 2", "2", "Default", "In"}));
    EXPECT_EQ(node.comparisonOutputs().size(), 3u);
    // A negative count registers the same ports as zero.
    node.caseCount = -1;
    node.GatherPorts();
    EXPECT_EQ(testing::PortNames(node), (Outputs{"Value", "Default", "In"}));
}

TEST_F(SwitchObjectTest, LinksFollowTheirCaseOutputsByName) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto& node = rig.graph().AddNode<SwitchObject<int>>();
    node.caseCount = 2;
    node.GatherPorts();
    // Linked while there are two cases. Registering again with three must keep the link on output
    // 1, so the value 6, equal to Case 1, reaches the mark and not Default.
    rig.graph().Connect(node, "1", rig.graph().AddNode<testing::Mark>("one", journal), "In");
    node.caseCount = 3;
    node.GatherPorts();
    testing::Input<int>(node, "Case 1").SetValue(6);
    testing::Input<int>(node, "Value").SetValue(6);
    testing::FlowProbe probe(rig.graph(), node, {"Default"});
    probe.Fire("In");
    EXPECT_EQ(*journal, Outputs{"one"});
    EXPECT_TRUE(probe.Take().empty());
}

}  // namespace
}  // namespace varnel
