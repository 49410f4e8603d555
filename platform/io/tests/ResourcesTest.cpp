/*
 * Checks the path registry behind Resources: objects are registered under slash-separated paths
 * and looked up one by one, by type, or by folder. The registry is static and shared by these
 * tests, while the registered objects belong to the test bodies. A destroyed object reads as
 * absent, so what one test leaves registered doesn't show up in the next. Tests that look at the
 * whole registry through LoadAll("") depend on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/StaticReset.h"
#include "platform/io/Resources.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

// Blackboard and ProcessList add nothing to Object. They exist so that a typed load has two
// unrelated types to tell apart.
struct Blackboard : Object {
    using Object::Object;
};
struct ProcessList : Object {
    using Object::Object;
};

// Turns object pointers into names, so that a failed comparison prints readable text and the order
// of the result is compared too.
std::vector<std::string> Names(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    names.reserve(objects.size());
    for (const Object* object : objects) names.push_back(object->Name());
    return names;
}

TEST(Resources, LoadFindsTheObjectOfThePathAndType) {
    Blackboard blackboard("RuntimeInitializerBlackboard");
    Resources::Register("InitializeProcesses/RuntimeInitializerBlackboard", &blackboard);

    EXPECT_EQ(Resources::Load<Blackboard>("InitializeProcesses/RuntimeInitializerBlackboard"), &blackboard);
    EXPECT_EQ(Resources::Load("InitializeProcesses/RuntimeInitializerBlackboard"), &blackboard);
    // The path matches but the object is no ProcessList, so the typed load gives null instead of a
    // wrongly cast pointer.
    EXPECT_EQ(Resources::Load<ProcessList>("InitializeProcesses/RuntimeInitializerBlackboard"), nullptr);
    EXPECT_EQ(Resources::Load("InitializeProcesses/runtimeinitializerblackboard"), nullptr);
    // A folder that merely leads to a resource is not itself a resource.
    EXPECT_EQ(Resources::Load("InitializeProcesses"), nullptr);
    EXPECT_EQ(Resources::Load("DebugSettings"), nullptr);
}

TEST(Resources, DestroyedAndUnregisteredObjectsReadAbsent) {
    auto settings = std::make_unique<Object>("DebugSettings");
    Blackboard setup("SingletonSetup");
    Resources::Register("DebugSettings", settings.get());
    Resources::Register("Folder/SingletonSetup", &setup);

    // The object goes away without Unregister, and the registry must notice by itself and not hand
    // out a dangling pointer.
    settings.reset();
    EXPECT_EQ(Resources::Load("DebugSettings"), nullptr);
    EXPECT_TRUE(Resources::LoadAll("").size() == 1u);

    EXPECT_TRUE(Resources::Unregister("Folder/SingletonSetup"));
    EXPECT_FALSE(Resources::Unregister("Folder/SingletonSetup"));
    EXPECT_EQ(Resources::Load("Folder/SingletonSetup"), nullptr);
}

TEST(Resources, RegisteringAPathAgainReplacesIt) {
    Object first("first"), second("second");
    Resources::Register("SingletonSetup", &first);
    Resources::Register("SingletonSetup", &second);
    EXPECT_EQ(Resources::Load("SingletonSetup"), &second);
    EXPECT_EQ(Resources::LoadAll("SingletonSetup").size(), 1u);
}

TEST(Resources, LoadAllTakesTheFolderAndItsSubfoldersInPathOrder) {
    std::vector<std::unique_ptr<Object>> objects;
    auto add = [&objects](const std::string& path, bool blackboard) {
        // Each object is named after its path, so the names that LoadAll returns can be compared
        // with paths directly.
        objects.push_back(blackboard ? std::make_unique<Blackboard>(path) : std::make_unique<Object>(path));
        Resources::Register(path, objects.back().get());
    };
    for (const char* path :
         {"Keys/b", "Keys/Sub/c", "Keys", "Keys/a", "KeysExtra/x", "Keys-x", "Other/y", "Keys/B"}) {
        // "Keys/a" alone is a plain Object, so it is in the full lists below and absent from the
        // Blackboard lists.
        add(path, std::string(path) != "Keys/a");
    }

    struct Case {
        std::string folder;
        std::vector<std::string> all;
        std::vector<std::string> blackboards;
    };
    // Order is by character code: '-' comes before '/', and capitals before small letters, so
    // "Keys-x" precedes "Keys/B", which precedes "Keys/a". A folder matches whole path segments:
    // "Keys" takes the resource "Keys" and what is under "Keys/", but not "KeysExtra/x", and "Key"
    // takes nothing.
    const Case cases[] = {
        {"Keys",
         {"Keys", "Keys/B", "Keys/Sub/c", "Keys/a", "Keys/b"},
         {"Keys", "Keys/B", "Keys/Sub/c", "Keys/b"}},
        {"Keys/",
         {"Keys", "Keys/B", "Keys/Sub/c", "Keys/a", "Keys/b"},
         {"Keys", "Keys/B", "Keys/Sub/c", "Keys/b"}},
        {"Keys/Sub", {"Keys/Sub/c"}, {"Keys/Sub/c"}},
        {"Key", {}, {}},
        {"Missing", {}, {}},
        {"",
         {"Keys", "Keys-x", "Keys/B", "Keys/Sub/c", "Keys/a", "Keys/b", "KeysExtra/x", "Other/y"},
         {"Keys", "Keys-x", "Keys/B", "Keys/Sub/c", "Keys/b", "KeysExtra/x", "Other/y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(Names(Resources::LoadAll(c.folder)), c.all);
        auto blackboards = Resources::LoadAll<Blackboard>(c.folder);
        // The typed load returns Blackboard pointers, so they are copied into a vector of base
        // pointers that Names accepts.
        EXPECT_EQ(Names(std::vector<Object*>(blackboards.begin(), blackboards.end())), c.blackboards);
    }
}

TEST(Resources, APathIsRequired) {
    Object object("nameless");
    testing::LogCapture log;
    Resources::Register("", &object);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"A resource cannot be registered without a path"});
    EXPECT_TRUE(Resources::LoadAll("").empty());
}

TEST(Resources, ResetForgetsEveryRegistration) {
    Object object("DebugSettings");
    Resources::Register("DebugSettings", &object);
    // The object is still alive here, so the null below comes from the reset and not from the
    // object's end.
    StaticReset::ResetAll();
    EXPECT_EQ(Resources::Load("DebugSettings"), nullptr);
}

}  // namespace
}  // namespace platform
