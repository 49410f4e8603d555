#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayContent.h"
#include "platform/io/Prefs.h"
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
                entry.text.rfind("INIT PROCESS FINISH", 0) == 0 || entry.text.rfind("Game Mode ", 0) == 0)
                lines.push_back(entry.text);
        }
        return lines;
    }
};

// Start-up, then both levels played through the game-mode machine and the end flow.
Lines BothLevels() {
    Lines lines{"INIT PROCESS FINISH : RaiseConsent",
                "INIT PROCESS FINISH : AnalyticsOnConsent",
                "QVPlay: application injected",
                "Varnel Main Data Initialized...",
                "Varnel Main SDK Initialization Completed",
                "QVPlay: application prepared",
                "Varnel Main Application Prepare Completed"};
    // The crowd is begun by its game flow; a behaviour registered later takes the place its
    // predecessor vacated at unload, so the second level hears the hero first.
    const Lines crowdFirst{"QVPlay: walker begins", "QVPlay: runner begins", "QVPlay: hero begins"};
    const Lines heroFirst{"QVPlay: hero begins", "QVPlay: walker begins", "QVPlay: runner begins"};
    for (const auto& [scene, begins] : {std::pair{"Level 1", crowdFirst}, std::pair{"Level 2", heroFirst}}) {
        lines.push_back(std::string("QVPlay: level scene ") + scene);
        for (const char* line : {"Game Mode Prepared!", "QVPlay: phase prepare", "QVPlay: phase greet",
                                 "QVPlay: player requests the start", "QVPlay: phase start"})
            lines.push_back(line);
        lines.insert(lines.end(), begins.begin(), begins.end());
        for (const char* line :
             {"Game Mode Win", "QVPlay: phase stopped", "QVPlay: walker stops", "QVPlay: runner stops",
              "QVPlay: phase ended", "QVPlay: outcome win", "QVPlay: hero stops", "QVPlay: phase finalized"})
            lines.push_back(line);
    }
    return lines;
}

TEST_F(PlayContentTest, TheStandardContentPlaysBothLevelsThroughTheGameModeMachineAndTheEndFlow) {
    InstallContent({});
    world->Scenes().LoadScene("Main");
    Step(340);
    EXPECT_EQ(Flow(), BothLevels());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(LoopError({}), nullptr);
    EXPECT_EQ(world->Scenes().GetSceneByName("Level 1"), nullptr) << "unloaded before the second level";
}

TEST_F(PlayContentTest, ADamagedPreferencesFileIsReportedAndKeptAsideAndThePlayGoesOn) {
    const std::filesystem::path prefs = platform::Prefs::FilePath();
    const std::filesystem::path aside = prefs.string() + ".corrupt";
    std::filesystem::create_directories(prefs.parent_path());
    std::filesystem::remove(aside);
    const std::string damaged = "{\"CurrentLevel\": 1,";
    std::ofstream(prefs) << damaged;

    InstallContent({});
    world->Scenes().LoadScene("Main");
    Step(340);
    const std::string damage =
        "parse error at line 1, column 20: syntax error while parsing object key - "
        "unexpected end of input; expected string literal";
    EXPECT_EQ(log.Errors(), Lines{"Preferences file '" + prefs.string() +
                                  "' could not be read and was kept as '" + aside.string() + "': " + damage});
    EXPECT_EQ(Flow(), BothLevels());
    std::ifstream kept(aside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged) << "nothing of it is lost";
    std::filesystem::remove(aside);
    std::filesystem::remove(prefs);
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
