/*
 * Checks how a numeric attribute clamps, rewrites and reports its value, and how a tag state
 * follows it. Most tests attach a Listener, which writes each event to a journal, so that one
 * comparison covers which events fire, with what values and in what order. A change made through
 * SetCurrent is clamped to the bounds, then offered to the rewriters, then reported. The last test
 * installs an attribute on a main and watches a tag come and go with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/character/RodiAddTagWhenAttributeNotMinimumState.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/core/LifetimeToken.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// Writes every event of one attribute as "name old new".
struct Listener : platform::LifetimeToken {
    // The "any" event carries no values, so it is added apart from the others and leaves a bare
    // word in the journal.
    explicit Listener(RodiNumericAttributeDataSet& attribute) {
        Follow(attribute.onCurrentChanged(), "current");
        Follow(attribute.onMinimumReached(), "min");
        Follow(attribute.onMaximumReached(), "max");
        Follow(attribute.onCurrentMaxChanged(), "maxChanged");
        Follow(attribute.onCurrentMinChanged(), "minChanged");
        attribute.onAnyCurrentChanged().Add(this, "any",
                                            [this](IMainBehaviour*) { journal.push_back("any"); });
    }
    void Follow(RodiNumericAttributeDataSet::ChangeEvent& event, std::string name) {
        event.Add(this, platform::DelegateKey(name), [this, name](IMainBehaviour*, float old, float now) {
            journal.push_back(name + " " + Text(old) + " " + Text(now));
        });
    }
    // Cuts off the fraction, so the tests that compare journals keep to whole numbers.
    static std::string Text(float value) { return std::to_string(static_cast<int>(value)); }
    Journal journal;
};

TEST(NumericAttributeTest, TheMinimumIsReportedOncePerVisitBeforeTheChange) {
    RodiNumericAttributeDataSet health(10, 100, 0);
    Listener listener(health);
    // Clamped to 0, which reports the minimum first. The -3 that follows is clamped to 0 as well
    // and changes nothing, so it leaves no entry.
    health.SetCurrent(-5);
    EXPECT_EQ(health.Current(), 0);
    health.SetCurrent(-3);
    health.SetCurrent(5);
    health.SetCurrent(0);
    EXPECT_EQ(listener.journal, (Journal{"min 10 0", "current 10 0", "any", "current 0 5", "any", "min 5 0",
                                         "current 5 0", "any"}));
}

// A listener of the minimum puts the value back up once (a second life); the latches then follow
// the value it left, so the next fall is reported again and a heal at full is not.
TEST(NumericAttributeTest, ASecondLifeGivenByTheMinimumsListenerLeavesTheNextFallReported) {
    // The value is set to 0 first, revived by the listener, and then set to each of the later
    // values in turn.
    struct Case {
        const char* name;
        float revivedTo;
        std::vector<float> afterwards;
        Journal expected;
    };
    const std::vector<Case> cases{
        {"back to full, then a fall", 100, {0}, {"min 10 0", "max 0 100", "min 100 0"}},
        {"back to half, then a fall", 50, {0}, {"min 10 0", "min 50 0"}},
        {"back to full, a heal at full, then a fall", 100, {100, 0}, {"min 10 0", "max 0 100", "min 100 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RodiNumericAttributeDataSet health(10, 100, 0);
        platform::LifetimeToken owner;
        Journal bounds;
        bool revived = false;
        health.onMinimumReached().Add(&owner, 1, [&](IMainBehaviour*, float old, float now) {
            bounds.push_back("min " + Listener::Text(old) + " " + Listener::Text(now));
            // Runs inside the SetCurrent call that reached the minimum. The flag lets only the
            // first visit revive; without it each later fall would be undone too. The value is
            // already 0 here, as "max 0 100" shows.
            if (!std::exchange(revived, true)) health.SetCurrent(c.revivedTo);
        });
        health.onMaximumReached().Add(&owner, 2, [&](IMainBehaviour*, float old, float now) {
            bounds.push_back("max " + Listener::Text(old) + " " + Listener::Text(now));
        });
        health.SetCurrent(0);
        // The outer call must not write its own 0 over the value the listener has set.
        EXPECT_EQ(health.Current(), c.revivedTo);
        for (float value : c.afterwards) health.SetCurrent(value);
        EXPECT_EQ(bounds, c.expected);
    }
}

TEST(NumericAttributeTest, AFreshValueOnItsBoundIsReportedOnTheFirstLandingWithoutAChange) {
    RodiNumericAttributeDataSet health(0, 100, 0);
    Listener listener(health);
    // The value does not change from 0 to 0, so no "current" or "any" entry follows, but the bound
    // has not been reported before and is reported now.
    health.SetCurrent(0);
    EXPECT_EQ(listener.journal, (Journal{"min 0 0"}));
}

TEST(NumericAttributeTest, TheLastRewriterDecidesAndItsResultIsNotClampedAgain) {
    RodiNumericAttributeDataSet health(50, 100, 0);
    platform::LifetimeToken owner;
    Listener listener(health);
    health.AddOnDelegateValue(RodiNumericAttributeDataSet::ValueDelegate::FromLambda(
        &owner, "refuse", [](IMainBehaviour*, float old, float) { return old; }));
    // The rewriter answers with the old value, so the attribute stays at 50 and nothing is
    // reported.
    health.SetCurrent(20);
    EXPECT_EQ(health.Current(), 50);
    health.AddOnDelegateValue(RodiNumericAttributeDataSet::ValueDelegate::FromLambda(
        &owner, "below", [](IMainBehaviour*, float, float) { return -10.0f; }));
    health.SetCurrent(20);
    EXPECT_EQ(health.Current(), -10);
    // The journal holds only the second change. Although -10 lies below the minimum of 0, no "min"
    // entry appears.
    EXPECT_EQ(listener.journal, (Journal{"current 50 -10", "any"}));
}

TEST(NumericAttributeTest, EveryRewriterHearsTheClampedValueNotTheEarlierAnswer) {
    RodiNumericAttributeDataSet health(50, 100, 0);
    platform::LifetimeToken owner;
    std::vector<float> heard;
    // The answer doubles as the delegate's key, so the two rewriters are registered under
    // different keys.
    for (float answer : {10.0f, 20.0f}) {
        health.AddOnDelegateValue(RodiNumericAttributeDataSet::ValueDelegate::FromLambda(
            &owner, platform::DelegateKey(static_cast<int>(answer)),
            [&heard, answer](IMainBehaviour*, float, float now) {
                heard.push_back(now);
                return answer;
            }));
    }
    // 150 is clamped to 100 before anyone is asked. The second rewriter hears that 100 and not the
    // 10 answered before it, and its own 20 becomes the value.
    health.SetCurrent(150);
    EXPECT_EQ(heard, (std::vector<float>{100, 100}));
    EXPECT_EQ(health.Current(), 20);
}

TEST(NumericAttributeTest, OverflowingRaisesTheMaximumFirst) {
    RodiNumericAttributeDataSet health(100, 100, 0);
    Listener listener(health);
    // The maximum moves from 100 to 150 and is reported before the value follows, so the value is
    // not clamped and lands on the new maximum.
    health.SetCurrentOverflowing(150);
    EXPECT_EQ(health.Current(), 150);
    EXPECT_EQ(listener.journal,
              (Journal{"maxChanged 100 150", "any", "max 100 150", "current 100 150", "any"}));
}

TEST(NumericAttributeTest, BoundsAndDirectWritesLeaveTheCurrentValueAlone) {
    RodiNumericAttributeDataSet health(80, 100, 0);
    // Lowering the maximum does not pull the value down; 80 above a maximum of 50 still counts as
    // being at the maximum.
    health.SetCurrentMax(50);
    EXPECT_EQ(health.Current(), 80);
    EXPECT_TRUE(health.IsMaximum());
    Listener listener(health);
    // Writes the current and base values directly, without raising an event.
    health.SetAll(5, 0);
    EXPECT_EQ(health.Current(), 5);
    EXPECT_EQ(health.Base(), 5);
    EXPECT_TRUE(listener.journal.empty());
}

TEST(NumericAttributeTest, ReturningToTheBaseKeepsThePercentage) {
    RodiNumericAttributeDataSet health(50, 200, 0);
    health.SetBaseMax(100);
    health.SetBaseMin(0);
    // The share is taken from the current bounds before they change: 50 of 0 to 200 is a quarter,
    // and a quarter of the base range 0 to 100 is 25. Taken after the change, it would be a half.
    health.ReturnToBaseValuesByCurrentPercentage();
    EXPECT_EQ(health.Current(), 25);
    EXPECT_EQ(health.CurrentMax(), 100);
}

TEST(NumericAttributeTest, EqualBoundsCountAsFullSoTheReturnLandsOnTheBaseMaximum) {
    // The range is empty, so the share cannot be found by dividing by its width; it is taken as 1,
    // and 1 of the base range 0 to 10 gives 10.
    RodiNumericAttributeDataSet power(5, 5, 5);
    EXPECT_EQ(power.CurrentPercentage(), 1.0f);
    power.SetBaseMax(10);
    power.SetBaseMin(0);
    power.ReturnToBaseValuesByCurrentPercentage();
    EXPECT_EQ(power.Current(), 10);
}

class AttributeTagStateTest : public testing::CharacterWorld {};

TEST_F(AttributeTagStateTest, TheMainCarriesTheTagsExactlyWhileTheAttributeIsAboveItsMinimum) {
    auto& health = Keep<RodiNumericAttributeDataSet>(0, 100, 0);
    MBDataSetManifest::InstallData(*main, health);
    auto* state = State<RodiAddTagWhenAttributeNotMinimumState>();
    state->_tags = {testing::Key("Alive")};
    state->_removeOnExit = true;
    // Put on beforehand to show that entering also removes a tag the state did not add itself.
    main->AddTag("Alive");
    state->CheckoutEnter(main);
    EXPECT_EQ(state->Attribute(), &health);
    EXPECT_FALSE(main->ContainsTag("Alive")) << "health 0 takes the tag off at entry";
    health.SetCurrent(1);
    EXPECT_TRUE(main->ContainsTag("Alive"));
    health.SetCurrent(0);
    EXPECT_FALSE(main->ContainsTag("Alive"));
    // Above the minimum again, so the main carries the tag and the exit has something to remove.
    health.SetCurrent(30);
    state->CheckoutExit();
    EXPECT_FALSE(main->ContainsTag("Alive")) << "removed on exit";
    health.SetCurrent(40);
    EXPECT_FALSE(main->ContainsTag("Alive")) << "no longer followed";
}

}  // namespace
}  // namespace varnel
