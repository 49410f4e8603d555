/*
 * Tests the two halves of a stagger: an enabler that adds up drops of a float until they pass a
 * threshold, and an ability state that plays a clip in the direction of the hit. Both fixtures
 * bind keys to variables on the hero's board, put those keys into the state's fields and enter the
 * state, so the tests mostly steer and observe it through board values. In the enabler tests a
 * real effect asset lowers the health and reports the hit. The ability tests advance the clip in
 * eighths and watch its time, the state's finish and whether the hero still runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/animation/StaggerStates.h"
#include "framework/animation/execution/AbilityEffectStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "platform/animation/AnimationState.h"

namespace varnel {
namespace {

// Hits of 10 from the tagged item-attribute effect, heard by an enabler with threshold 30.
class StaggerEnablerStateTest : public testing::AnimationFixture {
  protected:
    StaggerEnablerStateTest() {
        registry = heroObject->AddComponent<PositionalEventRegistry>();
        health = Bind<floatCVK>("health", 100.0f);
        trigger = Bind<boolCVK>("trigger", false);
        busy = Bind<boolCVK>("busy", false);
        buildUp = Bind<floatCVK>("buildUp", 0.0f);
        direction = Bind<Vector3CVK>("direction", platform::Vector3());
        point = Bind<Vector3CVK>("point", platform::Vector3());
        // The enabler and the effect get this same key, so the hit reported by one is heard by the
        // other.
        auto* registryKey =
            Bind<PositionalEventRegistryCVK>("registry", platform::Ref<PositionalEventRegistry>(registry));
        enabler = platform::SceneObject::Create("Enabler")->AddComponent<StaggerEnablerState>();
        enabler->_staggerTarget.Key = health;
        enabler->_disableTrigger.Key = trigger;
        enabler->_isBusyDisabled.Key = busy;
        enabler->_positionalEventRegistry.Key = registryKey;
        enabler->_staggerDirection.Key = direction;
        enabler->_staggerPoint.Key = point;
        enabler->_buildUp.Key = buildUp;
        enabler->_threshold.UseDefault = true;
        enabler->_threshold.DefaultValue = 30.0f;
        hit = platform::DataAsset::Create<InstantItemAttributeAbilityFloatEffectState>("Hit", [&](auto& e) {
            e._effectType = Key("Damage");
            e._abilityMagnitude.UseDefault = true;
            e._abilityMagnitude.DefaultValue = 10.0f;
            e._positionalEventRegistry.Key = registryKey;
            e._modifiedFloat.Key = health;
            // With the attribute and item values both at 1, a hit takes exactly the magnitude of
            // 10, which keeps the sums in the tests simple: three hits build up 30.
            e._attributeValue._useDefault = true;
            e._attributeValue._defaultValue = 1.0f;
            e._itemValue._useDefault = true;
            e._itemValue._defaultValue = 1.0f;
            e.Type = FloatOperationType::Subtract;
        });
        // Entered last, when every key the enabler works with has been bound and assigned.
        enabler->CheckoutEnter(hero);
    }
    void Hit(FloatOperationType type = FloatOperationType::Subtract) {
        // Written on every call because the asset is reused: a healing hit would otherwise turn
        // the following hits into healing too.
        hit->Type = type;
        // The position and direction must be in place before CheckoutInstant applies the effect;
        // the first test expects these same vectors on the board after the stagger.
        hit->SetPositionalEffectData(testing::HitAt({1, 2, 3}, {0, 0, -1}));
        hit->SetSource(hero);
        hit->SetTarget(hero);
        hit->CheckoutInstant(hero);
    }
    template <class K>
    auto Value(K* key) {
        return key->Get(*board)->Value();
    }

    PositionalEventRegistry* registry;
    floatCVK* health;
    boolCVK* trigger;
    boolCVK* busy;
    floatCVK* buildUp;
    Vector3CVK* direction;
    Vector3CVK* point;
    StaggerEnablerState* enabler;
    InstantItemAttributeAbilityFloatEffectState* hit;
};

TEST_F(StaggerEnablerStateTest, TheHitThatTakesTheBuildUpAboveTheThresholdStaggers) {
    // The build-up goes 10, 20, 30 and the comparison is strict, so the trigger stays false. The
    // next counted hit makes 40, which sets the trigger and the busy flag and returns the sum to
    // 0.
    for (int i = 0; i < 3; ++i) Hit();
    EXPECT_FLOAT_EQ(Value(buildUp), 30.0f);
    EXPECT_FALSE(Value(trigger)) << "30 is not above 30";
    // Health rises from 70 to 80 here; only drops count, so the build-up stays at 30.
    Hit(FloatOperationType::Add);
    EXPECT_FLOAT_EQ(Value(buildUp), 30.0f) << "healing is not counted";
    Hit();
    EXPECT_TRUE(Value(trigger));
    EXPECT_TRUE(Value(busy));
    EXPECT_FLOAT_EQ(Value(buildUp), 0.0f);
    EXPECT_EQ(Value(direction), platform::Vector3(0, 0, -1));
    EXPECT_EQ(Value(point), platform::Vector3(1, 2, 3));
    // Only the trigger is reset. The busy flag stays true, and that is what keeps the next hit out
    // of the build-up.
    trigger->Get(*board)->SetValue(false);
    Hit();
    EXPECT_FLOAT_EQ(Value(buildUp), 0.0f) << "busy: not counted";
}

TEST_F(StaggerEnablerStateTest, AReportUnderAnotherTagLeavesTheCountedDropWaiting) {
    for (int i = 0; i < 3; ++i) Hit();
    // Three hits left the health at 70, so writing 60 is a further drop of 10, this time under the
    // tag "other". It takes the build-up to 40, above the threshold, but the stagger still waits
    // for a report with that tag.
    health->Get(*board)->SetValueDelegated(60.0f, false, true, "other");
    EXPECT_FLOAT_EQ(Value(buildUp), 40.0f);
    // The reports are raised by hand to choose their tags. The mismatched one comes first, to show
    // that it does not use up the build-up: the matching one after it still staggers.
    enabler->OnRegisterFloatEvent(*registry, hit->Tag(), {});
    EXPECT_FALSE(Value(trigger)) << "the latest counted drop has another tag";
    enabler->OnRegisterFloatEvent(*registry, "other", {});
    EXPECT_TRUE(Value(trigger));
}

// A stagger on a cartesian mixer whose play data has a finish window over its second half,
// played on the hero's layer player reached through the hero's own relation.
class StaggerAbilityStateTest : public testing::AnimationFixture {
  protected:
    StaggerAbilityStateTest() {
        auto* relations = heroObject->AddComponent<RelationObject>();
        relations->_mainObject = hero;
        auto* definer = heroObject->AddComponent<RelationStackDefinition>();
        definer->_relationObject = relations;
        player->_clipdeck.Key =
            Bind<ClipdeckComponentCVK>("deck", platform::Ref<platform::AnimationDeck>(deck));
        player->CheckoutEnter(hero);
        ClipdeckPlayDataSetup* setup = Setup(Transition<platform::CartesianMixerTransition>("Stagger"));
        // This window opens at 0.25, ahead of the finish window at 0.5, so a state that reacted to
        // any window rather than to its own key would finish too early.
        setup->PlayData()._eventSetups.push_back(Window(Key("Other"), 0.25f, 1.0f));
        setup->PlayData()._eventSetups.push_back(Window(finish, 0.5f, 1.0f));
        // The shared instance kept here is also the one bound on the board below, so Time reads
        // the very clip the stagger plays.
        playData = setup->CreateSharedPlayDataInstance();
        stagger->_clipdeckPlayerState.Key =
            Bind<ClipdeckLayerPlayerStateCVK>("player", platform::Ref<ClipdeckLayerPlayerState>(player));
        stagger->_clipdeckPlayerState._relationStackDefiner = definer;
        stagger->_playData.Key = Bind<ClipdeckPlayDataCVK>("stagger", playData);
        stagger->_staggerDirection.Key = Bind<Vector3CVK>("direction", platform::Vector3(0.6f, 0.0f, -0.8f));
        stagger->_disableTrigger.Key = trigger;
        stagger->_finishKey = finish;
        // The hero has to be running, or the check that the finish stops it would prove nothing.
        hero->Begin();
    }
    // Frames of an eighth of the one-second clip.
    void Eighths(int count) { Frames(count, 0.125f); }
    float Time() { return playData->PrimeState()->NormalizedTime(); }

    ClipdeckLayerPlayerState* player =
        platform::SceneObject::Create("Player")->AddComponent<ClipdeckLayerPlayerState>();
    GenericKey* finish = Key("Finish");
    boolCVK* trigger = Bind<boolCVK>("trigger", false);
    std::shared_ptr<ClipdeckPlayData> playData;
    StaggerAbilityState* stagger =
        platform::SceneObject::Create("Stagger")->AddComponent<StaggerAbilityState>();
};

TEST_F(StaggerAbilityStateTest, TheStaggerFollowsTheHitDirectionAndRestartsWhenStaggeredAgain) {
    stagger->CheckoutEnter(hero);
    ASSERT_NE(stagger->CartesianMixer(), nullptr);
    EXPECT_EQ(player->CurrentPlayData(), playData.get());
    EXPECT_FLOAT_EQ(stagger->CartesianMixer()->Parameter().x, 0.6f);
    // The mixer is two-dimensional and its y takes the direction's z: (0.6, 0, -0.8) arrives as
    // (0.6, -0.8).
    EXPECT_FLOAT_EQ(stagger->CartesianMixer()->Parameter().y, -0.8f);
    Eighths(2);
    trigger->Get(*board)->SetValue(false);
    EXPECT_FLOAT_EQ(Time(), 0.25f) << "a trigger turning false changes nothing";
    trigger->Get(*board)->SetValue(true);
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    stagger->CheckoutExit();
    // The player goes on after the stagger has exited and takes the clip from 0 to 0.25, so an
    // unwanted restart would show as 0.
    Eighths(2);
    // The trigger was left true above. Setting it false first makes the following true a real
    // change again.
    trigger->Get(*board)->SetValue(false);
    trigger->Get(*board)->SetValue(true);
    EXPECT_FLOAT_EQ(Time(), 0.25f) << "no longer listening";
}

TEST_F(StaggerAbilityStateTest, TheStartOfTheFinishWindowEndsTheStaggerAndStopsItsActor) {
    stagger->CheckoutEnter(hero);
    // Three eighths is 0.375, past the other window's start at 0.25 but short of 0.5. The fourth
    // frame reaches 0.5 and opens the finish window.
    Eighths(3);
    EXPECT_FALSE(stagger->IsFinished()) << "another key's window opened first";
    EXPECT_TRUE(hero->IsRunning());
    Eighths(1);
    EXPECT_TRUE(stagger->IsFinished());
    EXPECT_FALSE(hero->IsRunning());
    stagger->CheckoutExit();
    // The finish stopped the hero, so it is begun again for the last check, and the clip is
    // rewound so that it crosses 0.5 once more.
    hero->Begin();
    playData->PrimeState()->SetNormalizedTime(0.0f);
    // Five eighths reach 0.625; if the state still listened to the window, the hero would have
    // been stopped on the way.
    Eighths(5);
    EXPECT_TRUE(hero->IsRunning()) << "the window is released on exit";
}

}  // namespace
}  // namespace varnel
