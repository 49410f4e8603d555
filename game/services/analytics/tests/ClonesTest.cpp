/*
 * Checks what Clone copies from four analytics components and what it leaves behind. Each block
 * sets a component up, runs it far enough to gain some runtime state, clones it, and then reads
 * the settings or the state of the copy. The original has to run before it is cloned, since an
 * idle one could not show that its state was dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/meta/GameStatisticsSenders.h"
#include "game/services/analytics/AnalyticsStates.h"
#include "game/services/analytics/FPSTracking.h"
#include "game/services/analytics/UIEventButton.h"
#include "game/services/analytics/tests/AnalyticsFixture.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv {
namespace {

class ClonesTest : public testing::AnalyticsFixture {
  protected:
    template <class T>
    static std::unique_ptr<T> CloneOf(const T& original) {
        // Clone hands back the base type, so the copy is cast down to T; release passes it on so
        // that it keeps a single owner.
        std::unique_ptr<platform::Component> copy = original.Clone();
        return std::unique_ptr<T>(static_cast<T*>(copy.release()));
    }
};

TEST_F(ClonesTest, AClonedSenderCarriesItsSettingsAndNoneOfWhatItDid) {
    auto* takeover = platform::SceneObject::Create("Takeover")->AddComponent<QVSendOvertakenEventState>();
    Hold(takeover->_levelIndex, "Level", 0, true);
    takeover->_objectType = "Barrel";
    takeover->_sendOnlyOnce = true;
    takeover->CheckoutEnter(actor);
    auto takeoverCopy = CloneOf(*takeover);
    EXPECT_EQ(takeoverCopy->_objectType, "Barrel");
    EXPECT_TRUE(takeoverCopy->_sendOnlyOnce);
    EXPECT_FALSE(takeoverCopy->EventSent());

    auto* buttonObject = platform::SceneObject::Create("Button");
    buttonObject->AddComponent<platform::Button>();
    auto* button = buttonObject->AddComponent<UIEventButton>();
    button->buttonName = "Play";
    button->eventCooldown = 0.5f;
    button->uiButtonEventSignal = Signal("Clicked");
    button->OnApplicationPrepare(false);
    auto buttonCopy = CloneOf(*button);
    EXPECT_EQ(buttonCopy->buttonName, "Play");
    EXPECT_EQ(buttonCopy->eventCooldown, 0.5f);
    EXPECT_EQ(buttonCopy->uiButtonEventSignal.Get(), button->uiButtonEventSignal.Get());
    EXPECT_FALSE(buttonCopy->Assigned());

    auto* playTime = platform::SceneObject::Create("PlayTime")->AddComponent<PlayTimeEventSender>();
    Hold(playTime->_levelIndex, "Level", 0, true);
    playTime->_winEvent = Signal("Win");
    playTime->OnGameModeStart(false);
    auto playTimeCopy = CloneOf(*playTime);
    EXPECT_EQ(playTimeCopy->_winEvent.Get(), playTime->_winEvent.Get());
    // Level index 0 is noted as started level 1, so the 0 in the copy means that no start was
    // recorded.
    EXPECT_EQ(playTime->StartedLevel(), 1);
    EXPECT_EQ(playTimeCopy->StartedLevel(), 0);

    auto* tracker = platform::SceneObject::Create("Tracker")->AddComponent<FPSTrackingState>();
    Hold(tracker->_latestFPS, "FPS", 0.0f);
    // The pause is lifted after entry and the three frames still count, so the flag is read while
    // the state runs. They add up to 0.06 s, too short to close the quarter-second window and
    // clear the count.
    tracker->_paused = true;
    tracker->CheckoutEnter(actor);
    tracker->_paused = false;
    Step(3, 0.02f);
    auto trackerCopy = CloneOf(*tracker);
    EXPECT_EQ(tracker->FrameCount(), 3);
    EXPECT_EQ(trackerCopy->FrameCount(), 0);
    EXPECT_EQ(trackerCopy->TotalDeltaTime(), 0.0f);
}

}  // namespace
}  // namespace qv
