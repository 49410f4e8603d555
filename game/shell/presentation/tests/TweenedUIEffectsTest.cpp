/*
 * Drives small presentation components frame by frame and compares the scale, position, text,
 * material and sound they produce with worked numbers. Components whose behaviour begins on
 * activation are built on an inactive object, given their fields and then switched on, so the
 * first activation already sees the test's values. Step moves time on, and the frame counts fit
 * frames of 1/60 second. Switching the time scale between 0 and 1 separates what runs on game time
 * from what runs on real time.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/common/SoundManager.h"
#include "game/shell/presentation/TweenedUIEffects.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class TweenedUIEffectsTest : public varnel::testing::ApplicationFixture {
  protected:
    // The object is switched off before the component is added, so nothing reacts to activation
    // until the test has set the fields and calls SetActive(true) itself.
    template <class T>
    static T* Hidden(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static Vector3 Scale(const platform::Component& c) { return c.GetTransform()->LocalScale(); }
};

TEST_F(TweenedUIEffectsTest, TheIntroStaysALineForAFrameAndItsDelayThenGrowsWhilePaused) {
    auto* intro = Hidden<DoScaleExpandIntro>("Panel");
    intro->GetTransform()->SetLocalScale({2, 3, 4});
    intro->x = true;
    intro->y = true;
    intro->WithDelay = 0.5f;
    intro->CompleteDuration = 1.0f;
    // The scale must collapse on activation itself, with game time stopped and no frame stepped.
    // Only the chosen axes go to zero; z keeps its 4.
    platform::Time::SetTimeScale(0.0f);
    intro->GetSceneObject()->SetActive(true);
    EXPECT_EQ(Scale(*intro), Vector3(0, 0, 4));
    platform::Time::SetTimeScale(1.0f);
    Step(30);  // the frame, then not quite half a second of game time
    EXPECT_EQ(Scale(*intro), Vector3(0, 0, 4));
    // Two more frames make 32: one starting frame plus 31/60, about 0.52 s, which passes the 0.5 s
    // delay. Stopping game time any earlier would freeze the delay, because it counts scaled time.
    Step(2);
    platform::Time::SetTimeScale(0.0f);
    // 70 frames are about 1.17 s of real time, longer than the 1 s growth.
    Step(70);
    EXPECT_EQ(Scale(*intro), Vector3(2, 3, 4)) << "grown on real time";
    EXPECT_TRUE(log.Contains("scale up"));
    // Overwrites the finished scale, so the next check can pass only if disabling writes the
    // remembered (2, 3, 4) back.
    intro->GetTransform()->SetLocalScale({1, 1, 1});
    intro->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Scale(*intro), Vector3(2, 3, 4)) << "disabling restores the full scale";
}

TEST_F(TweenedUIEffectsTest, TheXOnlyIntroGrowsTheWidthAndWithoutXNothingMoves) {
    for (bool x : {true, false}) {
        auto* intro = Hidden<DoScaleExpandIntro>("Bar");
        intro->GetTransform()->SetLocalScale({2, 3, 4});
        intro->x = x;
        intro->CompleteDuration = 0.5f;
        intro->GetSceneObject()->SetActive(true);
        EXPECT_EQ(Scale(*intro), x ? Vector3(0, 3, 4) : Vector3(2, 3, 4));
        Step(5);
        // One line serves both cases: the growing bar must still be short of 2, while the
        // untouched one stays at exactly 2 and so needs the looser 2.1.
        EXPECT_LT(Scale(*intro).x, x ? 2.0f : 2.1f);
        // 45 frames in total, 0.75 s, are past the 0.5 s duration.
        Step(40);
        EXPECT_EQ(Scale(*intro), Vector3(2, 3, 4));
    }
}

TEST_F(TweenedUIEffectsTest, ReenablingAScale2dRestartsFromScaleOne) {
    auto* breathe = Hidden<Scale2d>("Coin");
    breathe->GetSceneObject()->SetActive(true);
    Step(20);
    EXPECT_GT(Scale(*breathe).x, 1.0f);
    breathe->GetSceneObject()->SetActive(false);
    breathe->GetSceneObject()->SetActive(true);
    // Read with no frame in between, so the reset has to happen during activation and not at the
    // next update.
    EXPECT_EQ(Scale(*breathe), Vector3::one);
    Step(200);
    EXPECT_GE(Scale(*breathe).x, 1.0f);
    EXPECT_LE(Scale(*breathe).x, 1.5f);
}

TEST_F(TweenedUIEffectsTest, TheLoadingTextReadsThePercentFollowedByTheSign) {
    SceneObject* object = SceneObject::Create("Loading");
    object->SetActive(false);
    auto* text = object->AddComponent<platform::Text>();
    auto* slider = object->AddComponent<platform::Slider>();
    auto* bar = object->AddComponent<QVFirstLoadingBarEffect>();
    bar->_text = text;
    bar->_slider = slider;
    Hold(bar->_loadPercentage, "Load", 0.0f, true);
    object->SetActive(true);
    // Activation alone writes this placeholder, with the sign in front; the percent-first form
    // appears once the component is injected and a frame has run.
    EXPECT_EQ(text->GetText(), "% 0");
    bar->OnApplicationInjected(false);
    Step();
    EXPECT_EQ(text->GetText(), "0% ");
    // The value is a fraction: 0.45 is shown as 45 in the text, while the slider takes 0.45
    // unchanged.
    board->Get<float>(*Existing<varnel::floatCVK>("Load"))->SetValue(0.45f);
    Step();
    EXPECT_EQ(text->GetText(), "45% ");
    EXPECT_FLOAT_EQ(slider->Value(), 0.45f);
    // Only the effect is destroyed; text and slider stay. The write to 1.0 that follows must leave
    // the text at 45, which shows that nothing of the effect still acts on it.
    platform::DestroyImmediate(bar);
    board->Get<float>(*Existing<varnel::floatCVK>("Load"))->SetValue(1.0f);
    Step();
    EXPECT_EQ(text->GetText(), "45% ");
}

TEST_F(TweenedUIEffectsTest, TheCutoutDrawsWithACopyThatFailsTheStencilWhereAMaskDrew) {
    SceneObject* object = SceneObject::Create("Hole");
    object->SetActive(false);
    auto* image = object->AddComponent<platform::Image>();
    auto* normal = platform::DataAsset::Create<platform::Material>("UI");
    // A property unrelated to the stencil, set so that the test can tell a copy of this material
    // from a fresh one.
    normal->SetFloat("_Alpha", 0.5f);
    image->material = normal;
    auto* cutout = object->AddComponent<CutoutUI>();
    object->SetActive(true);
    platform::Material* drawn = image->material.Get();
    ASSERT_NE(drawn, normal);
    EXPECT_EQ(drawn, cutout->MaterialForRendering());
    EXPECT_EQ(drawn->GetInt(CutoutUI::kStencilProperty), CutoutUI::kNotEqual);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_Alpha"), 0.5f);
    // The source material keeps its stencil value, so other images drawn with it are not cut out.
    EXPECT_EQ(normal->GetInt(CutoutUI::kStencilProperty), 0);
}

TEST_F(TweenedUIEffectsTest, MotionsSpinBobAndArrive) {
    auto* spin = SceneObject::Create("Fan")->AddComponent<DoConstantRotate>();
    spin->CompleteDuration = 1.0f;
    // One starting frame and 30/60 s, half the duration, give about 90 degrees. That is 3 degrees
    // a frame, so the tolerance of 4 absorbs one frame of difference.
    Step(31);
    EXPECT_NEAR(spin->GetTransform()->LocalEulerAngles().y, 90.0f, 4.0f);

    auto* bob = SceneObject::Create("Buoy")->AddComponent<DoMoveUpDown>();
    bob->CompleteDuration = 1.0f;
    bob->DistanceAmount = 2.0f;
    Step(61);
    EXPECT_NEAR(bob->GetTransform()->Position().y, 2.0f, 0.1f);

    auto* sounds = SceneObject::Create("Sounds")->AddComponent<SoundManager>();
    // The source is wired by hand, because the arrival sound is counted on this very component.
    sounds->sfxAS = sounds->GetSceneObject()->AddComponent<platform::AudioSource>();
    auto* mover = Hidden<DoMoveTargetOnEnable>("Coin");
    mover->_target = &SceneObject::Create("Corner")->GetTransform();
    mover->_target->SetPosition({5, 0, 0});
    mover->_offset = {0, 1, 0};
    mover->_duration = 0.5f;
    mover->_playSoundOnComplete = true;
    mover->_audio = {platform::DataAsset::Create<platform::AudioClip>("Ding")};
    // With game time stopped, the move can finish only on real time: 40 frames are about 0.67 s
    // against a 0.5 s duration. It ends at target plus offset, (5, 0, 0) + (0, 1, 0).
    platform::Time::SetTimeScale(0.0f);
    mover->GetSceneObject()->SetActive(true);
    Step(40);
    EXPECT_EQ(mover->GetTransform()->Position(), Vector3(5, 1, 0));
    EXPECT_EQ(sounds->sfxAS->OneShotCount(), 1);
}

}  // namespace
}  // namespace qv
