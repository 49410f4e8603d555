/*
 * Tests the hub's level progress, coins and delayed calls, and the components that react to the
 * end of a level, the cave scene and the rocket shop. Progress has two parts: a counter stored
 * through CoinLevelButton, and the zero-based loaded index on the blackboard that Play sets and
 * LevelAdvance moves on. The tests write signals and variables directly and then look at the
 * counter, the loaded index or the active state of an object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/CoinLevelButton.h"
#include "game/meta/LevelCompleteHandle.h"
#include "game/meta/QrbRocketShopButton.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/io/Prefs.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

using platform::SceneObject;

class QRBUIManagerTest : public testing::MetaWorld {};

TEST_F(QRBUIManagerTest, TheLevelAdvanceFollowsTheCommonTableAndKeepsTheCounterAfterACoinLevel) {
    struct Case {
        int stored;  // -1: absent
        int playing, counter, level;
    };
    // Level numbers here start at 1. Counter 5 gives level 7, because level 6 is a coin level and
    // has no place in the common table. Counter 44 comes back to level 1, while the counter itself
    // goes on to 45.
    const Case cases[] = {
        {-1, 1, 1, 2},  {4, 5, 5, 7},  {43, 49, 44, 1},
        {44, 1, 45, 2}, {7, 12, 7, 9},  // a coin level stores the same counter again
    };
    for (const Case& c : cases) {
        platform::Prefs::DeleteAll();
        // For -1 nothing is written, so the advance starts from prefs without the key and must
        // treat that as counter 0.
        if (c.stored >= 0) CoinLevelButton::SetCurrentLevel(c.stored);
        Play(c.playing - 1);
        hub->LevelAdvance();
        EXPECT_EQ(CoinLevelButton::CurrentLevel(), c.counter) << c.stored;
        EXPECT_EQ(Loaded() + 1, c.level) << c.stored;
    }
    // Five cases give five starts of the flow, the one played from a coin level included.
    Step();
    EXPECT_EQ(*nextLevels, 5) << "every advance starts the next-level flow";
}

TEST_F(QRBUIManagerTest, ALevelIsACoinLevelExactlyWhenItsNumberIsInTheCoinTable) {
    for (int level : {6, 7, 12, 20, 30, 40, 49, 50}) {
        Play(level - 1);
        EXPECT_EQ(hub->IsCoinLevel(), level != 7 && level != 49) << level;
        EXPECT_EQ(hub->GetRealLevel(), level);
    }
    CoinLevelButton::SetCurrentCoinLevel(6);
    EXPECT_EQ(QRBUIManager::GetRealCoinLevelNum(), 6) << "coin counter 6 plays coin level 6 again";
}

TEST_F(QRBUIManagerTest, ANegativeStoredCounterWarnsOnceAndCountsAsZero) {
    platform::Prefs::SetInt("CurrentLevel", -3);
    platform::Prefs::SetInt("CurrentCoinLevel", -8);
    EXPECT_EQ(hub->GetLevel(), 0);
    EXPECT_EQ(QRBUIManager::GetRealCoinLevelNum(), 6);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  "CoinLevelButton: the stored CurrentLevel -3 is below 0 and counts as 0",
                  "CoinLevelButton: the stored CurrentCoinLevel -8 is below 0 and counts as 0"}));
    // The common table repeats after 44 entries, since counter 44 gives level 1 again. Adding 2 *
    // 44 to -45 gives 43, the last entry, which is level 49.
    EXPECT_EQ(QRBUIManager::GetRealCommonLevelNum(-45), 49) << "no counter leaves the table";
    // This is the largest int, so counting on by one would overflow; the counter stays where it
    // is.
    EXPECT_EQ(CoinLevelButton::Following(2147483647), 2147483647);
}

TEST_F(QRBUIManagerTest, CoinsAreTheCoinItemAndRemovingMoreThanTheBalanceEmptiesIt) {
    hub->AddCoins(30);
    EXPECT_EQ(hub->GetCoin(), 30);
    // The balance would be 30 - 50 = -20, but a removal stops at 0.
    hub->RemoveCoins(50);
    EXPECT_EQ(hub->GetCoin(), 0);
}

TEST_F(QRBUIManagerTest, DelayedCallsWaitInScaledTimeAndEndWithTheHub) {
    int called = 0;
    hub->DelayAction(0.05f, [&] { ++called; });
    hub->DelayAction(0.05f, nullptr);
    // The wait has to be running before time is stopped; the ten steps at scale 0 then add nothing
    // to it.
    platform::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(called, 0) << "a paused game does not run the wait out";
    platform::Time::SetTimeScale(1.0f);
    Step(5);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Texts(platform::LogLevel::Exception).empty()) << "a null action is skipped";
    // Two calls are pending when the hub goes, one for the next frame and one after a second. The
    // steps that follow would let a surviving call show up in the counts.
    BehaviourExt::InvokeNextFrame(*hub, [&] { ++called; });
    hub->NextLevel(1.0f);
    platform::DestroyImmediate(hub->GetSceneObject());
    Step(120);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(*nextLevels, 0);
}

// Sets up a level-complete handle with its own win key and two offer flags. End plays one finished
// level through it, and a test reads the result from the offer count and the stored level counter.
class LevelCompleteHandleTest : public testing::MetaWorld {
  protected:
    LevelCompleteHandleTest() {
        win = platform::DataAsset::Create<varnel::GenericKey>("Win");
        lose = platform::DataAsset::Create<varnel::GenericKey>("Lose");
        handle = SceneObject::Create("LevelComplete")->AddComponent<LevelCompleteHandle>();
        handle->_gameModeEnd = Signal("GameModeEnd");
        handle->_abilityOffer = Signal("AbilityOffer");
        handle->_winKey = win;
        Hold(handle->_outCome, "Outcome", platform::Ref<varnel::GenericKey>(), true);
        Hold(handle->_hasAbilityOffer, "HasAbilityOffer", false, true);
        Hold(handle->_hasCaveShopOffer, "HasCaveShopOffer", false, true);
        offers = Heard(*handle->_abilityOffer);
        // The handle is prepared last, once its signals, its win key and its variables are in
        // place.
        handle->OnApplicationPrepare(false);
    }
    void End(varnel::GenericKey* outcome, bool caveShop) {
        // Outcome and offer flag are written before the raise, because the handle decides by them
        // when the signal arrives.
        board->Get<platform::Ref<varnel::GenericKey>>(*Existing<varnel::GenericKeyCVK>("Outcome"), false)
            ->SetValue(outcome);
        board->Get<bool>(*Existing<varnel::boolCVK>("HasCaveShopOffer"), false)->SetValue(caveShop);
        handle->_gameModeEnd->Raise();
    }
    varnel::GenericKey* win;
    varnel::GenericKey* lose;
    LevelCompleteHandle* handle;
    std::shared_ptr<int> offers;
};

TEST_F(LevelCompleteHandleTest, OnlyAWonLevelMovesOnAndAPendingOfferTakesOverTheAdvance) {
    End(lose, false);
    EXPECT_EQ(*offers, 0);
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 0) << "a lost level does nothing";
    End(win, true);
    EXPECT_EQ(*offers, 1);
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 0) << "the offer flow advances";
    End(win, false);
    EXPECT_EQ(*offers, 1);
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 1);
    // A reference to the signal is taken first, since it can no longer be read through the handle
    // once that is destroyed.
    platform::Ref<varnel::EventSignalContainer> end = handle->_gameModeEnd;
    platform::DestroyImmediate(handle->GetSceneObject());
    end->Raise();
    EXPECT_EQ(CoinLevelButton::CurrentLevel(), 1) << "unregistered when destroyed";
}

TEST_F(QRBUIManagerTest, TheJoystickFollowsOnlyChangesOfTheCaveSceneAndTheSettingsButtonTheShop) {
    auto* object = SceneObject::Create("Joystick");
    auto* controller = object->AddComponent<JoystickCanvasController>();
    controller->JoystickCanvasGO = SceneObject::Create("Canvas");
    Hold(controller->CaveSceneOpened, "CaveSceneOpened", true, true);
    controller->OnGameModeStart(false);
    EXPECT_TRUE(controller->JoystickCanvasGO->ActiveSelf()) << "the value at start is not applied";
    auto* opened = board->Get<bool>(*Existing<varnel::boolCVK>("CaveSceneOpened"), false);
    // The variable already holds true, so writing true alone would be no change. It goes to false
    // first, and the step back to true is what hides the canvas.
    opened->SetValue(false);
    opened->SetValue(true);
    EXPECT_FALSE(controller->JoystickCanvasGO->ActiveSelf());
    controller->OnGameModeEnd(false);
    // With the handler still attached, this change would show the canvas again.
    opened->SetValue(false);
    EXPECT_FALSE(controller->JoystickCanvasGO->ActiveSelf()) << "no longer listening";

    auto* settings = SceneObject::Create("Settings")->AddComponent<LevelHolderSettingsButton>();
    // The settings button needs this step to start and listen before the shop events are raised.
    Step();
    QrbRocketShopButton::OnShowRocketShop().Raise();
    EXPECT_FALSE(settings->GetSceneObject()->ActiveSelf());
    QrbRocketShopButton::OnHideRocketShop().Raise();
    EXPECT_TRUE(settings->GetSceneObject()->ActiveSelf());
    platform::DestroyImmediate(settings->GetSceneObject());
    // The event is static and outlives the button, so a handler left behind would be called on a
    // destroyed object.
    EXPECT_EQ(QrbRocketShopButton::OnShowRocketShop().Count(), 0);
}

}  // namespace
}  // namespace qv
