#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/LevelContent.h"
#include "app/MetaContent.h"
#include "app/PlayContent.h"
#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneManager.h"
#include "platform/testing/WorldFixture.h"

namespace qvplay {
namespace {

// The frames that play both levels through, the lost attempt included.
constexpr int kPlayedThrough = 2635;

// Plays the standard content headless for a seed: what each play of a level reports.
class LevelPlayTest : public platform::testing::WorldFixture {
  protected:
    std::vector<LevelResult> Play(int seed) {
        // Every run from a fresh data folder: a save of an earlier run would continue it.
        for (const auto& entry : std::filesystem::directory_iterator(folder.data))
            std::filesystem::remove(entry);
        platform::DataFolder::SetPath(folder.data);
        PlayOptions options;
        options.seed = seed;
        InstallContent(options);
        world->Scenes().LoadScene("Main");
        Step(kPlayedThrough);
        return Results();
    }
    static std::vector<std::string> Summary(const std::vector<LevelResult>& plays) {
        std::vector<std::string> lines;
        for (size_t i = 0; i < plays.size(); ++i) lines.push_back(SummaryLine(plays[i], CoinsAfterPlay(i)));
        return lines;
    }

    platform::testing::TempDataFolder folder;
};

TEST_F(LevelPlayTest, BothLevelsArePlayedThroughTheThumbWithHostsAbilitiesAndKills) {
    const std::vector<LevelResult> plays = Play(7);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    struct Expected {
        const char* scene;
        int attempt, hosts, abilities, kills;
        const char* outcome;
    };
    // Level 1: the inhale into the vending machine, the inhale, the stab, the switch into another
    // host and its mind control of the agent beyond; Level 2: the inhale, the shots that kill the
    // agent beside the host, the switch and the grenade that kills the agent over the laser fence;
    // the second host, stood in the fence, dies with the creature the first time; the second time
    // the thumb waits for the beams to go off, and the bomber by the exit blows itself up at the host.
    const Expected expected[] = {
        {"Level 1", 1, 3, 5, 1, "win"}, {"Level 2", 1, 2, 4, 2, "lose"}, {"Level 2", 2, 2, 4, 3, "win"}};
    ASSERT_EQ(plays.size(), std::size(expected)) << ::testing::PrintToString(Summary(plays));
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(SummaryLine(plays[i], 0));
        EXPECT_EQ(plays[i].scene, expected[i].scene);
        EXPECT_EQ(plays[i].attempt, expected[i].attempt);
        EXPECT_EQ(plays[i].hostsTaken, expected[i].hosts);
        EXPECT_EQ(plays[i].abilitiesUsed, expected[i].abilities);
        EXPECT_EQ(plays[i].kills, expected[i].kills);
        EXPECT_EQ(plays[i].outcome, expected[i].outcome);
    }
}

TEST_F(LevelPlayTest, TwoRunsWithOneSeedGiveTheSameSummary) {
    const std::vector<std::string> first = Summary(Play(11));
    ASSERT_FALSE(first.empty());
    // A second run as a fresh process starts it: the engine's statics back to their defaults.
    world->Quit();
    world.reset();
    platform::StaticReset::ResetAll();
    world = std::make_unique<platform::World>();
    world->MakeCurrent();
    world->SetPlaying(true);
    EXPECT_EQ(Summary(Play(11)), first);
}

// A long session in one process: what a level needed goes when it goes, so once warm the asset store
// and the scenes hold as much at each play as at the same play of the first round (Level 1 won,
// Level 2 lost, Level 2 won).
TEST_F(LevelPlayTest, ManyPlaysInOneProcessKeepTheAssetsAndTheObjectsOfTheSecond) {
    platform::DataFolder::SetPath(folder.data);
    InstallContent({});
    world->Scenes().LoadScene("Main");
    struct Held {
        size_t assets, objects;
        bool operator==(const Held&) const = default;
    };
    std::vector<Held> held;  // at the frame each play is recorded
    constexpr size_t kPlays = 8;
    for (int frame = 0; frame < 4 * kPlayedThrough && Results().size() < kPlays; ++frame) {
        const size_t plays = Results().size();
        Step();
        if (Results().size() > plays)
            held.push_back({platform::AssetStore::Instance().Count(), world->ObjectCount()});
    }
    ASSERT_EQ(held.size(), kPlays) << ::testing::PrintToString(Summary(Results()));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // The eighth play is the second's again: Level 2's lost attempt.
    EXPECT_EQ(Results()[7].scene, Results()[1].scene);
    EXPECT_EQ(Results()[7].outcome, Results()[1].outcome);
    EXPECT_EQ(held[7].assets, held[1].assets);
    EXPECT_EQ(held[7].objects, held[1].objects);
}

}  // namespace
}  // namespace qvplay
