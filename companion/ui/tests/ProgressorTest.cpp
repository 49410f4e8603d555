/*
 * These tests drive a Progressor through whole changes and compare three things: its current
 * value, the image fill its target shows, and the end values it reports. Bar builds the object
 * under test, and Step moves the world on by a number of frames of a given length. Step counts are
 * picked to stop clearly before or just after a delay or a duration ends, so that rounding in the
 * summed frame times cannot decide a result. The last tests cover the text and animator targets
 * and what a copied object keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/ui/Progressor.h"
#include "companion/ui/ProgressorTargets.h"
#include "platform/animation/Animator.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {
namespace {

// Collects the reported end values in order, so a test can tell both how many changes ended and
// where.
struct Reached : platform::LifetimeToken {
    void Heard(float value) { values.push_back(value); }
    std::vector<float> values;
};

// A test may call Bar several times. Each call makes a new object and repoints object and image at
// it, while reached is shared by all the bars of one test and has to be cleared between cases.
class ProgressorTest : public platform::testing::WorldFixture {
  protected:
    // A bar whose progressor animates over one second, shown by an image fill.
    Progressor& Bar(bool animated = true, bool reanimate = false) {
        object = platform::SceneObject::Create("Bar");
        // The object stays inactive until its settings are in place, so that enabling it already
        // sees them.
        object->SetActive(false);
        image = object->AddComponent<platform::Image>();
        image->fillAmount = 0;
        auto* fill = object->AddComponent<ImageProgressorTarget>();
        auto* progressor = object->AddComponent<Progressor>();
        // The null entry checks that a target list with a gap is tolerated.
        progressor->progressorTargets = {fill, nullptr};
        progressor->Time = 1.0f;
        progressor->Animated = animated;
        progressor->ReanimateOnEnable = reanimate;
        progressor->OnReachedTargetValue = platform::Delegate<void(float)>::Bind<&Reached::Heard>(reached);
        object->SetActive(true);
        return *progressor;
    }

    platform::SceneObject* object = nullptr;
    platform::Image* image = nullptr;
    Reached reached;
};

TEST_F(ProgressorTest, AChangeAnimatesOnlyWhenTheComponentAndTheCallAllowIt) {
    struct Case {
        bool animatedComponent;
        bool animatedCall;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << c.animatedComponent << c.animatedCall);
        reached.values.clear();
        Progressor& progressor = Bar(c.animatedComponent);
        progressor.SetValue(0.5f, c.animatedCall);
        EXPECT_EQ(progressor.TargetValue(), 0.5f);
        const bool animates = c.animatedComponent && c.animatedCall;
        // An animated change has not moved yet when SetValue returns, whereas a jump is complete
        // by then.
        EXPECT_EQ(progressor.GetCurrentValue(), animates ? 0.0f : 0.5f);
        EXPECT_EQ(image->fillAmount, progressor.GetCurrentValue()) << "every target shows the value";
        // Eleven steps make 1.1 s, just past the bar's one-second duration.
        Step(11, 0.1f);
        EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
        EXPECT_EQ(reached.values, animates ? std::vector<float>{0.5f} : std::vector<float>{})
            << "only an animated change reports its end";
    }
}

TEST_F(ProgressorTest, ANewAnimatedChangeReplacesTheRunningOneAndAJumpLeavesItRunning) {
    Progressor& progressor = Bar();
    progressor.SetValue(1.0f, true);
    Step(5, 0.1f);
    progressor.SetValue(0.0f, true);
    Step(11, 0.1f);
    // The change to 1 was replaced after half a second, so the list holds just the 0 of its
    // successor.
    EXPECT_EQ(reached.values, std::vector<float>{0.0f}) << "the first change ended without its report";

    progressor.SetValue(1.0f, true);
    Step(5, 0.1f);
    // The jump shows 0.2 at once, but the animation towards 1 keeps writing its own values on
    // later frames. Its report is the second one, after the 0 from above; the jump adds none.
    progressor.SetValue(0.2f, false);
    EXPECT_EQ(image->fillAmount, 0.2f);
    Step(11, 0.1f);
    EXPECT_FLOAT_EQ(progressor.GetCurrentValue(), 1.0f) << "the running change went on to its end";
    EXPECT_EQ(reached.values.size(), 2u);
}

TEST_F(ProgressorTest, AnAnimatedChangeWaitsItsDelayAndRunsWhileTimeStands) {
    Progressor& progressor = Bar();
    progressor.Delay = 0.5f;
    world->SetTimeScale(0);
    progressor.SetValue(1.0f, true);
    // After 0.4 s the delay of 0.5 s still holds. Twelve more steps reach 1.6 s, past the 1.5 s
    // that delay and duration take together, although game time stands still throughout.
    Step(4, 0.1f);
    EXPECT_EQ(progressor.GetCurrentValue(), 0.0f);
    Step(12, 0.1f);
    EXPECT_FLOAT_EQ(progressor.GetCurrentValue(), 1.0f);
}

TEST_F(ProgressorTest, EnablingReplaysTheLastStretchAndKeepsTheAuthoredFlag) {
    // With the flag off, enabling still replays from 0 to 0.1, so the replay must not depend on
    // Animated, nor leave it changed.
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated);
        Progressor& progressor = Bar(animated, true);
        progressor.SetValue(0.1f, false);
        object->SetActive(false);
        log.Clear();
        object->SetActive(true);
        // The count of 2 includes the null entry.
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Progressor target Length : 2 name Bar"}));
        EXPECT_EQ(progressor.GetCurrentValue(), 0.0f) << "the replay starts at 0, not below";
        EXPECT_EQ(progressor.Animated, animated);
        Step(11, 0.1f);
        EXPECT_FLOAT_EQ(progressor.GetCurrentValue(), 0.1f);
    }
}

TEST_F(ProgressorTest, AGlyphboxShowsTheRoundedValueBetweenItsAffixes) {
    auto* text = platform::SceneObject::Create("Label")->AddComponent<platform::Text>();
    auto* glyphs = text->GetSceneObject()->AddComponent<GlyphboxProgressorTarget>();
    glyphs->text = text;
    glyphs->prefix = "Lv ";
    glyphs->suffix = "%";
    glyphs->multiplier = 100;
    struct Case {
        float value;
        const char* shown;
    };
    // 0.125 times 100 is exactly 12.5 and shows as 12, so a half is not simply rounded up; 0.135
    // comes to about 13.5 and shows as 14.
    for (const Case& c :
         {Case{0.42f, "Lv 42%"}, Case{0.125f, "Lv 12%"}, Case{0.135f, "Lv 14%"}, Case{0, "Lv 0%"}}) {
        glyphs->SetValue(c.value);
        EXPECT_EQ(text->GetText(), c.shown);
        EXPECT_EQ(text->CharacterCount(), static_cast<int>(std::string(c.shown).size()))
            << "laid out at once";
    }
}

TEST_F(ProgressorTest, AnAnimatorTargetDrivesItsParameterWhileActive) {
    platform::SceneObject* rig = platform::SceneObject::Create("Rig");
    auto* animator = rig->AddComponent<platform::Animator>();
    auto* target = rig->AddComponent<AnimatorProgressorTarget>();
    // Nothing assigned the animator: the target found the one on its own object.
    EXPECT_EQ(target->animator.Get(), animator);
    target->SetValue(0.3f);
    EXPECT_EQ(animator->GetFloat("Progress"), 0.3f);
    rig->SetActive(false);
    // The parameter keeps 0.3 because a target on an inactive object drops the value.
    target->SetValue(0.6f);
    EXPECT_EQ(animator->GetFloat("Progress"), 0.3f);
}

TEST_F(ProgressorTest, ACopyCarriesTheSettingsAndStartsAtZero) {
    Progressor& progressor = Bar();
    progressor.Delay = 0.3f;
    progressor.ReanimateT = 0.5f;
    progressor.SetValue(0.7f, false);
    object->SetActive(false);
    platform::SceneObject* copy = platform::Instantiate(object);
    auto* copied = copy->GetComponent<Progressor>();
    EXPECT_EQ(copied->Time, 1.0f);
    EXPECT_EQ(copied->Delay, 0.3f);
    EXPECT_EQ(copied->ReanimateT, 0.5f);
    EXPECT_EQ(copied->TargetValue(), 0.0f);
    EXPECT_EQ(copied->GetCurrentValue(), 0.0f);
    EXPECT_FALSE(copied->OnReachedTargetValue);
    ASSERT_EQ(copied->progressorTargets.size(), 2u);
    // The copy has to drive its own fill; a reference left on the source's target would make it
    // move the wrong bar.
    EXPECT_EQ(copied->progressorTargets[0].Get(), copy->GetComponent<ImageProgressorTarget>());
}

}  // namespace
}  // namespace tavik::UI
