/*
 * Checks the nodes that raise, clear and listen to event signal assets. A raise node calls its
 * asset, the asset calls its subscribers, and a listener node among them starts a flow of its own,
 * so raiser and listener meet through the asset and not through a connection in the graph. Marks
 * write labels to a shared journal, which shows which flows ran and in what order. Raising works
 * without starting the graph, while listeners hear only between its start and its stop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/graph/nodes/EventSignalNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Gives each test a rig with its own graph, an empty journal and a new plain asset, so no
// subscription carries over from one test to the next.
class EventSignalNodesTest : public platform::testing::WorldFixture {
  protected:
    template <class T>
    static T* Asset(const std::string& name) {
        // The name is more than a label: node titles and the error for too deep nesting contain
        // it, as in "Raise Opened".
        return platform::DataAsset::Create<T>(name);
    }

    // A trigger into a raise of "Opened", and a listener to it, in the rig's graph.
    struct RaiseAndListen {
        // The members are references, so copying the struct or unpacking it with a structured
        // binding still reaches the nodes inside the graph.
        testing::Trigger& trigger;
        RaiseEventSignalNode& raise;
        EventSignalListenerNode& listener;
    };
    RaiseAndListen AddRaiseAndListener() {
        platform::Graph& graph = rig.graph();
        // A braced list is evaluated from left to right, so the nodes are added in the order
        // trigger, raise, listener.
        RaiseAndListen nodes{graph.AddNode<testing::Trigger>(), graph.AddNode<RaiseEventSignalNode>(),
                             graph.AddNode<EventSignalListenerNode>()};
        nodes.raise._eventSignal.SetOwnValue(opened);
        nodes.listener._eventSignal.SetOwnValue(opened);
        // Only the trigger and the raise are connected. The listener is reached through the asset
        // that both nodes name, and a test that wants a loop adds that connection itself.
        graph.Connect(nodes.trigger, "Out", nodes.raise, "In");
        return nodes;
    }

    testing::GraphRig rig;
    testing::Journal journal = std::make_shared<std::vector<std::string>>();
    EventSignalContainer* opened = Asset<EventSignalContainer>("Opened");
};

// A raise is a direct call and not a queued one: the listener's whole flow ends before the raise
// node's own "Out" goes on.
TEST_F(EventSignalNodesTest, AGraphThatRaisesWhatItHearsRunsTheListenerInsideTheRaise) {
    platform::Graph& graph = rig.graph();
    auto [trigger, raise, listener] = AddRaiseAndListener();
    EXPECT_EQ(testing::PortNames(raise), (std::vector<std::string>{"Out", "In"}));
    EXPECT_EQ(testing::PortNames(listener), (std::vector<std::string>{"Invoked"}));
    graph.Connect(raise, "Out", graph.AddNode<testing::Mark>("Out", journal), "In");
    graph.Connect(listener, "Invoked", graph.AddNode<testing::Mark>("Invoked", journal), "In");

    // The raise node already works here, because only listening depends on the start of the graph.
    trigger.Fire();
    EXPECT_EQ(*journal, std::vector<std::string>{"Out"}) << "nothing listens before the graph starts";
    journal->clear();
    rig.owner->StartGraph();
    trigger.Fire();
    // "Invoked" comes before "Out" since the listener runs inside the raise. A delayed delivery
    // would swap the two.
    EXPECT_EQ(*journal, (std::vector<std::string>{"Invoked", "Out"}));
    journal->clear();
    rig.owner->StopGraph(true);
    // Raised on the asset itself, without the graph, so an empty journal can only mean that the
    // listener has left.
    opened->Raise();
    EXPECT_TRUE(journal->empty());
}

// The listener must leave the asset it joined at the start, not the one its parameter names at the
// stop.
TEST_F(EventSignalNodesTest, AListenerLeavesTheAssetItJoinedEvenWhenTheParameterChangedMeanwhile) {
    EventSignalContainer* closed = Asset<EventSignalContainer>("Closed");
    auto& listener = rig.graph().AddNode<EventSignalListenerNode>();
    listener._eventSignal.SetOwnValue(opened);
    rig.owner->StartGraph();
    EXPECT_EQ(opened->Signal()->CallbackCount(), 1);
    listener._eventSignal.SetOwnValue(closed);
    rig.owner->StopGraph(true);
    // The subscription on the first asset is gone although the parameter no longer names it, and
    // the second asset was never joined.
    EXPECT_EQ(opened->Signal()->CallbackCount(), 0);
    EXPECT_EQ(closed->Signal()->CallbackCount(), 0);
    rig.owner->StartGraph();
    EXPECT_EQ(closed->Signal()->CallbackCount(), 1) << "a restart reads the parameter again";
}

// The same rule for the typed listener, which is a class of its own and hands an argument on.
TEST_F(EventSignalNodesTest, ATypedListenerLeavesTheAssetItJoinedToo) {
    auto* picked = Asset<GameObjectEventSignalContainer>("Picked");
    auto* dropped = Asset<GameObjectEventSignalContainer>("Dropped");
    auto& listener = rig.graph().AddNode<GameObjectEventSignalListenerNode>();
    listener._eventSignal.SetOwnValue(picked);
    rig.owner->StartGraph();
    listener._eventSignal.SetOwnValue(dropped);
    rig.owner->StopGraph(true);
    EXPECT_EQ(picked->Signal()->CallbackCount(), 0);
    EXPECT_EQ(dropped->Signal()->CallbackCount(), 0);
}

TEST_F(EventSignalNodesTest, ATypedListenerGivesTheLatestArgumentAndHearsOnlyWhileItsGraphRuns) {
    auto* picked = Asset<GameObjectEventSignalContainer>("Picked");
    platform::SceneObject* first = platform::SceneObject::Create("First");
    platform::SceneObject* second = platform::SceneObject::Create("Second");
    auto& listener = rig.graph().AddNode<GameObjectEventSignalListenerNode>();
    EXPECT_EQ(testing::PortNames(listener), (std::vector<std::string>{"Invoked", "Arg1"}));
    listener._eventSignal.SetOwnValue(picked);
    rig.graph().Connect(listener, "Invoked", rig.graph().AddNode<testing::Mark>("Invoked", journal), "In");
    // Before the first raise the output reads as null.
    EXPECT_EQ(testing::Read<platform::SceneObject*>(listener, "Arg1"), nullptr);

    rig.owner->StartGraph();
    picked->Raise(first);
    picked->Raise(second);
    EXPECT_EQ(journal->size(), 2u);
    EXPECT_EQ(testing::Read<platform::SceneObject*>(listener, "Arg1"), second);
    rig.owner->StopGraph(true);
    // Raises the first object while the second is stored. A listener that still heard would add a
    // third mark and give back the first object.
    picked->Raise(first);
    EXPECT_EQ(journal->size(), 2u) << "a stopped graph hears nothing";
    EXPECT_EQ(testing::Read<platform::SceneObject*>(listener, "Arg1"), second);
    // A stop is not final: after a restart the next raise takes the journal from 2 to 3 entries.
    rig.owner->StartGraph();
    picked->Raise(first);
    EXPECT_EQ(journal->size(), 3u);
}

TEST_F(EventSignalNodesTest, ADestroyedGraphsListenerIsNoLongerCalled) {
    auto* picked = Asset<GameObjectEventSignalContainer>("Picked");
    {
        // This graph has no owner and is never stopped. It is destroyed at the end of the block
        // while still running, so its destruction has to end the subscription.
        platform::Graph running;
        auto& listener = running.AddNode<GameObjectEventSignalListenerNode>();
        listener._eventSignal.SetOwnValue(picked);
        running.Connect(listener, "Invoked", running.AddNode<testing::Mark>("Invoked", journal), "In");
        running.Start();
        // A null argument is still a raise and starts the flow.
        picked->Raise(nullptr);
    }
    // The asset outlives the graph. A subscription left behind would call into a destroyed node
    // here; instead the journal keeps its single entry.
    picked->Raise(nullptr);
    EXPECT_EQ(*journal, std::vector<std::string>{"Invoked"});
    EXPECT_EQ(picked->Signal()->CallbackCount(), 0);
}

TEST_F(EventSignalNodesTest, AListenerWhoseFlowRaisesItsOwnSignalStopsWithOneErrorAndHearsAgainLater) {
    auto [trigger, raise, listener] = AddRaiseAndListener();
    // Closes a loop: the listener's flow enters the raise node, which raises the asset, which
    // calls the listener again. Without a depth limit this would go on until the stack is used up.
    rig.graph().Connect(listener, "Invoked", raise, "In");
    rig.owner->StartGraph();
    const std::string line = "The graph of Graph stopped a flow nested 256 deep, at Raise Opened";
    // The second run shows that the nesting depth is back at its start after the first stop and
    // that the listener is still subscribed. The expected log is one copy of the line after run 1
    // and two after run 2.
    for (size_t run = 1; run <= 2; ++run) {
        trigger.Fire();
        EXPECT_EQ(log.Errors(), std::vector<std::string>(run, line));
    }
}

// A subscriber may destroy the graph that is raising at that moment. When the raise returns, its
// node and graph are gone, and the flow must end there without touching them.
TEST_F(EventSignalNodesTest, AGraphDestroyedByAListenerOfItsOwnRaiseRunsNothingAfterTheRaise) {
    struct Destroyer : platform::LifetimeToken {
        platform::Object* target = nullptr;
        // The pointer is set to null before the destruction begins, so it is not left pointing at
        // a destroyed object.
        void On() { platform::DestroyImmediate(std::exchange(target, nullptr)); }
    };
    for (bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "its object" : "its owner");
        journal->clear();
        // Each pass destroys its rig's object or owner, so it builds one of its own and leaves the
        // fixture's rig alone.
        testing::GraphRig raising;
        // This reference turns false once the owner is destroyed. The plain pointer in the rig
        // would not show that.
        platform::Ref<platform::GraphOwner> owner(raising.owner);
        auto& trigger = raising.graph().AddNode<testing::Trigger>();
        auto& raise = raising.graph().AddNode<RaiseEventSignalNode>();
        raise._eventSignal.SetOwnValue(opened);
        raising.graph().Connect(trigger, "Out", raise, "In");
        raising.graph().Connect(raise, "Out", raising.graph().AddNode<testing::Mark>("after", journal), "In");
        Destroyer destroyer;
        // The cast gives both branches one common type. They point to different classes, and the
        // conditional needs a shared one.
        destroyer.target = wholeObject ? static_cast<platform::Object*>(raising.object) : raising.owner;
        opened->Register<&Destroyer::On>(destroyer);
        raising.owner->StartGraph();
        trigger.Fire();
        EXPECT_FALSE(owner);
        EXPECT_TRUE(journal->empty());
        EXPECT_TRUE(log.Errors().empty());
        // The asset lives on into the next pass while the destroyer ends with this one, so its
        // subscription is taken off by hand.
        opened->Unregister<&Destroyer::On>(destroyer);
    }
}

TEST_F(EventSignalNodesTest, AListenerWithNoAssetSubscribesNothingAndARaiseThroughNoneStopsTheFlow) {
    auto& trigger = rig.graph().AddNode<testing::Trigger>();
    auto& raise = rig.graph().AddNode<RaiseEventSignalNode>();
    // The listener gets no asset on purpose. Starting with it is silent, whereas a raise without
    // an asset logs an error and its "Out" is not called.
    rig.graph().AddNode<EventSignalListenerNode>();
    rig.graph().Connect(trigger, "Out", raise, "In");
    rig.graph().Connect(raise, "Out", rig.graph().AddNode<testing::Mark>("Out", journal), "In");
    rig.owner->StartGraph();
    EXPECT_TRUE(log.Entries().empty());
    trigger.Fire();
    EXPECT_TRUE(journal->empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("holds no event asset"), std::string::npos);
}

// Clearing means different things for the two kinds of asset: listener nodes of the plain one go
// on hearing, those of the typed ones fall silent until their graph subscribes again at the next
// start.
TEST_F(EventSignalNodesTest, ClearingAPlainAssetKeepsListenerNodesClearingATypedOneSilencesThemUntilRestart) {
    auto* picked = Asset<GameObjectEventSignalContainer>("Picked");
    auto* shown = Asset<UIPanelEventSignalContainer>("Shown");
    auto* shop = Asset<UIPanelKey>("Shop");
    platform::Graph& graph = rig.graph();
    auto& trigger = graph.AddNode<testing::Trigger>();
    auto& plain = graph.AddNode<EventSignalListenerNode>();
    auto& objects = graph.AddNode<GameObjectEventSignalListenerNode>();
    auto& panels = graph.AddNode<UIPanelEventSignalListenerNode>();
    plain._eventSignal.SetOwnValue(opened);
    objects._eventSignal.SetOwnValue(picked);
    panels._eventSignal.SetOwnValue(shown);
    EXPECT_EQ(testing::PortNames(panels), (std::vector<std::string>{"Invoked", "Arg1"}));
    graph.Connect(plain, "Invoked", graph.AddNode<testing::Mark>("plain", journal), "In");
    graph.Connect(objects, "Invoked", graph.AddNode<testing::Mark>("object", journal), "In");
    // The reader notes the value at "Read" when its flow input is reached, so it shows both that
    // the panel flow ran and which key came with it.
    auto& reader = graph.AddNode<testing::Reader<UIPanelKey*>>();
    graph.Connect(panels, "Invoked", reader, "In");
    graph.Connect(panels, "Arg1", reader, "Read");
    auto raiseAll = [&] {
        opened->Raise();
        picked->Raise(rig.object);
        shown->Raise(shop);
    };
    rig.owner->StartGraph();
    raiseAll();
    EXPECT_EQ(*journal, (std::vector<std::string>{"plain", "object"}));
    EXPECT_EQ(reader.seen, std::vector<UIPanelKey*>{shop});
    EXPECT_EQ(testing::Read<platform::SceneObject*>(objects, "Arg1"), rig.object);

    // The base type lets one kind of clear node take all three assets. Each clear hangs on the
    // same trigger output, so a single Fire leads to all of them.
    for (BaseEventSignalContainer* asset : std::vector<BaseEventSignalContainer*>{opened, picked, shown}) {
        auto& clear = graph.AddNode<ClearEventSignalNode>();
        clear._eventSignal.SetOwnValue(asset);
        graph.Connect(trigger, "Out", clear, "In");
    }
    trigger.Fire();
    // The first round and its checks are done. Journal and reader are emptied so that the next
    // checks see only what was heard after the clearing.
    journal->clear();
    reader.seen.clear();
    raiseAll();
    EXPECT_EQ(*journal, std::vector<std::string>{"plain"});
    EXPECT_TRUE(reader.seen.empty());

    // The stop comes first, and the start then makes the typed listeners subscribe anew, which
    // brings back both their flows.
    rig.owner->StopGraph(true);
    rig.owner->StartGraph();
    journal->clear();
    raiseAll();
    EXPECT_EQ(*journal, (std::vector<std::string>{"plain", "object"}));
    EXPECT_EQ(reader.seen.size(), 1u);
}

TEST_F(EventSignalNodesTest, TypedRaisesPassTheirArgumentThroughTheAssetsOwnRaise) {
    auto* commands = Asset<PanelCommandSignalContainer>("Commands");
    auto* shop = Asset<UIPanelKey>("Shop");
    std::vector<std::string> heard;
    struct Hearer : platform::LifetimeToken {
        std::vector<std::string>* heard;
        void On(PanelCommandArg arg) { heard->push_back(arg.ToString()); }
    } hearer;
    // Must be set before registering, because On writes through this pointer.
    hearer.heard = &heard;
    commands->Register<&Hearer::On>(hearer);

    // The variable type is registered before the blackboard gets a variable of it. The raise node
    // then finds the asset by the name "commands" and holds no asset itself.
    GraphVariables::Register<platform::Ref<PanelCommandSignalContainer>>();
    rig.blackboard->Add<platform::Ref<PanelCommandSignalContainer>>("commands", commands);
    auto& trigger = rig.graph().AddNode<testing::Trigger>();
    auto& raise = rig.graph().AddNode<RaisePanelCommandSignalNode>();
    raise._eventSignal.Link("commands");
    EXPECT_TRUE(raise._eventSignal.blackboardOnly);
    EXPECT_EQ(testing::PortNames(raise), (std::vector<std::string>{"Arg1", "Out", "In"}));
    testing::Input<PanelCommandArg>(raise, "Arg1").SetValue(PanelCommandArg{shop});
    rig.graph().Connect(trigger, "Out", raise, "In");
    rig.graph().Connect(raise, "Out", rig.graph().AddNode<testing::Mark>("Out", journal), "In");
    // The owner is initialized but the graph is not started. That is enough for the link to lead
    // to the asset and for the raise to work.
    rig.owner->Initialize();
    trigger.Fire();
    // Heard by a subscriber on the asset, which shows that the value at "Arg1" went through the
    // asset and arrived once.
    EXPECT_EQ(heard, std::vector<std::string>{"Shop"});
    EXPECT_EQ(*journal, std::vector<std::string>{"Out"});
}

TEST_F(EventSignalNodesTest, TitlesShowTheParameterAndTheArgument) {
    platform::Graph& graph = rig.graph();
    auto& raise = graph.AddNode<RaiseEventSignalNode>();
    auto& clear = graph.AddNode<ClearEventSignalNode>();
    auto& listener = graph.AddNode<EventSignalListenerNode>();
    auto& command = graph.AddNode<RaisePanelCommandSignalNode>();
    auto& request = graph.AddNode<RaisePanelRequestSignalNode>();
    auto& panel = graph.AddNode<RaiseUIPanelEventSignalNode>();
    auto& objects = graph.AddNode<GameObjectEventSignalListenerNode>();
    // The placeholder for a missing asset differs by node: the plain listener shows "NONE", the
    // others here show "[NULL]".
    EXPECT_EQ(raise.Title(), "Raise [NULL]");
    EXPECT_EQ(clear.Title(), "Clear [NULL]");
    EXPECT_EQ(listener.Title(), "On NONE Raised");
    EXPECT_EQ(command.Title(), "Raise [NULL]");
    EXPECT_EQ(objects.Title(), "On [NULL] Raised");
    EXPECT_EQ(graph.AddNode<TestEventNode>().Title(), "Test");

    // An asset set directly appears under its own name. A link appears as "$" and the variable's
    // name, except in the typed raises below, which show the bare name.
    raise._eventSignal.SetOwnValue(opened);
    clear._eventSignal.Link("opened");
    listener._eventSignal.SetOwnValue(opened);
    objects._eventSignal.Link("picked");
    command._eventSignal.Link("commands");
    request._eventSignal.Link("requests");
    panel._eventSignal.Link("panels");
    EXPECT_EQ(raise.Title(), "Raise Opened");
    EXPECT_EQ(clear.Title(), "Clear $opened");
    EXPECT_EQ(listener.Title(), "On Opened Raised");
    EXPECT_EQ(objects.Title(), "On $picked Raised");
    // The second line of a typed raise is its argument. With no value set, the command and request
    // nodes show "Arg" and the panel node leaves the line empty.
    EXPECT_EQ(command.Title(), "Raise commands\nArg");
    EXPECT_EQ(request.Title(), "Raise requests\nArg");
    EXPECT_EQ(panel.Title(), "Raise panels\n");

    auto* shop = Asset<UIPanelKey>("Shop");
    testing::Input<PanelCommandArg>(command, "Arg1").SetValue(PanelCommandArg{shop});
    testing::Input<UIPanelKey*>(panel, "Arg1").SetValue(shop);
    // The same key is written in two ways: the command argument gives only its name, the panel
    // argument adds the type in brackets.
    EXPECT_EQ(command.Title(), "Raise commands\nShop");
    EXPECT_EQ(panel.Title(), "Raise panels\nShop (UIPanelKey)");
}

// A saved graph holds class names, so a renamed class could no longer be found. The category and
// display name are checked along with it.
TEST_F(EventSignalNodesTest, SavedGraphsFindTheNodesByClassName) {
    struct Case {
        const char* className;
        const char* category;
        const char* name;
    };
    const Case cases[] = {
        {"RaiseEventSignalNode", "Varnel/Events/Raise", "Raise Event Signal"},
        {"RaisePanelCommandSignalNode", "Varnel/Events/Raise", "Raise Panel Command Signal"},
        {"RaisePanelRequestSignalNode", "Varnel/Events/Raise", "Raise Panel Request Signal"},
        {"RaiseUIPanelEventSignalNode", "Varnel/Events/Raise", "Raise UI Panel Event Signal"},
        {"ClearEventSignalNode", "Varnel/Events/Clear", "Clear Event Signal"},
        {"EventSignalListenerNode", "Varnel/Events/Listener", "On Event Signal Raised"},
        {"GameObjectEventSignalListenerNode", "Varnel/Events/Listener", "On GameObject Event Signal Raised"},
        {"UIPanelEventSignalListenerNode", "Varnel/Events/Listener", "On UI Panel Event Signal Raised"},
        {"TestEventNode", "Varnel/Events", "Test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const platform::NodeRegistry::Entry* entry = platform::NodeRegistry::Find(c.className);
        // Ends the test on an unknown name, since the lines below read through the entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->metadata->category, c.category);
        EXPECT_STREQ(entry->metadata->name, c.name);
        // Being listed is not enough: the entry must also be able to build its node.
        EXPECT_NE(entry->create(), nullptr);
    }
    EXPECT_EQ(testing::PortNames(rig.graph().AddNode<TestEventNode>()), std::vector<std::string>{"Out"});
}

}  // namespace
}  // namespace varnel
