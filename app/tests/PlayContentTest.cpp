#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayContent.h"
#include "platform/objects/SceneManager.h"
#include "platform/testing/WorldFixture.h"

namespace qvplay {
namespace {

using Lines = std::vector<std::string>;

class PlayContentTest : public platform::testing::WorldFixture {
  protected:
    // The runner's own lines and the application machine's fixed lines, with their frames.
    Lines Flow() const {
        Lines lines;
        for (const platform::LogEntry& entry : log.Entries()) {
            if (entry.text.rfind("QVPlay: ", 0) == 0 || entry.text.rfind("Varnel Main", 0) == 0 ||
                entry.text.rfind("INIT PROCESS FINISH", 0) == 0)
                lines.push_back(entry.text);
        }
        return lines;
    }
};

TEST_F(PlayContentTest, TheStandardContentPlaysBothLevelsThroughTheEndFlow) {
    InstallContent({});
    world->Scenes().LoadScene("Main");
    Step(330);
    EXPECT_EQ(Flow(), (Lines{"INIT PROCESS FINISH : RaiseConsent",
                             "INIT PROCESS FINISH : AnalyticsOnConsent",
                             "QVPlay: application injected",
                             "Varnel Main Data Initialized...",
                             "Varnel Main SDK Initialization Completed",
                             "QVPlay: application prepared",
                             "Varnel Main Application Prepare Completed",
                             "QVPlay: level scene Level 1",
                             "QVPlay: phase clear",
                             "QVPlay: phase prepare",
                             "QVPlay: phase greet",
                             "QVPlay: player requests the start",
                             "QVPlay: phase start",
                             "QVPlay: outcome win",
                             "QVPlay: phase stopped",
                             "QVPlay: phase ended",
                             "QVPlay: phase finalize",
                             "QVPlay: level scene Level 2",
                             "QVPlay: phase clear",
                             "QVPlay: phase prepare",
                             "QVPlay: phase greet",
                             "QVPlay: player requests the start",
                             "QVPlay: phase start",
                             "QVPlay: outcome win",
                             "QVPlay: phase stopped",
                             "QVPlay: phase ended",
                             "QVPlay: phase finalize"}));
    EXPECT_EQ(LoopError({}), nullptr);
    EXPECT_EQ(world->Scenes().GetSceneByName("Level 1"), nullptr) << "unloaded before the second level";
}

// Bad content: one clear error naming it, and the loop stops.
class BadContentTest : public PlayContentTest,
                       public ::testing::WithParamInterface<std::pair<ContentKind, const char*>> {};

TEST_P(BadContentTest, StopsTheLoopWithOneClearErrorNamingIt) {
    PlayOptions options;
    options.content = GetParam().first;
    InstallContent(options);
    world->Scenes().LoadScene("Main");
    Step(400);
    EXPECT_EQ(log.Errors(), (Lines{GetParam().second}));
    ASSERT_NE(LoopError({PlayLine{0, platform::LogLevel::Error, GetParam().second}}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Content, BadContentTest,
    ::testing::Values(std::pair{ContentKind::EmptyLevelList,
                                "Varnel Main : the level list holds no level; the level loop stops"},
                      std::pair{ContentKind::LevelWithoutScene,
                                "Varnel Main : level 1 of the level list is \"Level 9\", which is no scene; "
                                "the level loop stops"}));

}  // namespace
}  // namespace qvplay
