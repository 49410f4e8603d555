#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/StaticReset.h"

namespace {

// Every test starts from a clean process state.
class ResetListener final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { platform::StaticReset::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { platform::StaticReset::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep preferences and save files of the tests out of the user's data folder.
    std::string dir = (std::filesystem::temp_directory_path() / "qv-tests-XXXXXX").string();
    bool ownDir = mkdtemp(dir.data()) != nullptr;
    if (ownDir) setenv("QV_DATA_DIR", dir.c_str(), 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener());
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (ownDir) std::filesystem::remove_all(dir, ignored);
    return result;
}
