/*
 * Checks the nodes that add to and remove from a list, and the nodes that turn the list's add and
 * remove events into flows. The fixture shares one list between them; EditNode and EventNode each
 * add a node, feed it a list and put a probe on it. An event node subscribes on Register and lets
 * go on Unregister, and a graph stop pauses it until the next start. Tests therefore change the
 * list at chosen moments and compare the outputs reached, the item read and the number of
 * subscribers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/collections/CallbackedList.h"
#include "framework/graph/nodes/ListNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "platform/graph/Graph.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Ints = CallbackedList<int>;
using ListRef = std::shared_ptr<IList<int>>;
using CallbackedRef = std::shared_ptr<ICallbackedList<int>>;

const std::vector<std::string> kEventOutputs{"Out Register", "Out Unregister", "Out Invoked"};

class ListNodesTest : public platform::testing::WorldFixture {
  protected:
    // Adds an event node and points probe at it. A second call replaces the probe, while the
    // earlier node stays in the graph; a test that still has to fire that node must move the probe
    // out first.
    template <class Node>
    Node& EventNode(const std::shared_ptr<Ints>& on) {
        auto& node = graph().AddNode<Node>();
        testing::Input<CallbackedRef>(node, "IList").SetValue(on);
        probe = std::make_unique<testing::FlowProbe>(graph(), node, kEventOutputs);
        return node;
    }
    // Works as EventNode does, but keeps its probe in edits, so an edit node and an event node can
    // be driven side by side. Each call starts with an empty journal.
    template <class Node>
    Node& EditNode(const std::shared_ptr<Ints>& on, int element, const char* output) {
        auto& node = graph().AddNode<Node>();
        testing::Input<ListRef>(node, "IList").SetValue(on);
        testing::Input<int>(node, "Element").SetValue(element);
        edits = std::make_unique<testing::FlowProbe>(graph(), node, std::vector<std::string>{output});
        return node;
    }
    platform::Graph& graph() const { return rig.graph(); }
    // Counts subscribers of the add event alone; a node that listens for removals does not show
    // here.
    int Listeners(const std::shared_ptr<Ints>& on) const { return on->onGroupElementAdded().Count(); }

    testing::GraphRig rig;
    std::shared_ptr<Ints> list = std::make_shared<Ints>();
    std::unique_ptr<testing::FlowProbe> probe;
    std::unique_ptr<testing::FlowProbe> edits;
};

TEST_F(ListNodesTest, PortsComeInTheSavedOrder) {
    EXPECT_EQ(testing::PortNames(graph().AddNode<AddIListElement<int>>()),
              (std::vector<std::string>{"IList", "Element", "Out Added", "Add"}));
    EXPECT_EQ(testing::PortNames(graph().AddNode<RemoveIListElement<int>>()),
              (std::vector<std::string>{"IList", "Element", "Out Removed", "Remove"}));
    const std::vector<std::string> events{"IList",          "Register",    "Unregister", "Out Register",
                                          "Out Unregister", "Out Invoked", "Item"};
    EXPECT_EQ(testing::PortNames(graph().AddNode<OnAddItemToList<int>>()), events);
    EXPECT_EQ(testing::PortNames(graph().AddNode<OnRemoveItemFromList<int>>()), events);
}

TEST_F(ListNodesTest, AddAppendsEvenACopyAndRemoveGoesOnWhetherOrNotTheElementWasThere) {
    struct Step {
        bool add;
        int element;
        std::vector<int> after;
    };
    // Starting from {7}, adding 1 gives {7, 1} and adding 7 again gives {7, 1, 7}. Removing 5
    // finds nothing and changes nothing, and removing 7 takes only the first match, which leaves
    // {1, 7}.
    const Step steps[] = {
        {true, 1, {7, 1}},
        {true, 7, {7, 1, 7}},
        {false, 5, {7, 1, 7}},
        {false, 7, {1, 7}},
    };
    list->Add(7);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.add ? "add " : "remove ") + std::to_string(step.element));
        if (step.add) {
            EditNode<AddIListElement<int>>(list, step.element, "Out Added");
            edits->Fire("Add");
        } else {
            EditNode<RemoveIListElement<int>>(list, step.element, "Out Removed");
            edits->Fire("Remove");
        }
        // The output is reached for the absent 5 as well, so Out Removed does not tell whether an
        // element was removed.
        EXPECT_EQ(edits->Take(), std::vector<std::string>{step.add ? "Out Added" : "Out Removed"});
        EXPECT_EQ(std::vector<int>(list->begin(), list->end()), step.after);
    }
}

TEST_F(ListNodesTest, WithoutAListAnEditEndsTheFlowWithOneLine) {
    EditNode<AddIListElement<int>>(nullptr, 1, "Out Added");
    edits->Fire("Add");
    EditNode<RemoveIListElement<int>>(nullptr, 1, "Out Removed");
    edits->Fire("Remove");
    EXPECT_TRUE(edits->Take().empty());
    EXPECT_EQ(log.Errors().size(), 2u) << "one line per flow";
}

TEST_F(ListNodesTest, RegisteringTwiceSubscribesOnceAndUnregisteringUnregisteredDoesNothing) {
    auto& node = EventNode<OnAddItemToList<int>>(list);
    rig.owner->StartGraph();
    probe->Fire("Unregister");
    EXPECT_TRUE(probe->Take().empty());
    probe->Fire("Register");
    // The second Register is silent and adds no subscription. Were it to subscribe again, adding 3
    // would reach Out Invoked twice.
    probe->Fire("Register");
    list->Add(3);
    EXPECT_EQ(probe->Take(), (std::vector<std::string>{"Out Register", "Out Invoked"}));
    EXPECT_EQ(testing::Read<int>(node, "Item"), 3);
    probe->Fire("Unregister");
    list->Add(4);
    EXPECT_EQ(probe->Take(), std::vector<std::string>{"Out Unregister"});
    EXPECT_FALSE(node.IsRegistered());
    EXPECT_EQ(Listeners(list), 0);
}

TEST_F(ListNodesTest, ARegisteredNodeHearsOnlyWhileItsGraphRuns) {
    auto& node = EventNode<OnAddItemToList<int>>(list);
    rig.owner->StartGraph();
    probe->Fire("Register");
    rig.owner->StopGraph(true);
    list->Add(1);
    EXPECT_EQ(probe->Take(), std::vector<std::string>{"Out Register"});
    // The flag stays true through the stop although the subscription is paused. It records that
    // the node asked to listen, and the start below makes it hear again without a new Register.
    EXPECT_TRUE(node.IsRegistered());
    rig.owner->StartGraph();
    list->Add(2);
    // Only the 2 is reported; the 1 added during the stop is not delivered later.
    EXPECT_EQ(probe->Take(), std::vector<std::string>{"Out Invoked"});
    EXPECT_EQ(testing::Read<int>(node, "Item"), 2);
}

TEST_F(ListNodesTest, ARegisterBeforeTheStartLeavesOneSubscription) {
    EventNode<OnAddItemToList<int>>(list);
    probe->Fire("Register");
    rig.owner->StartGraph();
    // Register has already worked before the start, and the start resumes registered nodes. The
    // two must not add up to two subscriptions, or the single Add below would be heard twice.
    EXPECT_EQ(Listeners(list), 1);
    list->Add(1);
    EXPECT_EQ(probe->Take(), (std::vector<std::string>{"Out Register", "Out Invoked"}));
}

TEST_F(ListNodesTest, TheRemoveNodeHearsARemovalInsideTheRemovingFlow) {
    list->Add(4);
    list->Add(5);
    auto& heard = EventNode<OnRemoveItemFromList<int>>(list);
    rig.owner->StartGraph();
    probe->Fire("Register");
    // Drops the Out Register entry.
    probe->Take();
    EditNode<RemoveIListElement<int>>(list, 5, "Out Removed");
    // This mark writes into the journal of the edit probe, so both nodes report into one list and
    // their order can be compared. EditNode has to run first, because it creates that journal.
    graph().Connect(heard, "Out Invoked", graph().AddNode<testing::Mark>("Out Invoked", edits->journal),
                    "In");
    edits->Fire("Remove");
    // The event comes first: the removal raises it inside the call, and its flow runs to the end
    // before the removing flow goes on to Out Removed.
    EXPECT_EQ(edits->Take(), (std::vector<std::string>{"Out Invoked", "Out Removed"}));
    EXPECT_EQ(testing::Read<int>(heard, "Item"), 5);
}

TEST_F(ListNodesTest, ClearingOrSettingAnElementFiresNeitherEventNode) {
    list->Add(1);
    list->Add(2);
    EventNode<OnAddItemToList<int>>(list);
    // The next EventNode call overwrites probe, so the one for the add node is moved aside to stay
    // usable.
    auto adds = std::move(probe);
    EventNode<OnRemoveItemFromList<int>>(list);
    rig.owner->StartGraph();
    adds->Fire("Register");
    probe->Fire("Register");
    adds->Take();
    probe->Take();
    // Replaces the 1 with a 9 in place, and Clear then drops both elements. Neither counts as an
    // add or a remove for the nodes.
    list->SetAt(0, 9);
    list->Clear();
    EXPECT_TRUE(adds->Take().empty());
    EXPECT_TRUE(probe->Take().empty());
}

TEST_F(ListNodesTest, UnregisterLeavesTheListItJoinedWhenTheInputNowDeliversAnother) {
    auto other = std::make_shared<Ints>();
    auto& node = EventNode<OnAddItemToList<int>>(list);
    rig.owner->StartGraph();
    probe->Fire("Register");
    // The input changes while the node is registered. Unregister has to use the list it joined at
    // Register; going by the input, it would leave a subscription behind on the first list and the
    // Add below would be heard.
    testing::Input<CallbackedRef>(node, "IList").SetValue(other);
    probe->Fire("Unregister");
    EXPECT_EQ(Listeners(list), 0);
    EXPECT_EQ(Listeners(other), 0);
    list->Add(1);
    EXPECT_EQ(probe->Take(), (std::vector<std::string>{"Out Register", "Out Unregister"}));

    probe->Fire("Register");
    EXPECT_EQ(Listeners(other), 1) << "a new register reads the input again";
}

TEST_F(ListNodesTest, WithoutAListRegisterFailsAndTheNodeStaysUnregistered) {
    auto& node = EventNode<OnAddItemToList<int>>(nullptr);
    rig.owner->StartGraph();
    probe->Fire("Register");
    EXPECT_TRUE(probe->Take().empty());
    EXPECT_FALSE(node.IsRegistered());
    EXPECT_EQ(log.Errors().size(), 1u);
    // A failed Register must leave nothing half done: as soon as the input holds a list, the same
    // node registers normally.
    testing::Input<CallbackedRef>(node, "IList").SetValue(list);
    probe->Fire("Register");
    EXPECT_EQ(probe->Take(), std::vector<std::string>{"Out Register"});
}

TEST_F(ListNodesTest, AFailingFlowFromAnElementEventEndsThereAndTheListKeepsTheElement) {
    auto& heard = EventNode<OnAddItemToList<int>>(list);
    rig.owner->StartGraph();
    probe->Fire("Register");
    // This node gets no list, so a flow that reaches its Add fails. The failure has to end with
    // that flow and not pass out of list->Add, which would otherwise stop the test at the first
    // element.
    auto& broken = graph().AddNode<AddIListElement<int>>();
    graph().Connect(heard, "Out Invoked", broken, "Add");
    list->Add(1);
    list->Add(2);
    EXPECT_EQ(std::vector<int>(list->begin(), list->end()), (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Errors().size(), 2u) << "one line per failed flow";
}

TEST_F(ListNodesTest, ADestroyedGraphsNodeIsNoLongerCalled) {
    auto journal = std::make_shared<std::vector<std::string>>();
    {
        // A graph of its own in an inner scope, so that it is destroyed while the list lives on.
        // The probe refers to the graph and is declared after it, so it goes first.
        platform::Graph running;
        auto& node = running.AddNode<OnAddItemToList<int>>();
        testing::Input<CallbackedRef>(node, "IList").SetValue(list);
        testing::FlowProbe register_(running, node, kEventOutputs);
        running.Start();
        register_.Fire("Register");
        // Sharing the journal keeps it readable after the probe and the graph are gone.
        journal = register_.journal;
    }
    list->Add(1);
    EXPECT_EQ(*journal, std::vector<std::string>{"Out Register"});
    // The end of the graph must also end the subscription, or the list would call a destroyed
    // node.
    EXPECT_FALSE(list->onGroupElementAdded().HasSubscribers());
}

}  // namespace
}  // namespace varnel
