/*
 * Checks the graph nodes that turn trigger events into flows, and the node that compares a
 * collider's tag. The fixture builds one trigger zone that carries both a detector and a list fed
 * by it. A test adds nodes to the rig's graph, sets their parameters, connects their flow outputs
 * to marks that write a label to the shared journal, and starts the graph. It then plays the
 * physics itself by calling the detector or raising its events, and compares the journal, the
 * value outputs or the listener counts. Event nodes subscribe at the start of the graph and leave
 * at its stop, so parameters must be set before StartGraph.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/graph/nodes/DetectorNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/graph/nodes/tests/SavedNodeCheck.h"
#include "framework/mains/TransformPointers.h"
#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;
using platform::SceneObject;
using Detectors = std::vector<detail::TriggerDetectorEventNode*>;
using Lists = std::vector<detail::TriggerDetectorListEventNode*>;

// Notes, each time the flow reaches it, how many objects its list input holds.
class CountList : public InOutFlowNode {
  public:
    // Holds one entry per arrival of the flow, in order, so the size tells how often the node ran
    // and each value how full the list was at that moment.
    std::vector<int> counts;

  protected:
    void RegisterPorts() override {
        // The base has to register too: In sends the flow on through _out, which this class uses
        // but does not set up itself.
        InOutFlowNode::RegisterPorts();
        _list = &AddValueInput<GameObjectListRef>("List");
    }
    void In(platform::Flow flow) override {
        // The count is taken before the flow is passed on, so nothing connected to "Out" can
        // change the list before it is noted.
        counts.push_back(_list->Value()->Count());
        _out->Call(flow);
    }

  private:
    platform::ValueInput<GameObjectListRef>* _list = nullptr;
};

// Gives each test a fresh zone with a running list, plus helpers for objects made of several
// colliders. Two parts of one owner are two colliders but a single object, and most of the
// expected counts rest on that difference.
class DetectorNodesTest : public platform::testing::WorldFixture {
  protected:
    static platform::BoxCollider* MakeBox(const std::string& name, bool trigger = false,
                                          platform::Transform* parent = nullptr) {
        // Each box gets a scene object of its own. With a null parent it is not attached to
        // another object.
        auto* box = SceneObject::Create(name, parent)->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
    DetectorNodesTest() {
        platform::BoxCollider* zone = MakeBox("Zone", true);
        detector = zone->GetSceneObject()->AddComponent<TriggerDetector>();
        list = zone->GetSceneObject()->AddComponent<TriggerDetectorList>();
        // The list is initialized and begun by hand before a test body runs, so anything it
        // subscribes to by itself is already in the listener counts that a test takes as its
        // starting point.
        list->InitializeIfNot();
        list->BeginIfNot();
    }
    // An owning object whose colliders sit on child objects pointing at it.
    SceneObject* MakeOwner(const std::string& name) {
        SceneObject* owner = SceneObject::Create(name);
        owner->AddComponent<GameObjectEvents>();
        return owner;
    }
    platform::Collider* MakePart(SceneObject& owner, const std::string& name) {
        platform::BoxCollider* part = MakeBox(name, false, &owner.GetTransform());
        // The pointer leads from the part back to the owner. The tests expect the owner, not the
        // child object that carries the collider, to appear in the list and on the object outputs.
        part->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform = &owner.GetTransform();
        return part;
    }
    // Links the node's "Out Invoked" to a mark and to a node counting its "Detected Objects".
    template <class Node>
    Node& ListNode(const std::string& label, CountList*& counter) {
        // The counter sits between the node and the mark, so the list size is noted before the
        // label reaches the journal. It is handed back through the reference parameter because the
        // node itself is the return value. Callers keep both while adding more nodes, so adding a
        // node must not move the earlier ones.
        platform::Graph& graph = rig.graph();
        auto& node = graph.AddNode<Node>();
        node.TriggerDetectorList.SetOwnValue(list);
        counter = &graph.AddNode<CountList>();
        graph.Connect(node, "Out Invoked", *counter, "In");
        graph.Connect(node, "Detected Objects", *counter, "List");
        graph.Connect(*counter, "Out", graph.AddNode<testing::Mark>(label, journal), "In");
        return node;
    }

    testing::GraphRig rig;
    // Shared by all marks of a test, so the order of its labels is the order in which the flows of
    // different nodes ran.
    testing::Journal journal = std::make_shared<std::vector<std::string>>();
    // Both components sit on the zone's scene object. The fixture only points at them and does not
    // delete them.
    TriggerDetector* detector;
    TriggerDetectorList* list;
};

// Saved graphs depend on these names, so a change here breaks existing data. Each row gives the
// class name, the port names, the title with no parameter set, and the category.
TEST_F(DetectorNodesTest, PortsTitlesAndRegistrationComeAsSaved) {
    const char* detection = "Varnel/Detection";
    testing::ExpectSavedNodes(rig.graph(), {
                                               {"TriggerDetectorEnter",
                                                {"Out Invoked", "Detected Objects"},
                                                "Trigger Detector - Enter\n[NONE]",
                                                detection},
                                               {"TriggerDetectorExit",
                                                {"Out Invoked", "Detected Objects"},
                                                "Trigger Detector - Exit\n[NONE]",
                                                detection},
                                               {"TriggerDetectorListFirstEnter",
                                                {"Out Invoked", "Detected Objects"},
                                                "Trigger Detector List - First Enter",
                                                detection},
                                               {"TriggerDetectorListLastExit",
                                                {"Out Invoked", "Detected Objects"},
                                                "Trigger Detector List - Last Exit",
                                                detection},
                                               {"TriggerDetectorListUniqueEnter",
                                                {"Out Invoked", "Detected Objects", "Entered Game Object"},
                                                "TRIGGER DETECTOR LIST - UNIQUE ENTER\n[NONE]",
                                                detection},
                                               {"TriggerDetectorListUniqueExit",
                                                {"Out Invoked", "Detected Objects", "Exited Game Object"},
                                                "TRIGGER DETECTOR LIST - UNIQUE EXIT\n[NONE]",
                                                detection},
                                               {"CompareColliderTagNode",
                                                {"Collider", "Required Tag", "Is Matching"},
                                                "Compare Collider Tag",
                                                "Varnel/Checks/Compare"},
                                           });
    // The two unique nodes put their whole title in capitals, the linked name included: "zone"
    // becomes "[$ZONE]". The enter node below keeps the name as written, "[$zone]".
    auto& linked = rig.graph().AddNode<TriggerDetectorListUniqueExit>();
    linked.TriggerDetectorList.Link("zone");
    EXPECT_EQ(linked.Title(), "TRIGGER DETECTOR LIST - UNIQUE EXIT\n[$ZONE]");
    auto& enter = rig.graph().AddNode<TriggerDetectorEnter>();
    enter.TriggerDetector.Link("zone");
    EXPECT_EQ(enter.Title(), "Trigger Detector - Enter\n[$zone]");
}

// The enter and exit nodes each remember their own latest collider, and neither disturbs the
// other's.
TEST_F(DetectorNodesTest, DetectorNodesFireOncePerColliderAndKeepTheLatestOne) {
    struct Case {
        bool enter;
        platform::FlowNode* node;
    };
    auto& enterNode = rig.graph().AddNode<TriggerDetectorEnter>();
    auto& exitNode = rig.graph().AddNode<TriggerDetectorExit>();
    enterNode.TriggerDetector.SetOwnValue(detector);
    exitNode.TriggerDetector.SetOwnValue(detector);
    rig.graph().Connect(enterNode, "Out Invoked", rig.graph().AddNode<testing::Mark>("enter", journal), "In");
    rig.graph().Connect(exitNode, "Out Invoked", rig.graph().AddNode<testing::Mark>("exit", journal), "In");
    SceneObject* enemy = MakeOwner("Enemy");
    platform::Collider* arm = MakePart(*enemy, "Arm");
    platform::Collider* leg = MakePart(*enemy, "Leg");
    // Started after the parameters and connections are in place, because the nodes take the
    // detector to listen to from their parameter at the start.
    rig.owner->StartGraph();

    detector->OnTriggerEnter(*arm);
    detector->OnTriggerEnter(*leg);
    EXPECT_EQ(*journal, (Names{"enter", "enter"})) << "one flow per collider, also of one object";
    detector->OnTriggerExit(*arm);
    EXPECT_EQ(journal->back(), "exit");
    const Case cases[] = {{true, &enterNode}, {false, &exitNode}};
    // The calls were enter arm, enter leg, exit arm. The enter node must therefore still give the
    // leg, its second call, while the exit node gives the arm.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enter);
        EXPECT_EQ(testing::Read<platform::Ref<platform::Collider>>(*c.node, "Detected Objects").Get(),
                  c.enter ? leg : arm);
    }
    rig.owner->StopGraph(true);
    journal->clear();
    // The arm differs from the stored leg on purpose: a node that still listened would both write
    // "enter" and replace the leg with the arm.
    detector->OnTriggerEnter(*arm);
    EXPECT_TRUE(journal->empty()) << "a stopped graph hears nothing";
    EXPECT_EQ(testing::Read<platform::Ref<platform::Collider>>(enterNode, "Detected Objects").Get(), leg)
        << "the stored collider survives the stop";
}

// The list must be updated before its events go out, so that a flow started by an event reads the
// new content and not the old one.
TEST_F(DetectorNodesTest, ListNodesSeeTheListAsItIsInsideTheirFlows) {
    CountList* firstCounts = nullptr;
    CountList* uniqueEnterCounts = nullptr;
    CountList* uniqueExitCounts = nullptr;
    CountList* lastCounts = nullptr;
    ListNode<TriggerDetectorListFirstEnter>("first enter", firstCounts);
    auto& uniqueEnter = ListNode<TriggerDetectorListUniqueEnter>("unique enter", uniqueEnterCounts);
    auto& uniqueExit = ListNode<TriggerDetectorListUniqueExit>("unique exit", uniqueExitCounts);
    ListNode<TriggerDetectorListLastExit>("last exit", lastCounts);
    SceneObject* enemy = MakeOwner("Enemy");
    platform::Collider* arm = MakePart(*enemy, "Arm");
    platform::Collider* leg = MakePart(*enemy, "Leg");
    rig.owner->StartGraph();

    // Raises the detector's event that the list listens to. The arm brings the enemy in and gives
    // "unique enter" and then "first enter"; the leg belongs to an object already listed and gives
    // only another "first enter".
    detector->onTriggerEnter().Raise(*arm);
    detector->onTriggerEnter().Raise(*leg);
    EXPECT_EQ(*journal, (Names{"unique enter", "first enter", "first enter"}))
        << "unique enter once per object, first enter per collider of the one object";
    // A count of 1 inside the flow shows that the enemy was added before the event. With the event
    // first, it would be 0.
    EXPECT_EQ(uniqueEnterCounts->counts, std::vector<int>{1});
    EXPECT_EQ(firstCounts->counts, (std::vector<int>{1, 1}));
    EXPECT_EQ(testing::Read<platform::Ref<SceneObject>>(uniqueEnter, "Entered Game Object").Get(), enemy);
    journal->clear();
    // The arm's exit yields no flow, since the leg still keeps the enemy in the list. The leg's
    // exit then gives "unique exit" followed by "last exit".
    detector->onTriggerExit().Raise(*arm);
    detector->onTriggerExit().Raise(*leg);
    EXPECT_EQ(*journal, (Names{"unique exit", "last exit"}));
    // The enemy is already gone when the exit flows run, so both counters see 0. The object that
    // left can still be had from "Exited Game Object".
    EXPECT_EQ(uniqueExitCounts->counts, std::vector<int>{0});
    EXPECT_EQ(lastCounts->counts, std::vector<int>{0});
    EXPECT_EQ(testing::Read<platform::Ref<SceneObject>>(uniqueExit, "Exited Game Object").Get(), enemy);
}

TEST_F(DetectorNodesTest, DetectedObjectsIsTheLiveListAndCannotBeChangedThroughTheNode) {
    auto& node = rig.graph().AddNode<TriggerDetectorListFirstEnter>();
    node.TriggerDetectorList.SetOwnValue(list);
    // Read while the list is empty and kept for the rest of the test, so later changes must show
    // through this same view. The graph is never started here: reading the output needs no running
    // graph.
    GameObjectListRef view = testing::Read<GameObjectListRef>(node, "Detected Objects");
    EXPECT_EQ(view, testing::Read<GameObjectListRef>(node, "Detected Objects")) << "one view per list";
    EXPECT_EQ(view->Count(), 0);
    SceneObject* enemy = MakeOwner("Enemy");
    platform::Collider* arm = MakePart(*enemy, "Arm");
    detector->onTriggerEnter().Raise(*arm);
    ASSERT_EQ(view->Count(), 1);
    EXPECT_EQ(view->At(0).Get(), enemy);
    EXPECT_TRUE(view->Contains(enemy));
    EXPECT_TRUE(view->IsReadOnly());
    EXPECT_THROW(view->Add(enemy), platform::NotSupportedError);
    EXPECT_THROW(view->Clear(), platform::NotSupportedError);
    // With one entry, index 0 is the only valid one, so 1 is the first index past the end.
    EXPECT_THROW((void)view->At(1), platform::ArgumentOutOfRangeError);
    // Cloned while the enemy is inside. After the exit the view drops to 0 and the clone stays at
    // 1.
    GameObjectListRef copy = view->CloneList();
    detector->onTriggerExit().Raise(*arm);
    EXPECT_EQ(view->Count(), 0);
    EXPECT_EQ(copy->Count(), 1) << "a clone is a copy";

    // Without a list there is nothing to view, and the read throws instead of giving an empty
    // list.
    node.TriggerDetectorList.SetNone();
    EXPECT_THROW(testing::Read<GameObjectListRef>(node, "Detected Objects"), platform::NullReferenceError);
}

// A node must remember which detector or list it subscribed to. If it used its parameter again at
// the stop, a parameter changed in between would leave the old subscription behind.
TEST_F(DetectorNodesTest, EventNodesLeaveWhatTheyJoinedEvenWhenTheParameterChanged) {
    auto* otherZone = MakeBox("Other", true)->GetSceneObject();
    auto* otherDetector = otherZone->AddComponent<TriggerDetector>();
    auto* otherList = otherZone->AddComponent<TriggerDetectorList>();
    auto& enter = rig.graph().AddNode<TriggerDetectorEnter>();
    auto& exit = rig.graph().AddNode<TriggerDetectorExit>();
    auto& first = rig.graph().AddNode<TriggerDetectorListFirstEnter>();
    auto& last = rig.graph().AddNode<TriggerDetectorListLastExit>();
    auto& uniqueEnter = rig.graph().AddNode<TriggerDetectorListUniqueEnter>();
    auto& uniqueExit = rig.graph().AddNode<TriggerDetectorListUniqueExit>();
    for (detail::TriggerDetectorEventNode* node : Detectors{&enter, &exit})
        node->TriggerDetector.SetOwnValue(detector);
    for (detail::TriggerDetectorListEventNode* node : Lists{&first, &last, &uniqueEnter, &uniqueExit})
        node->TriggerDetectorList.SetOwnValue(list);
    // Six counts for six nodes: each node adds to exactly one slot, so a wrong or doubled
    // subscription shows up in its own place.
    const auto listeners = [](TriggerDetector& d, TriggerDetectorList& l) {
        return std::vector<int>{d.onTriggerEnter().Count(), d.onTriggerExit().Count(),
                                l.onFirstEnter().Count(),   l.onLastExit().Count(),
                                l.onUniqueEnter().Count(),  l.onUniqueExit().Count()};
    };
    // Counts are compared with this starting point and not with zero, as the list may hold
    // subscriptions of its own on the detector.
    const std::vector<int> withoutNodes = listeners(*detector, *list);

    rig.owner->StartGraph();
    // The second start is deliberate. Subscribing again would raise each count by 2 instead of 1.
    rig.owner->StartGraph();
    std::vector<int> expected = withoutNodes;
    for (int& count : expected) ++count;
    EXPECT_EQ(listeners(*detector, *list), expected) << "one subscription each, also after a second start";
    // The parameters now name the other zone while the nodes are still subscribed to the first
    // one.
    for (detail::TriggerDetectorEventNode* node : Detectors{&enter, &exit})
        node->TriggerDetector.SetOwnValue(otherDetector);
    for (detail::TriggerDetectorListEventNode* node : Lists{&first, &last, &uniqueEnter, &uniqueExit})
        node->TriggerDetectorList.SetOwnValue(otherList);
    const std::vector<int> otherBefore = listeners(*otherDetector, *otherList);
    // The first zone must fall back to its starting counts, and the other zone, which the nodes
    // never joined, must keep its own.
    rig.owner->StopGraph(true);
    EXPECT_EQ(listeners(*detector, *list), withoutNodes);
    EXPECT_EQ(listeners(*otherDetector, *otherList), otherBefore);
    rig.owner->StartGraph();
    expected = otherBefore;
    for (int& count : expected) ++count;
    EXPECT_EQ(listeners(*otherDetector, *otherList), expected) << "a restart reads the parameters again";
}

// A missing detector is reported at the start and does not throw. The stop that follows must cope
// with a node that joined nothing, and must not add a second entry.
TEST_F(DetectorNodesTest, AnEventNodeWithNothingToHearLogsOnceAtStart) {
    rig.graph().AddNode<TriggerDetectorEnter>();
    rig.owner->StartGraph();
    rig.owner->StopGraph(true);
    // An assertion that ends the test, because the next line reads entry 0.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "TriggerDetectorEnter has no TriggerDetector to listen to");
}

TEST_F(DetectorNodesTest, CompareColliderTagAnswersAtEveryRead) {
    platform::Collider* arm = MakeBox("Arm");
    auto& node = rig.graph().AddNode<CompareColliderTagNode>();
    testing::Input<platform::Ref<platform::Collider>>(node, "Collider").SetValue(arm);
    testing::Input<std::string>(node, "Required Tag").SetValue("Enemy");
    EXPECT_FALSE(testing::Read<bool>(node, "Is Matching"));
    // Only the tag changes, neither the inputs nor the graph. The answer turns from false to true,
    // so it is worked out at each read and not stored.
    arm->GetSceneObject()->SetTag("Enemy");
    EXPECT_TRUE(testing::Read<bool>(node, "Is Matching"));
}

}  // namespace
}  // namespace varnel
