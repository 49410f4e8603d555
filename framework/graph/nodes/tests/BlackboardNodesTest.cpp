/*
 * Checks the nodes that look up variable owners and blackboards, and those that write global
 * blackboards to save files and read them back. The look-up tests set an input and read the output
 * port, separating a result of null from a read that throws. The save tests register global
 * blackboards under keys, list those keys on a node, fire it and compare the exact log messages.
 * Files go to a temporary data folder, and the log is cleared before each run whose messages are
 * compared, since the setup and earlier runs share it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/graph/nodes/BlackboardNodes.h"
#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Names = std::vector<std::string>;
using KeyRef = platform::Ref<BlackboardKey>;

class BlackboardNodesTest : public platform::testing::WorldFixture {
  protected:
    // The id names the asset and is also the blackboard id, which later shows up in titles, log
    // messages and the save file's name.
    static BlackboardKey* BoardKey(const std::string& id) {
        return platform::DataAsset::Create<BlackboardKey>(
            id, [&](BlackboardKey& key) { key._blackboardId = id; });
    }
    // A global blackboard with one float variable, registered under its key.
    ConfigurableBlackboard* GlobalBoard(BlackboardKey* key) {
        auto* board =
            platform::SceneObject::Create(key->BlackboardID())->AddComponent<ConfigurableBlackboard>();
        // The flag and the key must both be set before EnsureGlobalCheck, which registers the
        // board under that key.
        board->_isGlobal = true;
        board->_blackboardKey = key;
        board->EnsureGlobalCheck();
        board->CreateAdd(*speed);
        return board;
    }
    // Sets the key and reads the node's last port. This suits both global look-up nodes, whose
    // output comes last but has a different name in each.
    template <class Node>
    BlackboardRef BoardOf(Node& node, const char* input, KeyRef key) {
        testing::Input<KeyRef>(node, input).SetValue(key);
        return testing::Read<BlackboardRef>(node, node.Ports().back()->Name());
    }

    // Declared before the rig, so it is built first and destroyed last, and the folder outlasts
    // the graph that saves into it.
    platform::testing::TempDataFolder folder;
    testing::GraphRig rig;
    // One key shared by all boards of a test. The initializer runs after the WorldFixture base has
    // been constructed.
    floatCVK* speed =
        platform::DataAsset::Create<floatCVK>("speed", [](floatCVK& key) { key._id = "speed"; });
};

TEST_F(BlackboardNodesTest, PortsAndTitlesComeAsSaved) {
    struct Case {
        // The graph holds the nodes; the table only points at them.
        platform::FlowNode* node;
        Names ports;
        std::string title;
    };
    platform::Graph& graph = rig.graph();
    const Case table[] = {
        {&graph.AddNode<GetIVariableOwnerByComponent>(),
         {"Component", "IVariableOwner"},
         "Get IVariableOwner - Component"},
        {&graph.AddNode<GetIVariableOwnerByGameObject>(),
         {"GameObject", "IVariableOwner"},
         "Get IVariableOwner - GameObject"},
        {&graph.AddNode<GetVariableBlackboard>(), {"Owner", "IVariableBlackboard"}, "GetVariableBlackboard"},
        {&graph.AddNode<GetVariableBlackboardFromActor>(),
         {"Actor", "IVariableBlackboard"},
         "GetVariableBlackboardFromActor"},
        {&graph.AddNode<GetGlobalBlackboard>(),
         {"Blackboard Key", "VariableBlackboard"},
         "Get Global Blackboard"},
        {&graph.AddNode<GetGlobalVariableBlackboard>(),
         {"Key", "IVariableBlackboard"},
         "GetGlobalVariableBlackboard"},
        {&graph.AddNode<ReadGlobalBlackboardDataNode>(), {"Out", "In"}, "READ Global Blackboards"},
        {&graph.AddNode<WriteGlobalBlackboardDataNode>(), {"Out", "In"}, "WRITE Global Blackboards"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(testing::PortNames(*c.node), c.ports);
        EXPECT_EQ(c.node->Title(), c.title);
    }
}

TEST_F(BlackboardNodesTest, AnOwnerComponentIsItselfOtherwiseTheFirstOwnerOfItsObject) {
    auto* object = platform::SceneObject::Create("Hero");
    auto* board = object->AddComponent<ConfigurableBlackboard>();
    // The order of these two additions matters: the look-ups below expect the owner that was added
    // first.
    auto* first = object->AddComponent<testing::StillActor>();
    auto* second = object->AddComponent<testing::StillActor>();
    auto* bare = platform::SceneObject::Create("Bare");
    auto& byComponent = rig.graph().AddNode<GetIVariableOwnerByComponent>();
    auto& byObject = rig.graph().AddNode<GetIVariableOwnerByGameObject>();
    const auto ownerFor = [&](platform::Component* component) {
        testing::Input<platform::Ref<platform::Component>>(byComponent, "Component").SetValue(component);
        return testing::Read<VariableOwnerRef>(byComponent, "IVariableOwner").Get();
    };
    const auto ownerOn = [&](platform::SceneObject* on) {
        testing::Input<platform::Ref<platform::SceneObject>>(byObject, "GameObject").SetValue(on);
        return testing::Read<VariableOwnerRef>(byObject, "IVariableOwner").Get();
    };
    // The second actor is an owner itself, so it is returned as it is, although the first owner on
    // its object is another one.
    EXPECT_EQ(ownerFor(second), second);
    // A blackboard component is no owner, so the search moves to its object and finds the first
    // actor.
    EXPECT_EQ(ownerFor(board), first);
    EXPECT_EQ(ownerFor(&bare->GetTransform()), nullptr);
    EXPECT_EQ(ownerOn(object), first);
    EXPECT_EQ(ownerOn(bare), nullptr);
    // An object without an owner gives null, while a missing input throws. Callers can therefore
    // tell "nothing found" from "nothing asked".
    EXPECT_THROW(ownerFor(nullptr), platform::NullReferenceError);
    EXPECT_THROW(ownerOn(nullptr), platform::NullReferenceError);
    EXPECT_EQ(second->OwnerType(), MainTypes::Actor);
}

TEST_F(BlackboardNodesTest, TheBlackboardOfAnOwnerAndOfAnActorIsItsOwnAtEveryRead) {
    auto* object = platform::SceneObject::Create("Hero");
    auto* board = object->AddComponent<ConfigurableBlackboard>();
    auto* actor = object->AddComponent<testing::StillActor>();
    auto& ofOwner = rig.graph().AddNode<GetVariableBlackboard>();
    auto& ofActor = rig.graph().AddNode<GetVariableBlackboardFromActor>();
    testing::Input<platform::InterfaceRef<IVariableBlackboardOwner>>(ofOwner, "Owner").SetValue(actor);
    testing::Input<platform::Ref<Actor>>(ofActor, "Actor").SetValue(actor);
    // The board is already on the actor's object, but the actor has not been given it, so the node
    // answers null without throwing.
    EXPECT_EQ(testing::Read<BlackboardRef>(ofActor, "IVariableBlackboard").Get(), nullptr) << "none yet";
    actor->SetVariableBlackboard(board);
    EXPECT_EQ(testing::Read<BlackboardRef>(ofOwner, "IVariableBlackboard").Get(), board);
    EXPECT_EQ(testing::Read<BlackboardRef>(ofActor, "IVariableBlackboard").Get(), board);
    // A missing actor throws, unlike an actor that merely has no blackboard.
    testing::Input<platform::Ref<Actor>>(ofActor, "Actor").SetValue(nullptr);
    EXPECT_THROW(testing::Read<BlackboardRef>(ofActor, "IVariableBlackboard"), platform::NullReferenceError);
}

TEST_F(BlackboardNodesTest, OwnersReadAndWriteTheirVariablesByKeyAndTellOfEverySet) {
    auto* actor = platform::SceneObject::Create("Hero")->AddComponent<testing::StillActor>();
    auto* board = actor->GetSceneObject()->AddComponent<ConfigurableBlackboard>();
    actor->SetVariableBlackboard(board);
    std::vector<std::string> told;
    actor->onVariableSetValue().Add(
        this, "told", [&](const IVariableKeyProvider<>& key) { told.push_back(key.VariableID()); });
    // The actor has its blackboard by now; what is lacking is the variable in it.
    EXPECT_FALSE(actor->ContainsVariable(*speed));
    board->CreateAdd(*speed);
    actor->SetVariableValue<float>(*speed, 2.5f);
    EXPECT_TRUE(actor->ContainsVariable(*speed));
    EXPECT_EQ(actor->GetVariableValue<float>(*speed), 2.5f);
    // One entry for two changes: creating the variable through the board tells nothing, setting
    // its value through the actor does.
    EXPECT_EQ(told, Names{"speed"});
}

TEST_F(BlackboardNodesTest, AGlobalBlackboardIsFoundByItsKeyAndAMissingOneStopsTheRead) {
    BlackboardKey* game = BoardKey("Game");
    ConfigurableBlackboard* board = GlobalBoard(game);
    // Never registered, so both nodes miss on it.
    BlackboardKey* loose = BoardKey("Loose");
    auto& plain = rig.graph().AddNode<GetGlobalBlackboard>();
    auto& logged = rig.graph().AddNode<GetGlobalVariableBlackboard>();
    EXPECT_EQ(BoardOf(plain, "Blackboard Key", game).Get(), board);
    EXPECT_EQ(BoardOf(logged, "Key", game).Get(), board);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_ANY_THROW(BoardOf(plain, "Blackboard Key", loose));
    EXPECT_TRUE(log.Errors().empty()) << "the plain look-up logs nothing of its own";
    EXPECT_ANY_THROW(BoardOf(logged, "Key", loose));
    // An empty key also gets as far as the log, with nothing after "key" in the message.
    EXPECT_ANY_THROW(BoardOf(logged, "Key", KeyRef()));
    // The exact list shows one error for each failed read of the logging node and none from the
    // plain one.
    EXPECT_EQ(log.Errors(), (Names{"There is no global vb with key Loose (BlackboardKey)",
                                   "There is no global vb with key "}));
}

TEST_F(BlackboardNodesTest, WritingTellsOfTheGameDataOnlyWhenEveryListedBlackboardWasWritten) {
    BlackboardKey* a = BoardKey("A");
    GlobalBoard(a)->GetBoxed(*speed).SetBoxedValue(platform::Boxed(3.0f));
    // B's file cannot be read, so it is not written over: that save fails.
    BlackboardKey* b = BoardKey("B");
    GlobalBoard(b);
    // A named pipe takes the place of the save file, so the path exists but holds no readable
    // save. Permission bits play no part in this, so the case also holds for a root user.
    ASSERT_EQ(::mkfifo((folder.data / "B.save").c_str(), 0644), 0);
    struct Case {
        std::vector<KeyRef> keys;
        std::string title;
        Names messages;
    };
    // The closing "Written game data" needs a run without any failure. An empty list meets that
    // trivially, an empty key breaks it with a message of its own, and a failed B withholds it but
    // does not keep A, listed after it, from being written. Titles leave empty entries out.
    const Case table[] = {
        {{a}, "WRITE Global Blackboards\n[A]", {"Writing Blackboard Data = A", "Written game data"}},
        {{a, KeyRef()}, "WRITE Global Blackboards\n[A]", {"Writing Blackboard Data = A", "Key is null!"}},
        {{}, "WRITE Global Blackboards", {"Written game data"}},
        {{b}, "WRITE Global Blackboards\n[B]", {"Writing Blackboard Data = B"}},
        {{b, a},
         "WRITE Global Blackboards\n[B]\n[A]",
         {"Writing Blackboard Data = B", "Writing Blackboard Data = A"}},
    };
    for (const Case& c : table) {
        // The first two rows have the same title, so the number of keys is added to tell them
        // apart.
        SCOPED_TRACE(c.title + " over " + std::to_string(c.keys.size()));
        log.Clear();
        auto& node = rig.graph().AddNode<WriteGlobalBlackboardDataNode>();
        node.BlackboardKeys = c.keys;
        EXPECT_EQ(node.Title(), c.title);
        testing::FlowProbe probe(rig.graph(), node, {"Out"});
        probe.Fire("In");
        // Out is called even when a save failed; only the log shows the difference.
        EXPECT_EQ(probe.Take(), Names{"Out"});
        EXPECT_EQ(log.Messages(), c.messages);
    }
    // The file is named after the blackboard id, and the entry in it after the variable's id.
    EXPECT_TRUE(platform::SaveFiles::KeyExists("speed", "A.save"));

    // Once B's file can be read, the same node writes both and tells of it.
    std::filesystem::remove(folder.data / "B.save");
    log.Clear();
    auto& again = rig.graph().AddNode<WriteGlobalBlackboardDataNode>();
    again.BlackboardKeys = {b, a};
    testing::FlowProbe probe(rig.graph(), again, {"Out"});
    // Fired twice, since a repeated run has to write both boards and tell of it again, not rely on
    // the first run's result.
    probe.Fire("In");
    probe.Fire("In");
    EXPECT_EQ(probe.Take(), (Names{"Out", "Out"}));
    EXPECT_EQ(log.Messages(),
              (Names{"Writing Blackboard Data = B", "Writing Blackboard Data = A", "Written game data",
                     "Writing Blackboard Data = B", "Writing Blackboard Data = A", "Written game data"}));
    EXPECT_TRUE(platform::SaveFiles::KeyExists("speed", "B.save"));
}

TEST_F(BlackboardNodesTest, ReadingLoadsEachListedBlackboardAndAnEmptyListOnlyGoesOn) {
    BlackboardKey* a = BoardKey("A");
    ConfigurableBlackboard* board = GlobalBoard(a);
    board->GetBoxed(*speed).SetBoxedValue(platform::Boxed(3.0f));
    std::string dropped;
    // Stores 3 while the board still holds it. The board is then set to 0, so the 3 expected at
    // the end can only come from the file.
    VSerialization::PrepareBlackboardSave(a, dropped);
    board->GetBoxed(*speed).SetBoxedValue(platform::Boxed(0.0f));
    // Saving may have logged, and the idle run below must find the log empty.
    log.Clear();

    auto& none = rig.graph().AddNode<ReadGlobalBlackboardDataNode>();
    testing::FlowProbe idle(rig.graph(), none, {"Out"});
    idle.Fire("In");
    EXPECT_EQ(idle.Take(), Names{"Out"});
    EXPECT_TRUE(log.Entries().empty());

    auto& node = rig.graph().AddNode<ReadGlobalBlackboardDataNode>();
    // The empty entry comes first, so the test also shows that reading goes on past it. Unlike the
    // write node, this one logs nothing about it.
    node.BlackboardKeys = {KeyRef(), a};
    EXPECT_EQ(node.Title(), "READ Global Blackboards\n[A]");
    testing::FlowProbe probe(rig.graph(), node, {"Out"});
    probe.Fire("In");
    EXPECT_EQ(probe.Take(), Names{"Out"});
    EXPECT_EQ(log.Messages(), Names{"Reading Blackboard Data = A"}) << "the empty entry is skipped";
    EXPECT_EQ(board->GetBoxed(*speed).BoxedValue().Unbox<float>(), 3.0f);
}

}  // namespace
}  // namespace varnel
