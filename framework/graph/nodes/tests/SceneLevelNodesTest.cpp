/*
 * Drives the scene loading and level nodes through a running graph and checks which outputs fire,
 * what the value ports show and what is logged. The fixture registers one scene, slows scene
 * operations to three frames and starts the graph; each test then adds its nodes, sets inputs or
 * links parameters to blackboard variables, and fires flows. Flows run inside the firing call, so
 * results are checked right after it, while a scene operation needs Step to reach its end. Marks
 * write to one shared journal, which shows the order of outputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/graph/nodes/SceneLevelNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/graph/nodes/tests/SavedNodeCheck.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneManager.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;

class Levels : public ILevelListConfig {
  public:
    explicit Levels(Names names) : _names(std::move(names)) {}
    int TotalLevelCount() const override { return static_cast<int>(_names.size()); }
    // at() throws for an index outside the list, a negative one included since it turns into a
    // huge size_t, so a node that passes on an unclamped index fails its test.
    std::string GetLevel(int index) const override { return _names.at(static_cast<size_t>(index)); }

  private:
    Names _names;
};

class SceneLevelNodesTest : public platform::testing::WorldFixture {
  protected:
    SceneLevelNodesTest() {
        platform::SceneManager::Register("Arena", [](platform::Scene&) {});
        // An operation takes three frames, which gives progress in thirds: 0, 1/3, 2/3 and then 1.
        world->Scenes().SetOperationFrames(3);
        rig.owner->StartGraph();
    }
    // A graph variable of that name, linked to the parameter.
    platform::IGraphVariableOf<int>& Linked(platform::BBParameter<int>& parameter, const std::string& name,
                                            int value) {
        // The link is by name, so it can be made before the variable is added. Callers keep the
        // returned reference while they add more variables, so later Add calls must leave it
        // valid.
        parameter.Link(name);
        return rig.blackboard->Add<int>(name, value);
    }

    testing::GraphRig rig;
    // Shared with the marks in the graph: tests clear the list in place and do not swap in a new
    // one, or marks already built would go on writing to the old list.
    testing::Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(SceneLevelNodesTest, PortsTitlesAndRegistrationComeAsSaved) {
    testing::ExpectSavedNodes(
        rig.graph(),
        {
            {"LoadSceneAdditiveNode",
             {"Started", "Finished", "While Loading", "Scene Name", "Load Progress", "Try Load"},
             "Load Scene Additive",
             "Varnel/Loading"},
            {"UnloadSceneAdditiveNode",
             {"Started", "Finished", "While Unloading", "Scene Name", "Unload Progress", "Try Unload"},
             "Unload Scene Additive",
             "Varnel/Loading"},
            {"GetLevelNode",
             {"Out", "Level Config", "Current Level Index", "Level", "In"},
             "Get Level",
             "Varnel/Level"},
            {"IncreaseLevelNode", {"In", "Out", "Level List Config"}, "Increase Level", "Varnel/Level"},
            {"DetectAttemptNode", {"In", "Out"}, "Detect Attempt", "Varnel/Level"},
        });
}

// A kind of scene node by the names of its class and ports.
struct SceneNodeKind {
    const char* className;
    const char* attempt;
    const char* during;
    const char* progress;
};
constexpr SceneNodeKind kLoadNode{"LoadSceneAdditiveNode", "Try Load", "While Loading", "Load Progress"};
constexpr SceneNodeKind kUnloadNode{"UnloadSceneAdditiveNode", "Try Unload", "While Unloading",
                                    "Unload Progress"};

// A scene node of the kind whose outputs are journalled, each with the progress it shows then.
struct SceneProbe {
    // Wires each output to a reader and then to a mark. The reader pulls the progress port when
    // the output fires, so seen holds the progress of that very moment, and the mark behind it
    // writes the output's name to the journal. The flow probe watches no output; it is here to
    // fire the attempt input.
    SceneProbe(testing::GraphRig& rig, const SceneNodeKind& kind, const testing::Journal& journal)
        : kind(kind),
          node(rig.graph().AddNode(platform::NodeRegistry::Create(kind.className))),
          flows(rig.graph(), node, {}) {
        platform::Graph& graph = rig.graph();
        for (const std::string& output :
             {std::string("Started"), std::string("Finished"), std::string(kind.during)}) {
            auto& reader = graph.AddNode<testing::Reader<float>>();
            graph.Connect(node, output, reader, "In");
            graph.Connect(node, kind.progress, reader, "Read");
            graph.Connect(reader, "Out", graph.AddNode<testing::Mark>(output, journal), "In");
            readers.push_back(&reader);
        }
    }
    void Try(const std::string& scene) {
        testing::Input<std::string>(node, "Scene Name").SetValue(scene);
        flows.Fire(kind.attempt);
    }
    float Progress() const { return testing::Read<float>(node, kind.progress); }

    const SceneNodeKind& kind;
    platform::FlowNode& node;
    testing::FlowProbe flows;
    // In wiring order: 0 for Started, 1 for Finished, 2 for the output that fires during the
    // operation.
    std::vector<testing::Reader<float>*> readers;
};

// The journal of one pass, for the load: While Loading and Started inside the try, While Loading
// after each of the next two frames, Finished on the third, and later a check that no sixth entry
// follows.
TEST_F(SceneLevelNodesTest, ALoadOrUnloadReportsEachFrameAndRefusesASecondTry) {
    for (const SceneNodeKind* kind : {&kLoadNode, &kUnloadNode}) {
        SCOPED_TRACE(kind->className);
        const bool unload = kind == &kUnloadNode;
        // An unload needs a loaded scene; it is loaded before the count is taken, so the expected
        // change is exactly minus one.
        if (unload) world->Scenes().LoadScene("Arena", platform::LoadSceneMode::Additive);
        journal->clear();
        SceneProbe probe(rig, *kind, journal);
        log.Clear();
        const int scenesBefore = world->Scenes().SceneCount();

        probe.Try("Arena");
        EXPECT_EQ(*journal, (Names{kind->during, "Started"})) << "the first step runs inside the try";
        probe.Try("Arena");
        EXPECT_EQ(log.Errors(), Names{"Already loading"});
        EXPECT_EQ(journal->size(), 2u) << "a refused try calls nothing";
        // Stopping the graph here, midway through the operation, shows that the reports keep
        // coming without a running graph. It is started again at the end of the pass for the next
        // kind.
        rig.owner->StopGraph(true);
        Step(2);
        EXPECT_EQ(*journal, (Names{kind->during, "Started", kind->during, kind->during}))
            << "one report a frame, on after the graph stops";
        EXPECT_EQ(probe.readers[2]->seen, (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f}));
        Step();
        EXPECT_EQ(journal->back(), "Finished");
        EXPECT_EQ(probe.readers[1]->seen, std::vector<float>{1.0f});
        EXPECT_EQ(world->Scenes().SceneCount(), scenesBefore + (unload ? -1 : 1));
        Step(2);
        EXPECT_EQ(journal->size(), 5u);
        EXPECT_EQ(probe.Progress(), 1.0f);
        rig.owner->StartGraph();
    }
}

TEST_F(SceneLevelNodesTest, ASceneTheEngineRefusesLeavesTheNodeReady) {
    struct Case {
        const SceneNodeKind& kind;
        const char* refused;
        std::string error;
    };
    // The unload first, while no scene of the name is loaded.
    const Case table[] = {
        {kUnloadNode, "Arena", "Scene 'Arena' cannot be unloaded: it is not loaded"},
        {kLoadNode, "Nowhere", "Scene 'Nowhere' cannot be loaded: no scene of that name is registered"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.kind.className);
        journal->clear();
        SceneProbe probe(rig, c.kind, journal);
        log.Clear();
        probe.Try(c.refused);
        EXPECT_EQ(log.Errors(), Names{c.error}) << "the engine's one error, naming the scene";
        EXPECT_TRUE(journal->empty());
        world->Scenes().LoadScene("Arena", platform::LoadSceneMode::Additive);
        probe.Try("Arena");
        EXPECT_EQ(*journal, (Names{c.kind.during, "Started"}));
        // Still the one error from before: had the refused try left the node busy, the list would
        // also hold Already loading.
        EXPECT_EQ(log.Errors().size(), 1u);
        Step(3);
        EXPECT_EQ(journal->back(), "Finished");
    }
}

TEST_F(SceneLevelNodesTest, GetLevelClampsTheIndexIntoTheList) {
    Levels five({"A", "B", "C", "D", "E"});
    auto& node = rig.graph().AddNode<GetLevelNode>();
    testing::Input<LevelListRef>(node, "Level Config").SetValue(&five);
    testing::FlowProbe flows(rig.graph(), node, {"Out"});
    // Valid indexes are 0 to 4: 7 is clamped to 4 and gives E, -2 is clamped to 0 and gives A, and
    // the others pass unchanged.
    const std::pair<int, const char*> table[] = {{7, "E"}, {-2, "A"}, {2, "C"}, {4, "E"}, {0, "A"}};
    for (const auto& [index, level] : table) {
        SCOPED_TRACE(index);
        testing::Input<int>(node, "Current Level Index").SetValue(index);
        flows.Fire("In");
        EXPECT_EQ(flows.Take(), Names{"Out"});
        EXPECT_EQ(testing::Read<std::string>(node, "Level"), level);
    }
}

TEST_F(SceneLevelNodesTest, IncreaseLevelStepsEveryCounter) {
    struct Case {
        int levelIndex;
        int attempts;
        int loaded;
    };
    // Three scenes; the remainder takes the sign of the dividend.
    const Case table[] = {{4, 2, 2}, {0, 0, 1}, {-3, 5, -2}};
    Levels three({"A", "B", "C"});
    // For {4, 2, 2} the index rises from 4 to 5, the loaded level is 5 % 3 = 2, the level count is
    // 6, and the completed level is kept as index 4 with 2 attempts, while the current attempt
    // count returns to 0. For -3 the new index is -2, and -2 % 3 stays -2.
    for (const Case& c : table) {
        SCOPED_TRACE(c.levelIndex);
        auto& node = rig.graph().AddNode<IncreaseLevelNode>();
        testing::Input<LevelListRef>(node, "Level List Config").SetValue(&three);
        // All passes share one blackboard, so the index in each name gives every pass its own
        // variables.
        const std::string n = std::to_string(c.levelIndex);
        auto& attempts = Linked(node.CurrentAttemptCount, "attempts" + n, c.attempts);
        auto& latestAttempts = Linked(node.LatestCompletedLevelAttemptCount, "latestAttempts" + n, -1);
        auto& latestIndex = Linked(node.LatestCompletedLevelIndex, "latestIndex" + n, -1);
        auto& loaded = Linked(node.LoadedLevelIndex, "loaded" + n, -1);
        auto& levelIndex = Linked(node.LevelIndex, "levelIndex" + n, c.levelIndex);
        auto& levelCount = Linked(node.LevelCount, "levelCount" + n, -1);
        testing::FlowProbe flows(rig.graph(), node, {"Out"});
        flows.Fire("In");
        EXPECT_EQ(flows.Take(), Names{"Out"});
        EXPECT_EQ(loaded.GetGraphValue(), c.loaded);
        EXPECT_EQ(levelIndex.GetGraphValue(), c.levelIndex + 1);
        EXPECT_EQ(levelCount.GetGraphValue(), c.levelIndex + 2);
        EXPECT_EQ(latestIndex.GetGraphValue(), c.levelIndex);
        EXPECT_EQ(latestAttempts.GetGraphValue(), c.attempts);
        EXPECT_EQ(attempts.GetGraphValue(), 0);
    }
}

TEST_F(SceneLevelNodesTest, IncreaseLevelWithALevelChangeAssetOnlyRaisesIt) {
    auto* change = platform::DataAsset::Create<EventSignalContainer>("LevelChange");
    int raised = 0;
    change->Register(EventAction::FromLambda(nullptr, "count", [&] { ++raised; }));
    auto& node = rig.graph().AddNode<IncreaseLevelNode>();
    // With an asset set here, the node raises the event and goes on to Out but leaves the counters
    // alone; otherwise the index 4 would become 5 and the 2 attempts 0.
    node.LevelChangeDelegate.SetOwnValue(change);
    auto& levelIndex = Linked(node.LevelIndex, "levelIndex", 4);
    auto& attempts = Linked(node.CurrentAttemptCount, "attempts", 2);
    testing::FlowProbe flows(rig.graph(), node, {"Out"});
    flows.Fire("In");
    EXPECT_EQ(flows.Take(), Names{"Out"});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(levelIndex.GetGraphValue(), 4);
    EXPECT_EQ(attempts.GetGraphValue(), 2);
}

TEST_F(SceneLevelNodesTest, AnEmptyLevelListStopsTheFlowWithOneError) {
    Levels none({});
    auto& get = rig.graph().AddNode<GetLevelNode>();
    testing::Input<LevelListRef>(get, "Level Config").SetValue(&none);
    auto& increase = rig.graph().AddNode<IncreaseLevelNode>();
    testing::Input<LevelListRef>(increase, "Level List Config").SetValue(&none);
    auto& levelIndex = Linked(increase.LevelIndex, "levelIndex", 4);
    testing::FlowProbe gets(rig.graph(), get, {"Out"});
    testing::FlowProbe increases(rig.graph(), increase, {"Out"});
    for (testing::FlowProbe* flows : {&gets, &increases}) {
        log.Clear();
        flows->Fire("In");
        EXPECT_TRUE(flows->Take().empty());
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text, "The level list config holds no level");
    }
    EXPECT_EQ(levelIndex.GetGraphValue(), 4);
    EXPECT_EQ(testing::Read<std::string>(get, "Level"), "");
}

TEST_F(SceneLevelNodesTest, DetectAttemptCountsRepeatsOfOneLevel) {
    auto& node = rig.graph().AddNode<DetectAttemptNode>();
    auto& previous = Linked(node.PreviousLevelIndex, "previous", 3);
    Linked(node.CurrentLevelIndex, "current", 3);
    auto& attempt = Linked(node.CurrentAttemptIndex, "attempt", 0);
    testing::FlowProbe flows(rig.graph(), node, {"Out"});
    // Previous and current are both 3, so each flow adds one to the attempt: 0, 1, 2. Once
    // previous is 2 the levels differ and the attempt goes back to 0. Out fires in either case,
    // and the single Take at the end collects all three flows.
    flows.Fire("In");
    EXPECT_EQ(attempt.GetGraphValue(), 1);
    flows.Fire("In");
    EXPECT_EQ(attempt.GetGraphValue(), 2);
    previous.SetGraphValue(2);
    flows.Fire("In");
    EXPECT_EQ(attempt.GetGraphValue(), 0);
    EXPECT_EQ(flows.Take(), (Names{"Out", "Out", "Out"}));
}

}  // namespace
}  // namespace varnel
