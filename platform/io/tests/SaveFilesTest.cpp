/*
 * Drives SaveFiles against real files in a temporary data folder and checks three things: what a
 * call returns, which errors it logs, and which names and bytes are left on disk. A save file is
 * one JSON object of keys and values, and a save reads it first, so trouble in reading also
 * decides whether a save may write. Damaged content is set aside as a ".corrupt" copy and
 * replaced, whereas a file that can't be opened or read is left alone and the save is refused.
 * Later tests cover temporary files, locks and two processes writing at once.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/io/JsonFile.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

using testing::TempDataFolder;

// The test framework builds a new fixture for each test, so each starts with its own folder and no
// save files.
class SaveFilesTest : public ::testing::Test {
  protected:
    std::filesystem::path File(const std::string& name) const { return folder.data / name; }
    // Parses the file without going through SaveFiles, so a mistake shared by its saving and
    // loading can't hide. Malformed content makes the parse throw and fails the test.
    nlohmann::json OnDisk(const std::string& name) const {
        return nlohmann::json::parse(TempDataFolder::Read(File(name)));
    }

    TempDataFolder folder;
};

TEST_F(SaveFilesTest, ValuesRoundTripThroughTheFile) {
    const std::string file = "Player.save";
    // The text looks like JSON but must stay a string: on disk it is an escaped string, not a
    // nested object with a "value" member.
    EXPECT_TRUE(SaveFiles::SaveText("Health", "{\"value\":12.5}", file));
    EXPECT_TRUE(SaveFiles::Save("Coins", 250, file));
    EXPECT_TRUE(SaveFiles::Save("Seen", std::vector<std::string>{"a", "b"}, file));
    EXPECT_TRUE(SaveFiles::SaveJson("Record", {{"x", 1}, {"y", nullptr}}, file));

    EXPECT_EQ(OnDisk(file), (nlohmann::json{{"Health", "{\"value\":12.5}"},
                                            {"Coins", 250},
                                            {"Seen", {"a", "b"}},
                                            {"Record", {{"x", 1}, {"y", nullptr}}}}));
    EXPECT_EQ(SaveFiles::LoadText("Health", file, "none"), "{\"value\":12.5}");
    EXPECT_EQ(SaveFiles::Load("Coins", file, 0), 250);
    EXPECT_EQ(SaveFiles::Load("Seen", file, std::vector<std::string>{}),
              (std::vector<std::string>{"a", "b"}));
    // LoadJson gives a result that may be empty, and the dereference relies on the entry saved
    // above being there.
    EXPECT_EQ(*SaveFiles::LoadJson("Record", file), (nlohmann::json{{"x", 1}, {"y", nullptr}}));
}

TEST_F(SaveFilesTest, SavingReplacesOneEntryAndKeepsTheOthers) {
    const std::string file = "ModelPersistentBlackboard.save";
    SaveFiles::SaveText("Hero_Health", "10", file);
    SaveFiles::SaveText("Hero_Speed", "2", file);
    SaveFiles::SaveText("Hero_Health", "7", file);
    // The key equals the name of the file it goes to, and neither may turn up among the keys of
    // the first file.
    SaveFiles::SaveText("Other.save", "separate", "Other.save");

    EXPECT_EQ(SaveFiles::LoadText("Hero_Health", file, ""), "7");
    EXPECT_EQ(SaveFiles::LoadText("Hero_Speed", file, ""), "2");
    EXPECT_EQ(SaveFiles::GetKeys(file), (std::vector<std::string>{"Hero_Health", "Hero_Speed"}));
}

TEST_F(SaveFilesTest, AbsentFileOrKeyGivesTheDefaultAndWritesNothing) {
    EXPECT_FALSE(SaveFiles::Exists("None.save"));
    EXPECT_EQ(SaveFiles::LoadText("k", "None.save", "fallback"), "fallback");
    // With no default to pass in, LoadJson reports absence through an empty result.
    EXPECT_FALSE(SaveFiles::LoadJson("k", "None.save"));
    EXPECT_FALSE(SaveFiles::KeyExists("k", "None.save"));
    EXPECT_TRUE(SaveFiles::GetKeys("None.save").empty());
    EXPECT_FALSE(SaveFiles::DeleteKey("k", "None.save"));
    EXPECT_FALSE(SaveFiles::DeleteFile("None.save"));

    SaveFiles::Save("k", 1, "Some.save");
    EXPECT_EQ(SaveFiles::Load("other", "Some.save", 5), 5);
    // None of the reads and deletes above may create "None.save" as a side effect.
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"Some.save"});
}

TEST_F(SaveFilesTest, KeysInOrdinalOrder) {
    // The keys go in unsorted. Ordinal order compares character codes, not numbers or letters
    // without case: "B" comes before "a", "a" before the longer keys it begins, and "a_10" before
    // "a_2" because '1' is below '2'.
    for (const char* key : {"b", "B", "a_2", "a_10", "a"}) SaveFiles::Save(key, 0, "Keys.save");
    EXPECT_EQ(SaveFiles::GetKeys("Keys.save"), (std::vector<std::string>{"B", "a", "a_10", "a_2", "b"}));
}

TEST_F(SaveFilesTest, DeleteKeyFileAndClear) {
    SaveFiles::Save("a", 1, "D.save");
    SaveFiles::Save("b", 2, "D.save");

    EXPECT_TRUE(SaveFiles::DeleteKey("a", "D.save"));
    EXPECT_FALSE(SaveFiles::KeyExists("a", "D.save"));
    EXPECT_TRUE(SaveFiles::KeyExists("b", "D.save"));
    EXPECT_FALSE(SaveFiles::DeleteKey("a", "D.save"));

    // Clear drops the entries but keeps the file, so Exists stays true with no keys. DeleteFile is
    // what removes the file.
    EXPECT_TRUE(SaveFiles::Clear("D.save"));
    EXPECT_TRUE(SaveFiles::Exists("D.save"));
    EXPECT_TRUE(SaveFiles::GetKeys("D.save").empty());

    EXPECT_TRUE(SaveFiles::DeleteFile("D.save"));
    EXPECT_FALSE(SaveFiles::Exists("D.save"));
    EXPECT_TRUE(TempDataFolder::Names(folder.data).empty());
}

TEST_F(SaveFilesTest, AValueOfAnotherTypeIsAMismatch) {
    SaveFiles::SaveText("Level", "three", "T.save");
    // The default stands in for an absent entry. An entry that is present with another type
    // throws, so a caller can't take it for a missing one.
    EXPECT_THROW(SaveFiles::Load("Level", "T.save", 0), TypeMismatchError);
    SaveFiles::Save("Count", 3, "T.save");
    EXPECT_THROW(SaveFiles::LoadText("Count", "T.save", ""), TypeMismatchError);
}

TEST_F(SaveFilesTest, WritesLeaveNoTemporaryFile) {
    // Three saves, a key deletion and a clear all rewrite the same file, and after them the folder
    // may hold that one name and nothing else.
    for (int i = 0; i < 3; ++i) SaveFiles::Save(std::string("k").append(std::to_string(i)), i, "A.save");
    SaveFiles::DeleteKey("k0", "A.save");
    SaveFiles::Clear("A.save");
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"A.save"});
}

// JSON text is UTF-8: an entry with other text anywhere in it is refused alone, the file keeps its
// other entries, and the saves after it write as before.
TEST_F(SaveFilesTest, AnEntryNoFileCanHoldIsRefusedAloneAndLaterSavesWork) {
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so this text is invalid in whatever
    // place a case puts it.
    const std::string bad = "\xFF\xFE";
    const std::string badText = "it holds text that is not valid UTF-8";
    const std::string badKey = "its key is not valid UTF-8 text";
    // One way of slipping invalid text into a save. The key is handed to the save function and is
    // also needed for the expected error message, and why is the reason that ends that message.
    struct Case {
        const char* name;
        std::string key;
        std::function<bool(const std::string& key)> save;
        std::string why;
        const char* k;  // what "k" holds afterwards
    };
    const Case cases[] = {
        {"a text", "k", [&](const std::string& k) { return SaveFiles::SaveText(k, bad, "W.save"); }, badText,
         "old"},
        {"a text in a list", "k",
         [&](const std::string& k) {
             return SaveFiles::Save(k, std::vector<std::string>{"ok", bad}, "W.save");
         },
         badText, "old"},
        {"a text in a set", "k",
         [&](const std::string& k) { return SaveFiles::Save(k, std::set<std::string>{bad}, "W.save"); },
         badText, "old"},
        {"a key of a dictionary", "k",
         [&](const std::string& k) {
             return SaveFiles::Save(k, std::map<std::string, int>{{bad, 1}}, "W.save");
         },
         badText, "old"},
        {"a text deep in a record", "k",
         [&](const std::string& k) {
             return SaveFiles::SaveJson(k, {{"outer", {{"inner", {1, bad}}}}}, "W.save");
         },
         badText, "old"},
        {"the entry's key", "k" + bad, [&](const std::string& k) { return SaveFiles::Save(k, 1, "W.save"); },
         badKey, "old"},
        {"one of several texts", "k" + bad,
         [&](const std::string& k) {
             // The valid pair is written although its neighbour is refused, so "k" ends as "new"
             // while the call as a whole still returns false.
             return SaveFiles::SaveTexts({{"k", "new"}, {k, "v"}}, "W.save");
         },
         badKey, "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File("W.save"));
        // Every case starts from the same two entries. The second save then moves "coins" to 20,
        // so the check below shows that the latest state survives the refusal and not the first
        // one.
        ASSERT_TRUE(SaveFiles::SaveTexts({{"k", "old"}, {"coins", "10"}}, "W.save"));
        ASSERT_TRUE(SaveFiles::SaveText("coins", "20", "W.save"));
        // Capturing starts after the setup, so the log holds errors of the refused save and of
        // what follows it.
        testing::LogCapture log;
        EXPECT_FALSE(c.save(c.key));
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Save file '" + File("W.save").string() + "': the value under '" +
                                           c.key + "' is not written: " + c.why});
        EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"W.save"});
        // The file is still valid JSON, "coins" is untouched, and "k" holds its old value except
        // in the case that also wrote a valid pair for it.
        EXPECT_EQ(OnDisk("W.save"), (nlohmann::json{{"k", c.k}, {"coins", "20"}}));

        EXPECT_TRUE(SaveFiles::SaveText("coins", "30", "W.save"));
        EXPECT_TRUE(SaveFiles::SaveTexts({{"coins", "40"}}, "W.save"));
        EXPECT_EQ(SaveFiles::LoadText("coins", "W.save", ""), "40");
        // Still the one error from the refusal: the saves after it succeed without a report, so
        // the bad entry isn't kept somewhere and tried again.
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(SaveFilesTest, WellFormedTextOfEveryLengthIsWritten) {
    // Two-, three- and four-byte forms at the edges of their ranges, and every byte below 0x80.
    std::string ascii;
    // Gives the 127 characters U+0001 to U+007F. Control characters, quotes and backslashes among
    // them have to be escaped in JSON and come back unchanged.
    for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
    const std::string texts[] = {ascii, "\xC2\x80\xDF\xBF",
                                 "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",
                                 "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"};
    for (const auto& text : texts) {
        testing::LogCapture log;
        // The text serves as key and value at once, so the check on keys and the check on values
        // both have to accept it.
        EXPECT_TRUE(SaveFiles::SaveText(text, text, "U.save"));
        EXPECT_EQ(SaveFiles::LoadText(text, "U.save", ""), text);
        // The message is evaluated when the check fails, so indexing the first error is fine even
        // though the list is normally empty.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    }
    // Stray, missing and overlong continuations, surrogates and code points past U+10FFFF.
    const std::string malformed[] = {"\x80",
                                     "a\xC3",
                                     "\xC3(",
                                     "\xC0\xAF",
                                     "\xC1\xBF",
                                     "\xE0\x9F\xBF",
                                     "\xED\xA0\x80",
                                     "\xE2\x82",
                                     "\xF0\x8F\xBF\xBF",
                                     "\xF4\x90\x80\x80",
                                     "\xF5\x80\x80\x80",
                                     "\xFF"};
    // For example, "\xC0\xAF" is an overlong form of '/', "\xED\xA0\x80" encodes the surrogate
    // U+D800, and "\xF4\x90\x80\x80" would be U+110000, one past the last code point.
    for (const auto& text : malformed) {
        testing::LogCapture log;
        EXPECT_FALSE(SaveFiles::SaveText("k", text, "U.save"));
        EXPECT_EQ(log.Errors().size(), 1u);
        // The refusal and the JSON writer agree on each.
        EXPECT_THROW((void)nlohmann::json(text).dump(), nlohmann::json::type_error);
    }
}

TEST_F(SaveFilesTest, ADamagedFileIsReportedKeptAsideAndReadsAsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first text isn't complete JSON. The other two parse well, but their top level is not an
    // object and so can't hold entries, which counts as damage too.
    const Case cases[] = {
        {"cut short", "{\"Hero_Health\": \"10\""},
        {"an array", "[\"Hero_Health\"]"},
        {"a number", "12"},
    };
    const std::string name = "Hero.save";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the previous case would push this one to a numbered name, and the checks
        // below look at the plain ".corrupt" name.
        std::filesystem::remove(File(name + ".corrupt"));
        TempDataFolder::Write(File(name), c.text);

        testing::LogCapture log;
        EXPECT_EQ(SaveFiles::LoadText("Hero_Health", name, "default"), "default");
        // This second access must not report the damage again, because the first load has already
        // dealt with it. The count of one error below depends on that.
        EXPECT_TRUE(SaveFiles::GetKeys(name).empty());
        ASSERT_EQ(log.Errors().size(), 1u);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test. The reason after the colon differs from case to case and is left open.
        EXPECT_EQ(log.Errors()[0].rfind("Save file '" + File(name).string() +
                                            "' could not be read and was kept as '" + File(name).string() +
                                            ".corrupt': ",
                                        0),
                  0u)
            << log.Errors()[0];
        EXPECT_EQ(TempDataFolder::Read(File(name + ".corrupt")), c.text);

        EXPECT_TRUE(SaveFiles::SaveText("Hero_Health", "5", name));
        EXPECT_EQ(OnDisk(name), (nlohmann::json{{"Hero_Health", "5"}}));
        // A later successful save must not touch the copy, which still holds the damaged text byte
        // for byte.
        EXPECT_EQ(TempDataFolder::Read(File(name + ".corrupt")), c.text);
        EXPECT_EQ(log.Errors().size(), 1u);
        std::filesystem::remove(File(name));
    }
}

TEST_F(SaveFilesTest, ASaveOverADamagedFileKeepsItFirst) {
    TempDataFolder::Write(File("S.save"), "garbage");
    testing::LogCapture log;
    // No load comes first here: the save itself finds the damage, keeps the old bytes aside and
    // then writes a file with just its own entry.
    EXPECT_TRUE(SaveFiles::Save("k", 1, "S.save"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(TempDataFolder::Read(File("S.save.corrupt")), "garbage");
    EXPECT_EQ(OnDisk("S.save"), (nlohmann::json{{"k", 1}}));
}

TEST_F(SaveFilesTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    for (const char* text : {"first", "second", "third"}) {
        TempDataFolder::Write(File("S.save"), text);
        // The result doesn't matter. Any access that reads the file sets the damaged text aside,
        // and an occupied ".corrupt" name leads to ".corrupt.1" and then ".corrupt.2", so the
        // oldest copy is kept.
        SaveFiles::GetKeys("S.save");
    }
    EXPECT_EQ(TempDataFolder::Read(File("S.save.corrupt")), "first");
    EXPECT_EQ(TempDataFolder::Read(File("S.save.corrupt.1")), "second");
    EXPECT_EQ(TempDataFolder::Read(File("S.save.corrupt.2")), "third");
}

TEST_F(SaveFilesTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    // "../data/Inner.save" would end up inside the data folder and is refused all the same, since
    // the rule is about the form of the name and not where it leads. The last name is built with
    // its length of 9, because without it the string would end at the zero byte and become the
    // acceptable "Nul".
    const std::string names[] = {
        "",
        ".",
        "..",
        "../Escape.save",
        "../data/Inner.save",
        "sub/Inner.save",
        "/tmp/Absolute.save",
        "..\\Escape.save",
        std::string("Nul\0.save", 9),
    };
    // A real file waits outside the data folder, so a load that followed "../Escape.save" would
    // return "outside" instead of the default, and a save or delete would change it.
    TempDataFolder::Write(folder.root / "Escape.save", R"({"k": "outside"})");
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        testing::LogCapture log;
        const std::string error =
            "Save file name '" + name + "' is not a plain file name inside the data folder";
        EXPECT_FALSE(SaveFiles::SaveText("k", "v", name));
        EXPECT_EQ(SaveFiles::LoadText("k", name, "neutral"), "neutral");
        EXPECT_FALSE(SaveFiles::Exists(name));
        EXPECT_FALSE(SaveFiles::KeyExists("k", name));
        EXPECT_TRUE(SaveFiles::GetKeys(name).empty());
        EXPECT_FALSE(SaveFiles::DeleteKey("k", name));
        EXPECT_FALSE(SaveFiles::Clear(name));
        EXPECT_FALSE(SaveFiles::DeleteFile(name));
        // Eight calls, eight equal errors: each entry point checks the name itself and reports
        // once, the read-only ones included.
        EXPECT_EQ(log.Errors(), std::vector<std::string>(8, error));
    }
    EXPECT_TRUE(TempDataFolder::Names(folder.data).empty());
    // The parent folder is checked as well, since a name that escaped would leave its traces there
    // and not in the data folder.
    EXPECT_EQ(TempDataFolder::Names(folder.root), (std::set<std::string>{"Escape.save", "data"}));
    EXPECT_EQ(TempDataFolder::Read(folder.root / "Escape.save"), R"({"k": "outside"})");
}

// A load or save of "A" removes what looks like the leftover of one of its writes.
TEST_F(SaveFilesTest, ANameShapedLikeAnotherFilesTemporaryIsRefused) {
    // A refused name and the file whose temporary it looks like, which the error message has to
    // name.
    struct Case {
        std::string name;
        std::string of;
    };
    // The shape is a file name, then ".tmp-", then six characters that may be letters, digits or
    // an underscore. "prefs.json" counts as such a file too, although it is not a save file.
    const Case cases[] = {{"A.tmp-ABCDEF", "A"},
                          {"Player.save.tmp-Zz9_01", "Player.save"},
                          {"prefs.json.tmp-abc123", "prefs.json"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        EXPECT_FALSE(SaveFiles::SaveText("k", "v", c.name));
        EXPECT_EQ(SaveFiles::LoadText("k", c.name, "neutral"), "neutral");
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>(2, "Save file name '" + c.name +
                                                  "' is shaped like a temporary file of '" + c.of + "'"));
    }
    EXPECT_TRUE(TempDataFolder::Names(folder.data).empty());
    // Names near that shape stay save files, and saves of their neighbours leave them.
    for (const std::string name : {"A.tmp-ABCDE", "A.tmp-ABCDEFG", "A.tmpxABCDEF", ".tmp-ABCDEF"}) {
        // Five or seven characters after the dash, another character in place of the dash, or no
        // file name before ".tmp-": each breaks the shape, so no cleanup may take the file for a
        // leftover.
        EXPECT_TRUE(SaveFiles::SaveText("k", "v", name)) << name;
    }
    // Saving "A" is what would sweep up temporaries of "A", so it comes last, when the lookalikes
    // already exist.
    EXPECT_TRUE(SaveFiles::SaveText("k", "v", "A"));
    EXPECT_EQ(TempDataFolder::Names(folder.data),
              (std::set<std::string>{"A", "A.tmp-ABCDE", "A.tmp-ABCDEFG", "A.tmpxABCDEF", ".tmp-ABCDEF"}));
}

TEST_F(SaveFilesTest, ThePreferencesFileIsNotASaveFile) {
    testing::LogCapture log;
    // The name is plain and well formed, so this refusal comes from a rule of its own with its own
    // message.
    EXPECT_FALSE(SaveFiles::SaveText("k", "v", "prefs.json"));
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Save file name 'prefs.json' is taken by the preferences"});
    EXPECT_TRUE(TempDataFolder::Names(folder.data).empty());
}

TEST_F(SaveFilesTest, ANumberLoadsOnlyAsATypeThatHoldsItExactly) {
    // A JSON literal and, for four target types, whether loading it succeeds (true) or throws a
    // type mismatch (false).
    struct Case {
        const char* text;
        bool asInt;
        bool asFloat;
        bool asByte;
        bool asBool;
    };
    // Integers need a whole value in range: 3.0 is fine as an int, 3.7 isn't, 300 is past a byte's
    // 255, and 4294967296 is past a 32-bit int. For a float the range decides and rounding is
    // accepted, so 3.7 and 18446744073709551615 load but 1e39 doesn't. A bool comes from true or
    // false and never from a number.
    const Case cases[] = {
        {"3", true, true, true, false},
        {"3.0", true, true, true, false},
        {"3.7", false, true, false, false},
        {"-0.5", false, true, false, false},
        {"true", false, false, false, true},
        {"1e20", false, true, false, false},
        {"4294967296", false, true, false, false},
        {"-9", true, true, false, false},
        {"300", true, true, false, false},
        {"1e39", false, false, false, false},
        {"\"3\"", false, false, false, false},
        {"null", false, false, false, false},
        {"[3]", false, false, false, false},
        {"18446744073709551615", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The file is written by hand so that the literal reaches the reader as spelled. Saving
        // 3.0 or 1e20 through SaveFiles would leave the spelling to the JSON writer.
        TempDataFolder::Write(File("N.save"), std::string(R"({"a": )") + c.text + "}");
        // The type of the fallback picks the type to load, and its value plays no part. Another
        // kind of exception is not caught here and fails the test.
        auto loads = [](auto fallback) {
            try {
                SaveFiles::Load("a", "N.save", fallback);
                return true;
            } catch (const TypeMismatchError&) {
                return false;
            }
        };
        EXPECT_EQ(loads(0), c.asInt);
        EXPECT_EQ(loads(0.0f), c.asFloat);
        EXPECT_EQ(loads(uint8_t{0}), c.asByte);
        EXPECT_EQ(loads(false), c.asBool);
    }
    // The table shows that a load is accepted but not what it returns, so two values are compared
    // here.
    TempDataFolder::Write(File("N.save"), R"({"a": 3.0, "b": -9})");
    EXPECT_EQ(SaveFiles::Load("a", "N.save", 0), 3);
    EXPECT_EQ(SaveFiles::Load("b", "N.save", int64_t{0}), -9);
}

TEST_F(SaveFilesTest, NumbersInsideContainersLoadOnlyAsATypeThatHoldsThem) {
    struct Case {
        const char* text;
        std::function<void()> load;
    };
    // Wraps a type in a value, because a type can't be passed as an argument, and returns a
    // function that loads "a" as that type later, once the loop has written the file.
    auto as = []<class T>(std::type_identity<T>) { return [] { SaveFiles::Load("a", "C.save", T{}); }; };
    // The number rules hold at any depth, and one bad element refuses the whole container. Maps
    // with string keys are JSON objects, while other maps are arrays of [key, value] pairs, so
    // "[[1]]" fails for lack of a value and "[[1.5, 2]]" for its key. A std::array needs exactly
    // its own number of elements, and a list can't come from an object.
    const Case refused[] = {
        {"[1e20]", as(std::type_identity<std::vector<int>>{})},
        {"[3.7]", as(std::type_identity<std::vector<int>>{})},
        {"[4294967296]", as(std::type_identity<std::vector<int>>{})},
        {"[true]", as(std::type_identity<std::vector<int>>{})},
        {"[300]", as(std::type_identity<std::vector<uint8_t>>{})},
        {"[1e39]", as(std::type_identity<std::vector<float>>{})},
        {"[1]", as(std::type_identity<std::vector<bool>>{})},
        {"[[1], [2.5]]", as(std::type_identity<std::vector<std::vector<int>>>{})},
        {"[3.7]", as(std::type_identity<std::set<int>>{})},
        {"[-1]", as(std::type_identity<std::unordered_set<uint32_t>>{})},
        {R"({"k": 1e20})", as(std::type_identity<std::map<std::string, int>>{})},
        {R"({"k": [true]})", as(std::type_identity<std::unordered_map<std::string, std::vector<int64_t>>>{})},
        {"[[1.5, 2]]", as(std::type_identity<std::map<int, int>>{})},
        {"[[1, 2.5]]", as(std::type_identity<std::map<int, int>>{})},
        {"[[1]]", as(std::type_identity<std::map<int, int>>{})},
        {"[1, 2.5]", as(std::type_identity<std::array<int, 2>>{})},
        {"[1]", as(std::type_identity<std::array<int, 2>>{})},
        {"[1, 2.5]", as(std::type_identity<std::pair<int, int>>{})},
        {"[1, \"2\"]", as(std::type_identity<std::deque<int>>{})},
        {"{}", as(std::type_identity<std::list<int>>{})},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        TempDataFolder::Write(File("C.save"), std::string(R"({"a": )") + c.text + "}");
        EXPECT_THROW(c.load(), TypeMismatchError);
    }

    // The accepted counterparts: 2.0 and 1e3 are whole and load as the ints 2 and 1000, and the
    // pair [1, 2.5], refused above for an int value, loads when the value is a double.
    TempDataFolder::Write(File("C.save"), R"({"a": [1, 2.0, 1e3], "b": {"k": [[3, 4]]}, "c": [[1, 2.5]]})");
    EXPECT_EQ(SaveFiles::Load("a", "C.save", std::vector<int>{}), (std::vector<int>{1, 2, 1000}));
    EXPECT_EQ((SaveFiles::Load("b", "C.save", std::map<std::string, std::map<int, int>>{})),
              (std::map<std::string, std::map<int, int>>{{"k", {{3, 4}}}}));
    EXPECT_EQ((SaveFiles::Load("c", "C.save", std::map<int, double>{})), (std::map<int, double>{{1, 2.5}}));

    // Floats that JSON cannot hold come back from inside a container too.
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no literal for infinity and the library's writer would put null, which the loader
    // refuses for a float. SaveFiles has to store these values in a form it can recognise later,
    // nested ones too.
    ASSERT_TRUE(
        SaveFiles::Save("far", std::map<std::string, std::vector<float>>{{"k", {inf, -inf}}}, "C.save"));
    EXPECT_EQ((SaveFiles::Load("far", "C.save", std::map<std::string, std::vector<float>>{})),
              (std::map<std::string, std::vector<float>>{{"k", {inf, -inf}}}));
}

TEST_F(SaveFilesTest, FloatsThatJsonCannotHoldReadBack) {
    const float inf = std::numeric_limits<float>::infinity();
    ASSERT_TRUE(SaveFiles::Save("far", inf, "F.save"));
    ASSERT_TRUE(SaveFiles::Save("near", -inf, "F.save"));
    ASSERT_TRUE(SaveFiles::Save("odd", std::numeric_limits<double>::quiet_NaN(), "F.save"));
    EXPECT_EQ(SaveFiles::Load("far", "F.save", 0.0f), inf);
    EXPECT_EQ(SaveFiles::Load("near", "F.save", 0.0f), -inf);
    // NaN is unequal to itself, so an equality check would fail even on a correct result.
    EXPECT_TRUE(std::isnan(SaveFiles::Load("odd", "F.save", 0.0)));
}

TEST_F(SaveFilesTest, AFileThatCannotBeOpenedIsReportedAndLeftAlone) {
    const std::string text = R"({"Coins": 250, "Level": "three"})";
    TempDataFolder::Write(File("Hero.save"), text);
    testing::LogCapture log;
    // The sanitizer checks a sink's first call with a pipe of its own: make it before the descriptors run
    // out.
    Log::Message("warm-up");
    log.Clear();
    {
        // Takes up the free descriptors for the length of this block. The checks that follow read
        // files and list the folder, so they must stay outside it.
        testing::NoFreeFileDescriptor full;
        // The file does hold 250, but a file that can't be opened gives the default. The logged
        // error is what tells this apart from an absent entry.
        EXPECT_EQ(SaveFiles::Load("Coins", "Hero.save", 0), 0);
        EXPECT_FALSE(SaveFiles::Save("Coins", 1, "Hero.save"));
    }
    // One error from the load and two from the save: the save first reports the failed read and
    // then that it won't write.
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(log.Errors()[0].rfind("Save file '" + File("Hero.save").string() +
                                        "' could not be read and is left as it is: it cannot be opened: ",
                                    0),
              0u)
        << log.Errors()[0];
    EXPECT_EQ(log.Errors()[2], "Save file '" + File("Hero.save").string() +
                                   "' is not written: it could not be read and is left as it is");
    EXPECT_EQ(TempDataFolder::Read(File("Hero.save")), text);
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"Hero.save"});
    // With descriptors free again the old value loads, so the failed save neither replaced the
    // file nor set it aside.
    EXPECT_EQ(SaveFiles::Load("Coins", "Hero.save", 0), 250);
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsReportedAndLeftAlone) {
    // Opens as a regular file, but reading it fails with an I/O error, as a failing disk does.
    std::filesystem::create_symlink("/proc/self/mem", File("Hero.save"));
    testing::LogCapture log;
    // The default is 7 so that a zero from a half-finished read couldn't pass for it.
    EXPECT_EQ(SaveFiles::Load("Coins", "Hero.save", 7), 7);
    EXPECT_FALSE(SaveFiles::Save("Coins", 1, "Hero.save"));
    const std::string unread =
        "Save file '" + File("Hero.save").string() +
        "' could not be read and is left as it is: reading it failed: Input/output error";
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{unread, unread,
                                        "Save file '" + File("Hero.save").string() +
                                            "' is not written: it could not be read and is left "
                                            "as it is"}));
    // Renaming a new file over this name would replace the link with a regular file, so the link
    // still being there shows that nothing was written.
    EXPECT_TRUE(std::filesystem::is_symlink(File("Hero.save")));
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"Hero.save"});
}

TEST_F(SaveFilesTest, OnlyRegularFilesAreRead) {
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that didn't guard against that would hang the test.
    ASSERT_EQ(::mkfifo(File("Pipe.save").c_str(), 0644), 0);
    // The link leads to a device that yields bytes without end, so reading until the end of the
    // file would never finish. The check has to look at the link's target, not at the link.
    std::filesystem::create_symlink("/dev/zero", File("Zero.save"));
    for (const char* name : {"Pipe.save", "Zero.save"}) {
        SCOPED_TRACE(name);
        testing::LogCapture log;
        EXPECT_EQ(SaveFiles::LoadText("k", name, "default"), "default");
        EXPECT_FALSE(SaveFiles::SaveText("k", "v", name));
        // One error from the load, then two from the save, which reports the unreadable file and
        // its own refusal.
        ASSERT_EQ(log.Errors().size(), 3u);
        EXPECT_EQ(log.Errors()[0], "Save file '" + File(name).string() +
                                       "' could not be read and is left as it is: it is not a regular file");
    }
    EXPECT_EQ(TempDataFolder::Names(folder.data), (std::set<std::string>{"Pipe.save", "Zero.save"}));
    EXPECT_TRUE(std::filesystem::is_fifo(File("Pipe.save")));
}

TEST_F(SaveFilesTest, AnOversizedFileIsReportedAndLeftAlone) {
    {
        // The inner block closes the stream, and so flushes it, before the file is loaded.
        std::ofstream out(File("Big.save"), std::ios::binary);
        // The run of 'x' fills the bound by itself, and the nine characters around it put the file
        // just past it, although it is valid JSON.
        out << "{\"k\": \"" << std::string(JsonFile::MaxFileSize, 'x') << "\"}";
    }
    testing::LogCapture log;
    EXPECT_EQ(SaveFiles::LoadText("k", "Big.save", "default"), "default");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("is left as it is: it is larger than"), std::string::npos)
        << log.Errors()[0];
    // No ".corrupt" copy appears: a file that is too large counts as unreadable and not as
    // damaged, so it stays where it is.
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"Big.save"});
}

// A file the reader takes is one the next save writes back: compact when the indented text would pass
// the size bound. When the save's entries beside the file's others would pass it even compact, the
// file is first kept aside whole and the save writes its own entries; what passes it alone is refused.
TEST_F(SaveFilesTest, AFileTheReaderTakesIsWrittenBack) {
    const std::string path = File("Progress.save").string();
    {
        // 160 KB compact; indented, every zero takes a line of its own 120 levels deep, past the bound.
        nlohmann::json zeros(std::vector<int>(80000, 0));
        // The array is asked for by name, because plain braces around a single JSON value can be
        // taken as a copy of it, which would add no level.
        for (int level = 0; level < 120; ++level) zeros = nlohmann::json::array({zeros});
        TempDataFolder::Write(File("Progress.save"), nlohmann::json{{"Kept", zeros}, {"Coins", "5"}}.dump());
        testing::LogCapture log;
        EXPECT_TRUE(SaveFiles::SaveTexts({{"Coins", "6"}}, "Progress.save"));
        EXPECT_TRUE(SaveFiles::SaveText("Coins", "7", "Progress.save"));
        EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
        // The text is compared byte for byte: compact form, one newline at the end, and keys
        // sorted, so "Coins" precedes "Kept" although the file was first built the other way
        // round.
        EXPECT_EQ(TempDataFolder::Read(File("Progress.save")),
                  (nlohmann::json{{"Coins", "7"}, {"Kept", zeros}}.dump() + "\n"));
    }
    {
        // The file's other entry leaves no room for what the save writes.
        const std::string original =
            nlohmann::json{{"Kept", std::string(JsonFile::MaxFileSize - 20, 'k')}}.dump();
        // The original is 9 bytes below the bound: 11 for the braces, key and quotes, plus the
        // bound less 20. The new entry needs 51 more with its key, quotes and comma, so both
        // together pass the bound by 42 even when compact.
        TempDataFolder::Write(File("Progress.save"), original);
        testing::LogCapture log;
        EXPECT_TRUE(SaveFiles::SaveTexts({{"Coins", std::string(40, '8')}}, "Progress.save"));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Save file '" + path + "' is kept as '" + path +
                                                         ".corrupt' before it is written: with the entry "
                                                         "'Kept' that the save does not write, its text "
                                                         "would be larger than 16777216 bytes"});
        EXPECT_EQ(TempDataFolder::Read(File("Progress.save.corrupt")), original);
        // "Kept" now lives in the copy alone, and the save file starts over with what this save
        // wrote.
        EXPECT_EQ(SaveFiles::GetKeys("Progress.save"), std::vector<std::string>{"Coins"});
    }
    {
        // What the save writes passes the bound alone: refused, and the file stays as it was.
        const std::string before = TempDataFolder::Read(File("Progress.save"));
        testing::LogCapture log;
        // The value is as long as the whole bound, so its key and quotes already push it over.
        // Setting other entries aside couldn't help, so nothing is copied.
        EXPECT_FALSE(SaveFiles::SaveText("Big", std::string(JsonFile::MaxFileSize, 'b'), "Progress.save"));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Save file '" + path +
                                                         "' could not be written: its text would be larger "
                                                         "than 16777216 bytes"});
        EXPECT_EQ(TempDataFolder::Read(File("Progress.save")), before);
        // The copy is the one from the step before. A second copy or a leftover temporary would
        // show up here as an extra name.
        EXPECT_EQ(TempDataFolder::Names(folder.data),
                  (std::set<std::string>{"Progress.save", "Progress.save.corrupt"}));
    }
}

// A copy that cannot be made leaves no part of one behind, and the file must not be written.
TEST_F(SaveFilesTest, AFileThatCannotBeKeptAsideIsNotWritten) {
    ASSERT_TRUE(SaveFiles::SaveText("a", "1", "K.save"));
    const std::string path = File("K.save").string();
    testing::LogCapture log;
    // The sanitizer checks a sink's first call with a pipe of its own.
    Log::Message("warm-up");
    log.Clear();
    {
        testing::NoFreeFileDescriptor none;
        // Called directly, because a save without free descriptors already fails at reading the
        // file and never gets as far as making a copy. The last argument names the entries that
        // were not read back and would be lost by writing.
        EXPECT_FALSE(JsonFile::KeepUnreadAside(File("K.save"), "Save file '" + path + "'", {"a"}));
    }
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Save file '" + path +
                                       "' is not written: the entry 'a' was not read back and "
                                       "the file could not be kept aside (Too many open files)"});
    // Neither an empty nor a partial "K.save.corrupt" may remain, since it could later be mistaken
    // for a full copy.
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"K.save"});
}

TEST_F(SaveFilesTest, TemporariesOfAnInterruptedSaveGoAtTheNextSaveOrLoad) {
    // None of these is a temporary of "A.save": one belongs to "B.save", one has seven characters
    // after the dash, and one starts with a different file name. The cleanup must leave all three.
    const std::set<std::string> others = {"B.save.tmp-abc123", "A.save.tmp-abc1234", "A.savex.tmp-abc123"};
    for (const auto& name : others) TempDataFolder::Write(File(name), "{");
    TempDataFolder::Write(File("A.save.tmp-abc123"), "{");
    // "A.save" doesn't exist yet, so the load gives its default, but it still clears away that
    // file's leftover.
    EXPECT_EQ(SaveFiles::LoadText("k", "A.save", "none"), "none");
    EXPECT_EQ(TempDataFolder::Names(folder.data), others);

    TempDataFolder::Write(File("A.save.tmp-Zz9_01"), "{\"k\"");
    EXPECT_TRUE(SaveFiles::SaveText("k", "v", "A.save"));
    // Besides the three bystanders, the save may add its own file and nothing else. Its leftover
    // with an underscore in the suffix has to go.
    auto expected = others;
    expected.insert("A.save");
    EXPECT_EQ(TempDataFolder::Names(folder.data), expected);
}

TEST_F(SaveFilesTest, TheTemporaryOfAWriteUnderWayStays) {
    // Another writer of the file holds its temporary, locked, until it renames it over the file.
    const auto theirs = File("A.save.tmp-abc123");
    TempDataFolder::Write(theirs, "{");
    // A flock belongs to the opening of the file and not to the process, so this lock stands in
    // the way of SaveFiles even though both run in the same process.
    int held = ::open(theirs.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The save neither waits for the lock nor fails because of it. If it waited, the test would
    // hang, since the lock is released further down.
    EXPECT_TRUE(SaveFiles::SaveText("k", "v", "A.save"));
    EXPECT_EQ(SaveFiles::LoadText("k", "A.save", ""), "v");
    EXPECT_EQ(TempDataFolder::Names(folder.data), (std::set<std::string>{"A.save", "A.save.tmp-abc123"}));

    // Its writer died without finishing: the lock is gone and the temporary with it.
    ::close(held);
    EXPECT_EQ(SaveFiles::LoadText("k", "A.save", ""), "v");
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"A.save"});
}

TEST_F(SaveFilesTest, TwoProcessesSavingOneFileBothSucceed) {
    constexpr int kSaves = 100;
    // Returns how many of the saves failed, so that the child can pass its result on as an exit
    // status.
    auto saveAll = [](const std::string& key) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) failed += SaveFiles::Save(key, i, "Shared.save") ? 0 : 1;
        return failed;
    };
    // The child inherits the fixture and its folder, so both processes write the same file, each
    // under its own key.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Leaving through _exit skips destructors and the test framework's own ending, so the child
    // neither cleans up the folder the parent is using nor reports results. An exit status keeps
    // eight bits, and 256 failures would read as 0, so the count is capped at 100.
    if (child == 0) ::_exit(std::min(saveAll("child"), 100));
    EXPECT_EQ(saveAll("parent"), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended normally. A crash must fail here and
    // not be read as a number.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // What is checked is that the saves report success and that no temporary is left, not which
    // entries the file ends up with.
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"Shared.save"});
}

TEST_F(SaveFilesTest, ANameTooLongForTheTemporaryNameIsRefusedUpFront) {
    // A write goes through a temporary whose name is the file's own plus eleven characters, so the
    // longest allowed name has to leave room for that suffix. This one sits right at the limit and
    // must work.
    const std::string longest(DataFolder::MaxFileNameLength, 'a');
    EXPECT_TRUE(SaveFiles::SaveText("k", "v", longest));
    EXPECT_EQ(SaveFiles::LoadText("k", longest, ""), "v");
    // One past the limit, and 255, the longest name common Linux file systems take. A file of that
    // name could exist but its temporary could not, so the name is refused before anything is
    // written.
    for (size_t length : {DataFolder::MaxFileNameLength + 1, size_t{255}}) {
        const std::string name(length, 'a');
        testing::LogCapture log;
        EXPECT_FALSE(SaveFiles::SaveText("k", "v", name));
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Save file name '" + name +
                                           "' is not a plain file name inside the data folder"});
    }
}

}  // namespace
}  // namespace platform
