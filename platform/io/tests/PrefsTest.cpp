/*
 * Exercises the preferences store against a real prefs.json in a temporary data folder. The
 * store's state is global to the process, so a test plays successive runs of the application by
 * resetting that state and letting the next access read the file again. Sets and deletions change
 * values in memory, and a save carries them to the file; the checks look at both ends, at what the
 * getters answer and at what stands in the folder. Error lines are collected by a LogCapture and
 * compared as text, so rewording a message of the store means changing it here too. The later
 * tests make the file damaged, partly bad or unreadable, and check that its content is kept aside
 * or left alone before anything replaces it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/StaticReset.h"
#include "platform/io/JsonFile.h"
#include "platform/io/Prefs.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/World.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

using testing::TempDataFolder;

// googletest builds a new fixture object for each test, so the folder is new for each one, while
// the store's state is global and is dropped within a test only by Restart.
class PrefsTest : public ::testing::Test {
  protected:
    // A new run of the application over the same data folder: the file is read afresh.
    void Restart() {
        // The reset drops what was set but not saved. The path is set after it, so that the new
        // run looks in this test's folder whatever the reset did to the path.
        StaticReset::ResetAll();
        DataFolder::SetPath(folder.data);
    }
    // Follows the temporary folder, not the current DataFolder path: a test that calls SetPath
    // with another folder has to build its file path itself.
    std::filesystem::path File() const { return folder.data / "prefs.json"; }

    // Tests that never call SetPath rely on this member having pointed the store at folder.data.
    TempDataFolder folder;
};

// The values are those a text format loses most easily: the smallest int, a fraction with no exact
// binary form, and the infinities and NaN, for which JSON has no number. NaN equals nothing,
// itself included, hence isnan; its default of 1.0f shows that the NaN came from the file. The
// empty string must come back as a present value, not as the default.
TEST_F(PrefsTest, ValuesSurviveARestartThroughTheFile) {
    const float inf = std::numeric_limits<float>::infinity();
    Prefs::SetInt("FirstTime", 1);
    Prefs::SetInt("NW_MAXLVL", std::numeric_limits<int>::min());
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetFloat("far", inf);
    Prefs::SetFloat("near", -inf);
    Prefs::SetFloat("odd", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("HongbaoStarter.HongbaoData", "{\"n\": 2} \xC3\xA9|=");
    Prefs::SetString("empty", "");
    ASSERT_TRUE(Prefs::Save());

    Restart();
    EXPECT_EQ(Prefs::GetInt("FirstTime"), 1);
    EXPECT_EQ(Prefs::GetInt("NW_MAXLVL"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("far"), inf);
    EXPECT_EQ(Prefs::GetFloat("near"), -inf);
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("odd", 1.0f)));
    EXPECT_EQ(Prefs::GetString("HongbaoStarter.HongbaoData"), "{\"n\": 2} \xC3\xA9|=");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
}

// The reader takes a file up to the size bound, and the save writes it back: compact when the
// indented text would pass the bound, without the line end that would.
TEST_F(PrefsTest, AFileOfTheLargestSizeIsSavedBack) {
    // head is 19 bytes and tail is 3, so the value takes MaxFileSize - 22 bytes and the text ends
    // exactly on the bound. Both are spelled without spaces and 'x' needs no escape, so the
    // compact form the save writes can be compared byte for byte.
    const std::string head = "{\"Long\":{\"string\":\"", tail = "\"}}";
    const std::string text =
        head + std::string(JsonFile::MaxFileSize - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(text.size(), JsonFile::MaxFileSize);
    TempDataFolder::Write(File(), text);
    Restart();
    testing::LogCapture log;
    EXPECT_EQ(Prefs::GetString("Long").size(), JsonFile::MaxFileSize - head.size() - tail.size());
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    EXPECT_EQ(TempDataFolder::Read(File()), text);
}

// The 4 and the new key live only in memory and are gone after the restart, which finds the saved
// 3. A deletion waits for a save in the same way, and deleting a key that is not there does no
// harm to the others.
TEST_F(PrefsTest, ChangesReachTheFileOnlyOnSave) {
    Prefs::SetInt("CurrentLevel", 3);
    Prefs::Save();
    Prefs::SetInt("CurrentLevel", 4);
    Prefs::SetInt("CurrentCoinLevel", 9);
    Prefs::DeleteKey("missing");

    Restart();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 3);
    EXPECT_FALSE(Prefs::HasKey("CurrentCoinLevel"));

    Prefs::DeleteKey("CurrentLevel");
    Prefs::Save();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("CurrentLevel"));
}

// Nothing here calls Save: the file can only come from World::Quit. The default of 1 in the last
// check differs from the stored 0, so a value that was not saved would show.
TEST_F(PrefsTest, QuitSavesOnlyChangedValues) {
    {
        World world;
        world.Quit();
    }
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed, nothing written";

    Prefs::SetInt("isSoundActive", 0);
    {
        World world;
        world.Quit();
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("isSoundActive", 1), 0);
}

// The file is written after the fixture has been set up, so the values are found only because
// reading waits for the first access. The whole number 2 is accepted as a float entry.
TEST_F(PrefsTest, TheFileIsReadOnFirstUse) {
    TempDataFolder::Write(File(), R"({"isSoundActive": {"int": 0}, "speed": {"float": 2}})");
    EXPECT_EQ(Prefs::GetInt("isSoundActive", 1), 0);
    EXPECT_EQ(Prefs::GetFloat("speed"), 2.0f);
}

// No getter converts: the int 7 is not read as 7.0 or "7", the caller's default is returned
// instead. The defaults differ from the stored values, so the two outcomes cannot be confused.
TEST_F(PrefsTest, AKeyAnswersOnlyForItsType) {
    Prefs::SetInt("i", 7);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "text");

    EXPECT_EQ(Prefs::GetInt("i", -1), 7);
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("f", -1.0f), 1.5f);
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("s", "d"), "text");
    EXPECT_EQ(Prefs::GetInt("none", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("none"));
}

// A key holds one typed entry, so setting a string replaces the int instead of standing beside it.
// An entry with both members would be skipped as a bad one by the next read.
TEST_F(PrefsTest, WritingAnotherTypeChangesTheKeysType) {
    Prefs::SetInt("UseLocalTime", 1);
    Prefs::SetString("UseLocalTime", "yes");
    Prefs::Save();
    Restart();
    EXPECT_EQ(Prefs::GetInt("UseLocalTime", -1), -1);
    EXPECT_EQ(Prefs::GetString("UseLocalTime"), "yes");
}

// The deletion is visible to HasKey at once, before the save; the restart then shows that the file
// was emptied too.
TEST_F(PrefsTest, DeleteAllEmptiesTheFileOnSave) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "2");
    Prefs::Save();
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::Save();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
}

// The first save creates the file and the second replaces an existing one. Comparing the whole set
// of names catches a temporary or a copy left by either.
TEST_F(PrefsTest, SaveLeavesOnlyTheFileBehind) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("a", 2);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"prefs.json"});
}

// Two levels are missing, so creating only the last folder would not be enough.
TEST_F(PrefsTest, SaveCreatesAMissingDataFolder) {
    DataFolder::SetPath(folder.data / "new" / "deeper");
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::exists(folder.data / "new" / "deeper" / "prefs.json"));
}

// The data folder's path names a regular file, so nothing can be created beneath it and the write
// has to fail.
TEST_F(PrefsTest, AFailedSaveIsReported) {
    TempDataFolder::Write(folder.data / "blocker", "");
    DataFolder::SetPath(folder.data / "blocker");
    Prefs::SetInt("a", 1);
    testing::LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text. The rest is the reason, which is left open.
    EXPECT_EQ(log.Errors()[0].rfind("Preferences file '" + (folder.data / "blocker" / "prefs.json").string() +
                                        "' could not be written: ",
                                    0),
              0u)
        << log.Errors()[0];
}

// JSON text is UTF-8: a set the file could not hold is refused with one line naming its key, the
// key keeps what it held, and every save of the run still writes the rest.
TEST_F(PrefsTest, AValueTheFileCannotHoldIsRefusedAloneAndLaterSavesWork) {
    struct Case {
        const char* name;
        std::string key;
        // A plain function pointer, so the lambdas below can capture nothing and get the key as an
        // argument.
        void (*set)(const std::string& key);
        std::string why;
    };
    const std::string badText = "it holds text that is not valid UTF-8";
    const std::string badKey = "its key is not valid UTF-8 text";
    // The texts break UTF-8 in different ways: a byte that never occurs in it, a two-byte sequence
    // without its second byte, and an encoded surrogate. The key literal before "coins" is split
    // because a hex escape takes in all hex digits that follow, and 'c' is one.
    const Case cases[] = {
        {"a text", "name", [](const std::string& k) { Prefs::SetString(k, "Bo\xFF"); }, badText},
        {"a cut-short text", "name", [](const std::string& k) { Prefs::SetString(k, "Bo\xC3"); }, badText},
        {"a surrogate", "name", [](const std::string& k) { Prefs::SetString(k, "\xED\xA0\x80"); }, badText},
        {"the key of a text", "name\xFF", [](const std::string& k) { Prefs::SetString(k, "Bo"); }, badKey},
        {"the key of an int",
         "\xC0\xAF"
         "coins",
         [](const std::string& k) { Prefs::SetInt(k, 1); }, badKey},
        {"the key of a float", "\x80", [](const std::string& k) { Prefs::SetFloat(k, 1.0f); }, badKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File());
        Restart();
        Prefs::SetInt("coins", 10);
        Prefs::SetString("name", "Ann");
        ASSERT_TRUE(Prefs::Save());
        // Leaves a change waiting when the bad set arrives, so the save below shows that the
        // refusal does not hold back other values.
        Prefs::SetInt("coins", 20);
        testing::LogCapture log;
        c.set(c.key);
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Preferences file '" + File().string() + "': the value of '" +
                                           c.key + "' is not set: " + c.why});
        // True when the bad text is the key itself, which must then not exist; otherwise the key
        // is "name", which must still be there with its old value. Hence HasKey has to be the
        // opposite of bareKey.
        const bool bareKey = c.key != "name";
        EXPECT_EQ(Prefs::GetString("name"), "Ann");
        EXPECT_NE(Prefs::HasKey(c.key), bareKey);
        EXPECT_TRUE(Prefs::Save());
        Prefs::SetInt("coins", 30);
        EXPECT_TRUE(Prefs::SaveIfChanged());
        // Still the one line from the refused set: neither save reports it again.
        EXPECT_EQ(log.Errors().size(), 1u);

        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 30);
        EXPECT_EQ(Prefs::GetString("name"), "Ann");
        EXPECT_NE(Prefs::HasKey(c.key), bareKey);
    }
}

TEST_F(PrefsTest, ADamagedFileIsReportedKeptAsideAndReadsAsEmpty) {
    struct Case {
        const char* name;
        std::string text;
        std::string reasonPart;
    };
    const Case cases[] = {
        {"not JSON", "{\"FirstTime\": {\"int\": 1", "parse error"},
        {"empty", "", "parse error"},
        {"an array", "[1, 2]", "it does not hold a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A copy left by the previous case would push this one to the name with ".1", and the
        // expected message would not match.
        std::filesystem::remove(folder.data / "prefs.json.corrupt");
        TempDataFolder::Write(File(), c.text);

        testing::LogCapture log;
        // This first access reads the file and reports the damage. The GetInt after it adds no
        // second line, since the run goes on with an empty store.
        EXPECT_FALSE(Prefs::HasKey("FirstTime"));
        EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        ASSERT_EQ(log.Errors().size(), 1u);
        const std::string prefix = "Preferences file '" + File().string() +
                                   "' could not be read and was kept as '" + File().string() + ".corrupt': ";
        EXPECT_EQ(log.Errors()[0].rfind(prefix, 0), 0u) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.reasonPart), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(TempDataFolder::Read(folder.data / "prefs.json.corrupt"), c.text);

        // The damage was found before anything was set, so this save is accepted and writes a new
        // file, and the copy aside stays as it was.
        Prefs::SetInt("FirstTime", 1);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(TempDataFolder::Read(folder.data / "prefs.json.corrupt"), c.text);
    }
}

// The HasKey calls are made only for the read they cause. The capture starts after the first
// damage was reported, so the one line expected is the second file's.
TEST_F(PrefsTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    TempDataFolder::Write(File(), "first");
    Prefs::HasKey("x");
    Restart();
    TempDataFolder::Write(File(), "second");
    testing::LogCapture log;
    Prefs::HasKey("x");

    EXPECT_EQ(TempDataFolder::Read(folder.data / "prefs.json.corrupt"), "first");
    EXPECT_EQ(TempDataFolder::Read(folder.data / "prefs.json.corrupt.1"), "second");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("was kept as '" + File().string() + ".corrupt.1'"), std::string::npos);
}

TEST_F(PrefsTest, ABadEntryIsReportedAndSkippedAlone) {
    struct Case {
        const char* name;
        std::string entry;
    };
    // The large ints would pass unnoticed if merely cast to 32 bits: 4294967296 is 2^32 and would
    // become 0, and 18446744073709551615 is 2^64 - 1 and would become -1. 1e39 lies above the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {"a bare value", "1"},
        {"a wrong type name", R"({"bool": true})"},
        {"a fraction as int", R"({"int": 1.5})"},
        {"an int out of range", R"({"int": 4294967296})"},
        {"the largest unsigned as int", R"({"int": 18446744073709551615})"},
        {"a truth value as int", R"({"int": true})"},
        {"a float out of range", R"({"float": 1e39})"},
        {"an unknown float word", R"({"float": "inf"})"},
        {"two members", R"({"int": 1, "float": 2})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::error_code ignored;
        std::filesystem::remove(folder.data / "prefs.json.corrupt", ignored);
        // The bad entry stands between two good ones, so the read has to go on past it and not
        // just stop there.
        const std::string text =
            R"({"good": {"int": 7}, "bad": )" + c.entry + R"(, "kept": {"string": "on"}})";
        TempDataFolder::Write(File(), text);

        testing::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("good"), 7);
        EXPECT_EQ(Prefs::GetString("kept"), "on");
        EXPECT_FALSE(Prefs::HasKey("bad"));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0],
                  "Preferences file '" + File().string() +
                      "': the value of 'bad' is not an int, float or string entry and is skipped");
        // Nothing is set aside or rewritten until a save.
        EXPECT_EQ(TempDataFolder::Read(File()), text);
        EXPECT_FALSE(std::filesystem::exists(folder.data / "prefs.json.corrupt"));

        // The save that drops it keeps the file as it was, once.
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(log.Errors().size(), 2u);
        EXPECT_EQ(log.Errors().back(),
                  "Preferences file '" + File().string() + "' is kept as '" + File().string() +
                      ".corrupt' before it is written: the entry 'bad' was not read back");
        EXPECT_EQ(TempDataFolder::Read(folder.data / "prefs.json.corrupt"), text);
        // The first save wrote the file without the bad entry, so neither this save nor the one
        // after the restart has anything to keep. A second copy from either would show as
        // ".corrupt.1", which is checked last.
        EXPECT_TRUE(Prefs::Save());
        Restart();
        testing::LogCapture next;
        EXPECT_EQ(Prefs::GetInt("good"), 7);
        EXPECT_FALSE(Prefs::HasKey("bad"));
        Prefs::SetInt("good", 8);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_TRUE(next.Errors().empty()) << "the next runs save as always";
        EXPECT_FALSE(std::filesystem::exists(folder.data / "prefs.json.corrupt.1"));
    }
}

// A file whose first read failed is read again by the next save: its entries are taken in under
// what the run has set or deleted, and the save goes on.
TEST_F(PrefsTest, AFileThatCouldNotBeReadIsReadAgainByTheNextSave) {
    const std::string text = R"({"a": {"int": 1}, "b": {"int": 2}, "c": {"int": 9}, "d": {"string": "x"}})";
    const std::filesystem::path target = folder.root / "elsewhere.json";
    struct Case {
        const char* name;
        std::string firstError;  // the start of the first read's line
        bool deleteAll;
        nlohmann::json saved;
        std::string replaced;  // the entries the run's sets and deletions replace, never read
    };
    const std::string unread = "' could not be read and is left as it is: ";
    // The file merged under the run's changes: 'a' and 'd' come from the file, 'b' is deleted, and
    // the run's 3 wins over the file's 9 for 'c'. The two entries lost from the file, 'b' and 'c',
    // are the ones the message names.
    const nlohmann::json kept = {{"a", {{"int", 1}}}, {"c", {{"int", 3}}}, {"d", {{"string", "x"}}}};
    const std::string changed = "the entries 'b', 'c' were not read back";
    const Case cases[] = {
        {"no free descriptor", unread + "it cannot be opened: ", false, kept, changed},
        {"a pipe, then the file", unread + "it is not a regular file", false, kept, changed},
        {"a failing read, then the file", unread + "reading it failed: ", false, kept, changed},
        {"a dangling link, then its file", unread + "it cannot be opened: ", false, kept, changed},
        {"every key deleted meanwhile",
         unread + "it cannot be opened: ",
         true,
         {{"c", {{"int", 3}}}},
         "the entries 'a', 'b', 'c', 'd' were not read back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::error_code ignored;
        std::filesystem::remove(File(), ignored);
        std::filesystem::remove(target, ignored);
        std::filesystem::remove(folder.data / "prefs.json.corrupt", ignored);
        // The name selects the set-up below. A name that matches no branch gets the real file and
        // no free descriptors, so a renamed case must be renamed in the conditions too.
        const std::string name = c.name;
        testing::LogCapture log;
        if (name == "a pipe, then the file") {
            // Opening a pipe that has no writer can block, so the read has to turn it away instead
            // of waiting on it.
            ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
            EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        } else if (name == "a failing read, then the file") {
            // Opening this link works, but address zero is not mapped in the process, so reading
            // from the start fails.
            std::filesystem::create_symlink("/proc/self/mem", File());
            EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        } else if (name == "a dangling link, then its file") {
            // The link exists while its target does not. That must count as a failed read and not
            // as a missing file, or the store would start empty without a word.
            std::filesystem::create_symlink(target, File());
            EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        } else {
            TempDataFolder::Write(File(), text);
            // The sanitizer checks a sink's first call with a pipe of its own: make it before the
            // descriptors run out.
            Log::Message("warm-up");
            // Holds the descriptors until the end of this block, so the save further down can open
            // files again.
            testing::NoFreeFileDescriptor full;
            EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        }
        // Comes before SetInt, so 'c' outlives it. The store has read no entries yet, so the
        // deletion must be remembered and applied to what the later read brings in.
        if (c.deleteAll) Prefs::DeleteAll();
        Prefs::SetInt("c", 3);
        Prefs::DeleteKey("b");
        // Now it reads.
        if (name == "a dangling link, then its file") {
            TempDataFolder::Write(target, text);
        } else if (name != "no free descriptor" && name != "every key deleted meanwhile") {
            // The pipe or link has to go first: writing to the path as it stands would write into
            // it and not make a regular file.
            std::filesystem::remove(File());
            TempDataFolder::Write(File(), text);
        }

        EXPECT_TRUE(Prefs::SaveIfChanged());
        // One line from the failed first read and one from the save that keeps the file aside; the
        // successful second read adds none.
        ASSERT_EQ(log.Errors().size(), 2u);
        EXPECT_EQ(log.Errors()[0].rfind("Preferences file '" + File().string() + c.firstError, 0), 0u)
            << log.Errors()[0];
        // What the run's values replace was never read: the file as it was is kept first.
        EXPECT_EQ(log.Errors()[1], "Preferences file '" + File().string() + "' is kept as '" +
                                       File().string() + ".corrupt' before it is written: " + c.replaced);
        EXPECT_EQ(TempDataFolder::Read(folder.data / "prefs.json.corrupt"), text);
        EXPECT_EQ(nlohmann::json::parse(TempDataFolder::Read(File())), c.saved);
        EXPECT_EQ(Prefs::GetInt("a", -1), c.deleteAll ? -1 : 1);
        EXPECT_EQ(Prefs::GetInt("c", -1), 3);
        EXPECT_FALSE(Prefs::HasKey("b"));
        // The file is read now: later saves write as always.
        Prefs::SetInt("e", 5);
        EXPECT_TRUE(Prefs::Save());
        Restart();
        EXPECT_EQ(Prefs::GetInt("e"), 5);
        EXPECT_EQ(Prefs::GetString("d"), c.deleteAll ? "" : "x");
        EXPECT_EQ(log.Errors().size(), 2u);
    }
}

// The save after a failed read keeps the file aside, once, only when what the run set or deleted
// replaces an entry it never read; the next run reads what that save wrote.
TEST_F(PrefsTest, TheSaveAfterAFailedReadKeepsTheFileAsideWhenTheRunReplacesWhatItNeverRead) {
    const std::string text = R"({"a": {"int": 1}, "b": {"int": 2}})";
    const std::filesystem::path aside = folder.data / "prefs.json.corrupt";
    struct Case {
        const char* name;
        std::function<void()> run;
        nlohmann::json saved;
        bool keptAside;
    };
    // What counts is whether an entry of the file would be lost. Setting 'a' to the int 1 it
    // already holds loses nothing, so no copy is made, while the string "1" differs in type and
    // does.
    const Case cases[] = {
        {"another key set",
         [] { Prefs::SetInt("c", 3); },
         {{"a", {{"int", 1}}}, {"b", {{"int", 2}}}, {"c", {{"int", 3}}}},
         false},
        {"a key set to what the file holds",
         [] { Prefs::SetInt("a", 1); },
         {{"a", {{"int", 1}}}, {"b", {{"int", 2}}}},
         false},
        {"a key set anew", [] { Prefs::SetInt("a", 5); }, {{"a", {{"int", 5}}}, {"b", {{"int", 2}}}}, true},
        {"a key of another type",
         [] { Prefs::SetString("a", "1"); },
         {{"a", {{"string", "1"}}}, {"b", {{"int", 2}}}},
         true},
        {"a key deleted", [] { Prefs::DeleteKey("b"); }, {{"a", {{"int", 1}}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::error_code ignored;
        std::filesystem::remove(File(), ignored);
        std::filesystem::remove(aside, ignored);
        // Opens, but reading it fails with an I/O error, as a failing disk does.
        std::filesystem::create_symlink("/proc/self/mem", File());
        testing::LogCapture log;
        // The failed read happens here, before the run changes anything, so the store cannot know
        // which entries its changes replace.
        EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        c.run();
        std::filesystem::remove(File());
        TempDataFolder::Write(File(), text);
        // Drops the failed read's line, so that the checks below see only what the save reports.
        log.Clear();

        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(nlohmann::json::parse(TempDataFolder::Read(File())), c.saved);
        if (c.keptAside) {
            // Each case kept aside replaces a single entry. If 'b' is still in the saved result
            // the entry was 'a', otherwise it was the deleted 'b'.
            EXPECT_EQ(log.Errors(),
                      std::vector<std::string>{"Preferences file '" + File().string() + "' is kept as '" +
                                               aside.string() + "' before it is written: the entry '" +
                                               (c.saved.contains("b") ? "a" : "b") + "' was not read back"});
            EXPECT_EQ(TempDataFolder::Read(aside), text);
        } else {
            EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
            EXPECT_FALSE(std::filesystem::exists(aside));
        }
        Restart();
        testing::LogCapture next;
        Prefs::SetInt("d", 4);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_TRUE(next.Errors().empty()) << "kept once: the next run saves as always";
        nlohmann::json then = c.saved;
        then["d"] = {{"int", 4}};
        EXPECT_EQ(nlohmann::json::parse(TempDataFolder::Read(File())), then);
    }
}

// Read again and found damaged, the file is kept aside and that save is refused; the next writes.
TEST_F(PrefsTest, AFileFoundDamagedWhenReadAgainIsKeptAsideAndThatSaveIsRefused) {
    TempDataFolder::Write(File(), R"({"a": {"int": 1}})");
    testing::LogCapture log;
    Log::Message("warm-up");
    {
        testing::NoFreeFileDescriptor full;
        EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    }
    Prefs::SetInt("c", 3);
    // The first read failed for want of a descriptor, so the store still has to read the file when
    // the save comes, and now finds it cut short.
    TempDataFolder::Write(File(), "{\"a\": ");
    EXPECT_FALSE(Prefs::Save());
    const std::vector<std::string> errors = log.Errors();
    // In order: the failed first read, the damage found by the save's own read, and the refusal of
    // that save.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[1].rfind("Preferences file '" + File().string() +
                                  "' could not be read and was kept as '" + File().string() + ".corrupt': ",
                              0),
              0u)
        << errors[1];
    EXPECT_EQ(errors[2], "Preferences file '" + File().string() +
                             "' is not written: it could not be read and was kept aside");
    // The damaged file was moved, not copied, and the refused save left neither a new file nor a
    // temporary.
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"prefs.json.corrupt"});

    // No file is left to read, so the values in memory are the whole state. Only 'c' is written:
    // 'a' was never read and exists no more once its file was overwritten.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(nlohmann::json::parse(TempDataFolder::Read(File())), (nlohmann::json{{"c", {{"int", 3}}}}));
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNotOverwrittenFromAPartialState) {
    // Opens as a regular file, but reading it fails with an I/O error, as a failing disk does.
    std::filesystem::create_symlink("/proc/self/mem", File());
    testing::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    Prefs::SetInt("c", 3);
    EXPECT_FALSE(Prefs::Save());
    // The save reads it again, and it fails again.
    const std::string unread =
        "Preferences file '" + File().string() +
        "' could not be read and is left as it is: reading it failed: Input/output error";
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{unread, unread,
                                        "Preferences file '" + File().string() +
                                            "' is not written: it could not be read and is left as it is"}));
    // A save puts a new file in place of the old name, so the link still being a link shows that
    // nothing was written over it.
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace platform
