/*
 * Exercises the timeline director, device clock, haptics, debug panel and animator triggers inside
 * a stepped world. Haptics, the clock, the build flag and the panel are reached through static
 * calls, so their state outlives a single call and the tests set the switches they depend on
 * first. The panel tests follow a container from being added, through use by name, to its removal
 * by owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/DateTime.h"
#include "platform/debug/BuildInfo.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/haptics/Haptics.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"
#include "platform/timeline/PlayableDirector.h"

namespace platform {
namespace {

using DevicesTest = testing::WorldFixture;

TEST_F(DevicesTest, ADirectorRunsItsTimeOnlyWhilePlayingAndRewinds) {
    auto* director = SceneObject::Create("Intro")->AddComponent<PlayableDirector>();
    // Stepping before Play shows that time stands still on a director that was never started.
    Step(2, 0.25f);
    EXPECT_EQ(director->GetTime(), 0.0);
    director->Play();
    // Two frames of 0.25 s give 0.5.
    Step(2, 0.25f);
    EXPECT_DOUBLE_EQ(director->GetTime(), 0.5);
    director->SetTime(0.0);
    // SetTime alone would not hold the time at 0 over the next step; the pause does. Neither call
    // changes the play count.
    director->Pause();
    Step(1, 0.25f);
    EXPECT_EQ(director->GetTime(), 0.0);
    EXPECT_EQ(director->Plays(), 1);
}

TEST_F(DevicesTest, TheDeviceClockStandsWhereItWasSetUntilReset) {
    DateTime::SetDeviceClock(DateTime(2026, 3, 1, 0, 1));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 1, 0, 1));
    DateTime::ResetDeviceClock();
    // A year is enough to show that the fixed clock is gone without depending on the moment the
    // test runs.
    EXPECT_GT(DateTime::Now().Year(), 2020);
}

TEST_F(DevicesTest, HapticsFollowTheSwitchAndFallBackToVibration) {
    struct Case {
        bool enabled, engine, fallback;
        std::vector<HapticOutput> played;
    };
    // The switch outranks the rest: with it off nothing plays, even with an engine and a fallback.
    // Vibration appears only where the engine is missing and the fallback is allowed.
    const Case cases[] = {
        {true, true, true, {HapticOutput::Haptic}},
        {true, false, true, {HapticOutput::Vibration}},
        {true, false, false, {}},
        {false, true, true, {}},
    };
    for (const Case& c : cases) {
        // Played() gathers outputs across calls, so without this a case would also see those of
        // the cases before it.
        Haptics::ClearPlayed();
        Haptics::SetEnabled(c.enabled);
        Haptics::SetHasHapticEngine(c.engine);
        EXPECT_EQ(Haptics::Play(HapticKind::Success, c.fallback), !c.played.empty());
        std::vector<HapticOutput> outputs;
        for (const HapticPlay& play : Haptics::Played()) outputs.push_back(play.output);
        EXPECT_EQ(outputs, c.played) << c.enabled << c.engine << c.fallback;
    }
}

TEST_F(DevicesTest, TheDebugPanelTakesContainersOnlyWhileOnAndWorksThemByName) {
    BuildInfo::SetIsDevelopmentBuild(false);
    int owner = 0;
    // -1 differs from the initial level, so a press that ran too early would show.
    int pressed = -1;
    int level = 0;
    // The button copies `level` into `pressed`, so reading 5 there later proves that both the
    // option's setter and the button ran.
    DebugOptionContainer container{"Levels",
                                   {{"Level", "", 0, [&] { return Boxed(level); },
                                     [&](const Boxed& value) { level = value.Unbox<int>(); }}},
                                   {{"SetLevel", "", [&] { pressed = level; }}},
                                   {},
                                   {}};
    EXPECT_FALSE(DebugPanel::IsEnabled()) << "off in a release build";
    // The refused container must leave nothing behind, which the press by name then confirms.
    EXPECT_FALSE(DebugPanel::AddOptionContainer(&owner, container));
    EXPECT_FALSE(DebugPanel::Press("Levels", "SetLevel"));
    BuildInfo::SetIsDevelopmentBuild(true);
    ASSERT_TRUE(DebugPanel::AddOptionContainer(&owner, container));
    EXPECT_TRUE(DebugPanel::SetOption("Levels", "Level", Boxed(5)));
    EXPECT_TRUE(DebugPanel::Press("Levels", "SetLevel"));
    EXPECT_EQ(pressed, 5);
    EXPECT_TRUE(DebugPanel::RemoveOptionContainer(&owner));
    EXPECT_EQ(DebugPanel::Find(&owner), nullptr);
    EXPECT_FALSE(DebugPanel::RemoveOptionContainer(&owner));
}

TEST_F(DevicesTest, TheDebugPanelShowsABoolPropertyAnewWhenItsObjectAnnouncesAChange) {
    int owner = 0;
    bool on = false;
    // Stands in for the object's own change announcement; the container's subscription hook
    // connects the panel's refresh to it.
    Event<const std::string&> changed;
    DebugOptionContainer container;
    container.Name = "Switches";
    container.AddBool(
        "On", [&] { return on; }, [&](bool value) { on = value; });
    container.SubscribePropertyChanged = [&](std::function<void(const std::string&)> refresh) {
        return Subscribe(changed, std::move(refresh));
    };
    // The looks are applied before the container is moved into the panel, as the local one is not
    // to be used afterwards.
    DebugDisplayNameAttribute("Switched on").ApplyTo(container.Looks["On"]);
    DebugNumberRangeAttribute(0, 1).ApplyTo(container.Looks["On"]);
    ASSERT_TRUE(DebugPanel::AddOptionContainer(&owner, std::move(container)));
    EXPECT_EQ(DebugPanel::ShownValue("Switches", "On").Unbox<bool>(), false);
    // Changes the value behind the panel's back, so the shown value and the real one differ until
    // the property is announced by name.
    on = true;
    EXPECT_EQ(DebugPanel::ShownValue("Switches", "On").Unbox<bool>(), false) << "not announced yet";
    changed.Raise("Other");
    EXPECT_EQ(DebugPanel::ShownValue("Switches", "On").Unbox<bool>(), false);
    changed.Raise("On");
    EXPECT_EQ(DebugPanel::ShownValue("Switches", "On").Unbox<bool>(), true);
    EXPECT_TRUE(DebugPanel::SetOption("Switches", "On", Boxed(false)));
    EXPECT_FALSE(on);
    // The call reports true although the value has the wrong type; the check after it shows that
    // the switch kept its value.
    EXPECT_TRUE(DebugPanel::SetOption("Switches", "On", Boxed(3))) << "an int is no switch value";
    EXPECT_FALSE(on);
    const DebugOptionLook& look = DebugPanel::FindByName("Switches")->Looks.at("On");
    EXPECT_EQ(look.DisplayName, "Switched on");
    EXPECT_EQ(look.Max, 1.0);
    EXPECT_TRUE(DebugPanel::RemoveOptionContainer(&owner));
    changed.Raise("On");  // the panel no longer listens
    EXPECT_TRUE(DebugPanel::ShownValue("Switches", "On").IsMissing());
}

TEST_F(DevicesTest, ATriggerStaysSetUntilConsumedOrReset) {
    auto* animator = SceneObject::Create("Fade")->AddComponent<Animator>();
    animator->SetTrigger("FadeOut");
    EXPECT_TRUE(animator->IsTriggerSet("FadeOut"));
    EXPECT_TRUE(animator->ConsumeTrigger("FadeOut"));
    // The second call returns false because the first one cleared the trigger.
    EXPECT_FALSE(animator->ConsumeTrigger("FadeOut"));
    animator->SetTrigger("FadeIn");
    animator->ResetTrigger("FadeIn");
    EXPECT_FALSE(animator->IsTriggerSet("FadeIn"));
}

}  // namespace
}  // namespace platform
