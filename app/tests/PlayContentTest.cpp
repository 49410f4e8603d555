#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayContent.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace qvplay {
namespace {

using Lines = std::vector<std::string>;

class PlayContentTest : public platform::testing::WorldFixture {
  protected:
    // The run saves at quit: never into the user's folder, never read back from an earlier run.
    platform::testing::TempDataFolder folder;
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

// Start-up, then the levels played through the game-mode machine, their level flow and the end
// flow: Level 1 won, Level 2 lost once, played again after the restart countdown and won.
Lines BothLevels() {
    Lines lines{"INIT PROCESS FINISH : RaiseConsent",
                "INIT PROCESS FINISH : AnalyticsOnConsent",
                "QVPlay: application injected",
                "Varnel Main Data Initialized...",
                "Varnel Main SDK Initialization Completed",
                "QVPlay: application prepared",
                "Varnel Main Application Prepare Completed"};
    // The crowd is begun by its game flow; a behaviour registered later takes the place its
    // predecessor vacated at unload, so the next level may hear the hero first.
    const Lines crowdFirst{"QVPlay: walker begins", "QVPlay: runner begins", "QVPlay: hero begins"};
    const Lines heroFirst{"QVPlay: hero begins", "QVPlay: walker begins", "QVPlay: runner begins"};
    const Lines won{"Game Mode Win"};
    const Lines lost{"Game Mode Lose"};
    struct Play {
        const char* scene;
        const Lines& begins;
        const Lines& ending;
        const char* outcome;
    };
    for (const Play& play :
         {Play{"Level 1", crowdFirst, won, "win"}, Play{"Level 2", heroFirst, lost, "not won"},
          Play{"Level 2", crowdFirst, won, "win"}}) {
        lines.push_back(std::string("QVPlay: level scene ") + play.scene);
        for (const char* line :
             {"Game Mode Prepared!", "QVPlay: phase prepare", "QVPlay: phase greet", "QVPlay: phase start"})
            lines.push_back(line);
        lines.insert(lines.end(), play.begins.begin(), play.begins.end());
        const bool first = std::string(play.scene) == "Level 1";
        // Level 1: the vending machine, two hosts, the follower, then the camera's alarm, which
        // turns the guard on the player as the chicken runs off. Level 2: the bomber by the exit
        // sees the creature coming in and runs at it, then at the hosts it rides; on the try that
        // gets past the laser fence it blows itself up at the second host.
        if (first)
            lines.push_back("QVPlay: player takes Vending Machine7 as host");
        else
            lines.push_back("QVPlay: Bomber runs at the player");
        lines.push_back("QVPlay: player takes Enemy 13 as host");
        lines.push_back("QVPlay: player takes Enemy 35 as host");
        if (first)
            for (const char* line :
                 {"QVPlay: Enemy 46 follows the player", "QVPlay: Security Camera raises the alarm",
                  "QVPlay: Guard chases the player", "QVPlay: Chicken runs away"})
                lines.push_back(line);
        if (&play.ending == &won && !first) lines.push_back("QVPlay: Bomber dies");
        lines.insert(lines.end(), play.ending.begin(), play.ending.end());
        for (const char* line :
             {"QVPlay: phase stopped", "QVPlay: walker stops", "QVPlay: runner stops", "QVPlay: phase ended"})
            lines.push_back(line);
        lines.push_back(std::string("QVPlay: outcome ") + play.outcome);
        lines.push_back("QVPlay: hero stops");
        // A won level's offer, coins and win view are tapped through before the next level.
        if (&play.ending == &won)
            for (const char* tap : {"Get It", "More Coins", "Buy Hat", "Multiply"})
                lines.push_back(std::string("QVPlay: thumb taps ") + tap);
        lines.push_back("QVPlay: phase finalized");
    }
    return lines;
}

// The frames that play the three levels through, with the meta-game after each win.
constexpr int kContentPlayedThrough = 2635;

TEST_F(PlayContentTest, TheStandardContentPlaysBothLevelsThroughTheGameModeMachineAndTheEndFlow) {
    InstallContent({});
    world->Scenes().LoadScene("Main");
    Step(kContentPlayedThrough);
    EXPECT_EQ(Flow(), BothLevels());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const std::vector<LevelResult>& plays = Results();
    ASSERT_EQ(plays.size(), 3u);
    struct Expected {
        const char* scene;
        int attempt, kills;
        const char* outcome;
    };
    const Expected expected[] = {
        {"Level 1", 1, 1, "win"}, {"Level 2", 1, 2, "lose"}, {"Level 2", 2, 3, "win"}};
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].scene, expected[i].scene);
        EXPECT_EQ(plays[i].attempt, expected[i].attempt) << "the level index moves on wins only";
        EXPECT_EQ(plays[i].kills, expected[i].kills);
        EXPECT_EQ(plays[i].outcome, expected[i].outcome);
    }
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
    Step(kContentPlayedThrough);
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

// A component whose routine throws a frame after it starts.
class Thrower : public platform::Cloneable<Thrower> {
  public:
    void Start() override { StartRoutine(Throw()); }

  private:
    platform::Routine Throw() {
        co_await platform::NextFrame();
        throw platform::NullReferenceError("The pop-up has no panel data");
    }
};

// Registers the blackboard "Hero", which persists one int, "Health", and gives its key.
varnel::BlackboardKey* MakeHero() {
    auto* key = platform::DataAsset::Create<varnel::BlackboardKey>(
        "Hero", [](varnel::BlackboardKey& k) { k._blackboardId = "Hero"; });
    auto* health = platform::DataAsset::Create<varnel::CustomVariableKey<int>>(
        "Health", [](varnel::CustomVariableKey<int>& k) { k._id = "Health"; });
    auto* board = platform::SceneObject::Create("Hero")->AddComponent<varnel::ConfigurableBlackboard>();
    board->_isGlobal = true;
    board->_blackboardKey = key;
    board->CreateAdd(*health);
    board->EnsureGlobalCheck();
    return key;
}

// What fails a run after its summary: an exception that broke the play, and progress that could
// not be written, by the file layer or by a blackboard's save before it; a damaged file or entry
// kept aside does not.
TEST_F(PlayContentTest, AnExceptionOrProgressNotWrittenFailsTheRunAndADamagedFileDoesNot) {
    // A file stands where the unmade folder's parent would be.
    platform::testing::TempDataFolder::Write(folder.root / "file", "");
    const std::filesystem::path unmade = folder.root / "file" / "data";
    ASSERT_EQ(::mkfifo((folder.data / "Pipe.save").c_str(), 0600), 0);
    varnel::BlackboardKey* hero = MakeHero();
    struct Case {
        const char* name;
        std::function<void()> act;
        bool broken, unsaved;
        bool freshRun = false;  // the preferences are read again: a new run's process state
    };
    const Case cases[] = {
        // The preferences are read on first use, here.
        {"the preferences saved into a folder that cannot be made",
         [&] {
             platform::DataFolder::SetPath(unmade);
             platform::Prefs::SetInt("CurrentLevel", 1);
             platform::Prefs::Save();
         },
         false, true},
        {"a save into a folder that cannot be made",
         [&] {
             platform::DataFolder::SetPath(unmade);
             platform::SaveFiles::SaveText("Coins", "1", "Progress.save");
         },
         false, true},
        {"a save over what is no regular file",
         [&] {
             platform::DataFolder::SetPath(folder.data);
             platform::SaveFiles::SaveText("Coins", "1", "Pipe.save");
         },
         false, true},
        {"a damaged save kept aside, then written",
         [&] {
             platform::DataFolder::SetPath(folder.data);
             platform::testing::TempDataFolder::Write(folder.data / "Damaged.save", "{");
             platform::SaveFiles::SaveText("Coins", "1", "Damaged.save");
         },
         false, false},
        {"a blackboard save over a file that still cannot be read",
         [&] {
             platform::DataFolder::SetPath(folder.data);
             std::filesystem::create_symlink("/proc/self/mem", folder.data / "Hero.save");
             varnel::VSerialization::ReadBlackboardSave(hero);
             std::string last;
             varnel::VSerialization::PrepareBlackboardSave(hero, last);
             std::filesystem::remove(folder.data / "Hero.save");
         },
         false, true},
        {"a blackboard entry not read back, kept aside before the save",
         [&] {
             platform::DataFolder::SetPath(folder.data);
             platform::SaveFiles::SaveText("Health", "{not json", "Hero.save");
             varnel::VSerialization::ReadBlackboardSave(hero);
             std::string last;
             varnel::VSerialization::PrepareBlackboardSave(hero, last);
         },
         false, false},
        {"a blackboard entry not read back, in a file that cannot be kept aside",
         [&] {
             platform::DataFolder::SetPath(folder.data);
             platform::SaveFiles::SaveText("Health", "{not json", "Hero.save");
             varnel::VSerialization::ReadBlackboardSave(hero);
             std::filesystem::rename(folder.data / "Hero.save", folder.root / "Hero.save");
             std::filesystem::create_symlink("/proc/self/mem", folder.data / "Hero.save");
             std::string last;
             varnel::VSerialization::PrepareBlackboardSave(hero, last);
             std::filesystem::remove(folder.data / "Hero.save");
         },
         false, true},
        {"a routine that throws",
         [&] {
             platform::SceneObject::Create("Thrower")->AddComponent<Thrower>();
             Step(3);
         },
         true, false},
        {"the preferences read again at the save and still unreadable",
         [&] {
             // Opens, but reading it fails with an I/O error, as a failing disk does.
             std::filesystem::create_symlink("/proc/self/mem", folder.data / "prefs.json");
             platform::Prefs::SetInt("CurrentLevel", 2);
             platform::Prefs::Save();
             std::filesystem::remove(folder.data / "prefs.json");
         },
         false, true, true},
        {"a preference whose text the file cannot hold",
         [&] { platform::Prefs::SetString("Player", "caf\xC3"); }, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.freshRun) {
            platform::StaticReset::ResetAll();
            platform::DataFolder::SetPath(folder.data);
        }
        platform::testing::LogCapture caseLog;
        c.act();
        std::vector<PlayLine> lines;
        for (const platform::LogEntry& entry : caseLog.Entries())
            lines.push_back({0, entry.level, entry.text});
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(PlayError(lines) != nullptr, c.broken) << lines.front().text;
        EXPECT_EQ(PlayError(lines, lines.size()), nullptr) << "only the lines from there on";
        EXPECT_EQ(UnsavedProgress(lines) != nullptr, c.unsaved) << lines.front().text;
        // The runner's log, checked after the first line: it keeps none of the lines it checked and
        // still knows whether one of them said the progress is not kept.
        PlayLog play;
        play.Add(lines.front());
        play.Check();
        EXPECT_TRUE(play.Unchecked().empty());
        for (size_t i = 1; i < lines.size(); ++i) play.Add(lines[i]);
        EXPECT_EQ(play.Unchecked().size(), lines.size() - 1);
        EXPECT_EQ(play.ProgressUnsaved(), c.unsaved);
        play.Check();
        EXPECT_TRUE(play.Unchecked().empty());
        EXPECT_EQ(play.ProgressUnsaved(), c.unsaved);
    }
}

// Bad content: one clear error naming it, and the loop stops.
class BadContentTest : public PlayContentTest,
                       public ::testing::WithParamInterface<std::pair<ContentKind, const char*>> {};

TEST_P(BadContentTest, StopsTheLoopWithOneClearErrorNamingIt) {
    PlayOptions options;
    options.content = GetParam().first;
    InstallContent(options);
    world->Scenes().LoadScene("Main");
    Step(800);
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
