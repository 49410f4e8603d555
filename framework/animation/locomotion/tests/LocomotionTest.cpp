/*
 * Checks how movement turns into animation and sound: speeds become mixer parameters and playback
 * speeds, turns and velocities choose between idle and move mixers, and clip events become
 * footstep sounds. The tests bind the inputs to keys on the hero's blackboard, enter a state, then
 * step frames or call the update directly and read the results from the blackboard, the mixer
 * state or the audio source.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/animation/locomotion/AnimatedLocomotion.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "platform/objects/Time.h"

namespace varnel {
namespace {

using platform::Vector3;

TEST(LocomotionRangesTest, SpeedsMapOntoParameterAndPlaybackSpeed) {
    struct SpeedCase {
        float speed, parameter, playback;
    };
    // In these rows the parameter grows by 0.6 per unit of speed and stops at 3, reached at speed
    // 5. Above that the playback speed takes over, adding 0.03 per unit up to 1.3 at speed 15:
    // speed 10 is halfway, 1 + 0.5 * 0.3 = 1.15. Speed 40 shows that both stay capped.
    const SpeedCase cases[] = {{0, 0, 1},      {2.5f, 1.5f, 1}, {5, 3, 1},
                               {10, 3, 1.15f}, {15, 3, 1.3f},   {40, 3, 1.3f}};
    for (const SpeedCase& c : cases) {
        const auto [parameter, playback] = LocomotionRanges().Targets(c.speed);
        EXPECT_FLOAT_EQ(parameter, c.parameter) << c.speed;
        EXPECT_FLOAT_EQ(playback, c.playback) << c.speed;
    }
}

class LocomotionTest : public testing::AnimationFixture {
  protected:
    LocomotionTest() {
        body = heroObject->AddComponent<platform::Rigidbody>();
        // With gravity on, the falling body would change its own velocity and break the check that
        // no force was applied.
        body->SetUseGravity(false);
    }
    AnimatedLocomotion* Locomotion(bool animated) {
        // A new number for each call gives each state its own keys, so values left behind by an
        // earlier state in the same test cannot be read by the next one.
        const std::string n = std::to_string(++count);
        auto* state = SceneObject()->AddComponent<AnimatedLocomotion>();
        state->_mainRigidbodyCVK = Bind<RigidbodyCVK>("body" + n, platform::Ref<platform::Rigidbody>(body));
        state->_calculatedVelocityCVK = Bind<Vector3CVK>("desired" + n, Vector3());
        if (!animated) return state;
        state->_clipdeckComponentCVK =
            Bind<ClipdeckComponentCVK>("deck" + n, platform::Ref<platform::AnimationDeck>(deck));
        state->_locomotionMixerTransitionCVK = Bind<LinearMixerTransitionCVK>(
            "mixer" + n, platform::Ref<platform::LinearMixerTransition>(
                             Transition<platform::LinearMixerTransition>("Move")));
        state->_locomotionAnimationSpeedCVK = Bind<floatCVK>("animSpeed" + n, 0.0f);
        state->_locomotionParameterSpeedCVK = Bind<floatCVK>("param" + n, 0.0f);
        return state;
    }
    // Has the same name as the platform type and hides it inside this fixture and its tests, which
    // is why they write platform::SceneObject in full.
    platform::SceneObject* SceneObject() { return platform::SceneObject::Create("Locomotion"); }
    float Value(const platform::Ref<floatCVK>& key) { return key->Get(*board)->Value(); }
    platform::Rigidbody* body;
    int count = 0;
};

TEST_F(LocomotionTest, TheBodysHorizontalSpeedDrivesTheMixer) {
    struct VelocityCase {
        Vector3 velocity;
        float parameter;
        float speed;
    };
    // The velocity (3, 0, 4) has a horizontal length of 5, which maps to parameter 3 at normal
    // playback. The purely vertical (0, 5, 0) counts as standing still, so its parameter is 0.
    for (const VelocityCase& c : {VelocityCase{{3, 0, 4}, 3, 1}, VelocityCase{{0, 5, 0}, 0, 1}}) {
        auto* state = Locomotion(true);
        body->SetVelocity(c.velocity);
        state->CheckoutEnter(hero);
        ASSERT_TRUE(state->CanAnimate());
        ASSERT_NE(state->MixerState(), nullptr);
        EXPECT_EQ(deck->Layer(0).CurrentState(), state->MixerState());
        // The values are read after 1.2 s and within a tolerance, so they may approach their
        // targets over several frames.
        Frames(60, 0.02f);
        EXPECT_NEAR(Value(state->_locomotionParameterSpeedCVK), c.parameter, 1e-3f);
        EXPECT_NEAR(Value(state->_locomotionAnimationSpeedCVK), c.speed, 1e-3f);
        EXPECT_NEAR(state->MixerState()->Parameter(), c.parameter, 1e-3f);
        EXPECT_EQ(body->Velocity(), c.velocity) << "no desired velocity: no force";
        state->CheckoutExit();
    }
}

TEST_F(LocomotionTest, WithAnAnimationKeyMissingItMovesTheBodyAndLeavesTheAnimationAlone) {
    auto* state = Locomotion(true);
    // One missing key is enough to turn the whole animation side off: no mixer state is created
    // and the other animation keys are left unwritten. The playback speed therefore keeps its
    // bound 0, where a working state would have brought it to about 1.
    state->_locomotionParameterSpeedCVK = nullptr;
    state->_calculatedVelocityCVK->Get(*board)->SetValue({2, 0, 0});
    state->_groundFrictionCVK = Bind<floatCVK>("control", 10.0f);
    state->_isOnGroundCVK = Bind<boolCVK>("grounded", true);
    state->CheckoutEnter(hero);
    EXPECT_FALSE(state->CanAnimate());
    EXPECT_EQ(state->MixerState(), nullptr);
    Frames(10, 0.02f);
    EXPECT_GT(body->Velocity().x, 0.0f) << "moved toward the desired velocity";
    EXPECT_EQ(deck->Layer(0).CurrentState(), nullptr) << "nothing played";
    EXPECT_FLOAT_EQ(Value(state->_locomotionAnimationSpeedCVK), 0.0f);
}

TEST_F(LocomotionTest, AThirtyDegreeIdleTurnGivesTen) {
    auto* player = platform::SceneObject::Create("Player")->AddComponent<ClipdeckLayerPlayerState>();
    player->_clipdeck.Key = Bind<ClipdeckComponentCVK>("deck", platform::Ref<platform::AnimationDeck>(deck));
    player->CheckoutEnter(hero);
    auto idle = ClipdeckPlayDataSetup().CreateSharedPlayDataInstance();
    idle->_clipdeckTransition = Transition<platform::LinearMixerTransition>("Turn");
    auto locomotion = ClipdeckPlayDataSetup().CreateSharedPlayDataInstance();
    locomotion->_clipdeckTransition = Transition<platform::CartesianMixerTransition>("Move");
    auto* facing = platform::SceneObject::Create("Facing");
    auto* state = platform::SceneObject::Create("Relative")->AddComponent<RelativeMoveAnimation2DState>();
    state->_useIdleRotate = true;
    state->_clipdeckPlayerState.Key =
        Bind<ClipdeckLayerPlayerStateCVK>("player", platform::Ref<ClipdeckLayerPlayerState>(player));
    state->_idleRotatePlayData.Key = Bind<ClipdeckPlayDataCVK>("idle", idle);
    state->_locomotionPlayData.Key = Bind<ClipdeckPlayDataCVK>("move", locomotion);
    state->_idleRotateTarget.Key =
        Bind<TransformCVK>("facing", platform::Ref<platform::Transform>(&facing->GetTransform()));
    // The same transform is the turn target and the space in which velocity is seen, so the 30
    // degree turn below affects both the idle turn and the later move direction.
    state->_facingDefiner.Key = state->_idleRotateTarget.Key;
    state->_currentVelocity.Key = Bind<Vector3CVK>("velocity", Vector3());
    state->CheckoutEnter(hero);
    ASSERT_TRUE(state->IsIdle());
    EXPECT_EQ(player->CurrentPlayData(), idle.get());
    // Turned after the entry, because the state measures the turn from the facing it had then. The
    // mixer receives a scaled value and not the angle itself: 30 degrees arrive as 10.
    facing->GetTransform().SetEulerAngles({0, 30, 0});
    state->UpdateAnimation();
    EXPECT_NEAR(state->RotateDelta(), 30.0f, 1e-3f);
    EXPECT_NEAR(dynamic_cast<platform::LinearMixerState*>(idle->PrimeState())->Parameter(), 10.0f, 1e-3f);

    // Any movement here ends the idle and swaps the play data. Seen from a facing turned by 30
    // degrees, the world velocity (0, 0, 2) becomes x = -2 * sin 30 = -1 and y = 2 * cos 30 =
    // 1.732.
    state->_currentVelocity.Key->Get(*board)->SetValue({0, 0, 2});
    state->UpdateAnimation();
    EXPECT_FALSE(state->IsIdle());
    EXPECT_EQ(player->CurrentPlayData(), locomotion.get());
    const platform::Vector2 seen =
        dynamic_cast<platform::CartesianMixerState*>(locomotion->PrimeState())->Parameter();
    EXPECT_NEAR(seen.x, -1.0f, 1e-3f) << "seen from the turned facing";
    EXPECT_NEAR(seen.y, 1.7320508f, 1e-3f);
}

TEST_F(LocomotionTest, FootstepsSoundPastAWalkAndNotTooOften) {
    auto* player = platform::SceneObject::Create("Player")->AddComponent<ClipdeckLayerPlayerState>();
    player->_clipdeck.Key = Bind<ClipdeckComponentCVK>("deck", platform::Ref<platform::AnimationDeck>(deck));
    player->CheckoutEnter(hero);
    auto* move = Transition<platform::LinearMixerTransition>("Move");
    move->_events.Add("FootstepR", 0.5f);
    auto locomotion = PlayData(move);
    player->Play(*locomotion, false, false);
    auto* object = platform::SceneObject::Create("Feet");
    auto* source = object->AddComponent<platform::AudioSource>();
    auto* first = platform::DataAsset::Create<platform::AudioClip>("First");
    auto* second = platform::DataAsset::Create<platform::AudioClip>("Second");
    // Kept inactive while the behaviour is added, so it is switched on with its player, source and
    // clips already in place.
    object->SetActive(false);
    auto* feet = object->AddComponent<FootstepEffectBehaviour>();
    feet->_layerPlayer = player;
    feet->_footstepAudioSource = source;
    feet->_footstepClips = {first};
    object->SetActive(true);
    Frames(1);

    locomotion->SetFloatParameter(0.5f);
    feet->OnClipdeckEvent("FootstepL");
    EXPECT_EQ(source->LastOneShot(), nullptr) << "a walk at 0.5 is silent";
    locomotion->SetFloatParameter(3.5f);
    feet->OnClipdeckEvent("Other");
    EXPECT_EQ(source->LastOneShot(), nullptr);
    feet->OnClipdeckEvent("FootstepL");
    EXPECT_EQ(source->LastOneShot(), first);
    EXPECT_FLOAT_EQ(source->LastOneShotVolume(), 0.5f);
    // A list with one different clip makes LastOneShot tell which call played. After 0.05 s the
    // right foot is still held back by the left foot's sound, so both feet share one wait; at 0.05
    // + 0.06 = 0.11 s the new clip is heard.
    feet->_footstepClips = {second};
    Frames(1, 0.05f);
    feet->OnClipdeckEvent("FootstepR");
    EXPECT_EQ(source->LastOneShot(), first) << "0.05 s after the last one";
    Frames(1, 0.06f);
    feet->OnClipdeckEvent("FootstepR");
    EXPECT_EQ(source->LastOneShot(), second);
}

}  // namespace
}  // namespace varnel
