/*
 * Checks how two linked variables pass values to each other, using a framework variable and a
 * graph twin that both start at 1. The fixture joins the pair, then puts a counting callback into
 * the framework variable's sending slot, so a framework write runs through that callback into the
 * graph variable. Listeners on both sides append to one shared list, which shows the order of
 * events across the link. The last two tests build their own pairs to try a one-way link and peers
 * that are destroyed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/graph/GraphVariable.h"
#include "framework/variables/ConcreteVariables.h"

namespace varnel {
namespace {

using Graph = GraphVariableOf<int>;

// Links a framework variable and its graph twin as the pairing component does.
void Link(IntVariable& framework, Graph& graph) {
    // Both flags are on, so when nothing arrives in a test that leaves them alone, a rule of the
    // link is the reason and not a switch left off.
    framework.SetCanSendEqualizeEvents(true);
    graph.SetCanSendEqualizeEvents(true);
    framework.RegisterToGraph(graph);
    graph.RegisterToVarnel(framework);
}

struct Clamp : platform::LifetimeToken {
    // Only FinalValue is changed: 15 becomes 10 and -3 becomes 0.
    void ToZeroTen(VariableDelegateResult<int>& r) { r.FinalValue = std::clamp(r.NewValue, 0, 10); }
    void Refuse(VariableDelegateResult<int>& r) { r.ShouldChange = false; }
};

class EqualisationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The starting values are set before linking, so they reach neither the counter nor the
        // listeners.
        framework.SetNonTraced(1);
        graph.SetNonTraced(1);
        // Must run before the counting callback is set: linking fills the same slot and would
        // replace it, leaving equalizeCalls at 0.
        Link(framework, graph);
        // Counts what crosses the link on its way into the graph variable.
        framework.SetOnEqualizeVariableFromVarnel(
            IVariable<int>::ValueCallback::FromLambda(this, "e", [this](const int& v) {
                ++equalizeCalls;
                graph.OnEqualizeVariable(v);
            }));
        framework.onVariableValueChanged().Add(
            this, "f", [this](const int& v) { order.push_back("framework " + std::to_string(v)); });
        graph.onVariableValueChanged().Add(
            this, "g", [this](const int& v) { order.push_back("graph " + std::to_string(v)); });
    }

    IntVariable framework;
    Graph graph{"graph"};
    std::vector<std::string> order;
    int equalizeCalls = 0;
};

TEST_F(EqualisationTest, ATracedWriteCrossesTheLinkOnceAfterTheOwnEvents) {
    framework.SetValue(2);
    EXPECT_EQ(graph.Value(), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"framework 2", "graph 2"}));
    EXPECT_EQ(equalizeCalls, 1);
}

TEST_F(EqualisationTest, TheSameValueIsStillSent) {
    // Both sides already hold 1, so no listener fires, yet the callback still runs.
    framework.SetValue(1);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(equalizeCalls, 1);
}

TEST_F(EqualisationTest, ALockedVariableSendsItsUnchangedValueAndIgnoresReceivedOnes) {
    framework.SetIsLocked(true);
    // The twins are set apart first, so the 1 that arrives can be told from a value that never
    // moved.
    graph.SetNonTraced(5);
    framework.SetValue(9);
    EXPECT_EQ(framework.Value(), 1);
    EXPECT_EQ(graph.Value(), 1);
    framework.OnEqualizeVariable(7);
    EXPECT_EQ(framework.Value(), 1);
}

TEST_F(EqualisationTest, DelegatedRoutingSendsWhatTheVariableHolds) {
    Clamp clamp;
    framework.SetAllMustBeDelegated(true);
    framework.RegisterChangeDelegator(IVariable<int>::ChangeDelegator::Bind<&Clamp::ToZeroTen>(clamp));
    framework.SetValue(15);
    EXPECT_EQ(framework.Value(), 10);
    EXPECT_EQ(graph.Value(), 10);

    framework.ClearAllDelegators();
    framework.RegisterChangeDelegator(IVariable<int>::ChangeDelegator::Bind<&Clamp::Refuse>(clamp));
    // With 0 here, the 10 read below must have come from the refused write: framework keeps its
    // 10, turns down the 3 and sends the 10.
    graph.SetNonTraced(0);
    framework.SetValue(3);
    EXPECT_EQ(graph.Value(), 10);
}

TEST_F(EqualisationTest, AReceivedValueSkipsDelegators) {
    Clamp clamp;
    framework.RegisterChangeDelegator(IVariable<int>::ChangeDelegator::Bind<&Clamp::ToZeroTen>(clamp));
    // 50 lies outside the delegator's range and is stored as it is; receiving also sends nothing
    // back.
    framework.OnEqualizeVariable(50);
    EXPECT_EQ(framework.Value(), 50);
    EXPECT_EQ(equalizeCalls, 0);
}

TEST_F(EqualisationTest, NothingIsSentWhileTheFlagIsOff) {
    framework.SetCanSendEqualizeEvents(false);
    framework.SetValue(4);
    EXPECT_EQ(equalizeCalls, 0);
    EXPECT_EQ(graph.Value(), 1);
}

TEST_F(EqualisationTest, GraphWritesDoNotComeBack) {
    graph.SetValue(8);
    graph.SetValueDelegated(8, true, false, {});
    EXPECT_EQ(framework.Value(), 1);
}

TEST_F(EqualisationTest, APeerOfAnotherValueTypeIsRefused) {
    GraphVariableOf<float> other("other");
    EXPECT_THROW(framework.RegisterToVarnel(other), platform::TypeMismatchError);
    EXPECT_THROW(framework.RegisterToGraph(other), platform::TypeMismatchError);
    // A refused link leaves both of the peer's slots empty.
    EXPECT_FALSE(other.onEqualizeVariableFromVarnel());
    EXPECT_FALSE(other.onEqualizeVariableFromGraph());
}

TEST_F(EqualisationTest, OnlyTheLatestPeerReceives) {
    Graph second("second");
    // This takes the slot over from the counting callback, so graph stays at 1.
    second.RegisterToVarnel(framework);
    framework.SetValue(6);
    EXPECT_EQ(graph.Value(), 1);
    EXPECT_EQ(second.Value(), 6);
}

TEST(Equalisation, TwoFrameworkVariablesLinkOneWay) {
    IntVariable a;
    IntVariable b;
    a.RegisterToVarnel(b);
    b.SetCanSendEqualizeEvents(true);
    b.SetValue(3);
    EXPECT_EQ(a.Value(), 3);
    // Only a registered for the other's values, so a write to a goes nowhere.
    a.SetValue(4);
    EXPECT_EQ(b.Value(), 3);
}

TEST(Equalisation, ATwinDestroyedFirstIsNotReached) {
    // Either side of a link may go first; the survivor's writes then reach nobody.
    auto receiver = std::make_unique<IntVariable>();
    IntVariable sender;
    receiver->RegisterToVarnel(sender);
    sender.SetCanSendEqualizeEvents(true);
    receiver.reset();
    sender.SetValue(3);
    EXPECT_EQ(sender.Value(), 3);
    EXPECT_FALSE(sender.onEqualizeVariableFromVarnel().IsAlive());

    auto framework = std::make_unique<IntVariable>();
    Graph graph("graph");
    framework->RegisterToGraph(graph);
    framework.reset();
    // Called directly, because the graph variable's own writes would not run this callback.
    graph.onEqualizeVariableFromGraph()(5);
    EXPECT_FALSE(graph.onEqualizeVariableFromGraph().IsAlive());
}

}  // namespace
}  // namespace varnel
