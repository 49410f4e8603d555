#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/testing/LogCapture.h"

namespace {

// What the folder syncs of this executable saw, and the failure the next ones answer with.
struct FolderSyncs {
    int failWith = 0;  // an errno, or 0 to sync
    int count = 0;
    std::filesystem::path watched;
    std::vector<std::string> watchedTexts;  // the watched file as each sync found it
};

FolderSyncs& Syncs() {
    static FolderSyncs syncs;
    return syncs;
}

}  // namespace

// Every fsync of this executable passes here: a folder's is counted and may be made to fail, and
// all others go to the system.
extern "C" int fsync(int fd) {
    struct stat info {};
    FolderSyncs& syncs = Syncs();
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ++syncs.count;
        if (!syncs.watched.empty())
            syncs.watchedTexts.push_back(platform::testing::TempDataFolder::Read(syncs.watched));
        if (syncs.failWith != 0) {
            errno = syncs.failWith;
            return -1;
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace platform {
namespace {

using testing::TempDataFolder;

class FolderSyncTest : public ::testing::Test {
  protected:
    void SetUp() override { Syncs() = FolderSyncs(); }
    void TearDown() override { Syncs() = FolderSyncs(); }

    TempDataFolder folder;
};

// The folder is synced once the temporary has replaced the file; a failure to sync it fails the
// save, except on a file system that cannot sync a folder at all.
TEST_F(FolderSyncTest, ASaveSyncsItsFolderAfterTheRenameAndReportsAFailureToDoSo) {
    struct Case {
        const char* name;
        int failWith;
        bool saved;
    };
    const Case cases[] = {
        {"synced", 0, true},
        {"a folder the file system cannot sync", EINVAL, true},
        {"an I/O error", EIO, false},
        {"no space", ENOSPC, false},
    };
    const std::filesystem::path file = folder.data / "Hero.save";
    const std::filesystem::path prefs = folder.data / "prefs.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SaveFiles::SaveText("Level", "0", "Hero.save"));
        Syncs() = FolderSyncs{c.failWith, 0, file, {}};

        testing::LogCapture log;
        EXPECT_EQ(SaveFiles::SaveText("Level", "1", "Hero.save"), c.saved);
        Prefs::SetInt("Level", 1);
        Syncs().watched = prefs;
        EXPECT_EQ(Prefs::Save(), c.saved);

        EXPECT_EQ(Syncs().count, 2);
        // The sync comes after the rename: the folder then names the new file.
        ASSERT_EQ(Syncs().watchedTexts.size(), 2u);
        EXPECT_EQ(nlohmann::json::parse(Syncs().watchedTexts[0]), (nlohmann::json{{"Level", "1"}}));
        EXPECT_EQ(nlohmann::json::parse(Syncs().watchedTexts[1]), (nlohmann::json{{"Level", {{"int", 1}}}}));
        if (c.saved) {
            EXPECT_TRUE(log.Errors().empty());
        } else {
            const std::string why = std::string("could not be written: its folder cannot be synced: ") +
                                    std::strerror(c.failWith);
            EXPECT_EQ(log.Errors(),
                      (std::vector<std::string>{"Save file '" + file.string() + "' " + why,
                                                "Preferences file '" + prefs.string() + "' " + why}));
        }
        EXPECT_EQ(TempDataFolder::Names(folder.data), (std::set<std::string>{"Hero.save", "prefs.json"}));
        Syncs() = FolderSyncs();
    }
}

// A save whose folder sync failed counts as not made: the preferences are still changed, so the
// quit saves them again, and the next run reads what stands on disk, the new file.
TEST_F(FolderSyncTest, AfterAFailedFolderSyncTheQuitSavesAgainAndTheNextRunReadsTheNewFile) {
    ASSERT_TRUE(SaveFiles::SaveText("Level", "0", "Hero.save"));
    Prefs::SetInt("Level", 1);
    ASSERT_TRUE(Prefs::Save());
    Syncs().failWith = EIO;
    {
        testing::LogCapture log;
        Prefs::SetInt("Level", 2);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_FALSE(SaveFiles::SaveText("Level", "2", "Hero.save"));
        EXPECT_EQ(log.Errors().size(), 2u);
    }
    Syncs() = FolderSyncs();
    EXPECT_TRUE(Prefs::SaveIfChanged());
    EXPECT_EQ(Syncs().count, 1) << "saved again";

    StaticReset::ResetAll();
    DataFolder::SetPath(folder.data);
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
    EXPECT_EQ(SaveFiles::LoadText("Level", "Hero.save", ""), "2");
}

}  // namespace
}  // namespace platform
