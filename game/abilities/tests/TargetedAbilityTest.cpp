/*
 * Tests the base of the targeted abilities together with the small states around it: pivots,
 * weapons, automatic stop, finishing on a moment, animation and layer masks. The fixture builds a
 * user agent and an ability main whose data set names that user; tests then enter and leave the
 * states by hand. States about the user's body are entered with the user, those about the ability
 * with the ability main. AbilityAnimationTest adds a character model with an animation deck and a
 * clip, which the animation and layer tests need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/states/StateComponents.h"
#include "game/abilities/AbilitySupportStates.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/animation/Animator.h"
#include "platform/core/Boxed.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Quaternion;
using platform::Vector3;

// An ability that runs until it is stopped.
class LongAbility : public platform::Cloneable<LongAbility, TargetedRoutineAbilityState> {
  protected:
    void BeforeStartAbilityRoutine() override { TargetedRoutineAbilityState::BeforeStartAbilityRoutine(); }
    // Longer than any stretch of time stepped here, so the routine does not end by itself during a
    // test.
    platform::Routine AbilityDefinitionRoutine() override { co_await platform::Seconds(100.0f); }
};

// The ability main's animation, under "Slash".
class PlayManifest : public platform::Cloneable<PlayManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        // The animation tests look the data up by this name, so it must match their key. Tests
        // also reach the same member directly through the manifest.
        InstallDictionaryDataElement(main, "Slash", play);
    }
    varnel::RodiAnimPlayDataSet play;
};

// A user agent with a body and a model, and an ability main whose user it is.
class TargetedAbilityTest : public platform::testing::WorldFixture {
  protected:
    TargetedAbilityTest() {
        user = scene.Agent("User", {0, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
            auto* body = m.GetSceneObject()->AddComponent<platform::Rigidbody>();
            body->SetUseGravity(false);
            m._movementData._rigidbody = body;
        });
        platform::SceneObject* object = platform::SceneObject::Create("Ability");
        // Kept inactive until the blackboard, the flag, both manifests and the hit event are in
        // place. The user is set last, because Data() needs the data sets installed by
        // InitializeIfNot.
        object->SetActive(false);
        abilityMain = object->AddComponent<AbilityMain>();
        abilityMain->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        abilityMain->_useDataSets = true;
        object->AddComponent<AbilityMainManifest>();
        playManifest = object->AddComponent<PlayManifest>();
        ability = object->AddComponent<LongAbility>();
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        ability->_physicalHitEvent = hitEvent;
        object->SetActive(true);
        abilityMain->InitializeIfNot();
        Data().SetAbilityUser(user);
    }
    varnel::RodiGeneralAbilityDataSet& Data() {
        return abilityMain->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    }
    varnel::RodiMovementDataSet& Movement() { return user->GetDataSet<varnel::RodiMovementDataSet>(); }

    TwoAgentsScene scene;
    PooledAgent* user = nullptr;
    AbilityMain* abilityMain = nullptr;
    LongAbility* ability = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    PlayManifest* playManifest = nullptr;
    platform::LifetimeToken token;
};

TEST_F(TargetedAbilityTest, TurningCoversFrameTimeTimesSpeedOfTheWayOnTheGroundPlane) {
    const Quaternion east = Quaternion::LookRotation({1, 0, 0});
    struct Case {
        const char* name;
        float frame;
        Vector3 target;
        Quaternion expected;
    };
    // The share of the turn is frame time * speed: 0.1 * 10 = 1 arrives and 0.02 * 10 = 0.2 covers
    // a fifth. Height is ignored, so the target at height 7 still gives east. The last target is
    // straight above the user, which leaves no direction on the ground, so the look must stay as
    // it was.
    const Case cases[] = {
        {"0.1 s at speed 10 arrives", 0.1f, {5, 0.5f, 0}, east},
        {"0.02 s covers a fifth", 0.02f, {5, 0.5f, 0}, Quaternion::Lerp(Quaternion::identity, east, 0.2f)},
        {"a target above does not tilt", 0.1f, {5, 7, 0}, east},
        {"a target on the spot leaves the rotation", 0.1f, {0, 3, 0}, Quaternion::identity},
    };
    // The ability has to be entered first; that is when it gets to know its user.
    ability->CheckoutEnter(abilityMain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turning starts from the look already wanted, so the result of the case before has to be
        // cleared.
        Movement().SetDesiredLookRotation(Quaternion::identity);
        // The step sets the frame time that RotateToTargetDir works with, so it must come before
        // the call.
        Step(1, c.frame);
        ability->RotateToTargetDir(c.target, 10.0f);
        const Quaternion got = Movement().DesiredLookRotation();
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared: 1 means equal.
        EXPECT_NEAR(1.0f, std::abs(Quaternion::Dot(got, c.expected)), 1e-6f);
    }
    Movement().SetDesiredLookRotation(Quaternion::identity);
    Step(1, 0.1f);
    ability->RotateToTargetDir({5, 0.5f, 0}, 10.0f);
    // RotateToTargetDir just sets the wanted look; the body follows in the next step.
    Step();
    EXPECT_NEAR(1.0f, std::abs(Quaternion::Dot(Movement().Rigidbody()->Rotation(), east)), 1e-5f)
        << "the body turns with the look";
}

TEST_F(TargetedAbilityTest, TheBulletPivotSitsOnTheStylesPivotWhileEnteredAndGoesHomeAfter) {
    platform::Transform* home = user->GetTransform();
    platform::Transform& pivot = platform::SceneObject::Create("BulletPivot")->GetTransform();
    pivot.SetParent(home, false);
    // The state finds the pivot in the shooting data of the main it is entered with.
    user->GetDataSet<AgentShootingData>().bulletPivot = &pivot;
    platform::Transform& style = platform::SceneObject::Create("StylePivot")->GetTransform();
    // Position and rotation both differ from the user's, so changing the parent without moving the
    // pivot onto the style would be noticed.
    style.SetPosition({3, 2, 1});
    style.SetRotation(Quaternion::Euler(0, 90, 0));
    auto* state = platform::SceneObject::Create("PivotParent")->AddComponent<PivotParentState>();
    state->_pivotOnStyle = &style;
    state->Initialize(nullptr);
    state->CheckoutEnter(user);
    EXPECT_EQ(pivot.Parent(), &style);
    EXPECT_FLOAT_EQ(Vector3::Distance(pivot.Position(), {3, 2, 1}), 0.0f);
    EXPECT_NEAR(std::abs(Quaternion::Dot(pivot.Rotation(), style.Rotation())), 1.0f, 1e-5f);
    state->CheckoutExit();
    EXPECT_EQ(pivot.Parent(), home);
}

TEST_F(TargetedAbilityTest, WeaponsSitInTheHandsWhileEquippedAndGoBackAfter) {
    struct Case {
        const char* name;
        bool second;
    };
    // Makes a hand and stores it in the user's blackboard under a key of the same name. The weapon
    // state is given the key and not the transform, so it has to find the hand through the main it
    // is entered with.
    auto handOf = [&](const std::string& name, Vector3 at) {
        platform::Transform& hand = platform::SceneObject::Create(name)->GetTransform();
        hand.SetPosition(at);
        hand.SetRotation(Quaternion::Euler(0, 90, 0));
        auto* key = SceneKey<varnel::TransformCVK>(name);
        user->VariableBlackboard().SetValueOrCreateNewAndSet(
            *key, platform::Boxed(platform::Ref<platform::Transform>(&hand)));
        return std::pair{&hand, key};
    };
    auto [right, rightKey] = handOf("RightHand", {1, 1, 0});
    auto [left, leftKey] = handOf("LeftHand", {-1, 1, 0});
    for (const Case& c : {Case{"two hands", true}, Case{"one hand", false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own holster and weapons, while the hands and their keys are shared.
        platform::Transform& holster = platform::SceneObject::Create("Holster")->GetTransform();
        holster.SetPosition({0, 1, -1});
        auto weaponOf = [&](const std::string& name) {
            platform::SceneObject* weapon = platform::SceneObject::Create(name, &holster);
            // Weapons start switched off, so being active after entering must be the state's work.
            weapon->SetActive(false);
            return weapon;
        };
        platform::SceneObject* sword = weaponOf("Sword");
        platform::SceneObject* dagger = weaponOf("Dagger");
        auto* together = platform::SceneObject::Create("Together")->AddComponent<varnel::EmptyState>();
        auto* state = platform::SceneObject::Create("Equip")->AddComponent<EquipWeaponState>();
        state->_weaponGO = sword;
        // In the one-hand case the second weapon stays unset although its pivot key is still given
        // below. The missing weapon alone must keep the state from touching the dagger.
        if (c.second) state->_weaponGO2 = dagger;
        state->_pivot.Key = rightKey;
        state->_pivot2.Key = leftKey;
        state->_gameObjectMultiState = together;

        state->CheckoutEnter(user);
        EXPECT_TRUE(together->IsRunning());
        EXPECT_EQ(right, sword->GetTransform().Parent());
        EXPECT_FLOAT_EQ(0.0f, Vector3::Distance(right->Position(), sword->GetTransform().Position()));
        EXPECT_NEAR(1.0f, std::abs(Quaternion::Dot(right->Rotation(), sword->GetTransform().Rotation())),
                    1e-5f);
        EXPECT_TRUE(sword->ActiveSelf());
        EXPECT_EQ(c.second ? left : &holster, dagger->GetTransform().Parent());
        EXPECT_EQ(c.second, dagger->ActiveSelf());
        // The scale is spoiled on purpose. Leaving the state has to put an equipped weapon back to
        // 1, while a dagger that was never handed over keeps its 3.
        sword->GetTransform().SetLocalScale({3, 3, 3});
        dagger->GetTransform().SetLocalScale({3, 3, 3});

        state->CheckoutExit();
        EXPECT_TRUE(together->IsRunning()) << "entered with it, not left with it";
        EXPECT_EQ(&holster, sword->GetTransform().Parent());
        EXPECT_EQ(Vector3(1, 1, 1), sword->GetTransform().LocalScale());
        EXPECT_FALSE(sword->ActiveSelf());
        EXPECT_EQ(&holster, dagger->GetTransform().Parent());
        EXPECT_EQ(c.second ? Vector3(1, 1, 1) : Vector3(3, 3, 3), dagger->GetTransform().LocalScale())
            << "an unset second weapon is left alone";
        EXPECT_FALSE(dagger->ActiveSelf());
    }
}

TEST_F(TargetedAbilityTest, AHitNamesTheAbilityTheUserAndTheTargetFromTheUsersPlace) {
    PooledAgent* target = scene.Agent("Target", {0, 0.5f, 3}, "Player");
    std::vector<varnel::MainToMainInteractionArgs> hits;
    hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
        &token, 1, [&](const varnel::MainToMainInteractionArgs& args) { hits.push_back(args); }));
    ability->CheckoutEnter(abilityMain);
    // A null target must raise nothing, so the two calls together give one hit.
    ability->TryNotifyPhysicalHit(nullptr);
    ability->TryNotifyPhysicalHit(target);
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ(abilityMain, hits[0].Applier.Get());
    EXPECT_EQ(user, hits[0].Source.Get());
    EXPECT_EQ(target, hits[0].Target.Get());
    // The user's own position, not the target's at z = 3.
    EXPECT_EQ(Vector3(0, 0.5f, 0), hits[0].PositionalEffectData.SourcePoint);
    EXPECT_FALSE(hits[0].PositionalEffectData.OtherCollider);
}

TEST_F(TargetedAbilityTest, TheTargetIsReadAnewOnEveryCall) {
    PooledAgent* target = scene.Agent("Target", {0, 0.5f, 3}, "Player");
    // Without a user there is nobody whose target could be read; the answer is null and not a
    // failure.
    EXPECT_EQ(nullptr, ability->CurrentTarget()) << "before the first use";
    ability->CheckoutEnter(abilityMain);
    auto& targeting = user->GetDataSet<AgentTargetingDataSet>();
    targeting.SetCurrentTarget(target);
    EXPECT_EQ(target, ability->CurrentTarget());
    // Clearing the target must show at once, which a value remembered on entering would not allow.
    targeting.SetCurrentTarget(nullptr);
    EXPECT_EQ(nullptr, ability->CurrentTarget());
}

TEST_F(TargetedAbilityTest, AutoStopStopsTheMainADelayAfterTheEndOrAtOnceOnLeaving) {
    auto* stopper = abilityMain->GetSceneObject()->AddComponent<AutoStopAfterAbilityFinish>();
    // The main has to be running, or the later check that it stopped would prove nothing.
    abilityMain->BeginIfNot();
    stopper->CheckoutEnter(abilityMain);
    Data().InvokeAbilityCancelled();
    Step(9, 0.1f);
    EXPECT_TRUE(abilityMain->IsRunning()) << "0.9 s after the cancel";
    // Goes to 1.1 s, so the check does not hang on whether ten steps of 0.1 add up to exactly one
    // second.
    Step(2, 0.1f);
    EXPECT_FALSE(abilityMain->IsRunning()) << "1 s after the cancel";

    // The first half stopped the main, so it is begun again. This time the ability finishes
    // instead of being cancelled, and the stopper is left with no time passed: the pending stop
    // must happen on leaving and not be dropped.
    abilityMain->BeginIfNot();
    stopper->CheckoutEnter(abilityMain);
    Data().CheckoutAbilityFinished();
    stopper->CheckoutExit();
    EXPECT_FALSE(abilityMain->IsRunning()) << "left before the delay";
}

TEST_F(TargetedAbilityTest, AMomentFinishesOnceAndACancelAfterItStillCancels) {
    auto* moments = abilityMain->GetSceneObject()->AddComponent<varnel::RodiAnimationMomentState>();
    moments->_momentSetups.emplace_back().MomentID = "Release";
    auto* finisher = abilityMain->GetSceneObject()->AddComponent<MomentBasedAbilityFinisher>();
    finisher->_momentID = "Release";
    // Both states are initialised before the finisher is entered, the moments first, since the
    // finisher depends on the moment with its ID.
    moments->Initialize(nullptr);
    finisher->Initialize(nullptr);
    std::vector<std::string> journal;
    Data().onAbilityFinished().Add(&token, "finished",
                                   [&](varnel::IMainBehaviour*) { journal.push_back("finished"); });
    Data().onAbilityCancelled().Add(&token, "cancelled",
                                    [&](varnel::IMainBehaviour*) { journal.push_back("cancelled"); });
    finisher->CheckoutEnter(abilityMain);
    varnel::AnimPlayMoment* release = moments->GetMoment("Release");
    ASSERT_NE(nullptr, release);
    release->InvokeMomentIfNotPassed();
    // A passed moment ignores further calls until it is reset. Without the reset the second call
    // would do nothing and could not show that the finisher itself reacts just once.
    release->ResetMoment();
    release->InvokeMomentIfNotPassed();
    // A cancel after the finish is still announced, so listeners must be ready for both signals in
    // one run.
    Data().RequestCancelAbility();
    EXPECT_EQ((std::vector<std::string>{"finished", "cancelled"}), journal);
}

// Adds to the user a model with an animation deck, fills the play data that the base fixture has
// already installed, and prepares a play state for layer 1. Entering that state plays the clip on
// the model's deck, where the tests read the layer's weight and the prime state's key.
class AbilityAnimationTest : public TargetedAbilityTest {
  protected:
    AbilityAnimationTest() {
        platform::SceneObject* model = platform::SceneObject::Create("Model");
        deck = model->AddComponent<platform::AnimationDeck>();
        model->AddComponent<QVHumanoidCharacter>()->_clipdeckComponent = deck;
        model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
        user->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            "Slash", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        // Filling the data after installation works because the manifest installed this very
        // object. The clip lasts one second, so normalised time equals seconds.
        play()._playData._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
            "SlashT", [&](platform::ClipTransition& t) { t._clip = clip; });
        state = platform::SceneObject::Create("Play")->AddComponent<CharacterAbilityAnimPlayState>();
        state->_layer = 1;
        // Must be the name under which PlayManifest installs its data.
        state->_animPlayDataKey = SceneKey("Slash");
    }
    std::string PrimeKey() {
        platform::AnimationState* prime = play().PlayData().PrimeState();
        // The word none stands for nothing played yet, so that a comparison fails with a readable
        // text.
        return prime ? prime->Key() : std::string("none");
    }

    varnel::RodiAnimPlayDataSet& play() { return playManifest->play; }
    platform::AnimationDeck* deck = nullptr;
    CharacterAbilityAnimPlayState* state = nullptr;
};

TEST_F(AbilityAnimationTest, UsesAlternateTheSwapSlotsAndTheWeightIsTouchedOnlyOnLeaving) {
    // A weight that is neither 0 nor 1, so that any change made on entering or while playing would
    // show.
    deck->Layer(1).SetWeight(0.5f);
    state->CheckoutEnter(abilityMain);
    // Kept as a copy, since the prime state is a different one after the next entry.
    const std::string first = PrimeKey();
    Step(3);
    EXPECT_EQ(0.5f, deck->Layer(1).Weight()) << "no curve, no weighting";
    state->CheckoutExit();
    EXPECT_EQ(0.0f, deck->Layer(1).Weight());
    state->CheckoutEnter(abilityMain);
    EXPECT_EQ("SlashT", first);
    // Entering again takes the other slot, whose key has the suffix, and a third entry returns to
    // the first. The keys thus run SlashT, SlashTSwapBased, SlashT.
    EXPECT_EQ("SlashTSwapBased", PrimeKey());
    state->CheckoutExit();
    state->CheckoutEnter(abilityMain);
    EXPECT_EQ("SlashT", PrimeKey());
}

TEST_F(AbilityAnimationTest, TheWeightCurveFollowsTheAnimationsTime) {
    state->_animateWeightCurve = true;
    abilityMain->BeginIfNot();
    state->CheckoutEnter(abilityMain);
    // Half of the one-second clip, in two frames.
    Step(2, 0.25f);
    const float weight = deck->Layer(1).Weight();
    // The bounds leave room for a weight that is one frame behind the animation: 0.25 passes while
    // the time already shows 0.5. It must not run ahead of the time.
    EXPECT_GT(weight, 0.2f);
    EXPECT_LE(weight, play().PlayData().PrimeState()->NormalizedTime()) << "the curve is the straight line";
    state->CheckoutExit();
    EXPECT_EQ(0.0f, deck->Layer(1).Weight());
}

TEST_F(AbilityAnimationTest, TheLayerHandlerMasksItsLayerAndLeavesTheMaskOnLeaving) {
    auto* mask = platform::DataAsset::Create<platform::AvatarMask>("Upper");
    auto* handler = platform::SceneObject::Create("Layer")->AddComponent<ClipdeckLayerHandlerState>();
    handler->_upperBodyMask = mask;
    // Entered with the user, because the handler reaches the deck through the user's character
    // model.
    handler->CheckoutEnter(user);
    EXPECT_EQ(mask, deck->Layer(1).Mask()) << "layer 1 unless told otherwise";
    EXPECT_EQ(nullptr, deck->Layer(0).Mask());
    handler->CheckoutExit();
    EXPECT_EQ(mask, deck->Layer(1).Mask());
    // A second mask on another layer shows which layer was written: layer 1 must still hold the
    // first mask, which leaving did not remove.
    auto* legs = platform::DataAsset::Create<platform::AvatarMask>("Legs");
    handler->_layerIndex = 2;
    handler->_upperBodyMask = legs;
    handler->CheckoutEnter(user);
    EXPECT_EQ(legs, deck->Layer(2).Mask());
    EXPECT_EQ(mask, deck->Layer(1).Mask());
}

}  // namespace
}  // namespace qv
