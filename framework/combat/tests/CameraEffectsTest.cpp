/*
 * Exercises camera states and components by raising event signals or entering states, stepping
 * frames of a chosen length, and reading the virtual camera, target group or haptics log
 * afterwards. The base fixture puts the camera behind a blackboard key, through which the actor's
 * states find it; the rumble and the global point setter hold the camera directly. Raising a
 * signal may act at once, as with the rumble's frequency, but values that follow time, such as the
 * lens and the noise gains, are read after a step. The haptics settings and log are static, so the
 * rumble fixture sets them up again for each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/combat/CameraEffects.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/cameras/CameraTargetGroup.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/haptics/Haptics.h"

namespace varnel {
namespace {

using platform::HapticKind;
using platform::SceneObject;

// A virtual camera with noise and a field of view of 50, seen by an actor that ticks its states.
class CameraEffectsTest : public testing::DetectionFixture {
  protected:
    // The actor already exists here, since its member initializer runs before this body; its
    // blackboard can therefore take the camera key.
    CameraEffectsTest() {
        camera = SceneObject::Create("Camera")->AddComponent<platform::VirtualCamera>();
        camera->fieldOfView = 50.0f;
        camera->AddNoise().pivotOffset = {1, 0, 0};
        cameraKey = Bind<CamrigVirtualCameraCVK>(actor->VariableBlackboard(), "Camera",
                                                 platform::Ref<platform::VirtualCamera>(camera));
    }
    // Reduces the static log to its kinds, in logged order, so that one comparison checks both the
    // number of haptics and their strength.
    std::vector<HapticKind> Played() {
        std::vector<HapticKind> kinds;
        for (const platform::HapticPlay& play : platform::Haptics::Played()) kinds.push_back(play.kind);
        return kinds;
    }

    testing::LateTickingActor* actor = MakeActor<testing::LateTickingActor>("Hero");
    platform::VirtualCamera* camera;
    CamrigVirtualCameraCVK* cameraKey;
};

TEST_F(CameraEffectsTest, AFieldOfViewKickRunsItsCurveFromTheLensAtEntryAndRestartsWhenRaisedAgain) {
    auto* kick = actor->GetSceneObject()->AddComponent<FOVKickOnEvent>();
    auto* signal = platform::DataAsset::Create<EventSignalContainer>("Hit");
    kick->_eventSignal = signal;
    kick->_virtualCamera.Key = cameraKey;
    kick->_timer.SetDuration(1.0f);
    kick->_curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    // A curve value of 0 stands for the resting lens of 50 and 1 for this 80, so halfway through
    // the 1 s timer the lens is 50 + 0.5 * 30 = 65.
    kick->_curveOneValue = 80.0f;
    kick->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(50.0f, kick->RestingFieldOfView());
    signal->Raise();
    Step(5, 0.1f);
    EXPECT_NEAR(65.0f, camera->fieldOfView, 0.01f);
    // The restart goes back to the resting 50, not to the current 65: one step of 0.1 s gives 50 +
    // 0.1 * 30 = 53. Carrying on with the first run would give 68.
    signal->Raise();
    Step(1, 0.1f);
    EXPECT_NEAR(53.0f, camera->fieldOfView, 0.01f) << "a second raise restarts the curve";
    // Together with the step before, this is 1.1 s, past the end of the curve, so the lens must be
    // back at rest.
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(50.0f, camera->fieldOfView);
    EXPECT_FALSE(kick->IsKicking());
    signal->Raise();
    // The kick is 0.3 s in and still running when the state is left, so the exit itself has to
    // restore the lens.
    Step(3, 0.1f);
    kick->CheckoutExit();
    EXPECT_FLOAT_EQ(50.0f, camera->fieldOfView) << "leaving cuts the kick off at the resting lens";
    // A raise after the exit must find no listener.
    signal->Raise();
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(50.0f, camera->fieldOfView);
}

// A rumble whose closeness curve is flat, so an explosion in range gives the per-unit frequency.
class RumbleTest : public CameraEffectsTest {
  protected:
    // The base constructor has already run, so the camera and actor can be assigned here. The
    // closing step gives the new component a frame with its fields set before a test raises an
    // explosion.
    RumbleTest() {
        platform::Haptics::SetEnabled(true);
        platform::Haptics::SetHasHapticEngine(true);
        platform::Haptics::ClearPlayed();
        rumble = SceneObject::Create("Rumble")->AddComponent<ExplosionCameraRumble>();
        rumble->_explosionEvent = explosions;
        rumble->_virtualCamera = camera;
        rumble->_playerPosition = &actor->GetSceneObject()->GetTransform();
        // The curve is read by closeness: 0.5 at the maximum distance and 1 at the player. A
        // per-unit frequency of 2 thus gives 1 at distance 15, and the full 2 at distance 0.
        rumble->_distanceCurve = platform::AnimationCurve::Linear(0, 0.5f, 1, 1);
        rumble->_alsoHaptic = true;
        Step();
    }
    // The explosion lies on the x axis, and its handling is finished when the raise returns, so
    // tests can check the frequency without a step.
    void Explode(float distance) { explosions->Raise(ExplosionArgs{{distance, 0, 0}, 1.0f}); }

    ExplosionEventSignalContainer* explosions =
        platform::DataAsset::Create<ExplosionEventSignalContainer>("Explosions");
    ExplosionCameraRumble* rumble;
};

TEST_F(RumbleTest, AnExplosionAtTheMaximumDistanceRumblesAndOneFartherIsIgnored) {
    rumble->_perUnitFrequency = 2.0f;
    Explode(15.0f);
    EXPECT_FLOAT_EQ(1.0f, rumble->CurrentFrequency()) << "the curve's value at 0";
    EXPECT_EQ((std::vector<HapticKind>{HapticKind::LightImpact}), Played());
    // Without a cooldown, the haptic missing after the second explosion can't be put down to the
    // wait between haptics.
    rumble->_hapticCooldown = 0.0f;
    Step(100, 0.05f);
    EXPECT_NEAR(0.0f, rumble->CurrentFrequency(), 0.01f) << "the rumble decays each frame";
    Explode(15.01f);
    EXPECT_NEAR(0.0f, rumble->CurrentFrequency(), 0.01f);
    EXPECT_EQ(1u, Played().size());
}

TEST_F(RumbleTest, TheHapticBandsMeetWithoutGapsAndTheFrequencyIsCapped) {
    struct Case {
        float frequency;
        HapticKind kind;
        float kept;
    };
    // The cases follow each other with no frame between them, so any cooldown would swallow the
    // haptics after the first.
    rumble->_hapticCooldown = 0.0f;
    // The haptic kind comes from the frequency before the cap: 4 and 5 both end up as 4, yet 4
    // plays a medium impact and 5 a heavy one. The value 2 already belongs to the medium band.
    for (const Case& c :
         {Case{1.0f, HapticKind::LightImpact, 1.0f}, Case{2.0f, HapticKind::MediumImpact, 2.0f},
          Case{4.0f, HapticKind::MediumImpact, 4.0f}, Case{5.0f, HapticKind::HeavyImpact, 4.0f}}) {
        SCOPED_TRACE(c.frequency);
        platform::Haptics::ClearPlayed();
        rumble->_perUnitFrequency = c.frequency;
        Explode(0.0f);
        EXPECT_EQ((std::vector<HapticKind>{c.kind}), Played());
        EXPECT_FLOAT_EQ(c.kept, rumble->CurrentFrequency());
    }
}

TEST_F(RumbleTest, HapticsComeAtMostOncePerCooldownAndTheLatestExplosionSetsTheFrequency) {
    rumble->_perUnitFrequency = 1.0f;
    Explode(0.0f);
    rumble->_perUnitFrequency = 3.0f;
    Step(10, 0.1f);
    Explode(0.0f);
    EXPECT_FLOAT_EQ(3.0f, rumble->CurrentFrequency()) << "replaced, not added";
    EXPECT_EQ(1u, Played().size()) << "1 s into a 2 s cooldown";
    // This makes 2.1 s since the first haptic. The explosion at 1 s played none and must not have
    // restarted the cooldown, or only 1.1 s of it would have passed.
    Step(11, 0.1f);
    EXPECT_TRUE(rumble->CanHaptic());
    Explode(0.0f);
    EXPECT_EQ(2u, Played().size());
    // The gains are written during a frame, and the frequency decays in that same frame, so they
    // are compared with the frequency read after the step.
    Step(1, 0.1f);
    EXPECT_NEAR(0.25f * rumble->CurrentFrequency(), camera->Noise()->frequencyGain, 1e-5f);
    EXPECT_NEAR(0.5f * rumble->CurrentFrequency(), camera->Noise()->amplitudeGain, 1e-5f);
}

TEST_F(CameraEffectsTest, CameraTargetsAndGroupMembersComeFromVariables) {
    platform::Transform& target = SceneObject::Create("Target")->GetTransform();
    auto* targetKey = Bind<TransformCVK>(actor->VariableBlackboard(), "Target",
                                         platform::Ref<platform::Transform>(&target));
    auto* setter = actor->GetSceneObject()->AddComponent<SetTransformCamrig>();
    setter->_camrigCamera.Key = cameraKey;
    setter->_transform.Key = targetKey;
    setter->_toLookAt = true;
    setter->CheckoutEnter(actor);
    EXPECT_TRUE(setter->IsFinished());
    EXPECT_EQ(&target, camera->lookAt.Get());
    // With _toLookAt set, the follow target must stay untouched.
    EXPECT_EQ(nullptr, camera->follow.Get());

    auto* group = SceneObject::Create("Group")->AddComponent<platform::CameraTargetGroup>();
    auto* adder = actor->GetSceneObject()->AddComponent<AddTransformCamrigTargetGroupState>();
    adder->_targetGroup.Key = Bind<CamrigTargetGroupCVK>(actor->VariableBlackboard(), "Group",
                                                         platform::Ref<platform::CameraTargetGroup>(group));
    adder->_transform.Key = targetKey;
    adder->_weight = 2.0f;
    adder->_radius = 3.0f;
    adder->_alsoRemoveAtExit = true;
    adder->CheckoutEnter(actor);
    EXPECT_TRUE(adder->IsFinished());
    // An assertion that ends the test is needed here, because the next lines index the first
    // member.
    ASSERT_EQ(0, group->FindMember(target));
    EXPECT_FLOAT_EQ(2.0f, group->targets[0].weight);
    EXPECT_FLOAT_EQ(3.0f, group->targets[0].radius);
    adder->CheckoutExit();
    EXPECT_EQ(-1, group->FindMember(target));
}

TEST_F(CameraEffectsTest, TheGameModesGreetAimsTheCameraAtTheGlobalPoints) {
    auto* globals = SceneObject::Create("Globals")->AddComponent<ConfigurableBlackboard>();
    auto* globalKey = platform::DataAsset::Create<BlackboardKey>(
        "Level", [](BlackboardKey& k) { k._blackboardId = "Level"; });
    // The setter is given keys rather than the blackboard, so the board has to be registered under
    // its key before the greet event arrives.
    GlobalBlackboardKeeper::Add(*globalKey, *globals);
    SceneObject* point = SceneObject::Create("Point");
    SceneObject* lookAt = SceneObject::Create("LookAt");
    auto* greet = platform::DataAsset::Create<EventSignalContainer>("Greet");
    auto* setter = SceneObject::Create("Setter")->AddComponent<GlobalCameraPointSetter>();
    setter->_gameModeBBKey = globalKey;
    setter->_greetGameModeEvent = greet;
    setter->_virtualCamera = camera;
    setter->_globalBBKey = globalKey;
    setter->_pointCVK = Bind<GameObjectCVK>(*globals, "Point", platform::Ref<SceneObject>(point));
    setter->_lookAtCVK = Bind<GameObjectCVK>(*globals, "LookAt", platform::Ref<SceneObject>(lookAt));
    // The frame lets the setter start listening; merely starting must not aim the camera.
    Step();
    EXPECT_EQ(nullptr, camera->follow.Get());
    greet->Raise();
    EXPECT_EQ(&point->GetTransform(), camera->follow.Get());
    EXPECT_EQ(&lookAt->GetTransform(), camera->lookAt.Get());
}

}  // namespace
}  // namespace varnel
