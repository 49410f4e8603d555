/*
 * Checks displays that turn a health value and its bounds into a text, a slider value, an angle
 * and a two-layer bar. The text, slider and angle displays are read right after a variable is set,
 * with no step in between, and they follow the maximum as well as the current value. The two-layer
 * bar runs on timers, so its tests advance the actor in steps of 0.01 s and read both sliders and
 * the alpha at chosen moments. In each test the keys are wired before the state is entered.
 */
#include <gtest/gtest.h>

#include "framework/combat/PercentageDisplays.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/ui/UIComponents.h"

namespace varnel {
namespace {

// Displays of a health variable between min and max variables on one actor.
class PercentageDisplaysTest : public testing::DetectionFixture {
  protected:
    // Displays added here share the same three variables, so one Set reaches every display that
    // has been entered.
    template <class S>
    S* Add() {
        S* state = actor->GetSceneObject()->template AddComponent<S>();
        state->_current.Key = current;
        state->_max.Key = max;
        state->_min.Key = min;
        return state;
    }
    void Set(floatCVK* key, float value) { key->Get(actor->VariableBlackboard())->SetValue(value); }

    testing::StillActor* actor = MakeActor("Hero");
    floatCVK* current = Bind<floatCVK>(actor->VariableBlackboard(), "Health", 35.0f);
    floatCVK* max = Bind<floatCVK>(actor->VariableBlackboard(), "MaxHealth", 100.0f);
    floatCVK* min = Bind<floatCVK>(actor->VariableBlackboard(), "MinHealth", 0.0f);
};

TEST_F(PercentageDisplaysTest, TheTextShowsRoundedCurrentOverMaxAndFollowsChanges) {
    auto* state = Add<FloatPercentageTextDisplayState>();
    state->_text = actor->GetSceneObject()->AddComponent<platform::Text>();
    state->CheckoutEnter(actor);
    EXPECT_EQ("35/100", state->_text->GetText());
    struct Case {
        float current, max;
        const char* shown;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. In the last case the text
    // passes through 7/100 before the new maximum arrives, and a maximum of 0 is printed as it is,
    // since nothing is divided.
    for (const Case& c : {Case{2.5f, 100, "2/100"}, Case{3.5f, 100, "4/100"}, Case{7, 0, "7/0"}}) {
        Set(current, c.current);
        Set(max, c.max);
        EXPECT_EQ(c.shown, state->_text->GetText());
    }
    state->CheckoutExit();
    Set(current, 50);
    EXPECT_EQ("7/0", state->_text->GetText()) << "a left display no longer follows";
}

TEST_F(PercentageDisplaysTest, TheSliderAndTheAngleStopAtTheirEndsAndEqualBoundsShowFull) {
    auto* slider = Add<FloatPercentageSliderDisplayState>();
    slider->_slider = actor->GetSceneObject()->AddComponent<platform::Slider>();
    auto* angle = Add<AngleBased3DPercentageDisplayState>();
    platform::SceneObject* needle = platform::SceneObject::Create("Needle");
    angle->_rotatedTransform = &needle->GetTransform();
    angle->_minLocalAngle = 0;
    angle->_maxLocalAngle = 90;
    angle->_axis = {0, 0, 1};
    slider->CheckoutEnter(actor);
    angle->CheckoutEnter(actor);
    struct Case {
        float current, max, shown, degrees;
    };
    // 50 of 100 gives 0.5 and half of the 90 degrees; 150 stops at 1 and 90. In the last case 5 of
    // 100 shows 0.05 until the maximum is set to 0, which equals the minimum and so counts as
    // full.
    for (const Case& c : {Case{50, 100, 0.5f, 45}, Case{150, 100, 1, 90}, Case{5, 0, 1, 90}}) {
        Set(current, c.current);
        Set(max, c.max);
        EXPECT_FLOAT_EQ(c.shown, slider->_slider->Value());
        EXPECT_NEAR(c.degrees, needle->GetTransform().LocalEulerAngles().z, 1e-3f);
    }
}

// A trail bar of two sliders on an actor that ticks its states each frame; both layer animations
// take 0.1 s and the bar fades over 0.2 s.
class TrailBarTest : public testing::DetectionFixture {
  protected:
    // The member initialisers have already created the actor and bound the keys when this body
    // runs. The minimum is deliberately left without a variable, and the tests then expect
    // fractions as from 0: 80 of 100 shows 0.8.
    TrailBarTest() {
        bar = actor->GetSceneObject()->AddComponent<FloatPercentageSliderDamageableDisplayState>();
        bar->_current.Key = current;
        bar->_max.Key = max;
        bar->_min.IntentionalNull = true;
        bar->_foregroundSlider = actor->GetSceneObject()->AddComponent<platform::Slider>();
        bar->_backgroundSlider = SceneObject("Back")->AddComponent<platform::Slider>();
        bar->_mainAlphaGroup = actor->GetSceneObject()->AddComponent<platform::CanvasGroup>();
        bar->_animateTimer.SetDuration(0.1f);
        bar->_bgAnimateTimer.SetDuration(0.1f);
        bar->_fadeTimer.SetDuration(0.2f);
        bar->_fadeOutAfterNoChangeTimer.SetDuration(1.0f);
    }
    static platform::SceneObject* SceneObject(const char* name) {
        return platform::SceneObject::Create(name);
    }
    void Set(float value) { current->Get(actor->VariableBlackboard())->SetValue(value); }
    float Front() { return bar->_foregroundSlider->Value(); }
    float Back() { return bar->_backgroundSlider->Value(); }
    float Alpha() { return bar->_mainAlphaGroup->alpha; }
    // Adding 0.5 before the cast rounds to the nearest number of steps, because the cast alone
    // would lose a step when the product falls just below a whole number. 0.45 s gives 45 steps.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }

    testing::LateTickingActor* actor = MakeActor<testing::LateTickingActor>("Hero");
    floatCVK* current = Bind<floatCVK>(actor->VariableBlackboard(), "Health", 100.0f);
    floatCVK* max = Bind<floatCVK>(actor->VariableBlackboard(), "MaxHealth", 100.0f);
    FloatPercentageSliderDamageableDisplayState* bar;
};

TEST_F(TrailBarTest, AFullBarFillsTheBackFirstAndTheFrontHalfASecondLater) {
    bar->CheckoutEnter(actor);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(1.0f, Back());
    EXPECT_FLOAT_EQ(0.0f, Front());
    // The front waits 0.5 s and then animates for 0.1 s, so it is full by 0.6 s; this check comes
    // at 0.7 s.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(1.0f, Front());
}

TEST_F(TrailBarTest, TheBackLayerHoldsUntilHalfASecondAfterTheLastHit) {
    bar->CheckoutEnter(actor);
    // Lets both layers fill up first, so that the back stands at 1 when the hits begin.
    Seconds(1.0f);
    Set(80);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(0.8f, Front());
    Set(60);
    // This is 0.75 s after the first hit. Had the delay not been restarted, the back would have
    // left 1 at 0.5 s.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(0.6f, Front());
    EXPECT_FLOAT_EQ(1.0f, Back()) << "the second hit restarted the trail's delay";
    // Now 0.65 s have passed since the second hit, enough for the delay of 0.5 s and the animation
    // of 0.1 s.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(0.6f, Back());
}

TEST_F(TrailBarTest, TheBarFadesByItsFullAndQuietRules) {
    struct Case {
        const char* name;
        bool zeroAtMax, fadeWhenQuiet;
    };
    for (const Case& c : {Case{"full", true, false}, Case{"quiet", false, true}}) {
        SCOPED_TRACE(c.name);
        bar->_alphaZeroAtMax = c.zeroAtMax;
        bar->_fadeOutAfterNoChange = c.fadeWhenQuiet;
        Set(50);
        bar->CheckoutEnter(actor);
        Seconds(0.8f);
        EXPECT_FLOAT_EQ(1.0f, Alpha()) << "shown while half full and changed lately";
        Set(100);
        // Two seconds cover the slower rule: 1 s without a change and then 0.2 s of fading.
        Seconds(2.0f);
        EXPECT_FLOAT_EQ(0.0f, Alpha());
        Set(90);
        // Half of the fade time of 0.2 s gives an alpha near 0.5. One step of 0.01 s moves it by
        // 0.05, which the tolerance allows for.
        Seconds(0.1f);
        EXPECT_NEAR(0.5f, Alpha(), 0.06f) << "a change below full fades the bar in again";
        bar->CheckoutExit();
        // The same bar serves both rounds, and its fade was stopped halfway, so the timer is put
        // back before the next round.
        bar->_fadeTimer.SetElapsedTime(0.0f);
    }
}

}  // namespace
}  // namespace varnel
