/*
 * Checks how disables start, end and clean up when they are assigned to an agent's receiver, and
 * how other states assign or clear them. A typical test builds a template, sets it as the active
 * disable and then looks at the body state, the agent's tags and the receiver. Ending comes either
 * from outside, by setting the receiver to null, or from the disable itself, when its animation or
 * duration runs out. CountedStun adds static counters that make restarts within a single call
 * visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/StateComponents.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/body/BodyStateMachines.h"
#include "game/possession/disables/DisableAppliers.h"
#include "game/possession/disables/DisableStates.h"
#include "game/possession/disables/tests/DisablesFixture.h"
#include "platform/io/Resources.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// A stun that counts how often it begins and ends.
class CountedStun : public platform::Cloneable<CountedStun, StunnedDisableState> {
  public:
    // The counters are static because the running stun is an instance made from the template, not
    // an object the test holds. They add up over all instances, so begins minus ends is the number
    // still running.
    static inline int begins = 0;
    static inline int ends = 0;

  protected:
    void OnDisableBegin() override {
        ++begins;
        StunnedDisableState::OnDisableBegin();
    }
    void OnDisableEnd() override {
        ++ends;
        StunnedDisableState::OnDisableEnd();
    }
};

// The shared fixture with the stun counters reset for each test.
class DisablesTest : public testing::DisablesTest {
  protected:
    // The statics outlive a single test. The framework constructs a new fixture for each test, so
    // resetting here gives each one a count from zero.
    DisablesTest() { CountedStun::begins = CountedStun::ends = 0; }
};

// Builds a stun that gives the agent the added tags and takes away the removed ones while it runs.
// Without an effect the manifest's effect list is left as it is.
platform::Template* Stun(const std::vector<std::string>& added, const std::vector<std::string>& removed,
                         platform::Template* effect = nullptr) {
    return DisablesTest::Disable<CountedStun, StunDisableDataManifest>(
        "Stun", [&](CountedStun& state, StunDisableDataManifest& manifest) {
            for (const std::string& tag : added) state._disableTags.push_back(SceneKey(tag));
            for (const std::string& tag : removed) state._removedTagsWhileDisabled.push_back(SceneKey(tag));
            if (effect) manifest._data._stunFXList.emplace_back(effect);
        });
}

TEST_F(DisablesTest, AStunOnAnIdleAgentIsStartedCancelledAndStartedAgainLeavingOneRunning) {
    Receiver().SetActiveDisablePrefab(Stun({"Dizzy"}, {"Walking"}));
    EXPECT_EQ(disabled, Current());
    // One assignment on an idle agent begins the stun, ends it and begins it again, all inside the
    // call: two begins less one end leaves one running.
    EXPECT_EQ(2, CountedStun::begins);
    EXPECT_EQ(1, CountedStun::ends) << "one instance stays running";
    ASSERT_NE(nullptr, disabled->CurrentDisableMain());
    EXPECT_TRUE(disabled->CurrentDisableMain()->IsRunning());
    EXPECT_TRUE(agent->ContainsTag("Dizzy"));
    EXPECT_FALSE(agent->ContainsTag("Walking"));
}

TEST_F(DisablesTest, ClearingTheReceiverCancelsTheStunReturnsItsEffectsAndRestoresTheTags) {
    platform::Template* sparks = platform::Template::Create("Sparks");
    sparks->Root()->AddComponent<varnel::GOPoolMember>();
    Receiver().SetActiveDisablePrefab(Stun({"Dizzy"}, {"Walking"}, sparks));
    // Both pointers are taken while the stun runs, since the receiver is emptied below. They are
    // still read afterwards, which works because the stun and its effect go back to pools instead
    // of being destroyed.
    auto* stun = disabled->CurrentDisableMain()->GetSceneObject()->GetComponent<CountedStun>();
    ASSERT_EQ(1u, stun->InstanceFXList().size());
    platform::SceneObject* effect = stun->InstanceFXList()[0].Get();
    int changes = 0;
    // Subscribing after the stun was applied keeps the changes from that assignment out of the
    // count, so the expected 1 belongs to the clearing alone.
    Receiver().onActiveDisableChanged().Add(&token, 1, [&](auto*, auto*, auto*) { ++changes; });
    Receiver().SetActiveDisablePrefab(nullptr);
    EXPECT_EQ(grounded, Current());
    EXPECT_EQ(CountedStun::begins, CountedStun::ends) << "cancelled";
    EXPECT_TRUE(stun->InstanceFXList().empty());
    EXPECT_FALSE(effect->ActiveSelf()) << "back in its pool";
    EXPECT_FALSE(agent->ContainsTag("Dizzy"));
    EXPECT_TRUE(agent->ContainsTag("Walking"));
    EXPECT_EQ(1, changes) << "the receiver is cleared once";
}

TEST_F(DisablesTest, OnlyTheRemovedTagsTheAgentCarriedComeBack) {
    // The fixture gives the agent Walking but not Flying. The stun has to remember which of its
    // listed tags it really took, or clearing it would hand out Flying as a new tag.
    Receiver().SetActiveDisablePrefab(Stun({}, {"Walking", "Flying"}));
    Receiver().SetActiveDisablePrefab(nullptr);
    EXPECT_TRUE(agent->ContainsTag("Walking"));
    EXPECT_FALSE(agent->ContainsTag("Flying")) << "never carried, so not handed out";
}

TEST_F(DisablesTest, AStaggerClearsTheReceiverBeforeItsMainStops) {
    platform::Template* stagger = Disable<StaggerDisableState, StaggerDisableDataManifest>(
        "Stagger", [](StaggerDisableState& state, StaggerDisableDataManifest&) {
            state._staggerKey = SceneKey("Staggered");
            state._healthKey = SceneKey("Health");
        });
    Receiver().SetActiveDisablePrefab(stagger);
    EXPECT_TRUE(agent->ContainsTag("Staggered"));
    varnel::IActorState* whenRemoved = nullptr;
    // Records the body state at the moment the tag goes. Checking after the event could not tell
    // the order, because by then both the tag and the disable are gone.
    agent->onTagRemoved().Add(&token, 2, [&](varnel::MainBehaviour&, const std::string& tag) {
        if (tag == "Staggered") whenRemoved = Current();
    });
    varnel::IMainBehaviour* main = disabled->CurrentDisableMain();
    // Plays the part of the animation reaching its end, which is what finishes a stagger. The main
    // is fetched beforehand so that it can still be asked whether it runs once the receiver is
    // empty.
    main->GetDataSet<StaggerDisableDataSet>().PlayData().InvokeAnimationEndEvent();
    EXPECT_EQ(grounded, whenRemoved);
    EXPECT_EQ(nullptr, Receiver().ActiveDisablePrefab());
    EXPECT_FALSE(main->IsRunning());
}

TEST_F(DisablesTest, AFrozenAgentDiesShatteredOnlyWhileTheFreezeRuns) {
    platform::Template* shatter = platform::Template::Create("Shatter");
    platform::Template* freeze = Disable<FreezeDisableState, FreezeDisableDataManifest>(
        "Freeze", [&](FreezeDisableState& state, FreezeDisableDataManifest&) {
            state._frozenDisableTag = SceneKey("Frozen");
            state._healthAttributeKey = SceneKey("Health");
            state._shatterDyingStyle = shatter;
        });
    auto& living = agent->GetDataSet<varnel::RodiLivingDataSet>();
    Receiver().SetActiveDisablePrefab(freeze);
    EXPECT_TRUE(agent->ContainsTag("Frozen"));
    // Dropping health below zero during the freeze is the death that has to pick the shatter
    // style.
    Health().SetCurrent(-5);
    EXPECT_EQ(shatter->Root(), living.DyingStylePrefab());

    // Clears the style and refills health so that the second death starts from a clean slate: a
    // style found after it could not be left over from the first.
    living.SetDyingStylePrefab(nullptr);
    Health().SetCurrent(100);
    Receiver().SetActiveDisablePrefab(nullptr);
    EXPECT_FALSE(agent->ContainsTag("Frozen"));
    Health().SetCurrent(0);
    EXPECT_EQ(nullptr, living.DyingStylePrefab()) << "after the freeze";
}

TEST_F(DisablesTest, EachCannonFlightLastsItsDuration) {
    platform::Template* flight = Disable<CannonFlyingDisableState, DoNothingDisableDataManifest>(
        "Flight",
        [](CannonFlyingDisableState& state, DoNothingDisableDataManifest&) { state.DisableDuration = 2; });
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        // Five idle seconds pass before each flight, longer than the flight's 2 s. A duration
        // counted from an earlier moment would already be over, so the flight must be timed from
        // its own start.
        Step(50, 0.1f);
        Receiver().SetActiveDisablePrefab(flight);
        // The checks stand on both sides of the end, 19 steps at 1.9 s and 21 at 2.1 s, so
        // rounding in the summed 0.1 s steps cannot decide the result.
        Step(19, 0.1f);
        EXPECT_EQ(disabled, Current()) << "1.9 s into the flight";
        Step(2, 0.1f);
        EXPECT_EQ(grounded, Current()) << "2.1 s into the flight";
        EXPECT_EQ(nullptr, Receiver().ActiveDisablePrefab());
    }
}

TEST_F(DisablesTest, HealthAtTheThresholdAssignsTheDisableAndCannotFallBelowIt) {
    // The settings asset is registered first so that it is in place when VDebug initializes.
    platform::Resources::Register(varnel::DebugSettings::kResourcePath,
                                  platform::DataAsset::Create<varnel::DebugSettings>());
    varnel::VDebug::EnsureInitialize();
    platform::Template* stun = Stun({}, {});
    auto* state =
        platform::SceneObject::Create("Threshold")->AddComponent<DisableOnHealthSmallerThanValueState>();
    state->_healthAttributeKey = SceneKey("Health");
    state->_disablePrefab = stun;
    Health().SetCurrent(5);
    state->CheckoutEnter(agent);
    // Health goes from 5 towards -20 but stops at 1 while the state is entered, and the same drop
    // assigns the stun.
    Health().SetCurrent(-20);
    EXPECT_FLOAT_EQ(1, Health().Current());
    EXPECT_EQ(stun, Receiver().ActiveDisablePrefab());
    EXPECT_TRUE(log.Contains("Applying Disable Stun"));
    state->CheckoutExit();
    // The same write after the exit reaches 0, which shows that the stop at 1 came from the state
    // and not from the attribute.
    Health().SetCurrent(-20);
    EXPECT_FLOAT_EQ(0, Health().Current()) << "no clamp once left";
}

TEST_F(DisablesTest, TheApplierClearsFirstOneFrameLaterAndTheClearerClearsAtOnce) {
    platform::Template* stun = Stun({}, {});
    auto* apply = platform::SceneObject::Create("Apply")->AddComponent<QVApplyDisableState>();
    apply->_disablePrefab = stun;
    apply->CheckoutEnter(agent);
    EXPECT_EQ(nullptr, Receiver().ActiveDisablePrefab()) << "in the entry frame";
    // The applier needs one frame before its disable appears. The clearer below gets no step, so
    // its effect must show within the entry call.
    Step();
    EXPECT_EQ(stun, Receiver().ActiveDisablePrefab());
    platform::SceneObject::Create("Clear")->AddComponent<QVClearDisableState>()->CheckoutEnter(agent);
    EXPECT_EQ(nullptr, Receiver().ActiveDisablePrefab());
}

}  // namespace
}  // namespace qv
