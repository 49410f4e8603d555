/*
 * Exercises a graph blackboard that registers under a key with the global keeper and mirrors its
 * variables in a save file named after the key's id. The shared helper builds each board on an
 * inactive scene object, sets its fields and then activates it, because waking is the moment the
 * board registers and reads its file. The tests then drive pauses, quits, destruction and direct
 * save or load calls. Results are checked in three places: the keeper's entries, the text in the
 * save file and the captured log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/graph/GraphGlobalBlackboard.h"
#include "platform/core/InterfaceRef.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class GraphGlobalBlackboardTest : public platform::testing::WorldFixture {
  protected:
    static BlackboardKey* MakeKey(const std::string& id, bool doNotPersist = false) {
        return platform::DataAsset::Create<BlackboardKey>(id, [&](BlackboardKey& k) {
            k._blackboardId = id;
            k._doNotPersist = doNotPersist;
        });
    }
    // A global blackboard holding "Coins" (int) and "Name" (string), woken with its fields set.
    GraphGlobalBlackboard* Board(const std::string& name, BlackboardKey* key) {
        auto* object = platform::SceneObject::Create(name);
        // Activation has to come last. Waking uses the key, so a component added to an active
        // object would wake with no key and join nothing.
        object->SetActive(false);
        auto* board = object->AddComponent<GraphGlobalBlackboard>();
        board->_blackboardKey = key;
        board->Add<int>("Coins", 1);
        board->Add<std::string>("Name", "none");
        // Waking may discard the board as a duplicate, so the raw pointer cannot be trusted after
        // activation. The Ref turns null if the board is destroyed, and the caller then gets null
        // instead of a dangling pointer.
        platform::Ref<GraphGlobalBlackboard> held = board;
        object->SetActive(true);
        return held.Get();
    }
    // The save file's text of an int.
    static std::string Int(int value) {
        // Int(7) gives {"$type":"int","value":7}. The tests compare this text exactly with what
        // the board writes, so spacing and field order matter.
        return "{\"$type\":\"int\",\"value\":" + std::to_string(value) + "}";
    }
    // Matches whole log lines, not parts of them, so the expected text must carry the board's name
    // exactly.
    int Count(const std::string& line) const {
        auto messages = log.Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), line));
    }

    platform::testing::TempDataFolder data;
    BlackboardKey* key = MakeKey("Game");
};

TEST_F(GraphGlobalBlackboardTest, IsReadOnceAtAwakeWrittenAtQuitAndEachPauseAndRemovedAtDestroy) {
    // The file must exist before the board wakes. It holds no "Name" entry, which lets the test
    // show that a partial file overwrites only the variables it lists.
    platform::SaveFiles::SaveTexts({{"Coins", Int(7)}}, "Game.save");
    GraphGlobalBlackboard* board = Board("Game", key);
    ASSERT_TRUE(GlobalBlackboardKeeper::Contains(*key));
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*key), board);
    EXPECT_EQ(Count("Reading Blackboard Data = Game"), 1);
    EXPECT_EQ(board->Get<int>("Coins")->Value(), 7);
    EXPECT_EQ(board->Get<std::string>("Name")->Value(), "none") << "an entry the file lacks keeps its value";

    board->Get<int>("Coins")->SetValue(9);
    // Pausing and resuming each cause a write, which is why the count below is 2 after one pair.
    world->NotifyPause(true);
    world->NotifyPause(false);
    EXPECT_EQ(Count("Writing Blackboard Data = Game"), 2);
    EXPECT_EQ(platform::SaveFiles::LoadText("Coins", "Game.save", ""), Int(9));
    // The file started with "Coins" alone. A write stores the whole board, so "Name" appears as
    // well.
    EXPECT_EQ(platform::SaveFiles::GetKeys("Game.save"), (std::vector<std::string>{"Coins", "Name"}));

    // Destruction takes the board out of the keeper, both by key and by id, but does not write:
    // the count stays at 2. The board pointer must not be used after this.
    platform::DestroyImmediate(board->GetSceneObject());
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(*key));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains("Game"));
    EXPECT_EQ(Count("Writing Blackboard Data = Game"), 2);
}

TEST_F(GraphGlobalBlackboardTest, QuitWritesAndReadingAFileNotifiesListenedVariables) {
    // The 3 is read while the board wakes, before the listener below is added, so it never reaches
    // the heard list.
    platform::SaveFiles::SaveTexts({{"Coins", Int(3)}}, "Game.save");
    GraphGlobalBlackboard* board = Board("Game", key);
    std::vector<int> heard;
    board->Get<int>("Coins")->onVariableValueChanged().Add(this, 1,
                                                           [&](const int& v) { heard.push_back(v); });
    // Replacing the file behind the board's back makes the first load change 3 to 4 and notify.
    // The second load finds 4 already stored and stays silent.
    platform::SaveFiles::SaveTexts({{"Coins", Int(4)}}, "Game.save");
    board->LoadBlackboardFromFile();
    board->LoadBlackboardFromFile();
    EXPECT_EQ(heard, (std::vector<int>{4})) << "the same value read again raises nothing";
    world->Quit();
    EXPECT_EQ(Count("Writing Blackboard Data = Game"), 1);
}

TEST_F(GraphGlobalBlackboardTest, ADoNotPersistKeyIsRegisteredButNeverReadOrWritten) {
    BlackboardKey* quiet = MakeKey("Quiet", true);
    // The file says 7 and the board says 1, so either kind of access would show: a read would turn
    // the board's value into 7, and a write would turn the file's into 1.
    platform::SaveFiles::SaveTexts({{"Coins", Int(7)}}, "Quiet.save");
    GraphGlobalBlackboard* board = Board("Quiet", quiet);
    EXPECT_TRUE(GlobalBlackboardKeeper::Contains(*quiet));
    EXPECT_EQ(board->Get<int>("Coins")->Value(), 1);
    world->NotifyPause(true);
    world->Quit();
    EXPECT_EQ(Count("Reading Blackboard Data = Quiet"), 0);
    EXPECT_EQ(Count("Writing Blackboard Data = Quiet"), 0);
    EXPECT_EQ(platform::SaveFiles::LoadText("Coins", "Quiet.save", ""), Int(7));
}

TEST_F(GraphGlobalBlackboardTest, AbstractInterfaceAndEngineObjectVariablesAreNotSaved) {
    GraphVariables::Register<std::shared_ptr<IVariable<>>>();
    GraphVariables::Register<platform::InterfaceRef<IVariableBlackboard>>();
    GraphGlobalBlackboard* board = Board("Game", key);
    board->Add("Abstract", platform::TypeOf<std::shared_ptr<IVariable<>>>());
    board->Add("Interface", platform::TypeOf<platform::InterfaceRef<IVariableBlackboard>>());
    board->Add("Object", platform::TypeOf<platform::Ref<platform::SceneObject>>());
    // Saves directly, without a pause or quit. Nothing was written to this file earlier in the
    // test, so its keys are exactly what this call stored: the three added variables are skipped,
    // and skipping them logs no error.
    board->SaveBlackboardToFile();
    EXPECT_EQ(platform::SaveFiles::GetKeys("Game.save"), (std::vector<std::string>{"Coins", "Name"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GraphGlobalBlackboardTest, ADiscardedDuplicateLeavesTheSurvivorRegisteredAndTheFileAlone) {
    GraphGlobalBlackboard* survivor = Board("Game", key);
    // Drops the survivor's own "Reading" line, so the later count of 0 proves that the duplicate
    // never read the file.
    log.Clear();
    platform::Ref<GraphGlobalBlackboard> duplicate = Board("Game", key);
    EXPECT_TRUE(!duplicate || duplicate->IsDiscarded()) << "discarded at once or at the end of the frame";
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*key), survivor);
    // One pause makes each registered board write once. A second line here would mean the
    // duplicate had also written, possibly putting its fresh values over the survivor's.
    world->NotifyPause(true);
    EXPECT_EQ(Count("Writing Blackboard Data = Game"), 1) << "the survivor's write only";
    // Advances the world so that a discard put off to the end of the frame takes effect, after
    // which the Ref must read as null.
    Step();
    EXPECT_FALSE(duplicate) << "discarded";
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*key), survivor);
    EXPECT_EQ(Count("Reading Blackboard Data = Game"), 0);
    EXPECT_EQ(platform::GlobalGraphBlackboards::Find("Game"), survivor);
}

TEST_F(GraphGlobalBlackboardTest, WithoutAKeyItJoinsNothingAndItsSaveAndLoadOnlyLog) {
    GraphGlobalBlackboard* board = Board("Loose", nullptr);
    EXPECT_EQ(GlobalBlackboardKeeper::AllBlackboards().Count(), 0u);
    // A pause passes over a keyless board without a log line, whereas the direct save and load
    // calls below log one message each and leave the values alone.
    world->NotifyPause(true);
    EXPECT_TRUE(log.Messages().empty());
    board->SaveBlackboardToFile();
    board->LoadBlackboardFromFile();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Key is null!", "Key is null!"}));
    EXPECT_EQ(board->Get<int>("Coins")->Value(), 1);
    // Boards are found in two separate places: the keeper goes by key, while this lookup goes by
    // name and needs no key.
    EXPECT_EQ(platform::GlobalGraphBlackboards::Find("Loose"), board) << "the graph still finds it by name";
}

TEST_F(GraphGlobalBlackboardTest, AKeptDuplicateWarnsAndTakesTheKeeperEntry) {
    Board("Game", key);
    auto* object = platform::SceneObject::Create("Game");
    // Built by hand instead of through the helper, because the duplicate mode must be set before
    // the object wakes and the clash is judged.
    object->SetActive(false);
    auto* second = object->AddComponent<GraphGlobalBlackboard>();
    second->_blackboardKey = key;
    second->_duplicateMode = platform::GlobalDuplicateMode::KeepBoth;
    object->SetActive(true);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Another global blackboard is named Game"}));
    EXPECT_FALSE(second->IsDiscarded());
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*key), second) << "a later registration replaces an earlier one";
}

TEST_F(GraphGlobalBlackboardTest, ACopyOfATemplateCarriesTheAuthoredFieldsAndItsOwnVariables) {
    platform::Template* prefab = platform::Template::Create("Shared");
    auto* original = prefab->Root()->AddComponent<GraphGlobalBlackboard>();
    original->_blackboardKey = key;
    original->_identifier = "Shared board";
    // Set on the template so that the copies inherit it. Without it, the second copy made below
    // would clash with the first over the same identifier.
    original->_duplicateMode = platform::GlobalDuplicateMode::KeepBoth;
    original->_dontDestroyOnLoad = false;
    original->Add<int>("Coins", 5);
    auto* copy = platform::Instantiate(prefab)->GetComponent<GraphGlobalBlackboard>();
    EXPECT_EQ(copy->GetBlackboardKey(), key);
    EXPECT_EQ(copy->Identifier(), "Shared board");
    EXPECT_EQ(copy->_duplicateMode, platform::GlobalDuplicateMode::KeepBoth);
    EXPECT_FALSE(copy->_dontDestroyOnLoad);
    EXPECT_EQ(copy->Get<int>("Coins")->Value(), 5);
    // Equal values but distinct variable objects, so a change to the copy's coins leaves the
    // template's untouched.
    EXPECT_NE(copy->Get<int>("Coins"), original->Get<int>("Coins"));
    EXPECT_EQ(&GlobalBlackboardKeeper::Get(*key), copy)
        << "the copy wakes and registers; the template never did";
    // The name used here is the authored identifier, not the template's name "Shared".
    EXPECT_EQ(platform::GlobalGraphBlackboards::Find("Shared board"), copy);
    auto* second = platform::Instantiate(prefab)->GetComponent<GraphGlobalBlackboard>();
    EXPECT_FALSE(second->IsDiscarded());
    // The second copy shares the identifier without holding it, so destroying it must not remove
    // the first copy's entry.
    platform::DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ(platform::GlobalGraphBlackboards::Find("Shared board"), copy)
        << "the name stays with its holder";
}

}  // namespace
}  // namespace varnel
