/*
 * Checks how variables on a graph blackboard store values, raise events and are found by name. The
 * fixture supplies one blackboard and a list in which listeners record what they hear, so both the
 * order of events and silence can be asserted. The tests go through the different ways of writing
 * a value, bindings to outside members, change delegators and the fallback to a parent blackboard.
 * The last one runs a small flow whose nodes share a variable through linked parameters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graph/GraphBlackboard.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/variables/ConcreteVariables.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/Graph.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class GraphVariableTest : public platform::testing::WorldFixture {
  protected:
    GraphVariableTest() { graph = platform::SceneObject::Create("Graph")->AddComponent<GraphBlackboard>(); }
    GraphBlackboard* graph;
    std::vector<std::string> heard;
};

// The order belongs to the relay and not to subscription: "changed" is subscribed first yet heard
// last. Going from 2 to 3 gives "3", "2->3", "changed".
TEST_F(GraphVariableTest, TheRelayReportsNewThenOldAndNewThenTheVariable) {
    auto& variable = graph->Add<int>("Count", 1);
    variable.onVariableChanged().Add(this, 1, [this](IVariable<>&) { heard.push_back("changed"); });
    variable.onValueChangedOldValue().Add(this, 2, [this](const int& old, const int& now) {
        heard.push_back(std::to_string(old) + "->" + std::to_string(now));
    });
    // No event is raised, but the 2 is stored, which is why the next change reports "2->3".
    variable.SetValue(2);
    EXPECT_TRUE(heard.empty()) << "silent until the typed event has a subscriber";
    variable.onVariableValueChanged().Add(this, 3,
                                          [this](const int& v) { heard.push_back(std::to_string(v)); });
    variable.SetValue(3);
    // A boxed write from the graph side takes the same relay as SetValue and raises all three
    // events.
    variable.SetGraphBoxed(platform::Boxed(4));
    EXPECT_EQ(heard, (std::vector<std::string>{"3", "2->3", "changed", "4", "3->4", "changed"}));
    heard.clear();
    // Stores without raising anything, even though all three events now have subscribers.
    variable.SetNonTraced(9);
    EXPECT_TRUE(heard.empty());
    // A boxed float is not converted for an int variable; the call throws.
    EXPECT_THROW(variable.SetBoxedValue(platform::Boxed(1.0f)), platform::TypeMismatchError);
}

TEST_F(GraphVariableTest, EqualisationStoresSilentlyWithoutListenersAndNotifiesOnlyARealChange) {
    auto& variable = graph->Add<int>("Count", 1);
    int written = 0;
    int bound = 1;
    variable.BindProperty([&bound] { return bound; },
                          [&](const int& v) {
                              bound = v;
                              ++written;
                          });
    // The 5 goes into the variable's own storage underneath the binding. The setter is not called,
    // and reads still go to the getter, so the 5 shows only once the binding is removed.
    variable.OnEqualizeVariable(5);
    EXPECT_EQ(written, 0) << "no binding write without listeners";
    EXPECT_EQ(variable.Value(), 1) << "the bound getter answers";
    variable.UnbindProperty();
    EXPECT_EQ(variable.Value(), 5) << "but the value was stored";

    variable.onVariableValueChanged().Add(this, 1,
                                          [this](const int& v) { heard.push_back(std::to_string(v)); });
    variable.SetIsLocked(true);
    // The stored value is already 5, so nothing is heard. The 6 that follows is a real change and
    // gets through although the variable is locked.
    variable.OnEqualizeVariable(5);
    variable.OnEqualizeVariable(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"6"})) << "the same value raises nothing; the lock is a flag";
}

TEST_F(GraphVariableTest, ABoundVariableReadsItsGetterAndWritesItsSetter) {
    auto& variable = graph->Add<float>("Speed", 0.0f);
    float member = 2.0f;
    variable.BindProperty([&member] { return member; }, [&member](const float& v) { member = v; });
    EXPECT_FLOAT_EQ(variable.Value(), 2.0f);
    EXPECT_FLOAT_EQ(variable.BoxedValue().Unbox<float>(), 2.0f);
    variable.SetValue(3.0f);
    EXPECT_FLOAT_EQ(member, 3.0f);
    variable.SetNonTraced(8.0f);
    EXPECT_FLOAT_EQ(member, 3.0f) << "a non-traced store leaves the member";
    // The member changes without the variable being told. The new value is still seen, because a
    // bound variable asks its getter when it is read.
    member = 4.0f;
    EXPECT_FLOAT_EQ(variable.GetGraphValue(), 4.0f);
}

TEST_F(GraphVariableTest, AllMustBeDelegatedRoutesTheTracedSetOnly) {
    auto& variable = graph->Add<int>("Count", 0);
    variable.SetAllMustBeDelegated(true);
    // The delegator decides what is stored: SetValue(2) ends as 2 * 10 = 20.
    variable.RegisterChangeDelegator(IVariable<int>::ChangeDelegator::FromLambda(
        this, 1, [](VariableDelegateResult<int>& result) { result.FinalValue = result.NewValue * 10; }));
    variable.SetValue(2);
    EXPECT_EQ(variable.Value(), 20);
    variable.SetGraphValue(3);
    EXPECT_EQ(variable.Value(), 3) << "the graph's own setter skips the delegators";
    // The returned reference points to a record that the next call overwrites. After the second
    // call, first.FinalValue is 5 * 10 = 50 and the 40 is gone, so a caller must copy what it
    // needs before delegating again.
    VariableDelegateResult<int>& first = variable.SetValueDelegated(4, false, false, {});
    EXPECT_EQ(&first, &variable.SetValueDelegated(5, false, false, {})) << "one record, reused";
    EXPECT_EQ(first.FinalValue, 50);
}

TEST_F(GraphVariableTest, ALookUpThatMissesAsksTheParent) {
    auto* parent = platform::SceneObject::Create("Parent")->AddComponent<GraphBlackboard>();
    parent->Add<int>("Lives", 3);
    graph->SetParent(parent);
    // The parent already serves as this graph's fallback. Accepting the reverse link would let a
    // missed look-up circle between the two.
    EXPECT_THROW(parent->SetParent(graph), platform::ArgumentError) << "no loop of parents";
    ASSERT_NE(graph->Get<int>("Lives"), nullptr);
    EXPECT_EQ(graph->Get<int>("Lives")->Value(), 3);
    EXPECT_EQ(graph->GetVariable("Lives"), parent->GetVariable("Lives"));
    EXPECT_TRUE(graph->Variables().empty()) << "the own set stays apart";
    // The parameter holds a name, not a variable, and resolves it against the blackboard passed to
    // Value. That is why one link yields 3, then 5, then 0 as the blackboards change.
    platform::BBParameter<int> lives;
    lives.Link("Lives");
    EXPECT_EQ(lives.Value(graph), 3);
    graph->Add<int>("Lives", 5);
    EXPECT_EQ(graph->Get<int>("Lives")->Value(), 5);
    EXPECT_EQ(lives.Value(graph), 5) << "the own variable now hides the parent's";
    graph->RemoveVariable("Lives");
    // Removing the own variable would only uncover the parent's 3 again. The parent must go too
    // before the name resolves to nothing and the parameter falls back to 0.
    graph->SetParent(nullptr);
    EXPECT_EQ(lives.Value(graph), 0);
}

// Passes the flow on after counting it.
class Counter : public InOutFlowNode {
  public:
    int calls = 0;
    platform::BBParameter<int> step;

  protected:
    void In(platform::Flow flow) override {
        ++calls;
        // Reads and writes through the node's blackboard, so nodes linked to the same name add to
        // one shared variable.
        step.SetValue(Blackboard(), step.Value(Blackboard()) + 1);
        // Comes after the write, so the next node already sees the raised value: the first stores
        // 1, the second reads 1 and stores 2.
        _out->Call(flow);
    }
};

TEST_F(GraphVariableTest, NodesReachGraphVariablesByNameAndTheFrameworkHearsThem) {
    auto& variable = graph->Add<int>("Steps", 0);
    variable.onVariableValueChanged().Add(this, 1,
                                          [this](const int& v) { heard.push_back(std::to_string(v)); });
    platform::Graph flow;
    flow.SetBlackboard(graph);
    auto& first = flow.AddNode<Counter>();
    auto& second = flow.AddNode<Counter>();
    first.step.Link("Steps");
    second.step.Link("Steps");
    flow.Connect(first, "Out", second, "In");
    EXPECT_EQ(first.Ports()[0]->Name(), "Out");
    EXPECT_EQ(first.Ports()[1]->Name(), "In");
    // Only the first node is called. The second runs because the connection carries the flow on.
    first.GetFlowInput("In")->Call(platform::Flow::Fresh());
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(variable.Value(), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace varnel
