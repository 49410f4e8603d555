/*
 * Checks that JSON nested deeper than 256 levels is refused alike by the parser, the save files
 * and the preferences, and that writers never produce a text their reader would refuse. The file
 * tests plant a text in a temporary data folder, go through the public calls, then compare the
 * exact log lines, the copy kept aside and what a later read gives. The last tests cover the
 * size-limited writer and the short quotes used in error messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/StaticReset.h"
#include "platform/io/JsonFile.h"
#include "platform/io/JsonValue.h"
#include "platform/io/Prefs.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

using testing::TempDataFolder;

// `depth` lists, each holding the next.
std::string NestedLists(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Repeated(const std::string& text, size_t times) {
    std::string repeated;
    for (size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

const std::string kTooDeep = "the JSON is nested deeper than 256 levels";

// The test framework builds a new fixture, and with it a new TempDataFolder, for each test; cases
// looped inside one test share the folder and must clear what the case before left.
class DeepDocumentTest : public ::testing::Test {
  protected:
    std::filesystem::path File(const std::string& name) const { return folder.data / name; }

    TempDataFolder folder;
};

TEST_F(DeepDocumentTest, TheReaderTakesTextsUpToTheBoundAndNoDeeper) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
    };
    // An object counts as a level like a list: 255 lists around "{}" make 256. The 300 brackets
    // inside a string add nothing to the one list around them. The last text is both too deep and
    // unfinished, and the depth is what must be reported.
    const Case cases[] = {
        {"at the bound", NestedLists(256), true},
        {"objects at the bound", std::string(255, '[') + "{}" + std::string(255, ']'), true},
        {"brackets inside texts do not count", "[\"" + std::string(300, '[') + "\\\"[\"]", true},
        {"one past it", NestedLists(257), false},
        {"objects past it", std::string(256, '[') + "{}" + std::string(256, ']'), false},
        {"a hundred thousand deep", NestedLists(100000), false},
        {"past it and cut short", std::string(300, '['), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.read) {
            EXPECT_EQ(JsonValue::Parse(c.text), nlohmann::json::parse(c.text));
            EXPECT_EQ(JsonValue::ParseOrDiscarded(c.text), nlohmann::json::parse(c.text));
        } else {
            // Caught by hand instead of with EXPECT_THROW, so that the message can be compared
            // too.
            try {
                JsonValue::Parse(c.text);
                ADD_FAILURE() << "read";
            } catch (const JsonDepthError& error) {
                EXPECT_EQ(std::string(error.what()), kTooDeep);
            }
            EXPECT_TRUE(JsonValue::ParseOrDiscarded(c.text).is_discarded());
        }
    }
    // A shallow text that is merely cut short keeps the library's own parse_error, so a caller can
    // tell it from one nested too deep.
    EXPECT_THROW(JsonValue::Parse("[1,"), nlohmann::json::parse_error);
    EXPECT_TRUE(JsonValue::ParseOrDiscarded("[1,").is_discarded());
}

// A file nested past the bound is damage: kept aside, read as empty, and the next save starts a
// new file; one at the bound reads and is written back as it was.
TEST_F(DeepDocumentTest, ASaveFileNestedPastTheBoundIsKeptAsideAndTheNextSaveWrites) {
    struct Case {
        const char* name;
        size_t depth;  // of the value under "k"; the file adds one level
    };
    const Case cases[] = {
        {"the file at the bound", 255}, {"one past it", 256}, {"a hundred thousand deep", 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // The copy kept by the previous case would otherwise still be there, and the checks below
        // name exactly this file.
        std::filesystem::remove(File("Deep.save.corrupt"), ignored);
        const std::string text = "{\"k\": " + NestedLists(c.depth) + ", \"other\": 1}";
        TempDataFolder::Write(File("Deep.save"), text);
        // The file's own object adds one level: 255 lists under "k" make 256 and fit, 256 make 257
        // and do not.
        const bool fits = c.depth + 1 <= JsonValue::MaxDepth;

        testing::LogCapture log;
        // This read finds the damage and keeps the file aside, so the save after it starts from an
        // empty object. That is why a single error line is expected for both calls.
        const nlohmann::json all = SaveFiles::LoadAll("Deep.save");
        EXPECT_TRUE(SaveFiles::SaveText("added", "v", "Deep.save"));
        if (fits) {
            EXPECT_TRUE(log.Errors().empty());
            EXPECT_EQ(all.size(), 2u);
            // A missing key turns into a JSON null here, which fails the comparison instead of
            // throwing.
            EXPECT_EQ(SaveFiles::LoadJson("k", "Deep.save").value_or(nullptr),
                      nlohmann::json::parse(NestedLists(c.depth)));
            EXPECT_EQ(SaveFiles::GetKeys("Deep.save"), (std::vector<std::string>{"added", "k", "other"}));
        } else {
            EXPECT_TRUE(all.empty());
            EXPECT_EQ(log.Errors(),
                      (std::vector<std::string>{"Save file '" + File("Deep.save").string() +
                                                "' could not be read and was kept as '" +
                                                File("Deep.save.corrupt").string() + "': " + kTooDeep}));
            EXPECT_EQ(TempDataFolder::Read(File("Deep.save.corrupt")), text);
            EXPECT_EQ(SaveFiles::GetKeys("Deep.save"), std::vector<std::string>{"added"});
        }
    }
}

TEST_F(DeepDocumentTest, APreferencesFileNestedPastTheBoundIsKeptAside) {
    const std::string text = "{\"a\": {\"int\": 1}, \"b\": {\"int\": " + NestedLists(300) + "}}";
    TempDataFolder::Write(File("prefs.json"), text);
    testing::LogCapture log;
    // The entry "a" is well formed, but damage anywhere costs the whole file, so the default comes
    // back.
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Preferences file '" + File("prefs.json").string() +
                                        "' could not be read and was kept as '" +
                                        File("prefs.json.corrupt").string() + "': " + kTooDeep}));
    Prefs::SetInt("a", 2);
    EXPECT_TRUE(Prefs::Save());
    // Forgets the values held in memory, so that the next GetInt has to read the saved file. The
    // reset also drops the folder set by hand, which must be set again before that read.
    StaticReset::ResetAll();
    DataFolder::SetPath(folder.data);
    EXPECT_EQ(Prefs::GetInt("a", -1), 2);
    EXPECT_EQ(TempDataFolder::Read(File("prefs.json.corrupt")), text);
}

// A preferences file nested up to the bound is read (an entry that deep is no preference and is
// skipped, and the save that drops it keeps the file aside first); one level past it, the file is
// damaged and kept aside. The next run reads what the save wrote.
TEST_F(DeepDocumentTest, APreferencesFileIsReadUpToTheBoundAndKeptAsidePastIt) {
    struct Case {
        const char* name;
        size_t depth;  // of the value inside the entry; the file and the entry add two levels
    };
    const Case cases[] = {{"at the bound", 254}, {"one past it", 255}, {"a hundred thousand deep", 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StaticReset::ResetAll();
        DataFolder::SetPath(folder.data);
        std::error_code ignored;
        std::filesystem::remove(File("prefs.json.corrupt"), ignored);
        const std::string text = "{\"a\": {\"int\": 1}, \"b\": {\"int\": " + NestedLists(c.depth) + "}}";
        TempDataFolder::Write(File("prefs.json"), text);
        const std::string path = File("prefs.json").string();
        // The file's object and the entry's object add two levels: 254 lists make 256 and fit, 255
        // make 257 and do not.
        const bool fits = c.depth + 2 <= JsonValue::MaxDepth;
        testing::LogCapture log;
        EXPECT_EQ(Prefs::GetInt("a", -1), fits ? 1 : -1);
        EXPECT_FALSE(Prefs::HasKey("b"));
        Prefs::SetInt("c", 3);
        EXPECT_TRUE(Prefs::Save());
        const std::string aside = "' is kept as '" + File("prefs.json.corrupt").string() + "'";
        if (fits) {
            // The first line comes from the read, which skips "b" and still gives "a"; the second
            // comes from Save, which is about to drop "b" from the file.
            EXPECT_EQ(log.Errors(),
                      (std::vector<std::string>{
                          "Preferences file '" + path +
                              "': the value of 'b' is not an int, float or string entry and is skipped",
                          "Preferences file '" + path + aside +
                              " before it is written: the entry 'b' was not read back"}));
        } else {
            EXPECT_EQ(log.Errors(),
                      (std::vector<std::string>{"Preferences file '" + path +
                                                "' could not be read and was kept as '" +
                                                File("prefs.json.corrupt").string() + "': " + kTooDeep}));
        }
        // Holds in all the cases, though the copy is made at different moments: by the read when
        // the file is damaged, by the save when only an entry was skipped.
        EXPECT_EQ(TempDataFolder::Read(File("prefs.json.corrupt")), text) << "the file as it was";
        StaticReset::ResetAll();
        DataFolder::SetPath(folder.data);
        testing::LogCapture next;
        EXPECT_EQ(Prefs::GetInt("a", -1), fits ? 1 : -1);
        EXPECT_EQ(Prefs::GetInt("c", -1), 3);
        // The first error is only looked up when the check fails, and then the list is not empty.
        EXPECT_TRUE(next.Errors().empty()) << next.Errors()[0];
    }
}

// What the reader would refuse is never written: an entry that would nest the file past the bound
// is refused alone, and a file whose indented text would pass the size limit is written compact.
TEST_F(DeepDocumentTest, ASaveNeverWritesWhatItsReaderWouldRefuse) {
    ASSERT_TRUE(SaveFiles::SaveText("kept", "v", "Deep.save"));
    const std::string before = TempDataFolder::Read(File("Deep.save"));
    const std::string path = File("Deep.save").string();
    {
        testing::LogCapture log;
        // 256 lists inside the file's object would make 257 levels. The entry is refused before
        // the file is touched, so its text must stay the same byte for byte.
        EXPECT_FALSE(SaveFiles::SaveJson("k", nlohmann::json::parse(NestedLists(256)), "Deep.save"));
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Save file '" + path +
                                           "': the value under 'k' is not written: " + kTooDeep});
        EXPECT_EQ(TempDataFolder::Read(File("Deep.save")), before);
    }
    {
        // Compact, the text is 64 KB; indented, each copy grows to about 130 KB: it is written compact.
        nlohmann::json wide = nlohmann::json::array();
        // Each copy is 508 characters, 130 of them about 66,000. 254 lists, the array around them
        // and the file's object make exactly 256 levels, so the depth is allowed and only the size
        // decides the form.
        for (int i = 0; i < 130; ++i) wide.push_back(nlohmann::json::parse(NestedLists(254)));
        testing::LogCapture log;
        EXPECT_TRUE(SaveFiles::SaveJson("k", wide, "Deep.save"));
        EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
        // The library's objects keep their keys sorted, so "k" comes before "kept" whatever the
        // order of the saves.
        EXPECT_EQ(TempDataFolder::Read(File("Deep.save")),
                  (nlohmann::json{{"k", wide}, {"kept", "v"}}.dump() + "\n"));
        ASSERT_TRUE(SaveFiles::DeleteKey("k", "Deep.save"));
    }
    {
        testing::LogCapture log;
        // One list fewer than the refused value: 255 and the file's object make 256, which is
        // written and read back whole.
        EXPECT_TRUE(SaveFiles::SaveJson("k", nlohmann::json::parse(NestedLists(255)), "Deep.save"));
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(SaveFiles::LoadJson("k", "Deep.save").value_or(nullptr),
                  nlohmann::json::parse(NestedLists(255)));
    }
}

TEST_F(DeepDocumentTest, TheWriterStopsAtItsLimit) {
    const nlohmann::json value = {{"a", 1}, {"b", "two"}};
    EXPECT_EQ(JsonValue::Dump(value, 100), value.dump());
    // The limit is inclusive. The compact text {"a":1,"b":"two"} has 17 characters: a limit of 17
    // returns it, 16 returns nothing.
    EXPECT_EQ(JsonValue::Dump(value, value.dump().size()), value.dump());
    EXPECT_EQ(JsonValue::Dump(value, value.dump().size() - 1), std::nullopt);
    // The last argument is the indent, and the limit counts the indented text, spaces and line
    // breaks included.
    EXPECT_EQ(JsonValue::Dump(value, 100, 2), value.dump(2));
    EXPECT_EQ(JsonValue::Dump(value, value.dump(2).size() - 1, 2), std::nullopt);
    // Text that is not valid UTF-8 throws; an empty result means only that the limit was passed.
    EXPECT_THROW(JsonValue::Dump(nlohmann::json("\xFF"), 100), nlohmann::json::type_error);
    EXPECT_EQ(JsonValue::Depth(nlohmann::json(3)), 0u);
    EXPECT_EQ(JsonValue::Depth(value), 1u);
    // The outer list is level 1, the object 2, the list under "a" 3 and the empty list in it 4.
    // The deepest branch counts, and a plain number has depth 0.
    EXPECT_EQ(JsonValue::Depth(nlohmann::json::parse("[1, {\"a\": [[]]}, []]")), 4u);
}

// A message quotes at most 80 characters of a value, and writes no more of it than that: a value of
// any depth or width is quoted at once.
TEST_F(DeepDocumentTest, AMismatchQuotesABoundedPrefixOfTheValue) {
    nlohmann::json wide = nlohmann::json::array();
    for (int i = 0; i < 1000000; ++i) wide.push_back(i);
    struct Case {
        const char* name;
        nlohmann::json value;
        std::string quoted;
    };
    // 77 characters of the value and the three dots make up the 80.
    const std::string cut = std::string(77, '[') + "...";
    // The quotation marks count: 78 letters make exactly 80 and stay whole, 79 make 81 and are
    // cut. The length is in bytes, and a character is never split: after the mark and "a", 37
    // two-byte characters reach 76, and one more would pass 77. In the same way 18 four-byte
    // characters end at 75. An invalid byte is shown as U+FFFD. The deep value is built with the
    // library's parser, since JsonValue::Parse refuses that depth.
    const Case cases[] = {
        {"short", {{"a", 1}}, "{\"a\":1}"},
        {"exactly 80", std::string(78, 'x'), "\"" + std::string(78, 'x') + "\""},
        {"81", std::string(79, 'x'), "\"" + std::string(76, 'x') + "..."},
        {"not UTF-8", "\xFF", "\"\xEF\xBF\xBD\""},
        {"two-byte characters, cut inside one", "a" + Repeated("\xC3\xA9", 50),
         "\"a" + Repeated("\xC3\xA9", 37) + "..."},
        {"four-byte characters, cut inside one", "ab" + Repeated("\xF0\x9F\x99\x82", 30),
         "\"ab" + Repeated("\xF0\x9F\x99\x82", 18) + "..."},
        {"a hundred thousand deep", nlohmann::json::parse(NestedLists(100000)), cut},
        {"a million wide", wide,
         "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonValue::ShortText(c.value), c.quoted);
        EXPECT_EQ(JsonValue::MismatchText(c.value, "int"),
                  "the value " + c.quoted + " cannot be read as a int");
        EXPECT_EQ(JsonValueError(c.value, "int").what(),
                  "the value " + c.quoted + " cannot be read as a int");
    }
}

}  // namespace
}  // namespace platform
