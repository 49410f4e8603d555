/*
 * Checks that a global blackboard's values survive being saved and read back, above all when a
 * file or an entry is damaged, cannot be read for a while or cannot be written. The fixture builds
 * one blackboard with five variables; tests set them, save, change values or the file on disk,
 * read again, and compare values, log lines and files. A new run of the game is imitated by
 * replacing the world and resetting static state over the same data folder, after which keys and
 * boards must be made anew. Log texts are compared whole or by prefix, so rewording one breaks
 * tests here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariable.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Boxed;
using platform::TypeOf;
using platform::Vector3;
using IntList = std::shared_ptr<std::vector<int>>;
using ObjectRefs = std::shared_ptr<std::vector<platform::Ref<platform::SceneObject>>>;

// The key's asset name and its `_id` are the same text. Keys belong to one run, so NextRun makes
// new ones instead of keeping the pointers.
template <class T>
CustomVariableKey<T>* Key(const std::string& id) {
    return platform::DataAsset::Create<CustomVariableKey<T>>(id,
                                                             [&](CustomVariableKey<T>& k) { k._id = id; });
}

// A value type the serializer does not know.
struct Unregistered {
    int n = 0;
    bool operator==(const Unregistered&) const = default;
};

// Members are initialised in declaration order: the temporary data folder first, then the keys.
// The board is made last, in the constructor's body, because it needs all of them.
class BlackboardSaveFilesTest : public platform::testing::WorldFixture {
  protected:
    BlackboardSaveFilesTest() {
        // Restart resets static state and these registrations with it, which is why NextRun
        // repeats them.
        VSerialization::RegisterType<IntList>();
        VSerialization::RegisterType<ObjectRefs>();
        MakeGameBoard();
    }
    void MakeGameBoard() {
        board = Board("Game", gameKey);
        board->CreateAdd(*health);
        board->CreateAdd(*speed);
        board->CreateAdd(*spawn);
        board->CreateAdd(*label);
        // Held under a pseudo key and added last. The test that checks the last reported entry
        // counts on this list being last in dictionary order.
        board->InsertVariable(VariablePseudo("Scores", TypeOf<IntList>()),
                              std::make_shared<ListCustomVariable<int>>());
    }
    // The next run of the game over the same data folder, with the same blackboard, still unread.
    void NextRun() {
        // Has to come first: the keys and the board below must be made in the new world, after the
        // reset.
        Restart();
        VSerialization::RegisterType<IntList>();
        VSerialization::RegisterType<ObjectRefs>();
        gameKey = MakeBlackboardKey("Game");
        health = Key<int>("Health");
        speed = Key<float>("Speed");
        spawn = Key<Vector3>("Spawn");
        label = Key<std::string>("Label");
        MakeGameBoard();
    }

    static BlackboardKey* MakeBlackboardKey(const std::string& id) {
        return platform::DataAsset::Create<BlackboardKey>(id,
                                                          [&](BlackboardKey& k) { k._blackboardId = id; });
    }
    // A global blackboard, registered.
    ConfigurableBlackboard* Board(const std::string& name, BlackboardKey* key) {
        auto* made = platform::SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
        // The flag and the key are set before EnsureGlobalCheck, which registers the blackboard
        // under that key.
        made->_isGlobal = true;
        made->_blackboardKey = key;
        made->EnsureGlobalCheck();
        return made;
    }
    // T has to be the held type itself, so Scores is asked for as IntList and not as a plain
    // vector.
    template <class T>
    T ValueOf(const std::string& id) {
        return board->GetBoxed(id).BoxedValue().Unbox<T>();
    }
    void Set(const std::string& id, Boxed value) { board->GetBoxed(id).SetBoxedValue(value); }
    void SetAll(int h, float s, Vector3 v, const std::string& l, std::vector<int> scores) {
        Set("Health", Boxed(h));
        Set("Speed", Boxed(s));
        Set("Spawn", Boxed(v));
        Set("Label", Boxed(l));
        // Each call boxes a list object of its own, so no two calls share one.
        Set("Scores", Boxed(std::make_shared<std::vector<int>>(std::move(scores))));
    }

    // A new run of the application over the same data folder: a fresh world, and nothing of the
    // test's own registrations.
    void Restart() {
        // The old world is destroyed before the statics are reset, so its objects are torn down
        // while the state they registered in still stands. `board` and the key members still point
        // into the old run until NextRun replaces them.
        world.reset();
        platform::StaticReset::ResetAll();
        // Set again after the reset so that the new run works on the files the last one left.
        platform::DataFolder::SetPath(data.data);
        world = std::make_unique<platform::World>();
        world->MakeCurrent();
        world->SetPlaying(true);
    }
    // The value a variable of key class K holds after it was saved holding `written` and read
    // back in the next run into a variable holding `authored` (or what `authored` makes then).
    template <class K, class T, class A>
    T AcrossARestart(const T& written, A authored) {
        // Called once in each run, because neither the key nor the blackboard of the first run can
        // be used after the restart.
        auto makeBoard = [this] {
            auto* key = platform::DataAsset::Create<K>("Kept", [](K& k) { k._id = "Kept"; });
            ConfigurableBlackboard* made = Board("Lists", MakeBlackboardKey("Lists"));
            made->InsertVariable(*key, key->CreateVariable());
            return made;
        };
        {
            // The enclosing block ends this capture before the restart, so the errors of the two
            // runs are checked apart.
            platform::testing::LogCapture first;
            ConfigurableBlackboard* saved = makeBoard();
            saved->GetBoxed(std::string("Kept")).SetBoxedValue(Boxed(written));
            saved->SaveBlackboardToFile();
            // The streamed text is evaluated only when the expectation fails, so the index is not
            // used on an empty list. The same form recurs in the tests below.
            EXPECT_TRUE(first.Errors().empty()) << first.Errors()[0];
        }
        Restart();
        platform::testing::LogCapture next;
        ConfigurableBlackboard* read = makeBoard();
        // A callable is called only now, after the restart, so that scene objects it creates
        // belong to the new world. Objects made by the caller beforehand went with the old one.
        if constexpr (std::is_invocable_v<A>) {
            read->GetBoxed(std::string("Kept")).SetBoxedValue(Boxed(authored()));
        } else {
            // Converted to T first, so that the box holds exactly the type that Unbox asks for at
            // the end.
            read->GetBoxed(std::string("Kept")).SetBoxedValue(Boxed(T(authored)));
        }
        read->LoadBlackboardFromFile();
        EXPECT_TRUE(next.Errors().empty()) << next.Errors()[0];
        return read->GetBoxed(std::string("Kept")).BoxedValue().template Unbox<T>();
    }

    platform::testing::TempDataFolder data;
    BlackboardKey* gameKey = MakeBlackboardKey("Game");
    CustomVariableKey<int>* health = Key<int>("Health");
    CustomVariableKey<float>* speed = Key<float>("Speed");
    CustomVariableKey<Vector3>* spawn = Key<Vector3>("Spawn");
    CustomVariableKey<std::string>* label = Key<std::string>("Label");
    ConfigurableBlackboard* board = nullptr;
};

TEST_F(BlackboardSaveFilesTest, ValuesSurviveAWriteAndARead) {
    SetAll(7, 2.5f, Vector3(1, -2, 3.25f), "north gate", {4, 5, 6});
    board->SaveBlackboardToFile();
    // The keys come back in alphabetical order, not in the order the variables were added, which
    // was Health, Speed, Spawn, Label, Scores.
    EXPECT_EQ(platform::SaveFiles::GetKeys("Game.save"),
              (std::vector<std::string>{"Health", "Label", "Scores", "Spawn", "Speed"}));
    // Every value is replaced, so each match below can only come from the file.
    SetAll(0, 0.0f, Vector3(), "", {});
    board->LoadBlackboardFromFile();
    EXPECT_EQ(ValueOf<int>("Health"), 7);
    EXPECT_EQ(ValueOf<float>("Speed"), 2.5f);
    EXPECT_EQ(ValueOf<Vector3>("Spawn"), Vector3(1, -2, 3.25f));
    EXPECT_EQ(ValueOf<std::string>("Label"), "north gate");
    EXPECT_EQ(*ValueOf<IntList>("Scores"), (std::vector<int>{4, 5, 6}));
    // One line for the write and one for the read, and nothing else is logged when both succeed.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Writing Blackboard Data = Game", "Reading Blackboard Data = Game"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BlackboardSaveFilesTest, TheListsOfTheKeyCatalogueSurviveARestart) {
    // JSON has no number for infinity, so the float list also checks that the serializer has a
    // form of its own for it.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(AcrossARestart<ListintCVK>(std::vector<int>{3, -1, 7}, std::vector<int>{}),
              (std::vector<int>{3, -1, 7}));
    EXPECT_EQ(AcrossARestart<ListfloatCVK>(std::vector<float>{0.5f, -inf}, std::vector<float>{}),
              (std::vector<float>{0.5f, -inf}));
    // The empty string in the middle must come back as an element of its own, neither dropped nor
    // joined to its neighbours.
    EXPECT_EQ(
        AcrossARestart<ListstringCVK>(std::vector<std::string>{"a", "", "b c"}, std::vector<std::string>{}),
        (std::vector<std::string>{"a", "", "b c"}));
    // This key's value type is a shared pointer, so the lists are compared through it; after a
    // restart the pointers themselves differ.
    EXPECT_EQ(*AcrossARestart<ListVector3CVK>(std::make_shared<std::vector<Vector3>>(1, Vector3(1, 2, 3)),
                                              std::make_shared<std::vector<Vector3>>()),
              std::vector<Vector3>(1, Vector3(1, 2, 3)));
    // "y" before "x" is not sorted order, so the check fails if the set loses its order on the
    // way.
    EXPECT_EQ(AcrossARestart<ListHashSetstringCVK>(
                  std::make_shared<ListHashSet<std::string>>(std::initializer_list<std::string>{"y", "x"}),
                  std::make_shared<ListHashSet<std::string>>())
                  ->List(),
              (std::vector<std::string>{"y", "x"}));

    // References are kept as positions in the objects the authored value of the next run refers to.
    using Objects = std::vector<platform::Ref<platform::SceneObject>>;
    // Belongs to the first run only. After the restart this pointer is no longer used; the
    // expected list is built from `after`.
    platform::SceneObject* before = platform::SceneObject::Create("Before");
    platform::SceneObject* after = nullptr;
    // Saved as position 0, null, position 0. The next run's authored list holds only `after`, at
    // position 0, so the result is after, null, after.
    const auto read =
        AcrossARestart<ListGameObjectCVK>(std::make_shared<Objects>(Objects{before, nullptr, before}), [&] {
            after = platform::SceneObject::Create("After");
            return std::make_shared<Objects>(Objects{after});
        });
    EXPECT_EQ(*read, (Objects{after, nullptr, after}));
}

TEST_F(BlackboardSaveFilesTest, EachEntryHoldsTheSerializedTextAndTheLastOneIsReported) {
    SetAll(3, 1.0f, Vector3(), "a", {1});
    // Starts with other text so that the check at the end shows the writer replaced it.
    std::string last = "stale";
    VSerialization::PrepareBlackboardSave(gameKey, last);
    std::string expected;
    VSerialization::ObjectList objects;
    VSerialization::SerializeValue(Boxed(3), objects, expected);
    // The stored text equals what the serializer gives for the value alone, so the file adds no
    // wrapping to an entry.
    EXPECT_EQ(platform::SaveFiles::LoadText("Health", "Game.save", ""), expected);
    // The last variable in dictionary order is the list.
    VSerialization::SerializeValue(board->GetBoxed(std::string("Scores")).BoxedValue(), objects, expected);
    EXPECT_EQ(last, expected);
}

TEST_F(BlackboardSaveFilesTest, ReadingRaisesNoEventsAndIgnoresTheLock) {
    Set("Health", Boxed(9));
    board->SaveBlackboardToFile();
    Set("Health", Boxed(1));
    auto* variable = board->Get<int>(*health);
    int events = 0;
    variable->onVariableChanged().Add(this, "changed", [&](IVariable<>&) { ++events; });
    // Locked only after the value 1 is in. The read must still bring back 9, and the counter must
    // stay at 0 although the value changed.
    variable->SetIsLocked(true);
    board->LoadBlackboardFromFile();
    EXPECT_EQ(ValueOf<int>("Health"), 9);
    EXPECT_EQ(events, 0);
}

TEST_F(BlackboardSaveFilesTest, WithoutAFileEveryValueStaysEqualAndObjectsAreCopied) {
    SetAll(5, 0.5f, Vector3(1, 1, 1), "x", {1, 2});
    IntList before = ValueOf<IntList>("Scores");
    board->LoadBlackboardFromFile();
    EXPECT_EQ(ValueOf<int>("Health"), 5);
    EXPECT_EQ(ValueOf<std::string>("Label"), "x");
    EXPECT_EQ(*ValueOf<IntList>("Scores"), *before);
    // The contents are equal but the pointer is another: even without a file the read puts a copy
    // of the list in place. A caller that took the list before must not expect to share it
    // afterwards.
    EXPECT_NE(ValueOf<IntList>("Scores"), before);
    // Reading must not create the file it failed to find.
    EXPECT_FALSE(platform::SaveFiles::Exists("Game.save"));
}

TEST_F(BlackboardSaveFilesTest, ADoNotPersistKeyIsNeitherWrittenNorRead) {
    // Set after the blackboard was registered, so the flag has to be looked at on each save and
    // read, not only at registration.
    gameKey->_doNotPersist = true;
    Set("Health", Boxed(4));
    std::string last = "stale";
    VSerialization::PrepareBlackboardSave(gameKey, last);
    // The reported text is cleared even though nothing was written, so a caller does not take old
    // text for a new entry.
    EXPECT_EQ(last, "");
    EXPECT_FALSE(platform::SaveFiles::Exists("Game.save"));
    // A well-formed entry put in by hand. If the read went ahead, Health would become 8 instead of
    // staying 4.
    platform::SaveFiles::SaveText("Health", R"({"$type":"int","value":8})", "Game.save");
    board->LoadBlackboardFromFile();
    EXPECT_EQ(ValueOf<int>("Health"), 4);
    // Skipping such a key is normal and is not logged at all, neither as a message nor as an
    // error.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BlackboardSaveFilesTest, AbsentOrUnregisteredKeysAreReported) {
    BlackboardKey* loose = MakeBlackboardKey("Loose");
    loose->_doNotPersist = true;  // the registration test comes first
    std::string last;
    VSerialization::PrepareBlackboardSave(nullptr, last);
    VSerialization::PrepareBlackboardSave(loose, last);
    VSerialization::ReadBlackboardSave(loose);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Key is null!", "Loose not contained, ignoring write...",
                                        "Loose not contained, ignoring read..."}));
    // Writer and reader differ on a null key: the writer above only logs "Key is null!", while the
    // reader throws.
    EXPECT_THROW(VSerialization::ReadBlackboardSave(nullptr), platform::ArgumentError);
}

TEST_F(BlackboardSaveFilesTest, OnlyPlainValueTypesArePersisted) {
    EXPECT_TRUE(VSerialization::IsPersistedValueType(TypeOf<int>()));
    // A list of object references is persisted, as positions, while the single reference checked
    // next is not.
    EXPECT_TRUE(VSerialization::IsPersistedValueType(TypeOf<ObjectRefs>()));
    EXPECT_FALSE(VSerialization::IsPersistedValueType(TypeOf<platform::Ref<platform::SceneObject>>()));
    EXPECT_FALSE(VSerialization::IsPersistedValueType(TypeOf<IVariable<>>()));

    // Its only variable is of a type that is not persisted, so the write is announced in the log
    // but no file appears.
    auto* empty = Board("Empty", MakeBlackboardKey("Empty"));
    empty->CreateAdd(*Key<platform::Ref<platform::SceneObject>>("Target"));
    empty->SaveBlackboardToFile();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Writing Blackboard Data = Empty"});
    EXPECT_FALSE(platform::SaveFiles::Exists("Empty.save"));
}

TEST_F(BlackboardSaveFilesTest, ObjectReferencesReadBackAsPositionsInTheCurrentList) {
    auto* a = platform::SceneObject::Create("A");
    auto* b = platform::SceneObject::Create("B");
    auto* c = platform::SceneObject::Create("C");
    auto* d = platform::SceneObject::Create("D");
    auto refs = [](std::vector<platform::SceneObject*> objects) {
        auto list = std::make_shared<std::vector<platform::Ref<platform::SceneObject>>>();
        for (auto* each : objects) list->emplace_back(each);
        return list;
    };
    board->InsertVariable(VariablePseudo("Crowd", TypeOf<ObjectRefs>()),
                          std::make_shared<GameObjectConcreteListVariable>());
    // Stored as positions 0, 1, 0 in order of first appearance, not as names or addresses.
    Set("Crowd", Boxed(refs({a, b, a})));
    board->SaveBlackboardToFile();
    // Positions are looked up in the list held at the time of the read: 0 is now C and 1 is D, so
    // 0, 1, 0 becomes C, D, C. The length of three comes from the file, not from this list of two.
    Set("Crowd", Boxed(refs({c, d})));
    board->LoadBlackboardFromFile();
    ObjectRefs read = ValueOf<ObjectRefs>("Crowd");
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0].Get(), c);
    EXPECT_EQ((*read)[1].Get(), d);
    EXPECT_EQ((*read)[2].Get(), c);
}

// A damaged entry is reported by name; the variables after it are still read.
TEST_F(BlackboardSaveFilesTest, ADamagedEntryIsReportedAndTheRestAreRead) {
    struct Case {
        const char* name;
        // JSON rather than a string, so that one case can store the bare number 12 where a text is
        // expected.
        nlohmann::json stored;
    };
    // The cases fail at different stages: parsing the text, matching its type, finding a text at
    // all, and the limit on nesting.
    const std::vector<Case> cases = {
        {"malformed text", "{not json"},
        {"another type", R"({"$type":"std::string","value":"seven"})"},
        {"not a text", 12},
        {"nested past the bound",
         R"({"$type":"int","value":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each pass saves an intact file first, so the damage of the case before is gone and
        // Health is the only bad entry.
        SetAll(1, 1.0f, Vector3(), "a", {});
        board->SaveBlackboardToFile();
        // All three now differ from the file. After the read, Label and Speed must be back at "a"
        // and 1, while Health keeps 2, the value it held before the read and not the saved 1.
        Set("Label", Boxed(std::string("changed")));
        Set("Speed", Boxed(0.0f));
        Set("Health", Boxed(2));
        platform::SaveFiles::SaveJson("Health", each.stored, "Game.save");
        log.Clear();
        board->LoadBlackboardFromFile();
        EXPECT_EQ(ValueOf<int>("Health"), 2);
        EXPECT_EQ(ValueOf<std::string>("Label"), "a");
        EXPECT_EQ(ValueOf<float>("Speed"), 1.0f);
        ASSERT_EQ(log.Errors().size(), 1u);
        // Finding the prefix at position 0 is a starts-with test. The rest of the line gives the
        // reason, which differs from case to case.
        EXPECT_EQ(log.Errors()[0].rfind(
                      "Blackboard save file 'Game.save': the entry 'Health' is not read back: ", 0),
                  0u)
            << log.Errors()[0];
    }
}

// The save after a read that left an entry unread first keeps the file as it was, once.
TEST_F(BlackboardSaveFilesTest, AFileWithAnEntryNotReadBackIsKeptAsideBeforeTheNextSave) {
    const std::filesystem::path path = data.data / "Game.save";
    const std::filesystem::path aside = data.data / "Game.save.corrupt";
    auto textOf = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<nlohmann::json> damaged = {"{not json", R"({"$type":"std::string","value":"seven"})",
                                                 12};
    for (const nlohmann::json& stored : damaged) {
        SCOPED_TRACE(stored.dump());
        SetAll(1, 1.0f, Vector3(), "a", {});
        board->SaveBlackboardToFile();
        platform::SaveFiles::SaveJson("Health", stored, "Game.save");
        // Taken after the damage is done, so the copy is compared with the file including its bad
        // entry.
        const std::string before = textOf(path);
        board->LoadBlackboardFromFile();
        // Read twice on purpose: two reads that meet the same damage must still lead to a single
        // copy.
        board->LoadBlackboardFromFile();
        Set("Health", Boxed(5));
        log.Clear();
        std::string last;
        // Returns true although an entry was damaged, since the copy was made and every variable
        // was then written.
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Blackboard save file 'Game.save' is kept as '" + aside.string() +
                                           "' before it is written: the entry 'Health' was not "
                                           "read back"});
        // The copy has to be made before the write, or it would already hold the new Health
        // instead of the damaged entry.
        EXPECT_EQ(textOf(aside), before) << "the file as it was";
        board->LoadBlackboardFromFile();
        EXPECT_EQ(ValueOf<int>("Health"), 5) << "the save itself went on";
        // Kept once: the next saves write as usual.
        log.Clear();
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
        EXPECT_TRUE(log.Errors().empty());
        // A second copy would take the next free name, so its absence shows that the save above
        // forgot the damage once it was dealt with.
        EXPECT_FALSE(std::filesystem::exists(data.data / "Game.save.corrupt.1"));
        // Frees the name, so that the next case expects the same path in its log line.
        std::filesystem::remove(aside);
    }

    // An entry that reads again by the next read leaves nothing to keep.
    platform::SaveFiles::SaveJson("Health", 12, "Game.save");
    board->LoadBlackboardFromFile();
    Set("Health", Boxed(6));
    std::string health;
    VSerialization::ObjectList objects;
    VSerialization::SerializeValue(Boxed(6), objects, health);
    // Mends the entry on disk with the serializer's own text. The read that follows must clear
    // what the earlier one recorded, or the save would still make a copy.
    platform::SaveFiles::SaveText("Health", health, "Game.save");
    board->LoadBlackboardFromFile();
    log.Clear();
    board->SaveBlackboardToFile();
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(std::filesystem::exists(aside));
}

// Copies kept from earlier damage stay as they are: the file with an entry not read back is kept
// under the next free name, once, and the next runs read and save as always.
TEST_F(BlackboardSaveFilesTest, AFileKeptAsideBesideEarlierCopiesOverwritesNoneOfThem) {
    const std::filesystem::path file = data.data / "Game.save";
    // Three taken names of three kinds: an ordinary file, a directory and a link.
    platform::testing::TempDataFolder::Write(data.data / "Game.save.corrupt", "first damage");
    std::filesystem::create_directory(data.data / "Game.save.corrupt.1");
    // The link's target does not exist. std::filesystem::exists follows links and answers false
    // here, so a test by that alone would take the name for free.
    std::filesystem::create_symlink(data.root / "nowhere", data.data / "Game.save.corrupt.2");
    SetAll(1, 1.0f, Vector3(), "a", {});
    board->SaveBlackboardToFile();
    platform::SaveFiles::SaveJson("Health", "{not json", "Game.save");
    const std::string before = platform::testing::TempDataFolder::Read(file);
    board->LoadBlackboardFromFile();
    Set("Health", Boxed(5));
    log.Clear();
    std::string last;
    EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
    // The plain name, .1 and .2 are taken, so the first free one is .3.
    const std::string aside = file.string() + ".corrupt.3";
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Blackboard save file 'Game.save' is kept as '" + aside +
                                       "' before it is written: the entry 'Health' was not read back"});
    EXPECT_EQ(platform::testing::TempDataFolder::Read(aside), before);
    EXPECT_EQ(platform::testing::TempDataFolder::Read(data.data / "Game.save.corrupt"), "first damage");
    EXPECT_TRUE(std::filesystem::is_directory(data.data / "Game.save.corrupt.1"));
    EXPECT_TRUE(std::filesystem::is_symlink(data.data / "Game.save.corrupt.2"));

    NextRun();
    // A capture of its own, because the fixture's ends with the restart.
    platform::testing::LogCapture next;
    board->LoadBlackboardFromFile();
    EXPECT_EQ(ValueOf<int>("Health"), 5);
    board->SaveBlackboardToFile();
    EXPECT_TRUE(next.Errors().empty()) << next.Errors()[0];
    // The file was rewritten whole by the first save, so neither the read nor the save of the next
    // run finds a reason for another copy.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt.4"));
}

// Two files, one of which cannot be read: the other saves as always; the one that cannot be read is
// not written while it fails, and takes in its entries once it reads. The next run reads both.
TEST_F(BlackboardSaveFilesTest, OfTwoFilesTheOneThatCannotBeReadWaitsAndTheOtherSaves) {
    const std::filesystem::path heroFile = data.data / "Hero.save";
    // Outside the data folder, so the file that is moved away cannot be mistaken for a save file.
    const std::filesystem::path away = data.root / "Hero.save.away";
    BlackboardKey* heroKey = MakeBlackboardKey("Hero");
    ConfigurableBlackboard* hero = Board("Hero", heroKey);
    hero->CreateAdd(*health);
    hero->GetBoxed(std::string("Health")).SetBoxedValue(Boxed(40));
    hero->SaveBlackboardToFile();
    // Differs from the saved 40, so 40 can only return from the file. It is set before the failed
    // read and therefore does not count as a change by the run.
    hero->GetBoxed(std::string("Health")).SetBoxedValue(Boxed(0));
    std::filesystem::rename(heroFile, away);
    // On Linux this opens, but reading from its start fails because nothing is mapped at address
    // 0. The result is a read error on a present file, which is not the same as no file.
    std::filesystem::create_symlink("/proc/self/mem", heroFile);
    hero->LoadBlackboardFromFile();
    board->LoadBlackboardFromFile();
    Set("Health", Boxed(7));
    log.Clear();

    std::string last;
    EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
    EXPECT_FALSE(VSerialization::PrepareBlackboardSave(heroKey, last));
    // The first error is left unchecked here; the second is the blackboard's own line saying why
    // the save was refused.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[1],
              "Blackboard save file 'Hero.save' is not written: it could not be read and is left "
              "as it is");
    // The refused save must leave the path alone. Replacing the link by a new file would be
    // writing over a file that was not read.
    EXPECT_TRUE(std::filesystem::is_symlink(heroFile));
    std::filesystem::remove(heroFile);
    std::filesystem::rename(away, heroFile);
    log.Clear();
    // This save first reads the file again. Health was not touched since the failed read, so it
    // takes in 40 rather than writing 0.
    EXPECT_TRUE(VSerialization::PrepareBlackboardSave(heroKey, last));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    EXPECT_EQ(hero->GetBoxed(std::string("Health")).BoxedValue().Unbox<int>(), 40);

    NextRun();
    // NextRun makes only the Game blackboard again, so the Hero key and blackboard are made here.
    heroKey = MakeBlackboardKey("Hero");
    hero = Board("Hero", heroKey);
    hero->CreateAdd(*health);
    hero->LoadBlackboardFromFile();
    board->LoadBlackboardFromFile();
    EXPECT_EQ(hero->GetBoxed(std::string("Health")).BoxedValue().Unbox<int>(), 40);
    EXPECT_EQ(ValueOf<int>("Health"), 7);
}

TEST_F(BlackboardSaveFilesTest, AFileNestedPastTheBoundIsKeptAsideAndTheNextSaveWritesANewOne) {
    // The nesting sits under a name that no variable has. It still makes the whole file
    // unreadable, unlike a nested text inside one entry, which costs that entry only.
    const std::string text = R"({"Other": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    platform::testing::TempDataFolder::Write(data.data / "Game.save", text);
    SetAll(3, 1.0f, Vector3(), "a", {});
    board->LoadBlackboardFromFile();
    EXPECT_EQ(ValueOf<int>("Health"), 3);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("' could not be read and was kept as '"), std::string::npos)
        << log.Errors()[0];
    // The damaged file has already been moved aside by the read, so this save finds no file and
    // writes all five variables without another error.
    board->SaveBlackboardToFile();
    EXPECT_EQ(platform::SaveFiles::GetKeys("Game.save"),
              (std::vector<std::string>{"Health", "Label", "Scores", "Spawn", "Speed"}));
    EXPECT_EQ(platform::testing::TempDataFolder::Read(data.data / "Game.save.corrupt"), text);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// A file whose read failed is read again by the next save: the variables the run has not set take
// in its entries, the ones it has set keep their values, and the save goes on; while it cannot be
// read, or when it is found damaged, that save is refused.
TEST_F(BlackboardSaveFilesTest, AFileThatCouldNotBeReadIsReadAgainByTheNextSave) {
    const std::filesystem::path file = data.data / "Game.save";
    const std::filesystem::path aside = data.root / "Game.save.away";
    const std::string path = file.string();
    // What the save finds when it reads again: the intact file, the same failure, or broken JSON.
    enum class Then { Reads, FailsAgain, IsDamaged };
    struct Case {
        const char* name;
        bool failingRead;  // else no free descriptor
        Then then;
    };
    const Case cases[] = {
        {"no free descriptor", false, Then::Reads},
        {"a failing read", true, Then::Reads},
        {"a failing read, again at the save", true, Then::FailsAgain},
        {"no free descriptor, then damaged", false, Then::IsDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::filesystem::remove(data.data / "Game.save.corrupt", ignored);
        // The values in the file. The run below starts from other values, so it shows which side
        // each variable ends up with.
        SetAll(7, 2.5f, Vector3(1, 2, 3), "north", {4, 5});
        board->SaveBlackboardToFile();
        const std::string saved = platform::testing::TempDataFolder::Read(file);
        // The sanitizer checks a type's first call with a pipe of its own: make them before the
        // descriptors run out.
        board->LoadBlackboardFromFile();
        // The run starts from the defaults and its read fails.
        SetAll(0, 0.0f, Vector3(), "", {});
        // From here on the errors are counted: one from the failed read, and then one or two more
        // from the save.
        log.Clear();
        if (c.failingRead) {
            std::filesystem::rename(file, aside);
            std::filesystem::create_symlink("/proc/self/mem", file);
            board->LoadBlackboardFromFile();
        } else {
            platform::Log::Message("warm-up");
            // Lasts to the end of this block only, since the save and the file checks below need
            // descriptors again.
            platform::testing::NoFreeFileDescriptor full;
            board->LoadBlackboardFromFile();
        }
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(
            log.Errors()[0].rfind("Save file '" + path + "' could not be read and is left as it is: ", 0), 0u)
            << log.Errors()[0];
        EXPECT_EQ(ValueOf<int>("Health"), 0);
        // The only variable the run sets after the failed read, so it alone must keep its value
        // against the file.
        Set("Speed", Boxed(9.0f));
        // For FailsAgain the link stays in place, so the read inside the save meets the same
        // error.
        if (c.failingRead && c.then != Then::FailsAgain) {
            std::filesystem::remove(file);
            std::filesystem::rename(aside, file);
        }
        // An object that is opened but not closed: the file can be read, but it does not parse.
        if (c.then == Then::IsDamaged) platform::testing::TempDataFolder::Write(file, "{\"Health\": ");

        std::string last;
        const bool written = VSerialization::PrepareBlackboardSave(gameKey, last);
        if (c.then == Then::Reads) {
            EXPECT_TRUE(written);
            // The entry the run's value replaced was never read: the file as it was is kept first.
            ASSERT_EQ(log.Errors().size(), 2u);
            EXPECT_EQ(log.Errors()[1],
                      "Blackboard save file 'Game.save' is kept as '" + path +
                          ".corrupt' before it is written: the entry 'Speed' was not read back");
            EXPECT_EQ(platform::testing::TempDataFolder::Read(path + ".corrupt"), saved);
            EXPECT_EQ(ValueOf<int>("Health"), 7);
            EXPECT_EQ(ValueOf<std::string>("Label"), "north");
            EXPECT_EQ(ValueOf<Vector3>("Spawn"), Vector3(1, 2, 3));
            EXPECT_EQ(*ValueOf<IntList>("Scores"), (std::vector<int>{4, 5}));
            EXPECT_EQ(ValueOf<float>("Speed"), 9.0f);
            // Everything is reset before a plain read, which shows that the save wrote the merged
            // values: Health 7 from the old file and Speed 9 from the run.
            SetAll(0, 0.0f, Vector3(), "", {});
            board->LoadBlackboardFromFile();
            EXPECT_EQ(ValueOf<int>("Health"), 7);
            EXPECT_EQ(ValueOf<float>("Speed"), 9.0f);
        } else {
            EXPECT_FALSE(written);
            const std::string why = c.then == Then::FailsAgain ? "it could not be read and is left as it is"
                                                               : "it could not be read and was kept aside";
            // One error from the read at the start and two from the save, of which the last is the
            // blackboard's own and gives the reason.
            ASSERT_EQ(log.Errors().size(), 3u);
            EXPECT_EQ(log.Errors()[2], "Blackboard save file 'Game.save' is not written: " + why);
            // A refused save must leave the variables as they are and take in nothing from the
            // file.
            EXPECT_EQ(ValueOf<int>("Health"), 0);
            if (c.then == Then::FailsAgain) {
                EXPECT_TRUE(std::filesystem::is_symlink(file));
                EXPECT_EQ(platform::testing::TempDataFolder::Read(aside), saved);
                // Puts the real file back so that the next case can clear it away and start
                // afresh.
                std::filesystem::remove(file);
                std::filesystem::rename(aside, file);
            } else {
                // Kept aside: the next save finds no file and writes the run's values.
                EXPECT_EQ(platform::testing::TempDataFolder::Read(file.string() + ".corrupt"),
                          "{\"Health\": ");
                EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
                EXPECT_EQ(platform::SaveFiles::GetKeys("Game.save").size(), 5u);
            }
        }
    }
}

// After a read that failed, the save that finds the file readable takes in the entries of the
// variables the run left alone; a variable the run changed keeps its value, even one set back to what
// it held, and when that value replaces an entry the run never read the file is first kept aside as
// it was. The next run reads what that save wrote.
TEST_F(BlackboardSaveFilesTest, TheSaveAfterAFailedReadKeepsWhatTheRunChangedAndKeepsAsideWhatItReplaces) {
    const std::filesystem::path file = data.data / "Game.save";
    // Inside the data folder, where the save keeps its copy, unlike `away`, which the test itself
    // uses to hide the file.
    const std::filesystem::path aside = data.data / "Game.save.corrupt";
    const std::filesystem::path away = data.root / "Game.save.away";
    const std::string keptLine = "Blackboard save file 'Game.save' is kept as '" + aside.string() +
                                 "' before it is written: the entry 'Health' was not read back";
    // `saved` is the Health expected after the save, and `keptAside` tells whether the old file
    // must have been copied first.
    struct Case {
        const char* name;
        std::function<void(IVariable<int>&)> run;
        int saved;
        bool keptAside;
    };
    // The file holds 7 and the run starts from 0. Left alone, Health becomes 7. Changed to 5, or
    // to 5 and back to 0, it keeps the run's value and the file is copied. Set to 7, it equals the
    // entry, so nothing is lost and no copy is needed.
    const Case cases[] = {
        {"left alone", [](IVariable<int>&) {}, 7, false},
        {"changed", [](IVariable<int>& health) { health.SetValue(5); }, 5, true},
        {"changed and set back",
         [](IVariable<int>& health) {
             // Ends at the value it started from, so comparing values alone would call it
             // untouched; the change events are what tell the two apart.
             health.SetValue(5);
             health.SetValue(0);
         },
         0, true},
        {"set to what the file holds", [](IVariable<int>& health) { health.SetValue(7); }, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::filesystem::remove(aside, ignored);
        SetAll(7, 2.5f, Vector3(1, 2, 3), "north", {4, 5});
        board->SaveBlackboardToFile();
        const std::string before = platform::testing::TempDataFolder::Read(file);
        // The run starts from the defaults, and its read fails.
        SetAll(0, 2.5f, Vector3(1, 2, 3), "north", {4, 5});
        // The file is hidden only for the one read and put back before the run changes anything,
        // so the save below is the first to see it again.
        std::filesystem::rename(file, away);
        std::filesystem::create_symlink("/proc/self/mem", file);
        board->LoadBlackboardFromFile();
        std::filesystem::remove(file);
        std::filesystem::rename(away, file);
        // Runs after the failed read, because only changes heard from then on count as the run's
        // own.
        c.run(*board->Get<int>(*health));
        // The fixture's capture ends with the first restart.
        platform::testing::LogCapture log;

        // This save reads the file again, merges it and then writes, so the value and the copy
        // checked below both come from one call.
        std::string last;
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
        EXPECT_EQ(ValueOf<int>("Health"), c.saved);
        if (c.keptAside) {
            EXPECT_EQ(log.Errors(), std::vector<std::string>{keptLine});
            EXPECT_EQ(platform::testing::TempDataFolder::Read(aside), before) << "the file as it was";
        } else {
            EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
            EXPECT_FALSE(std::filesystem::exists(aside));
        }
        // Kept once: the next save writes as usual.
        log.Clear();
        // A value neither side held before, for example 8 after 7, so the check in the next run
        // cannot pass on an older save.
        board->Get<int>(*health)->SetValue(c.saved + 1);
        EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
        EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
        EXPECT_FALSE(std::filesystem::exists(data.data / "Game.save.corrupt.1"));

        // Also gives the next case a fresh board, with nothing left over from this case's failed
        // read.
        NextRun();
        board->LoadBlackboardFromFile();
        EXPECT_EQ(ValueOf<int>("Health"), c.saved + 1) << "the next run reads what the last wrote";
    }
}

// A value the run holds by pointer (a list, an inventory) takes in the file's entry where it stands
// when the file reads again mid-run, so whoever took it from the variable goes on with what the file
// kept, and the next save writes what they changed.
TEST_F(BlackboardSaveFilesTest, AnObjectTheRunHoldsTakesInTheFileWhenItReadsAgain) {
    const std::filesystem::path file = data.data / "Game.save";
    const std::filesystem::path away = data.root / "Game.save.away";
    SetAll(7, 2.5f, Vector3(), "north", {4, 5});
    board->SaveBlackboardToFile();
    // Health and Scores now differ from the file, and both are set before the failed read, so they
    // count as untouched.
    SetAll(0, 2.5f, Vector3(), "north", {});
    std::filesystem::rename(file, away);
    std::filesystem::create_symlink("/proc/self/mem", file);
    board->LoadBlackboardFromFile();
    std::filesystem::remove(file);
    std::filesystem::rename(away, file);
    // Taken after the failed read, as a part of the game would that keeps the list while it runs.
    const IntList held = ValueOf<IntList>("Scores");
    ASSERT_TRUE(held->empty());

    board->SaveBlackboardToFile();  // a pause: the file reads again
    // Compares the pointers, not the contents: the entry has to be read into the list already
    // held, or `held` would be cut off from the variable.
    EXPECT_EQ(ValueOf<IntList>("Scores"), held) << "the same list";
    EXPECT_EQ(*held, (std::vector<int>{4, 5}));
    EXPECT_EQ(ValueOf<int>("Health"), 7);
    // Goes through the pointer, so the variable hears of no change. The next save must write the 6
    // all the same.
    held->push_back(6);
    board->SaveBlackboardToFile();
    NextRun();
    board->LoadBlackboardFromFile();
    EXPECT_EQ(*ValueOf<IntList>("Scores"), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(ValueOf<int>("Health"), 7);
}

TEST_F(BlackboardSaveFilesTest, AValueThatCannotBeWrittenIsLeftOutAndTheRestAreWritten) {
    // A type that was not registered with the serializer, so this variable alone cannot be turned
    // into text.
    board->InsertVariable(VariablePseudo("Odd", TypeOf<Unregistered>()),
                          std::make_shared<CustomVariable<Unregistered>>());
    Set("Health", Boxed(6));
    board->SaveBlackboardToFile();
    EXPECT_EQ(platform::SaveFiles::KeyExists("Odd", "Game.save"), false);
    EXPECT_TRUE(platform::SaveFiles::KeyExists("Health", "Game.save"));
    // One error for the one variable left out; the other five raise none.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(
        log.Errors()[0].rfind("Blackboard save file 'Game.save': the variable 'Odd' is not written: ", 0),
        0u);
}

// A value whose text would nest past the bound is not written: the save fails with one line, the
// file keeps that variable's entry as it was and takes the others, and the next run reads both.
TEST_F(BlackboardSaveFilesTest, AValueNestedPastTheBoundIsNotWrittenAndItsEntryStaysAsItWas) {
    using Boxes = std::vector<Boxed>;
    // Each box is an envelope holding a list: two levels.
    const auto boxes = [](int count) {
        // The innermost value brings an envelope of its own, one level. So 127 boxes make 2 * 127
        // + 1 = 255 levels, within the bound of 256, and 128 make 257, past it.
        Boxed value(3);
        for (int i = 0; i < count; ++i) value = Boxed(Boxes{value});
        return value;
    };
    // Needed in both runs, since the restart drops the type's registration as well as the board.
    const auto addDeep = [this] {
        VSerialization::RegisterType<Boxes>();
        board->InsertVariable(VariablePseudo("Deep", TypeOf<Boxes>()),
                              std::make_shared<CustomVariable<Boxes>>());
    };
    addDeep();
    Set("Deep", boxes(127));
    Set("Health", Boxed(1));
    std::string last;
    ASSERT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));
    const std::string atTheBound = platform::SaveFiles::LoadText("Deep", "Game.save", "");

    Set("Deep", boxes(128));
    // Changed together with Deep, to show that the refusal of one variable does not hold back the
    // others.
    Set("Health", Boxed(9));
    log.Clear();
    EXPECT_FALSE(VSerialization::PrepareBlackboardSave(gameKey, last));
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Blackboard save file 'Game.save': the variable 'Deep' is not "
                                       "written: VSerialization: the JSON is nested deeper than 256 "
                                       "levels"});
    // Still the text of the 127 boxes: the old entry is neither removed nor cut short when its new
    // value is refused.
    EXPECT_EQ(platform::SaveFiles::LoadText("Deep", "Game.save", ""), atTheBound);

    NextRun();
    addDeep();
    platform::testing::LogCapture next;
    board->LoadBlackboardFromFile();
    EXPECT_TRUE(next.Errors().empty()) << next.Errors()[0];
    EXPECT_EQ(ValueOf<int>("Health"), 9);
    std::string read;
    VSerialization::ObjectList objects;
    VSerialization::SerializeValue(board->GetBoxed(std::string("Deep")).BoxedValue(), objects, read);
    // Comparing the serialized texts checks all 127 levels at once, without unpacking the boxes
    // one by one.
    EXPECT_EQ(read, atTheBound);
}

TEST_F(BlackboardSaveFilesTest, QuitPauseAndExitViewSaveWhenTheBlackboardHandlesSaves) {
    // Off by default in the other tests here, which save by calling for it.
    board->_handleSavesOnAppQuitAndPause = true;
    Set("Health", Boxed(11));
    world->NotifyPause(true);
    EXPECT_TRUE(platform::SaveFiles::KeyExists("Health", "Game.save"));
    world->NotifyPause(false);
    BaseVariableBlackboard::OnExitViewShown().Raise();
    // Three notifications make three writes: pausing, resuming and the exit view. Resuming saves
    // just as pausing does.
    EXPECT_EQ(log.Messages(), std::vector<std::string>(3, "Writing Blackboard Data = Game"));
    log.Clear();
    // Changed after the earlier saves, so the 12 found at the end can only have been written by
    // the quit.
    Set("Health", Boxed(12));
    world->Quit();
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"qrb  OnApplicationQuit", "Writing Blackboard Data = Game"}));
    std::string expected;
    VSerialization::ObjectList objects;
    VSerialization::SerializeValue(Boxed(12), objects, expected);
    EXPECT_EQ(platform::SaveFiles::LoadText("Health", "Game.save", ""), expected);
}

TEST_F(BlackboardSaveFilesTest, ReadAfterInitializeRestoresTheSavedValues) {
    Set("Health", Boxed(21));
    board->SaveBlackboardToFile();
    Set("Health", Boxed(0));
    // Makes InitializeStandard read the file, so no explicit load is needed below.
    board->_handleReadAfterInitialize = true;
    board->InitializeStandard();
    EXPECT_EQ(ValueOf<int>("Health"), 21);
    // The file is read once: a later initialisation keeps the values changed in this run.
    Set("Health", Boxed(30));
    board->InitializeStandard();
    EXPECT_EQ(ValueOf<int>("Health"), 30);
    // Only one read is logged for the two initialisations. A second read would have put 21 back
    // over the 30.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Writing Blackboard Data = Game", "Reading Blackboard Data = Game"}));
}

TEST_F(BlackboardSaveFilesTest, TheReaderTellsWhetherItRead) {
    // True although no file has been written yet: having no file is not a failure to read.
    EXPECT_TRUE(VSerialization::ReadBlackboardSave(gameKey));
    EXPECT_FALSE(VSerialization::ReadBlackboardSave(MakeBlackboardKey("Loose")));
    // Turns the same registered key, which was just read with success, into one that is skipped,
    // and a skipped read answers false.
    gameKey->_doNotPersist = true;
    EXPECT_FALSE(VSerialization::ReadBlackboardSave(gameKey));
}

// A save that leaves anything unwritten is a failed one; the next save writes again.
TEST_F(BlackboardSaveFilesTest, TheWriterTellsWhetherItWroteEveryVariable) {
    const std::string path = (data.data / "Game.save").string();
    std::string last;
    EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));

    // A file that cannot be read is not written over.
    std::filesystem::remove(path);
    // Opening a named pipe for reading normally waits for a writer, so a reader that did not look
    // at the kind of file first could hang here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    log.Clear();
    EXPECT_FALSE(VSerialization::PrepareBlackboardSave(gameKey, last));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Save file '" + path + "' could not be read and is left as it is: it is not a regular file",
                  "Save file '" + path + "' is not written: it could not be read and is left as it is"}));
    // Only the pipe goes. The save after it finds no file and must succeed, so the refusal does
    // not last beyond its cause.
    std::filesystem::remove(path);
    EXPECT_TRUE(VSerialization::PrepareBlackboardSave(gameKey, last));

    // A variable left out, by the serializer or by the file, fails the save; the others are written.
    const std::string badId = "Bad\xFF";
    board->CreateAdd(*Key<int>(badId));
    board->InsertVariable(VariablePseudo("Odd", TypeOf<Unregistered>()),
                          std::make_shared<CustomVariable<Unregistered>>());
    Set("Health", Boxed(8));
    // 0xC3 begins a two-byte UTF-8 sequence whose second byte does not follow, so here the value
    // is bad and the key is good.
    Set("Label", Boxed(std::string("gate \xC3")));
    log.Clear();
    EXPECT_FALSE(VSerialization::PrepareBlackboardSave(gameKey, last));
    ASSERT_EQ(log.Errors().size(), 3u);
    // The two refused by the serializer, in the order in which they are reported.
    const std::string leftOut[] = {"Label", "Odd"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(
            log.Errors()[i].rfind(
                "Blackboard save file 'Game.save': the variable '" + leftOut[i] + "' is not written: ", 0),
            0u)
            << log.Errors()[i];
    }
    // The refusal by the save file comes after both from the serializer, although the variable
    // with the bad ID was added before Odd.
    EXPECT_EQ(log.Errors()[2], "Save file '" + path + "': the value under '" + badId +
                                   "' is not written: its key is not valid UTF-8 text");
    // Label is still listed because its entry from the save before stays in the file when the new
    // value is refused. Odd and the bad ID are not there.
    EXPECT_EQ(platform::SaveFiles::GetKeys("Game.save"),
              (std::vector<std::string>{"Health", "Label", "Scores", "Spawn", "Speed"}));
    board->LoadBlackboardFromFile();
    EXPECT_EQ(ValueOf<int>("Health"), 8);
}

// Initialised before it was registered, a blackboard holds its defaults, not the saved values.
TEST_F(BlackboardSaveFilesTest, ABlackboardThatHasNotReadItsFileDoesNotOverwriteItAtPause) {
    BlackboardKey* heroKey = MakeBlackboardKey("Hero");
    // Built by hand instead of with Board, which would register it at once; here the registration
    // has to come after the first initialisation.
    auto* hero = platform::SceneObject::Create("Hero")->AddComponent<ConfigurableBlackboard>();
    hero->_isGlobal = true;
    hero->_blackboardKey = heroKey;
    hero->_handleReadAfterInitialize = true;
    hero->_handleSavesOnAppQuitAndPause = true;
    hero->CreateAdd(*health);
    std::string saved;
    VSerialization::ObjectList objects;
    VSerialization::SerializeValue(Boxed(21), objects, saved);
    // Written straight to the file, as if by an earlier run, so the blackboard itself has neither
    // read nor saved it.
    platform::SaveFiles::SaveText("Health", saved, "Hero.save");

    // The blackboard is not registered yet, so this read is ignored and Health keeps its default.
    hero->InitializeStandard();
    hero->EnsureGlobalCheck();
    world->NotifyPause(true);
    BaseVariableBlackboard::OnExitViewShown().Raise();
    // Pause and exit view would both save a blackboard that had read its file. Writing now would
    // replace 21 with the default.
    EXPECT_EQ(platform::SaveFiles::LoadText("Health", "Hero.save", ""), saved);
    // The ignored read is the only message; neither of the two occasions even announced a write.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Hero not contained, ignoring read..."});

    // Once it has read, it saves as usual.
    hero->InitializeStandard();
    EXPECT_EQ(hero->GetBoxed(std::string("Health")).BoxedValue().Unbox<int>(), 21);
    hero->GetBoxed(std::string("Health")).SetBoxedValue(Boxed(22));
    // Resuming is one of the occasions that save, and now it must write the 22.
    world->NotifyPause(false);
    VSerialization::SerializeValue(Boxed(22), objects, saved);
    EXPECT_EQ(platform::SaveFiles::LoadText("Health", "Hero.save", ""), saved);
}

}  // namespace
}  // namespace varnel
