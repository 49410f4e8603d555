#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/JsonFile.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

using testing::TempDataFolder;

bool HasTemporary(const std::filesystem::path& folder) {
    for (const auto& name : TempDataFolder::Names(folder)) {
        if (name.find(".tmp-") != std::string::npos) return true;
    }
    return false;
}

// A writer killed in the middle of a save leaves the previous save readable, and the next load
// clears what the killed write left behind.
TEST(InterruptedSaveTest, AKilledWriterLeavesTheLastCompleteSave) {
    TempDataFolder folder;
    const std::string file = "Hero.save";
    ASSERT_TRUE(SaveFiles::SaveText("Level", "0", file));
    // Large, so that writing the temporary file takes long enough to be caught at it.
    const std::string padding(1024 * 1024, 'p');

    int killedMidWrite = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int n = 1;; ++n) SaveFiles::SaveJson("Level", std::to_string(n) + padding, file);
        }
        // Kill as soon as a temporary file shows, or after a while whatever the writer does.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!HasTemporary(folder.data) && std::chrono::steady_clock::now() < deadline) {
        }
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (HasTemporary(folder.data)) ++killedMidWrite;

        testing::LogCapture log;
        const std::string level = SaveFiles::LoadText("Level", file, "gone");
        EXPECT_TRUE(level == "0" || level.ends_with(padding)) << level.substr(0, 20);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
        EXPECT_EQ(TempDataFolder::Names(folder.data), std::set<std::string>{file});
    }
    EXPECT_GT(killedMidWrite, 0);
}

// A copy kept aside is written as a save is: a writer killed while it copies leaves no copy under a
// damaged-file name that is not whole, and the next load clears what it left.
TEST(InterruptedSaveTest, AKilledCopyLeavesNoPartOfACopyAside) {
    TempDataFolder folder;
    const std::string file = "Hero.save";
    const std::filesystem::path path = folder.data / file;
    ASSERT_TRUE(SaveFiles::SaveText("Level", std::string(8 * 1024 * 1024, 'p'), file));
    const std::string whole = TempDataFolder::Read(path);
    auto copies = [&] {
        std::vector<std::string> names;
        for (const auto& name : TempDataFolder::Names(folder.data))
            if (name.find(".corrupt") != std::string::npos) names.push_back(name);
        return names;
    };
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        pid_t copier = ::fork();
        ASSERT_GE(copier, 0);
        if (copier == 0) {
            testing::LogCapture quiet;
            for (;;) JsonFile::KeepUnreadAside(path, "Save file", {"Level"});
        }
        // Killed a while after the first copy stands, at a moment of a later one: copying is most of
        // what it does.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (copies().empty() && std::chrono::steady_clock::now() < deadline) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(700 * (round + 1)));
        ::kill(copier, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(copier, &status, 0), copier);
        ASSERT_TRUE(WIFSIGNALED(status));

        testing::LogCapture log;
        EXPECT_EQ(SaveFiles::LoadText("Level", file, "gone").size(), 8u * 1024 * 1024);
        EXPECT_FALSE(HasTemporary(folder.data));
        for (const std::string& name : copies()) {
            EXPECT_TRUE(TempDataFolder::Read(folder.data / name) == whole) << name << " is not whole";
            std::filesystem::remove(folder.data / name);
        }
    }
}

}  // namespace
}  // namespace platform
