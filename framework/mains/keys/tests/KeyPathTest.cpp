/*
 * Tests the cached key listings behind the editor's pick lists. The fixture registers key assets
 * and path lists as resources, a listing is requested through EventKeyPath or GenericKeyPath, and
 * the result is compared as "folder:name" texts. The later tests follow the stale flag through a
 * failed listing and through the creation of a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/keys/EventKeyPath.h"
#include "framework/mains/keys/GenericKeyPath.h"
#include "platform/io/Resources.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class KeyPathTest : public platform::testing::WorldFixture {
  protected:
    template <class K>
    static K* KeyAt(const std::string& path) {
        // The asset is named after its full path, so an expected text repeats the folder, as in
        // "Events/Ui:Events/Ui/Open".
        K* key = platform::DataAsset::Create<K>(path);
        platform::Resources::Register(path, key);
        return key;
    }
    static void PathList(const char* resource, std::vector<std::string> folders) {
        auto* config = platform::DataAsset::Create<StringListConfig>(resource);
        config->SetList(std::move(folders));
        platform::Resources::Register(resource, config);
    }
    // Each found key's name and folder.
    static std::vector<std::string> Listed(const std::vector<ResourceGenericKeyInfo>* keys) {
        // A null listing and an empty one both come out as no texts, so tests that must tell them
        // apart also check the pointer or the stale flag.
        std::vector<std::string> texts;
        if (keys)
            for (const auto& info : *keys) texts.push_back(info.Path + ":" + info.Key->Name());
        return texts;
    }
};

TEST_F(KeyPathTest, EventKeysOfTheListedFoldersInListOrder) {
    KeyAt<RodiEventKey>("Events/Combat/Hit");
    KeyAt<RodiEventKey>("Events/Combat/Die");
    KeyAt<RodiEventKey>("Events/Ui/Open");
    // Lies in a listed folder but is not an event key, so loading by type must pass over it.
    KeyAt<GenericKey>("Events/Ui/NotAnEvent");
    KeyAt<RodiEventKey>("Elsewhere/Skipped");
    // The Ui folder comes first here although its key was created after the Combat ones. Inside
    // Combat the expected order is Die, Hit, the reverse of their creation. A folder without
    // resources adds nothing.
    PathList("PathLists/EventKeyPaths", {"Events/Ui", "Events/Combat", "Missing"});

    EXPECT_EQ(Listed(EventKeyPath::GetAllResourceKeys()),
              (std::vector<std::string>{"Events/Ui:Events/Ui/Open", "Events/Combat:Events/Combat/Die",
                                        "Events/Combat:Events/Combat/Hit"}));
    EXPECT_FALSE(EventKeyPath::RequireUpdate());
    EXPECT_EQ(EventKeyPath::PathListConfig(),
              platform::Resources::Load<StringListConfig>("PathLists/EventKeyPaths"));
}

TEST_F(KeyPathTest, DataSetKeysListEveryGenericKeyOfTheirFolders) {
    KeyAt<GenericKey>("DataSets/Life");
    KeyAt<RodiEventKey>("DataSets/Event");
    PathList("PathLists/DataSetKeyPaths", {"DataSets"});
    // Both listings read the same folder but keep separate caches, since the static state belongs
    // to each template instantiation. The event key shows up in both, the plain key in one.
    PathList("PathLists/EventKeyPaths", {"DataSets"});

    EXPECT_EQ(Listed(GenericKeyPath::GetAllResourceKeys()),
              (std::vector<std::string>{"DataSets:DataSets/Event", "DataSets:DataSets/Life"}));
    EXPECT_EQ(Listed(EventKeyPath::GetAllResourceKeys()),
              (std::vector<std::string>{"DataSets:DataSets/Event"}));
}

TEST_F(KeyPathTest, AMissingPathListGivesNoListAndLeavesTheCacheStale) {
    KeyAt<RodiEventKey>("Events/Hit");
    EXPECT_EQ(EventKeyPath::GetAllResourceKeys(), nullptr);
    // The listing returns before it reaches Update, which is what clears the flag, so the next
    // request tries again.
    EXPECT_TRUE(EventKeyPath::RequireUpdate());

    PathList("PathLists/EventKeyPaths", {"Events"});
    EXPECT_EQ(Listed(EventKeyPath::GetAllResourceKeys()), (std::vector<std::string>{"Events:Events/Hit"}));
    // A path list that is not a string list is missing too, and the last listing stays as it was.
    platform::Resources::Register("PathLists/EventKeyPaths",
                                  platform::DataAsset::Create<GenericKey>("wrong"));
    // Creating the wrong asset above was itself a key creation and made the cache stale. Without
    // that, this call would return the cached list and never look at the path list.
    EXPECT_EQ(Listed(EventKeyPath::GetAllResourceKeys()), (std::vector<std::string>{}));
    EXPECT_TRUE(EventKeyPath::RequireUpdate());
    // Keys reads the cache directly and triggers no rebuild.
    EXPECT_EQ(Listed(&EventKeyPath::Keys()), (std::vector<std::string>{"Events:Events/Hit"}));
}

TEST_F(KeyPathTest, CreatingAKeyMakesTheNextListingRebuild) {
    PathList("PathLists/EventKeyPaths", {"Events"});
    auto* hit = KeyAt<RodiEventKey>("Events/Hit");
    EXPECT_EQ(Listed(EventKeyPath::GetAllResourceKeys()).size(), 1u);
    // The listing does not fill this dictionary, so an entry is put in by hand to make the
    // clearing visible.
    EventKeyPath::TypeToKeyDictionary()[platform::TypeOf<RodiEventKey>()].push_back(hit);

    // The first listing installed the creation watcher, so this key marks the cache stale as soon
    // as it is created.
    KeyAt<RodiEventKey>("Events/Block");
    EXPECT_TRUE(EventKeyPath::RequireUpdate());
    EXPECT_TRUE(EventKeyPath::TypeToKeyDictionary().empty());
    EXPECT_EQ(Listed(EventKeyPath::GetAllResourceKeys()),
              (std::vector<std::string>{"Events:Events/Block", "Events:Events/Hit"}));
}

}  // namespace
}  // namespace varnel
