/*
 * Checks the button widgets through what a player or the game would notice: raised signals, opened
 * windows, scrollbar values, scale and log lines. The tests build objects in a world fixture, send
 * pointer notifications or call the widgets directly, and run frames with Step, giving a frame
 * count and a frame length where time matters. A signal registered in the shared fixture counts
 * its raises in `raised`, which the event tests read after their actions. The scrollbar tests
 * extend that fixture with a pair of buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "game/common/ButtonWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/io/SystemBrowser.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::UIPointer::SendPointerClick;
using platform::UIPointer::SendPointerDown;
using platform::UIPointer::SendPointerUp;

class ButtonWidgetsTest : public platform::testing::WorldFixture {
  protected:
    ButtonWidgetsTest() {
        signal = platform::DataAsset::Create<varnel::EventSignalContainer>("Tapped");
        signal->Register(varnel::EventAction::FromLambda(nullptr, "count", [this] { ++raised; }));
    }
    // An inactive object with a button, for components to be configured before they wake.
    SceneObject* ButtonObject() {
        SceneObject* object = SceneObject::Create("button");
        object->SetActive(false);
        button = object->AddComponent<platform::Button>();
        return object;
    }

    varnel::EventSignalContainer* signal = nullptr;
    platform::Button* button = nullptr;
    // Starts at zero for every test, since the test framework builds a new fixture object for
    // each.
    int raised = 0;
};

TEST_F(ButtonWidgetsTest, AClickRaisesTheEventUntilTheRaiserIsDestroyed) {
    SceneObject* object = ButtonObject();
    auto* raiser = object->AddComponent<RaiseEventOnClick>();
    raiser->_event = signal;
    object->SetActive(true);
    button->onClick().Raise();
    EXPECT_EQ(raised, 1);
    // Only the raiser goes; the button stays, so the second click shows that the raiser took its
    // listener along.
    platform::DestroyImmediate(raiser);
    button->onClick().Raise();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(button->onClick().Count(), 0);
}

TEST_F(ButtonWidgetsTest, TheFunctionRaiserLogsEachRaise) {
    auto* raiser = SceneObject::Create("f")->AddComponent<RaiseEventFunc>();
    raiser->_event = signal;
    raiser->RaiseEvent();
    EXPECT_EQ(raised, 1);
    // Comparing the whole list also catches a second message.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{RaiseEventFunc::kRaised}));
}

TEST_F(ButtonWidgetsTest, OnlyTheNotificationOfTheClickTypeActs) {
    struct Case {
        ClickType type;
        // Running totals, not raises per step: {0, 1, 1} means that the release raised once and
        // the click added nothing.
        std::vector<int> raisedAfterDownUpClick;
    };
    const Case cases[] = {{ClickType::OnPointerDown, {1, 1, 1}},
                          {ClickType::OnPointerUp, {0, 1, 1}},
                          {ClickType::OnClick, {0, 0, 1}}};
    for (const Case& c : cases) {
        // The cases share one signal, so the count starts over for each.
        raised = 0;
        SceneObject* object = SceneObject::Create("typed");
        auto* raiser = object->AddComponent<QVRaiseEventOnClickType>();
        raiser->_event = signal;
        raiser->clickType = c.type;
        std::vector<int> seen;
        SendPointerDown(*object, {});
        seen.push_back(raised);
        SendPointerUp(*object, {});
        seen.push_back(raised);
        SendPointerClick(*object, {});
        seen.push_back(raised);
        EXPECT_EQ(seen, c.raisedAfterDownUpClick) << static_cast<int>(c.type);
        platform::DestroyImmediate(object);
    }
}

TEST_F(ButtonWidgetsTest, AWindowControllerOpensItsPopUpsAndClosingAWindowResumesTheGame) {
    struct Case {
        bool withCloseWindow;
        bool startTime;
        float timeScale;
    };
    // Closing a window restarts time even with StartTimeWhenClick off; the flag does so on its
    // own; with neither, the game stays paused.
    const Case cases[] = {{true, false, 1.0f}, {false, true, 1.0f}, {false, false, 0.0f}};
    for (const Case& c : cases) {
        // Paused again for each case, because the one before may have left the scale at 1.
        platform::Time::SetTimeScale(0.0f);
        SceneObject* popUp = SceneObject::Create("popUp");
        popUp->SetActive(false);
        SceneObject* shown = SceneObject::Create("shown");
        SceneObject* object = SceneObject::Create("controller");
        auto* controller = object->AddComponent<UIWindowController>();
        controller->clickType = ClickType::OnClick;
        controller->StartTimeWhenClick = c.startTime;
        controller->PopUpWindows = {popUp};
        if (c.withCloseWindow) controller->CloseWindows = {shown};
        SendPointerDown(*object, {});
        // The controller is set to act on the click, so the press before it must change nothing.
        EXPECT_FALSE(popUp->ActiveSelf());
        SendPointerClick(*object, {});
        EXPECT_TRUE(popUp->ActiveSelf());
        EXPECT_EQ(shown->ActiveSelf(), !c.withCloseWindow);
        EXPECT_EQ(platform::Time::TimeScale(), c.timeScale);
    }
}

TEST_F(ButtonWidgetsTest, ALinkButtonOpensItsLinkOnEachClick) {
    SceneObject* object = ButtonObject();
    object->AddComponent<LinkButton>()->LinkURL = "https://example.org/privacy";
    object->SetActive(true);
    // A frame passes between activation and click, so a listener added as late as that frame is in
    // place.
    Step();
    button->onClick().Raise();
    EXPECT_EQ(platform::SystemBrowser::OpenedURLs(),
              (std::vector<std::string>{"https://example.org/privacy"}));
}

// The scroller sits on the object of its own button and is handed only the scrollbar and the other
// button; the tests still expect it to switch `own`.
class ScrollWithButtonTest : public ButtonWidgetsTest {
  protected:
    ScrollWithButtonTest() {
        SceneObject* object = SceneObject::Create("more");
        own = object->AddComponent<platform::Button>();
        scroll = object->AddComponent<ScrollWithButton>();
        bar = SceneObject::Create("bar")->AddComponent<platform::Scrollbar>();
        other = SceneObject::Create("less")->AddComponent<platform::Button>();
        scroll->Target = bar;
        scroll->TheOtherButton = other;
    }
    platform::Button* own = nullptr;
    ScrollWithButton* scroll = nullptr;
    platform::Scrollbar* bar = nullptr;
    platform::Button* other = nullptr;
};

// A step is 0.1 and is cut at the ends: 0.95 goes to 1 rather than 1.05, and 0.05 to 0 rather than
// -0.05. Reaching either end disables the button that stepped, and the first step enables the
// other one.
TEST_F(ScrollWithButtonTest, AStepStopsAtTheEndAndDisablesItsButtonThere) {
    bar->SetValue(0.95f);
    other->interactable = false;
    scroll->Increment();
    EXPECT_EQ(bar->Value(), 1.0f);
    EXPECT_FALSE(own->interactable);
    EXPECT_TRUE(other->interactable);
    scroll->Decrement();
    EXPECT_FLOAT_EQ(bar->Value(), 0.9f);
    EXPECT_TRUE(own->interactable);
    bar->SetValue(0.05f);
    scroll->Decrement();
    EXPECT_EQ(bar->Value(), 0.0f);
    EXPECT_FALSE(own->interactable);
}

TEST_F(ScrollWithButtonTest, AHeldButtonStepsAfterEveryWaitAndAnEarlyReleaseStepsNever) {
    bar->SetValue(0.5f);
    scroll->OnPointerDown(true);
    // Holds for 0.08 s, short of the 0.1 s wait.
    Step(2, 0.04f);
    scroll->OnPointerUp();
    // Another 0.2 s would expose a wait that outlived the release.
    Step(5, 0.04f);
    EXPECT_EQ(bar->Value(), 0.5f);
    // Steps once the wait of 0.1 s has passed: after the third and the sixth frame of 0.04 s.
    scroll->OnPointerDown(false);
    Step(6, 0.04f);
    scroll->OnPointerUp();
    // Two steps have taken 0.5 to 0.3; six more frames would take two more if the hold went on.
    Step(6, 0.04f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
}

TEST_F(ScrollWithButtonTest, AStepWithoutItsScrollbarOrOtherButtonFailsAndChangesNothing) {
    bar->SetValue(0.5f);
    scroll->TheOtherButton = nullptr;
    scroll->Increment();
    // Put back so that the second half lacks the scrollbar alone.
    scroll->TheOtherButton = other;
    scroll->Target = nullptr;
    scroll->Decrement();
    // Both calls give up before touching the value or their own button, each with one error.
    EXPECT_EQ(bar->Value(), 0.5f);
    EXPECT_TRUE(own->interactable);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{ScrollWithButton::kSetupError, ScrollWithButton::kSetupError}));
}

TEST_F(ButtonWidgetsTest, PointerEnterAndExitReachTheirListenersWithThePointer) {
    SceneObject* object = SceneObject::Create("hover");
    auto* hover = object->AddComponent<PointerEnterExitBehaviour>();
    std::vector<std::string> journal;
    hover->onPointerEnter().Add(nullptr, "enter", [&journal](const platform::PointerEventData& e) {
        journal.push_back("enter " + std::to_string(e.pointerId));
    });
    hover->onPointerExit().Add(nullptr, "exit", [&journal](const platform::PointerEventData& e) {
        journal.push_back("exit " + std::to_string(e.pointerId));
    });
    platform::PointerEventData data;
    // A recognisable id shows that the event data itself reaches the listeners.
    data.pointerId = 3;
    platform::UIPointer::SendPointerEnter(*object, data);
    platform::UIPointer::SendPointerExit(*object, data);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 3", "exit 3"}));
}

TEST_F(ButtonWidgetsTest, TheSqueezeRunsWhileTheGameIsPausedAndHoldsTheAnimatorOffUntilItIsDone) {
    SceneObject* object = SceneObject::Create("squeeze");
    auto* animator = object->AddComponent<platform::Animator>();
    auto* squeeze = object->AddComponent<DoScaleButtonClick>();
    squeeze->ScaleDownTo = {0.5f, 0.5f, 0.5f};
    squeeze->ScaleDownDuration = 0.1f;
    squeeze->ScaleDownEase = platform::Ease::Linear;
    squeeze->ScaleUpTo = {1.0f, 1.0f, 1.0f};
    squeeze->ScaleUpDuration = 0.2f;
    Step();
    platform::Time::SetTimeScale(0.0f);
    SendPointerDown(*object, {});
    EXPECT_FALSE(animator->Enabled());
    // Half of the 0.1 s squeeze, linear from 1 to 0.5, gives 0.75; it advances although the time
    // scale is 0.
    Step(1, 0.05f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.75f, 1e-4f);
    // Releasing mid-squeeze finishes the squeeze at once and scales back up.
    SendPointerUp(*object, {});
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    // Now 0.1 s into the 0.2 s of scaling up, so the animator must still be off.
    Step(2, 0.05f);
    EXPECT_FALSE(animator->Enabled());
    // Makes 0.25 s in total, past the end, so the scale is exactly one and the animator is back.
    Step(3, 0.05f);
    EXPECT_EQ(object->GetTransform().LocalScale(), platform::Vector3::one);
    EXPECT_TRUE(animator->Enabled());
}

}  // namespace
}  // namespace qv
