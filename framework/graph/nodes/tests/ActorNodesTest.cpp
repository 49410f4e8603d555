/*
 * Runs the actor nodes of the graph in a small test world and checks their ports, titles, results
 * and flow. A test adds nodes to the fixture's graph, sets their inputs by port name, and then
 * reads an output directly or fires a flow input through a probe that records which outputs were
 * called. The group tests also start and stop the graph, because the removal node is subscribed to
 * its group only between those two calls. The world's log shows whether a failure was reported or
 * passed in silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/TagContainer.h"
#include "framework/graph/nodes/ActorNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/graph/nodes/tests/SavedNodeCheck.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;
using platform::SceneObject;

// Adds nothing to its base, so what the state test sees of IsRunning and Main is inherited
// behaviour.
class PlainState : public platform::Cloneable<PlainState, MonoStateComponent> {};

class ActorNodesTest : public platform::testing::WorldFixture {
  protected:
    // An actor with a blackboard of its own.
    static testing::StillActor* MakeActor(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        auto* board = object->AddComponent<ConfigurableBlackboard>();
        auto* actor = object->AddComponent<testing::StillActor>();
        // The actor does not adopt a blackboard component just because it sits on the same object;
        // it has none until this call.
        actor->SetVariableBlackboard(board);
        return actor;
    }
    testing::GraphRig rig;
    testing::Journal journal = std::make_shared<std::vector<std::string>>();
};

// The rows pin the order of the ports as well as their names: nodes with a single step list Out
// before In, and their own ports follow.
TEST_F(ActorNodesTest, PortsTitlesAndRegistrationComeAsSaved) {
    testing::ExpectSavedNodes(
        rig.graph(),
        {
            {"GetActor", {"GameObject", "Actor"}, "Get Actor", "Varnel/Actor"},
            {"DetectActor",
             {"Out", "In", "GameObject", "FactionCVK", "Faction", "Required Object Tag", "Detected Actor"},
             "Detect Actor",
             "Varnel/Actor"},
            {"StartIActorState",
             {"Out", "In", "IActorState", "Owner"},
             "IActorState - Start",
             "Varnel/ActorState"},
            {"StopIActorState", {"Out", "In", "IActorState"}, "IActorState - Stop", "Varnel/ActorState"},
            {"ActorGroupActorCount", {"Actor Group", "Count"}, "ActorGroup - Count", "Varnel/Actor"},
            {"ActorGroupOnRemoveActor",
             {"Latest Removed IActor", "Out Removed"},
             "ActorGroup - On Actor Removed",
             "Varnel/Actor"},
        });
}

TEST_F(ActorNodesTest, GetActorFindsTheActorAtEveryRead) {
    SceneObject* object = SceneObject::Create("Hero");
    auto& node = rig.graph().AddNode<GetActor>();
    testing::Input<platform::Ref<SceneObject>>(node, "GameObject").SetValue(object);
    // The input is set before the object has an actor, so this read misses. The next read must
    // find the actor added in between, which rules out a remembered miss.
    EXPECT_EQ(testing::Read<ActorRef>(node, "Actor").Get(), nullptr);
    auto* actor = object->AddComponent<testing::StillActor>();
    EXPECT_EQ(testing::Read<ActorRef>(node, "Actor").Get(), actor);
    EXPECT_EQ(node.Get().Get(), actor);
}

TEST_F(ActorNodesTest, DetectActorAcceptsByFactionAndTagAndKeepsTheLastSuccess) {
    auto* red = MakeActor("Red");
    auto* noFaction = MakeActor("NoFaction");
    auto* bare = SceneObject::Create("Bare")->AddComponent<testing::StillActor>();
    auto* faction =
        platform::DataAsset::Create<stringCVK>("faction", [](stringCVK& key) { key._id = "faction"; });
    // Only this actor gets the variable. NoFaction has a blackboard without it and Bare has no
    // blackboard at all, so the table can tell these two misses apart.
    red->VariableBlackboard().InsertVariable(*faction, faction->CreateVariable(std::string("Red")));
    SceneObject* plain = SceneObject::Create("Plain");
    auto& node = rig.graph().AddNode<DetectActor>();
    testing::Input<platform::Ref<stringCVK>>(node, "FactionCVK").SetValue(faction);
    // Set for the whole table, yet it matters only in rows that turn RequireTagContainer on. The
    // first row passes although its object has no tag container.
    testing::Input<std::string>(node, "Required Object Tag").SetValue("Boss");
    testing::FlowProbe flows(rig.graph(), node, {"Out"});
    const auto detected = [&] { return testing::Read<ActorRef>(node, "Detected Actor").Get(); };

    struct Case {
        const char* what;
        SceneObject* object;
        const char* wanted;
        bool requireTag;
        bool passes;
    };
    // The passing row must stay first: it makes Red the detected actor, and each later row fails
    // and expects Red to be still there.
    const Case table[] = {
        {"the wanted faction", red->GetSceneObject(), "Red", false, true},
        {"an object without an actor", plain, "Red", false, false},
        {"another faction", red->GetSceneObject(), "Blue", false, false},
        {"an actor without the faction variable", noFaction->GetSceneObject(), "Red", false, false},
        {"an actor without a blackboard", bare->GetSceneObject(), "Red", false, false},
        {"a required tag without a tag container", red->GetSceneObject(), "Red", true, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        node.RequireTagContainer = c.requireTag;
        testing::Input<platform::Ref<SceneObject>>(node, "GameObject").SetValue(c.object);
        testing::Input<std::string>(node, "Faction").SetValue(c.wanted);
        flows.Fire("In");
        // Take hands over the calls recorded since the last Take, so a row sees just its own run.
        EXPECT_EQ(flows.Take(), c.passes ? Names{"Out"} : Names{});
        EXPECT_EQ(detected(), red) << "a failed run keeps the last detected actor";
    }
    EXPECT_TRUE(log.Entries().empty()) << "failures stop the flow silently";

    // With a container present but holding another tag, the next failure comes from the tag
    // comparison and no longer from the missing container.
    auto* tags = red->GetSceneObject()->AddComponent<TagContainer>();
    tags->_tagList = {"Minion"};
    testing::Input<platform::Ref<SceneObject>>(node, "GameObject").SetValue(red->GetSceneObject());
    testing::Input<std::string>(node, "Faction").SetValue("Red");
    node.RequireTagContainer = true;
    flows.Fire("In");
    EXPECT_TRUE(flows.Take().empty()) << "the container lacks the tag";
    node.RequireTagContainer = false;
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"}) << "without the requirement the tag is not looked at";
    node.RequireTagContainer = true;
    // The wanted tag changes here, not the container, so the same object now passes with the
    // requirement on.
    testing::Input<std::string>(node, "Required Object Tag").SetValue("Minion");
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
}

TEST_F(ActorNodesTest, StateNodesEnterWithTheOwnerAndExit) {
    auto* owner = MakeActor("Hero");
    auto* state = SceneObject::Create("Jump")->AddComponent<PlainState>();
    auto& start = rig.graph().AddNode<StartIActorState>();
    auto& stop = rig.graph().AddNode<StopIActorState>();
    testing::Input<platform::InterfaceRef<IActorState>>(start, "IActorState").SetValue(state);
    testing::Input<platform::Ref<Actor>>(start, "Owner").SetValue(owner);
    testing::Input<platform::InterfaceRef<IActorState>>(stop, "IActorState").SetValue(state);
    testing::FlowProbe starts(rig.graph(), start, {"Out"});
    testing::FlowProbe stops(rig.graph(), stop, {"Out"});

    starts.Fire("In");
    EXPECT_EQ(starts.Take(), Names{"Out"});
    EXPECT_TRUE(state->IsRunning());
    // The owner given to the start node's input arrives as the state's main.
    EXPECT_EQ(state->Main(), owner);
    stops.Fire("In");
    EXPECT_EQ(stops.Take(), Names{"Out"});
    EXPECT_FALSE(state->IsRunning());

    // An empty state is an error, not a step to skip: Out stays silent and one entry is logged. As
    // the log was never cleared, the count of one also shows that the start and stop above logged
    // nothing.
    testing::Input<platform::InterfaceRef<IActorState>>(stop, "IActorState").SetValue(nullptr);
    stops.Fire("In");
    EXPECT_TRUE(stops.Take().empty()) << "no state stops the flow";
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(ActorNodesTest, AGroupRemovalStartsAFlowThatSeesTheCountAfterIt) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    auto* first = MakeActor("First");
    auto* second = MakeActor("Second");
    group->AddActor(*first);
    group->AddActor(*second);
    platform::Graph& graph = rig.graph();
    auto& removed = graph.AddNode<ActorGroupOnRemoveActor>();
    removed.target.SetOwnValue(group);
    auto& count = graph.AddNode<ActorGroupActorCount>();
    testing::Input<platform::Ref<ActorGroup>>(count, "Actor Group").SetValue(group);
    auto& reader = graph.AddNode<testing::Reader<int>>();
    // The reader pulls Count at the moment the removal flow reaches it. With two actors in the
    // group and one removed it must see 1; seeing 2 would mean the event came before the removal.
    graph.Connect(removed, "Out Removed", reader, "In");
    graph.Connect(count, "Count", reader, "Read");
    EXPECT_EQ(testing::Read<int>(count, "Count"), 2);
    // Subscribing happens here, so the target has to be set by now.
    rig.owner->StartGraph();

    group->RemoveActor(*first);
    EXPECT_EQ(reader.seen, std::vector<int>{1});
    EXPECT_EQ(testing::Read<ActorRef>(removed, "Latest Removed IActor").Get(), first);
    rig.owner->StopGraph(true);
    // The group still shrinks, from 1 to 0, but the reader's list keeps its single entry because
    // the node left the event when the graph stopped.
    group->RemoveActor(*second);
    EXPECT_EQ(reader.seen, std::vector<int>{1}) << "a stopped graph hears nothing";
    EXPECT_EQ(testing::Read<int>(count, "Count"), 0);
}

TEST_F(ActorNodesTest, AGroupNodeLeavesTheGroupItJoinedEvenWhenItsTargetChanged) {
    auto* joined = SceneObject::Create("Joined")->AddComponent<ActorGroup>();
    auto* other = SceneObject::Create("Other")->AddComponent<ActorGroup>();
    // Taken as a baseline, so the test does not depend on how many listeners a new group has.
    const int joinedBefore = joined->onActorRemoved().Count();
    auto& node = rig.graph().AddNode<ActorGroupOnRemoveActor>();
    node.target.SetOwnValue(joined);
    rig.owner->StartGraph();
    EXPECT_EQ(joined->onActorRemoved().Count(), joinedBefore + 1);
    // Retargeted while subscribed. On stop the node must leave the group it joined, not the one
    // its target names now; otherwise the first count would stay at joinedBefore + 1.
    node.target.SetOwnValue(other);
    rig.owner->StopGraph(true);
    EXPECT_EQ(joined->onActorRemoved().Count(), joinedBefore);
    EXPECT_EQ(other->onActorRemoved().Count(), 0);
}

}  // namespace
}  // namespace varnel
