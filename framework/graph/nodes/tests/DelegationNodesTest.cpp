/*
 * Plays a shared delegation through graph nodes: some start or cancel it, delegators take part and
 * report when they are done, and listeners hear how it ended. Every node finds the same asset
 * through a blackboard entry called "Loading". All marks go into one journal, so a single list
 * shows the order across nodes, which is what most tests compare. The graph has to be running for
 * delegators and listeners to be joined to the delegation. The last test drives the same asset
 * through tasks instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graph/nodes/DelegationNodes.h"
#include "framework/graph/nodes/DelegationTasks.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;

// The probe watches these outputs under their own names, so they appear in the journal beside the
// marks of the other nodes.
const Names kDelegatorOutputs{"Out Updated", "Out Begin", "Out Complete", "Out Cancelled"};

class DelegationNodesTest : public platform::testing::WorldFixture {
  protected:
    // The nodes and probes are members and exist by now; the body only links and connects them.
    DelegationNodesTest() {
        rig.owner->Initialize();
        // Links by name, so each parameter takes its value from the blackboard entry added next.
        // The entry must be there before the graph starts, as the listeners join through it.
        for (auto* parameter :
             {&delegator._eventDelegation, &completed._eventDelegation, &cancelled._eventDelegation,
              &start._eventDelegation, &cancel._eventDelegation})
            parameter->Link("Loading");
        rig.blackboard->Add<platform::Ref<EventDelegationContainer>>("Loading", asset);
        // The listeners write into the delegator's journal, so one list shows the order of all.
        rig.graph().Connect(completed, "Invoked", rig.graph().AddNode<testing::Mark>("Completed", journal),
                            "In");
        rig.graph().Connect(cancelled, "Invoked", rig.graph().AddNode<testing::Mark>("Cancelled", journal),
                            "In");
        rig.graph().Connect(start, "Out", rig.graph().AddNode<testing::Mark>("Started", journal), "In");
        rig.graph().Connect(cancel, "Out", rig.graph().AddNode<testing::Mark>("Cancel done", journal), "In");
        // Comes last: the listeners join the delegation at the start, with their links and
        // connections already in place.
        rig.owner->StartGraph();
    }
    // Reports the delegator as done or not done. The input is set first because the node reads it
    // during the update.
    void Update(bool done) {
        testing::Input<bool>(delegator, "Delegation Input").SetValue(done);
        probe.Fire("Update Delegation");
    }
    void Start() { starter.Fire("In"); }
    void Cancel() { canceller.Fire("In"); }

    testing::GraphRig rig;
    EventDelegationContainer* asset = platform::DataAsset::Create<EventDelegationContainer>("Loading");
    // References to nodes the graph holds, so the rig must be declared above them and the probes
    // below.
    EventDelegatorNode& delegator = rig.graph().AddNode<EventDelegatorNode>();
    DelegationCompletedListenerNode& completed = rig.graph().AddNode<DelegationCompletedListenerNode>();
    DelegationCancelledListenerNode& cancelled = rig.graph().AddNode<DelegationCancelledListenerNode>();
    StartDelegationNode& start = rig.graph().AddNode<StartDelegationNode>();
    CancelDelegationNode& cancel = rig.graph().AddNode<CancelDelegationNode>();
    testing::FlowProbe probe{rig.graph(), delegator, kDelegatorOutputs};
    // An alias, not a second journal: taking from the probe also takes the marks of the listeners.
    testing::Journal& journal = probe.journal;
    // Watches no outputs and serves only to fire; the node's Out is already connected to a mark in
    // the constructor.
    testing::FlowProbe starter{rig.graph(), start, {}};
    testing::FlowProbe canceller{rig.graph(), cancel, {}};
};

TEST_F(DelegationNodesTest, PortsAndTitlesComeAsSaved) {
    EXPECT_EQ(testing::PortNames(delegator),
              (Names{"Delegation Input", "Register", "Unregister", "Update Delegation", "Out Updated",
                     "Out Begin", "Out Complete", "Out Cancelled"}));
    EXPECT_EQ(testing::PortNames(start), (Names{"Out", "In"}));
    EXPECT_EQ(testing::PortNames(cancel), (Names{"Out", "In"}));
    EXPECT_EQ(testing::PortNames(completed), Names{"Invoked"});
    EXPECT_EQ(testing::PortNames(cancelled), Names{"Invoked"});
    EXPECT_EQ(delegator.Title(), "Loading Delegator");
    EXPECT_EQ(start.Title(), "Start Loading");
    EXPECT_EQ(cancel.Title(), "Cancel Loading");
    EXPECT_EQ(completed.Title(), "On Loading Completed");
    EXPECT_EQ(cancelled.Title(), "On Loading Cancelled");
    EXPECT_TRUE(delegator._eventDelegation.blackboardOnly);

    // A node that is neither linked nor given a value still needs a title, and shows [NULL] in
    // place of the name.
    auto& bare = rig.graph().AddNode<EventDelegatorNode>();
    EXPECT_EQ(bare.Title(), "[NULL] Delegator");
    EXPECT_EQ(rig.graph().AddNode<StartDelegationNode>().Title(), "Start [NULL]");
    EXPECT_EQ(rig.graph().AddNode<CancelDelegationNode>().Title(), "Cancel [NULL]");
    EXPECT_EQ(rig.graph().AddNode<DelegationCompletedListenerNode>().Title(), "On [NULL] Completed");
    EXPECT_EQ(rig.graph().AddNode<DelegationCancelledListenerNode>().Title(), "On [NULL] Cancelled");
}

TEST_F(DelegationNodesTest, TheOnlyParticipantBeginsCompletesBeforeItsUpdateGoesOnAndCanRunAgain) {
    probe.Fire("Register");
    Start();
    // The participant begins inside the start call, so its mark comes before the start node's own
    // output.
    EXPECT_EQ(probe.Take(), (Names{"Out Begin", "Started"}));
    Update(false);
    EXPECT_TRUE(asset->IsDelegating());
    Update(true);
    // The first entry is from the update with false. In the second update the only participant is
    // done, so the run completes and tells the listener before that update reaches its own output.
    EXPECT_EQ(probe.Take(), (Names{"Out Updated", "Out Complete", "Completed", "Out Updated"}));
    EXPECT_FALSE(asset->IsDelegating());
    Start();
    EXPECT_EQ(probe.Take(), (Names{"Out Begin", "Started"}));
}

TEST_F(DelegationNodesTest, ARunWithoutParticipantsCompletesDuringItsStart) {
    Start();
    // With nobody to wait for, the run completes inside the start call, so Completed comes before
    // Started.
    EXPECT_EQ(probe.Take(), (Names{"Completed", "Started"}));
    Update(true);
    EXPECT_EQ(probe.Take(), Names{"Out Updated"}) << "outside a run an update only goes on";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DelegationNodesTest, RegisteringTwiceJoinsOnceAndUnregisteringUnregisteredDoesNothing) {
    probe.Fire("Unregister");
    probe.Fire("Register");
    probe.Fire("Register");
    EXPECT_TRUE(probe.Take().empty()) << "neither has an output";
    EXPECT_TRUE(asset->EventDelegation()->IsRegistered(delegator));
    // One leave must undo both joins above; a participant counted twice would still be registered
    // after it.
    probe.Fire("Unregister");
    EXPECT_FALSE(delegator.IsRegistered());
    EXPECT_FALSE(asset->EventDelegation()->IsRegistered(delegator));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DelegationNodesTest, ACancelTellsEveryDelegatorThenTheListenersAndClearsTheDoneFlags) {
    probe.Fire("Register");
    auto& other = rig.graph().AddNode<EventDelegatorNode>();
    other._eventDelegation.Link("Loading");
    // Marked with the same name as the first delegator's output, so the journal shows one entry
    // for each of them.
    rig.graph().Connect(other, "Out Cancelled", rig.graph().AddNode<testing::Mark>("Out Cancelled", journal),
                        "In");
    testing::FlowProbe(rig.graph(), other, {}).Fire("Register");
    Start();
    // Only the first delegator is done. The other has not reported, so the run stays open and
    // there is something to cancel.
    Update(true);
    probe.Take();
    Cancel();
    // Participants hear of the cancel first, then the listener, and the cancelling node goes on
    // last.
    EXPECT_EQ(probe.Take(), (Names{"Out Cancelled", "Out Cancelled", "Cancelled", "Cancel done"}));
    Start();
    Update(true);
    EXPECT_TRUE(asset->IsDelegating()) << "the other's flag was cleared too";
}

TEST_F(DelegationNodesTest, TheGraphsStopLeavesTheDelegationAndItsStartJoinsAgain) {
    probe.Fire("Register");
    rig.owner->StopGraph(true);
    // Two answers that differ while stopped: the delegation has let the node go, but the node
    // remembers that it was registered. That memory lets the next start join again without another
    // Register.
    EXPECT_FALSE(asset->EventDelegation()->IsRegistered(delegator));
    EXPECT_TRUE(delegator.IsRegistered());
    Start();
    // The start node can still be fired on a stopped graph, and only its own mark appears.
    EXPECT_EQ(probe.Take(), Names{"Started"}) << "no participant and no listener while stopped";
    rig.owner->StartGraph();
    EXPECT_TRUE(asset->EventDelegation()->IsRegistered(delegator));
    Start();
    EXPECT_EQ(probe.Take(), (Names{"Out Begin", "Started"}));
}

TEST_F(DelegationNodesTest, RegisteringANodeThatIsAParticipantAlreadyDoesNotAddItTwice) {
    // Joins through the asset directly, so the node's Register input meets a participant it did
    // not add itself.
    asset->Register(delegator);
    probe.Fire("Register");
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(delegator.IsActuallyRegistered());
    Start();
    Update(true);
    // A single Out Begin and Out Complete show that the node takes part once.
    EXPECT_EQ(probe.Take(), (Names{"Out Begin", "Started", "Out Complete", "Completed", "Out Updated"}));
    probe.Fire("Unregister");
    EXPECT_FALSE(asset->EventDelegation()->IsRegistered(delegator));
}

TEST_F(DelegationNodesTest, TheTasksStartAndLatchUntilTheNextEnable) {
    auto& action = rig.graph().AddTask<StartEventDelegationAction>();
    auto& done = rig.graph().AddTask<EventDelegationCompleteCondition>();
    auto& dropped = rig.graph().AddTask<EventDelegationCancelledCondition>();
    // Before the parameters have a value, the names fall back to a general text.
    EXPECT_EQ(action.Name(), "Start Event Delegation");
    EXPECT_EQ(done.Name(), "Complete Event Delegation");
    EXPECT_EQ(dropped.Name(), "Cancelled Event Delegation");
    for (auto* parameter : {&action._eventDelegation, &done._eventDelegation, &dropped._eventDelegation})
        parameter->SetOwnValue(asset);
    EXPECT_EQ(action.Name(), "Start Loading");
    EXPECT_EQ(done.Name(), "Complete Loading");
    EXPECT_EQ(dropped.Name(), "Cancelled Loading");

    probe.Fire("Register");
    // Enabled before the run starts, since a condition notices only what happens while it is
    // enabled.
    done.Enable();
    dropped.Enable();
    // The action succeeds as soon as the run has started and does not wait for its end, so the
    // asset is still delegating afterwards.
    EXPECT_EQ(action.Execute(), platform::TaskStatus::Success);
    EXPECT_TRUE(asset->IsDelegating());
    Cancel();
    EXPECT_TRUE(dropped.Check());
    EXPECT_FALSE(done.Check());
    Start();
    Update(true);
    EXPECT_TRUE(done.Check());
    // The cancel belongs to the earlier run. A later completion does not reset it; only disabling
    // and enabling again does.
    EXPECT_TRUE(dropped.Check()) << "latched";
    dropped.Disable();
    dropped.Enable();
    EXPECT_FALSE(dropped.Check());
    done.Disable();
    Start();
    Update(true);
    // Enabling also drops the completion seen earlier, so false here covers both the old run and
    // the one missed while disabled.
    done.Enable();
    EXPECT_FALSE(done.Check()) << "a completion while disabled is not seen";
}

}  // namespace
}  // namespace varnel
