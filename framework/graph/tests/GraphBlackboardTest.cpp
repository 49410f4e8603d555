/*
 * Tests the graph side of the blackboards: lookup and creation by key and by name, the operations
 * that are refused, change events, delegated sets and the link to a framework variable. The
 * fixture holds a graph blackboard, a global graph blackboard and a framework blackboard. Refused
 * calls are judged by their log lines and by the variables staying as they were, so the order of
 * calls matters wherever whole logs are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/graph/GraphBlackboard.h"
#include "framework/graph/GraphGlobalBlackboard.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class GraphBlackboardTest : public platform::testing::WorldFixture {
  protected:
    GraphBlackboardTest() {
        object = platform::SceneObject::Create("Graph");
        graph = object->AddComponent<GraphBlackboard>();
        // Shares the object with graph but is a separate store: a variable added to one isn't in
        // the other until a test puts it there.
        board = object->AddComponent<ConfigurableBlackboard>();
        global = platform::SceneObject::Create("Global")->AddComponent<GraphGlobalBlackboard>();
    }
    template <class K>
    static K* Key(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }
    platform::SceneObject* object;
    GraphBlackboard* graph;
    ConfigurableBlackboard* board;
    GraphGlobalBlackboard* global;
};

TEST_F(GraphBlackboardTest, KeysNameVariablesAndNothingIsCreatedByALookUp) {
    floatCVK* speed = Key<floatCVK>("Speed");
    // The same steps run on both kinds, cast to one pointer type for the list. The loop variable
    // hides the member of the same name, hence the this-> in the list.
    for (GraphBlackboard* graph :
         {static_cast<GraphBlackboard*>(this->graph), static_cast<GraphBlackboard*>(global)}) {
        SCOPED_TRACE(graph->Name());
        EXPECT_EQ(graph->BlackboardType(), BBType::Graph);
        EXPECT_EQ(graph->Get<float>(*speed, true), nullptr);
        EXPECT_FALSE(graph->HasKey(*speed, true));
        // A typed Get can answer null for a missing variable; GetBoxed returns a reference, so it
        // throws instead.
        EXPECT_THROW(graph->GetBoxed(*speed), platform::KeyNotFoundError);
        graph->SetValueOrCreateNewAndSet(*speed, platform::Boxed(2.0f));
        ASSERT_NE(graph->Get<float>(*speed), nullptr);
        EXPECT_FLOAT_EQ(graph->Get<float>(*speed)->Value(), 2.0f);
        // A name that exists with another type is an error, not a miss: this throws where an
        // unknown key gave null.
        EXPECT_THROW(graph->Get<int>("Speed"), platform::TypeMismatchError);

        std::shared_ptr<IVariable<float>> outside = speed->CreateVariable(5.0f);
        // Speed exists with 2, so this overwrites its value with 5. The later 9 on the outside
        // variable must not show in the graph.
        graph->SetValueOrCreateNewAndSet(*speed, IVariableBlackboard::VariablePtr(outside));
        outside->SetValue(9.0f);
        EXPECT_FLOAT_EQ(graph->Get<float>(*speed)->Value(), 5.0f) << "a copy of the value, not the variable";

        // Taken before Count is added: this dictionary keeps its one entry while the next read has
        // two.
        auto before = graph->StringKeyDictionary();
        graph->Add<int>("Count", 3);
        auto after = graph->StringKeyDictionary();
        EXPECT_EQ(before.Count(), 1u);
        EXPECT_EQ(after.Count(), 2u);
        // Count was added second, so it is found at index 1.
        EXPECT_EQ(graph->VariablePseudos().at(1).ValueType(), platform::TypeOf<int>());
        EXPECT_EQ(graph->Variables().size(), 2u);
        EXPECT_EQ(before.Count(), 1u) << "each read is a dictionary of its own";
        graph->Remove(*speed);
        EXPECT_FALSE(graph->HasKey(*speed));

        // The creating operations, by key and by name; an existing name keeps its variable.
        graph->CreateAdd(*speed);
        // Speed was removed above, so this is a new variable that starts at 0 and not at the
        // earlier 5.
        EXPECT_FLOAT_EQ(graph->Get<float>(*speed)->Value(), 0.0f);
        // Keeps the address: a second CreateAdd under the same name must leave this very object in
        // place.
        IVariable<>& kept = graph->GetBoxed("Speed");
        graph->CreateAdd(*speed);
        EXPECT_EQ(&graph->GetBoxed(*speed), &kept);
        graph->CreateAdd("Label", platform::TypeOf<std::string>(), platform::Boxed(std::string("go")));
        EXPECT_EQ(graph->Get<std::string>("Label")->Value(), "go");
        graph->SetValueOrCreateNewAndSet("Label", platform::TypeOf<std::string>(),
                                         platform::Boxed(std::string("stop")));
        EXPECT_EQ(graph->Get<std::string>("Label")->Value(), "stop");
        EXPECT_THROW(graph->SetValueOrCreateNewAndSet("Label", platform::TypeOf<int>(), platform::Boxed(1)),
                     platform::TypeMismatchError)
            << "an existing name of another type takes the value as its own type";
        EXPECT_EQ(graph->Name(), graph->GetSceneObject()->Name());
    }
}

TEST_F(GraphBlackboardTest, RefusedOperationsOnlyLog) {
    floatCVK* speed = Key<floatCVK>("Speed");
    // Seven refused calls follow, five on graph and two on global, and they leave seven lines:
    // four messages and three errors. The two logs are compared separately, each in call order, so
    // a moved call can break the lists below.
    graph->ReplaceOrCreateAdd(*speed, speed->CreateVariable(1.0f));
    graph->InsertVariable(*speed, speed->CreateVariable(1.0f));
    graph->OverrideBlackboard(*board);
    graph->SaveBlackboardToFile();
    graph->LoadBlackboardFromFile();
    global->ReplaceOrCreateAdd(*speed, speed->CreateVariable(1.0f));
    global->InsertVariable(*speed, speed->CreateVariable(1.0f));
    EXPECT_FALSE(graph->HasKey(*speed));
    EXPECT_FALSE(global->HasKey(*speed));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Not Allowed for now...", "Must be global",
                                                        "Must be global", "Not Allowed for now..."}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Won't work in Graph blackboards!", "NOT IMPLEMENTED!",
                                                      "Won't work in Graph blackboards!"}));
    for (const char* line :
         {"Not Allowed for now...", "Won't work in Graph blackboards!", "NOT IMPLEMENTED!", "Must be global"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Add still works on this blackboard, so the variable is real and the contribution calls below
    // are refused by the variable itself.
    auto& variable = graph->Add<float>("Speed", 1.0f);
    log.Clear();
    variable.SetContribution("buff", 4.0f);
    variable.SetContributionDelegated("buff", 4.0f);
    // Reading a contribution falls back to the plain value, 1, and not to the refused 4.
    EXPECT_FLOAT_EQ(variable.GetContribution("buff"), 1.0f);
    EXPECT_FLOAT_EQ(variable.ContributionValue(), 1.0f);
    EXPECT_FALSE(variable.ContainsContribution("buff"));
    variable.RemoveContribution("buff");
    EXPECT_FLOAT_EQ(variable.Value(), 1.0f);
    // Six errors for six calls: two sets, two reads, the contains check and the removal. Reading
    // Value adds none.
    EXPECT_EQ(log.Errors(), std::vector<std::string>(6, GraphVariable::kContributionLine));
    variable.SetImportFromGlobalBlackboard(true);
    EXPECT_FALSE(variable.ImportFromGlobalBlackboard());
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"NotSupported"}));
}

TEST_F(GraphBlackboardTest, TheChangeEventsRunOnlyOnceSomebodyListensToTheTypedOne) {
    auto& variable = graph->Add<int>("Count", 0);
    int heard = 0;
    // A listener on the untyped event alone: the change from 0 to 1 below doesn't reach it.
    variable.onVariableChanged().Add(this, 1, [&heard](IVariable<>&) { ++heard; });
    variable.SetValue(1);
    EXPECT_EQ(heard, 0);
    int typed = 0;
    variable.onVariableValueChanged().Add(this, 2, [&typed](const int&) { ++typed; });
    // The typed listener is there now, but the value is already 1. The next set, from 1 to 2, is
    // the first that both listeners hear.
    variable.SetValue(1);
    EXPECT_EQ(heard, 0) << "the same value raises nothing";
    variable.SetValue(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(typed, 1);
    // Stores 5 without raising an event, so heard stays at 1.
    variable.SetNonTraced(5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(variable.Value(), 5);

    int lockChanges = 0;
    variable.onVariableLockChanged().Add(this, 3, [&lockChanges](IVariable<>&) { ++lockChanges; });
    variable.SetIsLocked(true);
    // Setting the flag to what it already is raises no second lock event.
    variable.SetIsLocked(true);
    variable.SetValue(6);
    EXPECT_EQ(lockChanges, 1);
    EXPECT_EQ(variable.Value(), 6) << "the lock is only a flag";
}

TEST_F(GraphBlackboardTest, DelegatedSetsFollowTheirDelegators) {
    auto& variable = graph->Add<int>("Count", 1);
    struct Case {
        bool refuse;
        int rewrite;
        int stored;
        int taggedNew;
    };
    // First row: the delegator refuses, so 1 stays stored and the tagged event never runs, leaving
    // -1. Second row: it rewrites 3 to 7, so 7 is stored, while the tagged event reports the 3
    // that was asked for.
    for (const Case& c : {Case{true, 0, 1, -1}, Case{false, 7, 7, 3}}) {
        // Puts the value back to 1 without events and drops the delegator of the previous row,
        // which would otherwise take part in this one.
        variable.SetNonTraced(1);
        variable.ClearAllDelegators();
        // The delegator outlives this pass of the loop, so it holds its own copy of the row
        // instead of a reference.
        const Case current = c;
        variable.RegisterChangeDelegator(IVariable<int>::ChangeDelegator::FromLambda(
            this, 10, [current](VariableDelegateResult<int>& result) {
                if (current.refuse) result.ShouldChange = false;
                // In a row, 0 means no rewrite.
                if (current.rewrite) result.FinalValue = current.rewrite;
            }));
        int taggedNew = -1;
        variable.onTaggedVariableChange().Clear();
        variable.onTaggedVariableChange().Add(
            this, 11, [&taggedNew](IVariable<int>&, std::string_view, const int&, const int& requested) {
                taggedNew = requested;
            });
        variable.SetValueDelegated(3, false, true, "tag");
        EXPECT_EQ(variable.Value(), c.stored);
        EXPECT_EQ(taggedNew, c.taggedNew);
    }
    // The lambda here is a different, empty one, so the match is made by the owner and the id 10.
    // Were the delegator of the second row still registered, the 4 set next would be stored as 7.
    variable.UnregisterChangeDelegator(IVariable<int>::ChangeDelegator::FromLambda(this, 10, [](auto&) {}));
    variable.SetValueDelegated(4, false, false, {});
    EXPECT_EQ(variable.Value(), 4) << "no delegator left";
}

TEST_F(GraphBlackboardTest, AConnectedFrameworkVariableReachesTheGraphButNotBack) {
    floatCVK* speed = Key<floatCVK>("Speed");
    auto& graphVariable = graph->Add<float>("Speed", 1.0f);
    graphVariable.SetCanSendEqualizeEvents(true);
    // Creates the framework variable from the graph's value, so both sides start at 1.
    board->SetValueOrCreateNewAndSet(*speed, graphVariable.BoxedValue());
    IVariable<>& frameworkVariable = board->GetBoxed(*speed);
    frameworkVariable.SetCanSendEqualizeEvents(true);
    // Each variable is registered with the other and both may send, so what separates the two
    // directions isn't a missing link.
    frameworkVariable.RegisterToGraph(graphVariable);
    graphVariable.RegisterToVarnel(frameworkVariable);
    auto& typed = dynamic_cast<IVariable<float>&>(frameworkVariable);
    typed.SetValue(5.0f);
    EXPECT_FLOAT_EQ(graphVariable.Value(), 5.0f) << "stored without listeners";
    // The graph moves on to 7 while the framework variable keeps the 5 set above.
    graphVariable.SetValue(7.0f);
    EXPECT_FLOAT_EQ(typed.Value(), 5.0f);
}

}  // namespace
}  // namespace varnel
