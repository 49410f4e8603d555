#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/MetaContent.h"
#include "app/PlayContent.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/QRBUIManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SaveFiles.h"
#include "platform/io/tests/TempDataFolder.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/World.h"
#include "platform/testing/LogCapture.h"

namespace qvplay {
namespace {

using Strings = std::vector<std::string>;
using platform::testing::TempDataFolder;

const std::string kKatana = "ability=Katana,number=1";
const std::string kGun = "ability=Gun,number=5";
const std::string kHat = "item=Hat";

// What the player holds, as the running game has it.
struct Held {
    int coins = 0;
    Strings deck;
    int katanas = 0, guns = 0, hats = 0;
    bool operator==(const Held&) const = default;
};

void PrintTo(const Held& held, std::ostream* out) {
    *out << "coins " << held.coins << ", deck " << ::testing::PrintToString(held.deck) << ", katanas "
         << held.katanas << ", guns " << held.guns << ", hats " << held.hats;
}

// What one run of the game shows and leaves behind.
struct Outcome {
    std::vector<LevelResult> plays;
    std::vector<int> coins;  // after each play
    Held atStart;            // once the first level has begun
    Strings taps, errors, designEvents, adsOpened, written;
};

Held Holding() {
    Held held;
    if (qv::QRBUIManager* hub = qv::QRBUIManager::instance()) held.coins = hub->GetCoin();
    varnel::IVariableBlackboard& progress = varnel::GlobalBlackboardKeeper::Get(std::string("Progress"));
    held.deck = progress.GetBoxed(std::string("CurrentDeck")).BoxedValue().Unbox<Strings>();
    held.katanas = varnel::DefaultPlayerInventory::Data().GetItemCount(kKatana);
    held.guns = varnel::DefaultPlayerInventory::Data().GetItemCount(kGun);
    held.hats = varnel::DefaultPlayerInventory::Data().GetItemCount(kHat);
    return held;
}

// The game's runs over one data folder, each as a fresh process would play it: clean process
// state, a new world, the standard content, a number of frames, then quit.
class ContinueTest : public ::testing::Test {
  protected:
    // Enough frames for the first run to win both levels with the meta-game after each win.
    static constexpr int kFirstRun = 2635;

    Outcome Play(int frames, const std::string& channel = "",
                 const std::function<void(int)>& atFrame = nullptr) {
        platform::StaticReset::ResetAll();
        platform::DataFolder::SetPath(folder.data);
        if (!channel.empty()) platform::NativeBridge::Simulated().script.channel = channel;
        Outcome run;
        {
            platform::testing::LogCapture log;
            auto world = std::make_unique<platform::World>();
            world->MakeCurrent();
            world->SetPlaying(true);
            const FolderState before = DataFolderState();
            InstallContent({});
            world->Scenes().LoadScene("Main");
            for (int frame = 0; frame < frames; ++frame) {
                if (atFrame) atFrame(frame);
                world->Step(1.0f / 60.0f);
                if (frame == kPeek) run.atStart = Holding();
            }
            run.plays = Results();
            for (size_t i = 0; i < run.plays.size(); ++i) run.coins.push_back(CoinsAfterPlay(i));
            world->Quit();
            run.written = FilesWrittenSince(before);
            for (const platform::LogEntry& entry : log.Entries())
                if (entry.text.rfind("QVPlay: thumb taps ", 0) == 0)
                    run.taps.push_back(entry.text.substr(19));
            run.errors = log.Errors();
            run.designEvents = platform::Analytics::Recorded().DesignEvents();
            run.adsOpened = platform::NativeBridge::Simulated().NamesOf("openAd");
            world.reset();
        }
        platform::StaticReset::ResetAll();
        return run;
    }
    nlohmann::json Saved(const std::string& key) {
        return nlohmann::json::parse(platform::SaveFiles::LoadText(key, kProgressFile, "null"));
    }
    nlohmann::json SavedItems() {
        return nlohmann::json::parse(
            Saved("PlayerInventory")["value"]["value"]["_serializedJson_itemDictionary"].get<std::string>());
    }
    // A save as the game writes it, holding only the common level counter and the player's items.
    void WriteSave(int currentLevel, const nlohmann::json& items) {
        TempDataFolder::Write(folder.data / "prefs.json",
                              nlohmann::json{{"CurrentLevel", {{"int", currentLevel}}}}.dump());
        const nlohmann::json inventory{{"$type", "shared_ptr<varnel::InventoryData>"},
                                       {"value",
                                        {{"$type", "varnel::InventoryData"},
                                         {"value",
                                          {{"_autoRemoveKeysOnZeroAmount", false},
                                           {"_displayName", ""},
                                           {"_serializedJson_itemDictionary", items.dump()}}}}}};
        TempDataFolder::Write(folder.data / kProgressFile,
                              nlohmann::json{{"PlayerInventory", inventory.dump()}}.dump());
    }

    // A frame inside the first level play, after the start.
    static constexpr int kPeek = 90;
    TempDataFolder folder;
};

TEST_F(ContinueTest, ASecondRunContinuesWithTheNextLevelTheCoinsTheDeckAndTheInventoryTheFirstSaved) {
    const Outcome first = Play(kFirstRun);
    EXPECT_EQ(first.errors, Strings{});
    struct Expected {
        const char* scene;
        int attempt;
        const char* outcome;
        int coins;
    };
    const Expected plays[] = {
        {"Level 1", 1, "win", 80}, {"Level 2", 1, "lose", 80}, {"Level 2", 2, "win", 290}};
    ASSERT_EQ(first.plays.size(), std::size(plays));
    for (size_t i = 0; i < first.plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first.plays[i].scene, plays[i].scene);
        EXPECT_EQ(first.plays[i].attempt, plays[i].attempt);
        EXPECT_EQ(first.plays[i].outcome, plays[i].outcome);
        EXPECT_EQ(first.coins[i], plays[i].coins)
            << "a video for 180 coins, 30 more a level, less the hat's 100 once; no pickups";
    }
    EXPECT_EQ(first.atStart, Held{}) << "a fresh data folder";
    // After each win: the offered card, the coins and the win view's multiplier, each for a video.
    const Strings between{"Get It", "More Coins", "Buy Hat", "Multiply"};
    Strings taps = between;
    taps.insert(taps.end(), between.begin(), between.end());
    EXPECT_EQ(first.taps, taps);
    EXPECT_EQ(first.adsOpened, (Strings{"banner", "buff_mfzs", "coin_mfzs", "double_mfzs", "buff_mfzs",
                                        "coin_mfzs", "double_mfzs"}));
    EXPECT_EQ(first.designEvents,
              (Strings{"GameFinish:level_1:outcome_COMPLETE:ParsedTime:2", "UIClickEvent:Get It:Level_001",
                       "UIClickEvent:More Coins:Level_001", "UIClickEvent:Buy Hat:Level_001",
                       "UIClickEvent:Multiply:Level_001", "GameFinish:level_2:outcome_FAIL:ParsedTime:2",
                       "GameFinish:level_2:outcome_COMPLETE:ParsedTime:3", "UIClickEvent:Get It:Level_002",
                       "UIClickEvent:More Coins:Level_002", "UIClickEvent:Buy Hat:Level_002",
                       "UIClickEvent:Multiply:Level_002"}));
    EXPECT_EQ(first.written, (Strings{"Progress.save", "prefs.json"}));
    platform::DataFolder::SetPath(folder.data);
    EXPECT_EQ(Saved("CurrentDeck")["value"], (nlohmann::json{kGun}))
        << "the last unlock takes the first slot";
    EXPECT_EQ(
        nlohmann::json::parse(
            Saved("PlayerInventory")["value"]["value"]["_serializedJson_itemDictionary"].get<std::string>()),
        (nlohmann::json{{kGun, 1}, {kKatana, 1}, {"coin", 290}, {kHat, 1}}));
    EXPECT_EQ(nlohmann::json::parse(TempDataFolder::Read(folder.data / "prefs.json"))["CurrentLevel"],
              (nlohmann::json{{"int", 2}}))
        << "the common level counter after two won levels";

    const Outcome second = Play(kFirstRun);
    EXPECT_EQ(second.errors, Strings{});
    EXPECT_EQ(second.atStart, (Held{290, {kGun}, 1, 1, 1})) << "read back from the files";
    ASSERT_GE(second.plays.size(), 2u);
    EXPECT_EQ(second.plays[0].scene, "Level 2") << "the level after the last won one, the list's last";
    EXPECT_EQ(second.plays[1].outcome, "win");
    EXPECT_EQ(second.coins[1], 560) << "Gun is owned: no offer; a video for 180 + 30 x 2 coins";
    EXPECT_EQ(second.taps, (Strings{"More Coins", "Buy Hat", "Multiply"})) << "the hat is not sold twice";
}

// Level 10 ends with the cave shop, and a save this rich buys there: after the shop's first-time
// pop-up, or, while the level's ability is still offered, after that offer. The final piece stays
// locked before level 40, so the thumb buys the first and leaves; on the "common" channel it buys
// both and launches the rocket, which moves on by itself. Either way the next level plays.
TEST_F(ContinueTest, ASaveRichEnoughForTheCaveShopPlaysOnPastIt) {
    const nlohmann::json rich{{kGun, 1}, {kKatana, 1}, {"coin", 100000}};
    const Strings winView{"More Coins", "Buy Hat", "Multiply"};
    struct Case {
        const char* name;
        nlohmann::json items;
        const char* channel;
        const char* firstTap;  // the pop-up's okay, or the offered card
        Strings inTheShop;
        int engines;
        bool popUpShown;
    };
    const Case cases[] = {
        {"owns the abilities", rich, "", "Okay", {"Buy Piece", "Exit Cave"}, 0, true},
        {"owns coins only", {{"coin", 100000}}, "", "Get It", {"Buy Piece", "Exit Cave"}, 0, false},
        {"on the common channel",
         rich,
         "common",
         "Okay",
         {"Buy Piece", "Buy Piece", "Launch Rocket"},
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.data))
            std::filesystem::remove_all(entry);
        WriteSave(8, c.items);

        const Outcome run = Play(3300, c.channel);
        EXPECT_EQ(run.errors, Strings{});
        ASSERT_EQ(run.plays.size(), 3u) << "level 10 lost, won, then level 11";
        EXPECT_EQ(run.plays[1].outcome, "win");
        EXPECT_EQ(run.plays[2].attempt, 1) << "a level of its own";
        Strings taps{c.firstTap};
        taps.insert(taps.end(), winView.begin(), winView.end());
        taps.insert(taps.end(), c.inTheShop.begin(), c.inTheShop.end());
        EXPECT_EQ(run.taps, taps);
        platform::DataFolder::SetPath(folder.data);
        const nlohmann::json items = SavedItems();
        EXPECT_EQ(items.value("rocket=Nose", 0), 1);
        EXPECT_EQ(items.value("rocket=Engine", 0), c.engines);
        EXPECT_EQ(items["coin"], run.coins[1] - 300 - 600 * c.engines)
            << "the pieces for coins, after the win view";
        EXPECT_EQ(Saved("IsCaveShopEverShown")["value"], c.popUpShown);
        EXPECT_EQ(Saved("CompletedAllRocketPieces")["value"], c.engines == 1);
        EXPECT_EQ(nlohmann::json::parse(TempDataFolder::Read(folder.data / "prefs.json"))["CurrentLevel"],
                  (nlohmann::json{{"int", 9}}))
            << "the level moved on once";
    }
}

// A damaged file: one clear line, the file kept aside, and what it held starts from its defaults
// while the other file still counts.
TEST_F(ContinueTest, ADamagedFileStartsWhatItHeldFromDefaultsWithOneLineAndIsKeptAside) {
    struct Case {
        const char* file;
        const char* line;  // the start of the one error line
        const char* scene;
        Held held;
    };
    const Case cases[] = {
        {kProgressFile, "Save file '", "Level 2", Held{}},
        {"prefs.json", "Preferences file '", "Level 1", Held{290, {kGun}, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const auto& entry : std::filesystem::directory_iterator(folder.data))
            std::filesystem::remove(entry);
        Play(kFirstRun);
        const std::filesystem::path path = folder.data / c.file;
        const std::string damaged = "{\"CurrentLevel\": ";
        TempDataFolder::Write(path, damaged);

        const Outcome next = Play(700);
        ASSERT_EQ(next.errors.size(), 1u) << ::testing::PrintToString(next.errors);
        EXPECT_EQ(next.errors[0].rfind(c.line + path.string() + "' could not be read and was kept as '" +
                                           path.string() + ".corrupt': ",
                                       0),
                  0u)
            << next.errors[0];
        EXPECT_EQ(TempDataFolder::Read(path.string() + ".corrupt"), damaged);
        EXPECT_EQ(next.atStart, c.held);
        ASSERT_FALSE(next.plays.empty());
        EXPECT_EQ(next.plays[0].scene, c.scene);
    }
}

// A stored count that is no count (the Katana's as a text) is not read back, with one line naming the
// inventory by where it is read from, and the rest is; before the quit's save writes the counts
// without it, the file as it was is kept aside, so the Katana is not lost.
TEST_F(ContinueTest, AStoredCountThatIsNoCountIsKeptAsideBeforeTheSaveWritesWithoutIt) {
    const std::filesystem::path file = folder.data / kProgressFile;
    WriteSave(1, nlohmann::json{{kKatana, "1"}, {kGun, 1}});
    const std::string before = TempDataFolder::Read(file);
    const Outcome run = Play(700);
    EXPECT_EQ(run.errors,
              (Strings{"Inventory 'PlayerInventory' of blackboard save file 'Progress.save': the entry '" +
                           kKatana + "' is no 32-bit count and is not read back: \"1\"",
                       "Blackboard save file 'Progress.save' is kept as '" + file.string() +
                           ".corrupt' before it is written: the entry 'PlayerInventory' was not read back"}));
    EXPECT_EQ(run.atStart.katanas, 0);
    EXPECT_EQ(run.atStart.guns, 1) << "the rest is read";
    EXPECT_EQ(TempDataFolder::Read(file.string() + ".corrupt"), before);
}

// A run whose progress file could not be read when it began plays from the defaults until a save
// finds the file readable again. At a pause (what a phone does when the player leaves the game) the
// player then holds the progress the file kept, the coins, the cards and the hat, and plays on from
// it; at the quit the run's own play, which replaces entries it never read, is saved after the file
// is kept aside as it was, with one line. Either way the next run reads what the run played.
TEST_F(ContinueTest, ProgressUnreadableAtTheStartIsTakenInByTheFirstSaveThatReadsItOrKeptAside) {
    const std::filesystem::path file = folder.data / kProgressFile;
    const std::filesystem::path aside = file.string() + ".corrupt";
    const std::filesystem::path away = folder.root / "away.save";
    const std::string unread =
        "Save file '" + file.string() +
        "' could not be read and is left as it is: reading it failed: Input/output error";
    struct Case {
        const char* name;
        bool pause;
        Strings errors;
    };
    const Case cases[] = {
        {"read again at a pause", true, {unread}},
        {"read again at the quit",
         false,
         {unread, "Blackboard save file 'Progress.save' is kept as '" + aside.string() +
                      "' before it is written: the entry 'PlayerInventory' was not read back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.data))
            std::filesystem::remove(entry);
        Play(kFirstRun);
        const std::string before = TempDataFolder::Read(file);
        // Opens, but reading it fails with an I/O error, as a failing disk does; readable from frame 100.
        std::filesystem::rename(file, away);
        std::filesystem::create_symlink("/proc/self/mem", file);
        Held paused, last;
        const Outcome second = Play(kFirstRun, "", [&](int frame) {
            if (frame == kFirstRun - 1) last = Holding();
            if (frame == 100) {
                std::filesystem::remove(file);
                std::filesystem::rename(away, file);
            } else if (frame == 150 && c.pause) {
                platform::World::Current()->NotifyPause(true);
                platform::World::Current()->NotifyPause(false);
                paused = Holding();
            }
        });
        EXPECT_EQ(second.errors, c.errors);
        EXPECT_EQ(second.atStart, Held{}) << "the defaults";
        ASSERT_EQ(second.plays.size(), 3u);
        if (c.pause) {
            EXPECT_EQ(paused, (Held{290, {kGun}, 1, 1, 1})) << "the file's progress, from the pause on";
            EXPECT_GT(last.coins, 290) << "the run's coins come on top of the file's";
            EXPECT_FALSE(std::filesystem::exists(aside)) << "nothing the run did not read is replaced";
        } else {
            EXPECT_EQ(TempDataFolder::Read(aside), before) << "the file as it was";
        }

        const Outcome third = Play(kPeek + 1);
        EXPECT_EQ(third.errors, Strings{});
        EXPECT_EQ(third.atStart, last) << "what the run played is what the next one reads";
    }
}

}  // namespace
}  // namespace qvplay
