/*
 * Checks how picked-up coins turn into credited ones, and the buttons that give coins or coin
 * levels. A pickup flies to the player and raises the holder's count; after its show time the
 * holder launches that count as a burst of small coins, and the inventory grows as they arrive.
 * The tests drive this by simulated time, so the lengths passed to Run depend on the durations set
 * in the fixture. The inventory and the counters are reached through static calls, so some case
 * loops reset them or compare with an earlier value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/CoinHolderUI.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/CoinManager.h"
#include "game/meta/CoinPickUp.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

using platform::SceneObject;
using Texts = std::vector<std::string>;

// The player at the origin, a holder whose bursts show for 0.5 s and whose small coins fly 0.2 s.
class CoinsTest : public testing::MetaWorld {
  protected:
    CoinsTest() {
        player = MakePlayer({0, 0, 0});
        keeper = SceneObject::Create("Pool")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
        keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
        auto* object = SceneObject::Create("Holder");
        object->AddComponent<platform::RectTransform>();
        object->AddComponent<platform::CanvasGroup>();
        holder = object->AddComponent<CoinHolderUI>();
        holder->Configure(nullptr, keeper);
        holder->_coinKey = coin;
        holder->CoinHolderShowTime = 0.5f;
        // With minimum and maximum equal, each flight lasts exactly 0.2 s, so a test can tell when
        // the coins are in the air and when they have landed.
        holder->minAnimDuration = holder->maxAnimDuration = 0.2f;
        holder->collectedCoinTxt = object->AddComponent<platform::Text>();
        holder->target = &SceneObject::Create("Icon")->GetTransform();
        holder->coinHolderParent = SceneObject::Create("Coins");
        platform::Template* small = platform::Template::Create("SmallCoin");
        small->Root()->AddComponent<varnel::GOPoolMember>();
        holder->coinUIPrefab = small->Root();
        // The holder gets one frame with its references in place before the game mode starts.
        Step();
        holder->OnGameModeStart(false);
    }
    // Places a coin, gives it one frame and starts it, so coins made in a loop start a frame
    // apart. The range of 10 covers both distances used here, 3 and 5; the flight itself takes 0.1
    // s.
    CoinPickUp* Pickup(platform::Vector3 at, bool collectOnEnable, float delay) {
        auto* object = SceneObject::Create("Coin");
        object->GetTransform().SetPosition(at);
        auto* pickup = object->AddComponent<CoinPickUp>();
        pickup->collectOnEnable = collectOnEnable;
        pickup->MoveToPlayerDelay = delay;
        pickup->PickupRange = 10.0f;
        pickup->_moveDuration = 0.1f;
        Step();
        pickup->OnGameModeStart(false);
        return pickup;
    }
    // Steps `seconds` at 50 frames a second, noting every new counter text.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.3 s is 15 frames, even if the float product
        // falls just below 15 and would truncate to 14.
        for (int i = 0; i < static_cast<int>(seconds * 50.0f + 0.5f); ++i) {
            Step(1, 0.02f);
            const std::string& text = holder->collectedCoinTxt->GetText();
            // A text that stays up for many frames is noted once. `shown` carries on from one Run
            // to the next within a test.
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
    }
    int Flying() { return holder->coinHolderParent->GetTransform().ChildCount(); }

    SceneObject* player;
    varnel::PMDefaultHandledGameObjectPool* keeper;
    CoinHolderUI* holder;
    Texts shown;
};

TEST_F(CoinsTest, ThreeQuickPickupsCountUpAndLaunchOneBurstCreditedOnePerArrival) {
    // With a flight of 0.1 s the coins land at roughly 0.1, 0.2 and 0.3 s, each adding 10, so all
    // three are counted within the first Run.
    for (float delay : {0.0f, 0.1f, 0.2f}) Pickup({3, 0, 0}, true, delay);
    Run(0.5f);
    EXPECT_EQ(shown, (Texts{"+10", "+20", "+30"}));
    EXPECT_EQ(CoinHolderUI::coinNewGotNum(), 30);
    EXPECT_EQ(Coins(), 0) << "nothing is credited while the burst counts";
    // This reaches 0.8 s: the count has been handed to the burst, but no small coin has finished
    // its 0.2 s flight.
    Run(0.3f);
    EXPECT_EQ(holder->CollectedCoinCount(), 0);
    EXPECT_EQ(Flying(), 30);
    Run(0.3f);
    EXPECT_EQ(Coins(), 30) << "one coin per arrival, thirty small coins in one burst";
    EXPECT_EQ(holder->CoinsToClaim(), 0);
    // The burst is already paid out, so ending the game mode must add nothing to the 30.
    holder->OnGameModeEnd(false);
    EXPECT_EQ(Coins(), 30);
}

TEST_F(CoinsTest, ARestingPickupFliesOnlyOnceThePlayerIsInSight) {
    CoinPickUp* pickup = Pickup({5, 0, 0}, false, 0.0f);
    // The wall stands halfway between the player at 0 and the coin at 5, which is well within
    // range, so only the line of sight holds the coin back.
    SceneObject* wall = MakeObstacle({2.5f, 0, 0});
    Run(0.5f);
    EXPECT_FALSE(pickup->IsCollected()) << "the wall blocks the pickup";
    EXPECT_EQ(CoinHolderUI::coinNewGotNum(), 0);
    platform::Destroy(wall);
    Run(0.1f);
    EXPECT_TRUE(pickup->IsCollected());
    // Leaves time for the 0.1 s flight; the ten coins count on arrival, not when the pickup is
    // marked as collected.
    Run(0.2f);
    EXPECT_EQ(CoinHolderUI::coinNewGotNum(), 10);
    EXPECT_FALSE(pickup->IsBehaviourRunning());
}

TEST_F(CoinsTest, AGameModeThatEndsDuringABurstCreditsEachCountedCoinOnce) {
    struct Case {
        float before;  // seconds from the last pickup to the end
    };
    // The burst leaves at 0.5 s and would land at 0.7 s. An end at 0.1 s therefore falls into the
    // counting and one at 0.6 s into the flight; both must credit 2 x 10 at once.
    for (const Case& c : {Case{0.1f}, Case{0.6f}}) {
        varnel::DefaultPlayerInventory::SetItemCount(coin, 0);
        holder->OnGameModeStart(false);
        holder->CoinCollected();
        holder->CoinCollected();
        Run(c.before);  // still counting, then with the small coins in flight
        holder->OnGameModeEnd(false);
        EXPECT_EQ(Coins(), 20) << c.before;
        // One second outlasts the show time plus the flight, so a late second credit would show up
        // here.
        Run(1.0f);
        EXPECT_EQ(Coins(), 20) << c.before << ": nothing is credited twice";
        EXPECT_EQ(holder->CoinsToClaim(), 0);
        EXPECT_EQ(Flying(), 0) << "the small coins went back";
    }
}

TEST_F(CoinsTest, TheCoinShortcutWorksOnlyInDevelopmentBuilds) {
    for (bool development : {false, true}) {
        platform::BuildInfo::SetIsDevelopmentBuild(development);
        const int before = CoinHolderUI::coinNewGotNum();
        platform::Input::PressKey(platform::KeyCode::N);
        // The key stays down for two frames, yet the gain expected is 10 and not 20: a press
        // counts once.
        Step(2);
        platform::Input::ReleaseKey(platform::KeyCode::N);
        Step();
        EXPECT_EQ(CoinHolderUI::coinNewGotNum() - before, development ? 10 : 0) << development;
    }
}

TEST_F(CoinsTest, TheRewardedCoinButtonGivesMoreOnLaterLevelsOnlyAfterAWatchedVideo) {
    struct Case {
        int levelIndex;
        bool watched;
        int coins;
    };
    auto* object = SceneObject::Create("CoinButton");
    object->SetActive(false);
    auto* button = object->AddComponent<GetCoinRVButton>();
    button->btn = object->AddComponent<platform::Button>();
    button->coinNumText = object->AddComponent<platform::Text>();
    Hold(button->_levelIndex, "LoadedIndex", 0, true);
    for (const Case& c : {Case{0, true, 180}, Case{9, true, 450}, Case{9, false, 0}}) {
        varnel::DefaultPlayerInventory::SetItemCount(coin, 0);
        Play(c.levelIndex);
        object->SetActive(true);
        Step();
        // The unwatched case earns 0, but the button still offers the 450 of level index 9, so the
        // text needs its own expected value.
        EXPECT_EQ(button->coinNumText->GetText(), std::to_string(c.coins ? c.coins : 450));
        Videos(c.watched);
        button->btn->onClick().Raise();
        Step(2);
        EXPECT_EQ(Coins(), c.coins) << c.levelIndex;
        if (c.watched) {
            EXPECT_EQ(tip->infoText->GetText(), "获得" + std::to_string(c.coins) + "金币!");
        }
        object->SetActive(false);
    }
}

TEST_F(CoinsTest, TheCoinLevelButtonShowsFromLevelSevenWithTheHandRightAfterACoinLevel) {
    struct Case {
        int level;
        bool button, hand;
    };
    auto* object = SceneObject::Create("CoinLevel");
    auto* button = object->AddComponent<CoinLevelButton>();
    button->btn = object->AddComponent<platform::Button>();
    button->handTuto = SceneObject::Create("Hand");
    Step();
    for (const Case& c : {Case{6, false, false}, Case{7, true, true}, Case{8, true, false}}) {
        // Levels count from 1 and the index from 0, so level 7 is played as index 6.
        Play(c.level - 1);
        button->OnGameModeInitialize(false);
        EXPECT_EQ(object->ActiveSelf(), c.button) << c.level;
        EXPECT_EQ(button->handTuto->ActiveSelf(), c.hand) << c.level;
    }
    Videos(false);
    button->btn->onClick().Raise();
    Step(2);
    EXPECT_FALSE(button->handTuto->ActiveSelf());
    EXPECT_EQ(CoinLevelButton::CurrentCoinLevel(), 0) << "a failed video opens nothing";
    Videos(true);
    button->btn->onClick().Raise();
    Step(2);
    EXPECT_EQ(CoinLevelButton::CurrentCoinLevel(), 1);
    // The level belongs to the counter before it advances: coin counter 0 stands for level number
    // 6, which is index 5, and the counter then moves on to 1.
    EXPECT_EQ(Loaded(), 5) << "coin level 6 is loaded";
    // The total covers both clicks, so the failed video started no flow either.
    EXPECT_EQ(*nextLevels, 1);
}

TEST_F(CoinsTest, ASecondCoinAccountRemovesItselfAndTheFirstSurvivesLoads) {
    auto* first = SceneObject::Create("Coins")->AddComponent<CoinManager>();
    first->CoinKey = coin;
    // A Ref tests false once its object is destroyed. No Step comes before the check, so the
    // second account has to go while it is being added.
    platform::Ref<SceneObject> second = SceneObject::Create("More coins");
    second->AddComponent<CoinManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(CoinManager::Instance(), first);
    first->AddCoins(5);
    first->RemoveCoins(2);
    EXPECT_EQ(Coins(), 3);
}

}  // namespace
}  // namespace qv
