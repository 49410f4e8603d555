/*
 * Drives the variable-bound widgets through their lifecycle hooks and checks what ends up on
 * sliders, images, texts, buttons and markers. A test puts variables on the fixture's board, wires
 * a widget to their keys, calls its start hook, then writes new values and compares the display.
 * Time is stepped by hand where a lerp or a fade is involved. BoolButtonTest extends the fixture
 * with a ready-wired button whose variable starts false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/hud/VariableBoundWidgets.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Screen.h"

namespace qv {

namespace {

using platform::SceneObject;
using Mode = GameModeActorValueSliderDisplay::Mode;

class VariableBoundWidgetsTest : public varnel::testing::ApplicationFixture {
  protected:
    template <class T>
    static T* On(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
    // Sets the variable if the board already has it and creates it otherwise, so one test can
    // reuse an id, as the table of slider cases does. TValue is deduced from the argument and must
    // match the key's type: a float key needs 1.0f, not 1.0.
    template <class TKey, class TValue>
    TKey* Put(const std::string& id, const TValue& value) {
        TKey* key = Existing<TKey>(id);
        if (board->HasKey(*key, false)) {
            board->Get<TValue>(*key)->SetValue(value);
        } else {
            board->AddAndCreate(*key, value);
        }
        return key;
    }
    // For variables already on the board; the result of Get is used unchecked, so Put or Hold the
    // id first.
    template <class TKey, class TValue>
    void Write(const std::string& id, const TValue& value) {
        board->Get<TValue>(*Existing<TKey>(id))->SetValue(value);
    }
    // A display of the actor's "Health" between "Min" and "Max".
    GameModeActorValueSliderDisplay* Display(float min, float max, float current) {
        auto* display = On<GameModeActorValueSliderDisplay>("Bar");
        display->_actor = actor;
        display->_currentCVK = Put<varnel::floatCVK>("Health", current);
        display->_minCVK = Put<varnel::floatCVK>("Min", min);
        display->_maxCVK = Put<varnel::floatCVK>("Max", max);
        // All three elements are added so that a test can pick any mode afterwards. The display is
        // returned unstarted, which leaves time to set its options.
        display->_slider = display->GetSceneObject()->AddComponent<platform::Slider>();
        display->_image = display->GetSceneObject()->AddComponent<platform::Image>();
        display->_canvasGroup = display->GetSceneObject()->AddComponent<platform::CanvasGroup>();
        return display;
    }
    static float Shown(const GameModeActorValueSliderDisplay& display) {
        switch (display._mode) {
            case Mode::Slider:
                return display._slider->Value();
            case Mode::ImageFill:
                return display._image->fillAmount;
            case Mode::CanvasGroup:
                return display._canvasGroup->alpha;
        }
        // Reached only by a value outside the enum; no fraction in these tests is negative, so it
        // cannot match by chance.
        return -1.0f;
    }
};

TEST_F(VariableBoundWidgetsTest, TheSliderDisplayShowsTheFractionBetweenTheBounds) {
    struct Case {
        float min, max, current;
        bool inverse;
        Mode mode;
        float shown;
    };
    // 50 of 0 to 200 is 0.25, or 0.75 inverted. The 0 to 0 rows cover the empty range, where a
    // plain division would be 0 / 0. The last row has a minimum above 0, so 150 gives 50 / 100.
    const Case cases[] = {
        {0, 200, 50, true, Mode::Slider, 0.75f},       {0, 200, 50, false, Mode::ImageFill, 0.25f},
        {0, 0, 0, false, Mode::CanvasGroup, 1.0f},     {0, 0, 0, true, Mode::Slider, 0.0f},
        {100, 200, 150, false, Mode::ImageFill, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        auto* display = Display(c.min, c.max, c.current);
        display->_inverse = c.inverse;
        display->_mode = c.mode;
        display->OnGameModeStart(false);
        EXPECT_FLOAT_EQ(Shown(*display), c.shown);
        // The next case writes to the same variables, so the old display is removed before it
        // could react to them.
        platform::DestroyImmediate(display->GetSceneObject());
    }
}

TEST_F(VariableBoundWidgetsTest, TheSliderDisplayFollowsEachBoundUntilFinalize) {
    auto* display = Display(0, 100, 50);
    display->_mode = Mode::ImageFill;
    display->OnGameModeStart(false);
    // Only the maximum changes: 50 / 200 is 0.25.
    Write<varnel::floatCVK>("Max", 200.0f);
    EXPECT_FLOAT_EQ(Shown(*display), 0.25f);
    Write<varnel::floatCVK>("Health", 100.0f);
    EXPECT_FLOAT_EQ(Shown(*display), 0.5f);
    display->OnGameModeFinalize(false);
    // A display still listening would go to 200 / 200, which is 1.
    Write<varnel::floatCVK>("Health", 200.0f);
    EXPECT_FLOAT_EQ(Shown(*display), 0.5f);
}

TEST_F(VariableBoundWidgetsTest, TheSliderDisplayReadsItsActorFromAGlobalVariable) {
    auto* display = Display(0, 4, 1);
    // With no direct actor, the 1 / 4 below can only be reached through the global variable.
    display->_actor = nullptr;
    display->_useGlobalBlackboard = true;
    display->_blackboardKey = gameKey;
    display->_actorCVK = Put<varnel::ActorCVK>("Hero", platform::Ref<varnel::Actor>(actor));
    display->OnGameModeStart(false);
    EXPECT_FLOAT_EQ(Shown(*display), 0.25f);
}

TEST_F(VariableBoundWidgetsTest, ALerpingDisplayMovesOneStepPerChange) {
    auto* display = Display(0, 1, 0);
    display->_lerpToValue = true;
    display->OnGameModeStart(false);
    // Sets the frame time to 1/60 s before the write, since the lerp step is computed from it.
    Step(1, 1.0f / 60.0f);
    Write<varnel::floatCVK>("Health", 1.0f);
    EXPECT_NEAR(Shown(*display), 1.0f / 6.0f, 1e-4f) << "10 x 1/60 of the way";
    // Ten more frames without a write must leave the bar where it is.
    Step(10, 1.0f / 60.0f);
    EXPECT_NEAR(Shown(*display), 1.0f / 6.0f, 1e-4f) << "no catch-up between changes";
}

TEST_F(VariableBoundWidgetsTest, IntTextsPrintTheValueWithTheirAddition) {
    auto* text = On<GameModeBlackboardIntText>("Level");
    text->_text = text->GetSceneObject()->AddComponent<platform::Text>();
    text->_prefix = "x";
    text->_addition = 1;
    text->_blackboardKey = gameKey;
    text->_variableKey = Put<varnel::intCVK>("Count", 4);
    text->OnGameModeStart(false);
    EXPECT_EQ(text->_text->GetText(), "x5");
    Write<varnel::intCVK>("Count", 9);
    EXPECT_EQ(text->_text->GetText(), "x10");
    // The text element is a separate component on the same scene object. It outlives the widget,
    // so its pointer is taken before the widget goes.
    platform::Text* shown = text->_text.Get();
    platform::DestroyImmediate(text);
    Write<varnel::intCVK>("Count", 1);
    EXPECT_EQ(shown->GetText(), "x10") << "a destroyed text no longer follows";

    auto* onEvent = On<SetIntTextFromBlackboard>("Coins");
    onEvent->Text = onEvent->GetSceneObject()->AddComponent<platform::Text>();
    onEvent->Suffix = " coins";
    onEvent->BlackboardKey = gameKey;
    onEvent->CVK = Existing<varnel::intCVK>("Count");
    onEvent->EventSignal = Signal("CoinsChanged");
    onEvent->OnApplicationPrepare(false);
    // Count still holds the 1 written after the first widget was destroyed.
    EXPECT_EQ(onEvent->Text->GetText(), "1 coins");
    Write<varnel::intCVK>("Count", 3);
    EXPECT_EQ(onEvent->Text->GetText(), "1 coins") << "only the event refreshes";
    onEvent->EventSignal->Raise();
    EXPECT_EQ(onEvent->Text->GetText(), "3 coins");
}

TEST_F(VariableBoundWidgetsTest, ValueTextsPrintAnyValueOrReportAMissingVariable) {
    auto* text = On<GameModeBlackboardValueText>("Name");
    text->_text = text->GetSceneObject()->AddComponent<platform::Text>();
    text->_prefix = "<";
    text->_suffix = ">";
    text->_blackboardKey = gameKey;
    // A float key in the untyped key field; the whole number 3.0 written later prints without
    // decimals.
    text->_variableKey = Put<varnel::floatCVK>("Speed", 2.5f);
    text->OnGameModeStart(false);
    EXPECT_EQ(text->_text->GetText(), "<2.5>");
    Write<varnel::floatCVK>("Speed", 3.0f);
    EXPECT_EQ(text->_text->GetText(), "<3>");

    auto* missing = On<GameModeBlackboardValueText>("Missing");
    missing->_blackboardKey = gameKey;
    // The key exists but no variable is put on the board under it. No text is assigned either, as
    // this part looks only at the log.
    missing->_variableKey = Existing<varnel::intCVK>("Absent");
    missing->OnGameModeStart(false);
    EXPECT_TRUE(
        log.Contains("bb Game is not contained in global bb's or bb does not contain the key Absent"));
}

class BoolButtonTest : public VariableBoundWidgetsTest {
  protected:
    BoolButtonTest() {
        dependent = On<BoolVariableDependentButton>("Play");
        button = dependent->GetSceneObject()->AddComponent<platform::Button>();
        image = SceneObject::Create("Icon")->AddComponent<platform::Image>();
        // Four different steps of colour with an alpha of 0.5, so a multiplier wrongly applied to
        // alpha would show up as 0.4.
        image->color = platform::Color(1.0f, 0.5f, 0.25f, 0.5f);
        dependent->images = {image};
        dependent->changeColorOnDisable = true;
        // The variable starts false, so preparing the button is enough to disable it.
        Hold(dependent->boolVariableData, "CanPlay", false, true);
    }
    BoolVariableDependentButton* dependent;
    platform::Button* button;
    platform::Image* image;
};

TEST_F(BoolButtonTest, AFalseVariableGreysTheImagesKeepsTheirAlphaAndBlocksPresses) {
    dependent->OnApplicationPrepare(false);
    EXPECT_FALSE(button->interactable);
    // Each channel is multiplied by the default 0.8, while alpha stays at 0.5.
    EXPECT_FLOAT_EQ(image->color.r, 0.8f);
    EXPECT_FLOAT_EQ(image->color.g, 0.4f);
    EXPECT_FLOAT_EQ(image->color.b, 0.2f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    Write<varnel::boolCVK>("CanPlay", true);
    EXPECT_TRUE(button->interactable);
    // Compared exactly: the colour must come back as it was, not merely close to it.
    EXPECT_EQ(image->color, platform::Color(1.0f, 0.5f, 0.25f, 0.5f));
}

TEST_F(BoolButtonTest, NotControllingFreezesTheLookUntilControlReturns) {
    dependent->OnApplicationPrepare(false);
    dependent->IsControlling(false);
    // The variable is now true, yet the button must stay disabled while control is off.
    Write<varnel::boolCVK>("CanPlay", true);
    EXPECT_FALSE(button->interactable);
    // No write follows, so the press state can only come from the value the variable already has.
    dependent->IsControlling(true);
    EXPECT_TRUE(button->interactable);
}

TEST_F(BoolButtonTest, AMissingGlobalVariableOrButtonLeavesTheButtonAlone) {
    // Replaces the key held by the fixture with one that has no variable on the board.
    dependent->boolVariableData.Key = Existing<varnel::boolCVK>("Unknown");
    dependent->OnApplicationPrepare(false);
    EXPECT_TRUE(log.Contains(BoolVariableDependentButton::kNotGlobalLine));
    EXPECT_TRUE(button->interactable);

    // This object has no Button. Its variable is false and colouring is on, so a widget that went
    // ahead would turn red to 0.8.
    auto* bare = On<BoolVariableDependentButton>("Bare");
    Hold(bare->boolVariableData, "CanPlay", false, true);
    bare->images = {image};
    bare->changeColorOnDisable = true;
    bare->OnApplicationPrepare(false);
    EXPECT_FLOAT_EQ(image->color.r, 1.0f) << "no button: nothing changes";
}

TEST_F(VariableBoundWidgetsTest, AHideShowPanelHidesOnEntryAndFadesOutOnHideInRealTime) {
    auto* panel = actor->GetSceneObject()->AddComponent<SimpleHideShowPanelState>();
    panel->_image = SceneObject::Create("Panel")->AddComponent<platform::Image>();
    panel->_showEvent = Signal("Show");
    panel->_hideEvent = Signal("Hide");
    panel->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(panel->_image->color.a, 0.0f);
    panel->_showEvent->Raise();
    EXPECT_FLOAT_EQ(panel->_image->color.a, 1.0f);
    // Game time is stopped, so the fade can only progress on unscaled time.
    platform::Time::SetTimeScale(0.0f);
    panel->_hideEvent->Raise();
    // 15 steps of 1/60 s are 0.25 s, half of the half-second fade.
    Step(15, 1.0f / 60.0f);
    EXPECT_NEAR(panel->_image->RenderedAlpha(), 0.5f, 1e-3f) << "halfway after 0.25 s while paused";
    // 35 steps in total, about 0.58 s, take the fade past its end.
    Step(20, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(panel->_image->RenderedAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel->_image->color.a, 1.0f) << "the fade leaves the colour alone";
    panel->CheckoutExit();
    panel->_showEvent->Raise();
    EXPECT_FLOAT_EQ(panel->_image->color.a, 1.0f);

    auto* grouped = actor->GetSceneObject()->AddComponent<SimpleHideShowPanelState>();
    grouped->_useCanvasGroup = true;
    grouped->_canvasGroup = SceneObject::Create("Group")->AddComponent<platform::CanvasGroup>();
    // No show event is assigned to this panel, so the test calls Show directly.
    grouped->_hideEvent = Signal("Hide");
    grouped->CheckoutEnter(actor);
    grouped->Show();
    EXPECT_FLOAT_EQ(grouped->_canvasGroup->alpha, 1.0f);
    // No time is stepped between the raise and the check, so even a very short fade would fail
    // here.
    grouped->_hideEvent->Raise();
    EXPECT_FLOAT_EQ(grouped->_canvasGroup->alpha, 0.0f) << "a group hides at once";
}

TEST_F(VariableBoundWidgetsTest, TheUIOverriderInstallsTheCurrentPanelVariable) {
    auto* ui = SceneObject::Create("UI");
    auto* uiBoard = ui->AddComponent<varnel::ConfigurableBlackboard>();
    auto* overrider = ui->AddComponent<BaseUIBlackboardVBO>();
    overrider->_currentPanel.Key = Existing<varnel::UIPanelKeyCVK>("CurrentPanel");
    // The board is passed in directly; the overrider only has to create the variable named by its
    // key.
    overrider->ApplyOverrides(*uiBoard);
    EXPECT_TRUE(uiBoard->HasKey(*overrider->_currentPanel.Key, false));
}

TEST_F(VariableBoundWidgetsTest, TheMarkerFollowsItsTargetAndSticksToTheMarginOutside) {
    // Puts the middle of the screen at (500, 1000), the point expected for a target straight
    // ahead.
    platform::Screen::SetSize(1000, 2000);
    SceneObject* eye = SceneObject::Create("Camera");
    // The state is given no camera; it finds this one by the main-camera tag.
    eye->SetTag(platform::Camera::kMainCameraTag);
    eye->AddComponent<platform::Camera>();
    SceneObject* target = SceneObject::Create("Target");
    SceneObject* marker = SceneObject::Create("Marker");
    auto* inside = platform::DataAsset::Create<platform::Sprite>("Inside");
    auto* outside = platform::DataAsset::Create<platform::Sprite>("Outside");
    auto* state = actor->GetSceneObject()->AddComponent<ShowMarkerOnUIState>();
    // The references are wrapped explicitly, so that the deduced value type is a Ref like the
    // field's and not a raw pointer.
    Hold(state->_transfromToShowMarkerOn, "Tracked",
         platform::Ref<platform::Transform>(&target->GetTransform()));
    Hold(state->_markerTransform, "MarkerAt", platform::Ref<platform::Transform>(&marker->GetTransform()));
    Hold(state->_markerInUI, "MarkerImage",
         platform::Ref<platform::Image>(marker->AddComponent<platform::Image>()));
    Hold(state->_insideOfScreenSprite, "InsideSprite", platform::Ref<platform::Sprite>(inside));
    Hold(state->_outsideOfScreenSprite, "OutsideSprite", platform::Ref<platform::Sprite>(outside));
    Hold(state->_screenOffset, "Margin", platform::Vector2(100, 100));
    state->_showIfInsideOffScreen = true;
    state->_showIfOutsideOffScreen = true;
    // Entered only after all variables are held, because the state picks them up on its way in.
    state->CheckoutEnter(actor);
    auto* image = marker->GetComponent<platform::Image>();
    struct Case {
        platform::Vector3 target;
        platform::Sprite* sprite;
        platform::Vector3 marker;
    };
    // Straight ahead is the middle of the screen; far to the right is clamped to the margin.
    for (const Case& c :
         {Case{{0, 0, 10}, inside, {500, 1000, 0}}, Case{{100, 0, 10}, outside, {900, 1000, 0}}}) {
        target->GetTransform().SetPosition(c.target);
        state->OnUpdate();
        EXPECT_EQ(image->sprite.Get(), c.sprite);
        EXPECT_EQ(marker->GetTransform().Position(), c.marker);
    }
    // A side margin of 500 on a screen 1000 wide shrinks the box to the single column x = 500,
    // exactly where a target straight ahead appears.
    board->Get<platform::Vector2>(*Existing<varnel::Vector2CVK>("Margin"))->SetValue({500, 100});
    // Left and entered again so that the bounds are worked out from the new margin.
    state->CheckoutExit();
    state->CheckoutEnter(actor);
    target->GetTransform().SetPosition({0, 0, 10});
    state->OnUpdate();
    EXPECT_EQ(image->sprite.Get(), outside) << "on the margin line counts as outside";
    // The target has not moved and still counts as outside, so the next update must hide the
    // marker.
    state->_showIfOutsideOffScreen = false;
    state->OnUpdate();
    EXPECT_FALSE(marker->ActiveSelf());
}

}  // namespace
}  // namespace qv
