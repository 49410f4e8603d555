/*
 * Checks where the data folder lies by default, how long a path set by hand holds, and which file
 * names are accepted inside it. Environment variables are changed through a scoped helper, so each
 * test puts back the values it found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"

namespace platform {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied before the change, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

  private:
    const char* _name;
    // Empty when the variable was not set, so that the destructor unsets it again instead of
    // leaving an empty value.
    std::optional<std::string> _old;
};

TEST(DataFolder, DefaultComesFromDataDirThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv dir("QV_DATA_DIR", "/data/qv-test");
        EXPECT_EQ(DataFolder::DefaultPath(), "/data/qv-test");
    }
    {
        // An empty variable counts as unset, so the path comes from HOME.
        ScopedEnv dir("QV_DATA_DIR", "");
        EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/qv");
    }
    ScopedEnv dir("QV_DATA_DIR", nullptr);
    // Destroyed before `home`, so HOME goes back to "/home/player" first and then to its value
    // from before the test.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(DataFolder::DefaultPath().filename(), "qv");
}

TEST(DataFolder, SetPathHoldsUntilReset) {
    ScopedEnv dir("QV_DATA_DIR", "/data/qv-default");
    EXPECT_EQ(DataFolder::Path(), "/data/qv-default");
    DataFolder::SetPath("/data/elsewhere");
    EXPECT_EQ(DataFolder::Path(), "/data/elsewhere");
    EXPECT_EQ(*DataFolder::FileIn("Player.save"), "/data/elsewhere/Player.save");
    StaticReset::ResetAll();
    EXPECT_EQ(DataFolder::Path(), "/data/qv-default");
}

TEST(DataFolder, OnlyPlainNamesStayInsideTheFolder) {
    struct Case {
        std::string name;
        bool plain;
    };
    // Only the exact names "." and ".." are refused for their dots, so "..save" passes. A
    // temporary's name needs something before ".tmp-" and exactly six characters after it: five,
    // seven or an empty front make a plain name.
    const Case cases[] = {
        {"ModelPersistentBlackboard.save", true},
        {"Player_1.save", true},
        {"..save", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../outside.save", false},
        {"sub/inner.save", false},
        {"/etc/passwd", false},
        {"..\\outside.save", false},
        {"trailing/", false},
        {std::string("a\0b", 3), false},
        // The temporaries of writes ("<name>.tmp-XXXXXX") are no names of save files.
        {"A.tmp-ABCDEF", false},
        {"Player.save.tmp-Zz9_01", false},
        {"A.tmp-ABCDE", true},
        {"A.tmp-ABCDEFG", true},
        {".tmp-ABCDEF", true},
    };
    DataFolder::SetPath("/data");
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::IsPlainFileName(c.name), c.plain) << c.name;
        EXPECT_EQ(DataFolder::FileIn(c.name).has_value(), c.plain) << c.name;
    }
}

}  // namespace
}  // namespace platform
