#include <gtest/gtest.h>

#include "framework/combat/PercentageDisplays.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/ui/UIComponents.h"

namespace varnel {
namespace {

// Displays of a health variable between min and max variables on one actor.
class PercentageDisplaysTest : public testing::DetectionFixture {
  protected:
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
    for (const Case& c : {Case{50, 100, 0.5f, 45}, Case{150, 100, 1, 90}, Case{5, 0, 1, 90}}) {
        Set(current, c.current);
        Set(max, c.max);
        EXPECT_FLOAT_EQ(c.shown, slider->_slider->Value());
        EXPECT_NEAR(c.degrees, needle->GetTransform().LocalEulerAngles().z, 1e-3f);
    }
}

}  // namespace
}  // namespace varnel
