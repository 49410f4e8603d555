/*
 * Checks the nodes that read one element and the length of a list. Both are fed the same shared
 * list, and At and Count pull a value output anew on each call, so changes made directly to the
 * list show in the next read. A last test pulls the element from inside a flow instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/collections/CallbackedList.h"
#include "framework/graph/nodes/ListNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using ListRef = std::shared_ptr<IList<int>>;

class ListReadNodesTest : public platform::testing::WorldFixture {
  protected:
    // The list and both nodes are member initializers and exist before this body runs.
    ListReadNodesTest() {
        testing::Input<ListRef>(element, "IList").SetValue(list);
        testing::Input<ListRef>(count, "IList").SetValue(list);
    }
    int At(int index) {
        testing::Input<int>(element, "Index").SetValue(index);
        // The element comes out of a port named Count, just like the length on the other node; the
        // name is part of the saved form.
        return testing::Read<int>(element, "Count");
    }
    int Count() { return testing::Read<int>(count, "Count"); }

    testing::GraphRig rig;
    std::shared_ptr<CallbackedList<int>> list = std::make_shared<CallbackedList<int>>();
    GetIListElement<int>& element = rig.graph().AddNode<GetIListElement<int>>();
    GetIListCountNode<int>& count = rig.graph().AddNode<GetIListCountNode<int>>();
};

TEST_F(ListReadNodesTest, PortsAndTitlesComeAsSaved) {
    EXPECT_EQ(testing::PortNames(element), (std::vector<std::string>{"IList", "Index", "Count"}));
    EXPECT_EQ(testing::PortNames(count), (std::vector<std::string>{"IList", "Count"}));
    EXPECT_EQ(element.Title(), "IList - Get Element");
    EXPECT_EQ(count.Title(), "IList - Count");
}

TEST_F(ListReadNodesTest, EveryReadSeesTheListAsItIsNowAndAnIndexOutsideItFails) {
    EXPECT_EQ(Count(), 0);
    EXPECT_THROW(At(0), platform::ArgumentOutOfRangeError);
    list->Add(7);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(At(0), 7);
    // Valid indexes run from 0 to the length minus one. With one element only 0 is valid, and a
    // negative index fails rather than counting from the end.
    EXPECT_THROW(At(1), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(At(-1), platform::ArgumentOutOfRangeError);
    list->SetAt(0, 8);
    list->Add(9);
    EXPECT_EQ(At(0), 8);
    EXPECT_EQ(At(1), 9);
    EXPECT_EQ(Count(), 2);
}

TEST_F(ListReadNodesTest, ABadReadStopsTheFlowThatPulledIt) {
    auto& reader = rig.graph().AddNode<testing::Reader<int>>();
    rig.graph().Connect(element, "Count", reader, "Read");
    testing::FlowProbe probe(rig.graph(), reader, {"Out"});
    // The list is empty, so the pull throws inside the reader before it can call Out. In a flow
    // the error is logged and the flow ends, while a direct read, as in the last line, lets the
    // exception through to the caller.
    probe.Fire("In");
    EXPECT_TRUE(probe.Take().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    testing::Input<ListRef>(count, "IList").SetValue(nullptr);
    EXPECT_THROW(Count(), platform::NullReferenceError);
}

}  // namespace
}  // namespace varnel
