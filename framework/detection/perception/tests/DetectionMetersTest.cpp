/*
 * Checks the states that keep a rising and falling meter for each detected main. The tests raise
 * the sensor's master enter and exit events by hand instead of waiting for the sphere to sense
 * something, and then step the world so that the agent updates its meters. Results are read from
 * dictionaries that the fixture shares with the agent's blackboard: one value per main for hearing
 * and for seeing, and a count of the processes that track it. A second fixture adds the state that
 * sums both values for one player, fills an image, fades a canvas and raises an event at full
 * detection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/detection/perception/DetectionMeters.h"
#include "framework/detection/perception/OverlapSphereDetection.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/events/LocalEventKeeper.h"

namespace varnel {
namespace {

using platform::Vector3;

struct Listener : platform::LifetimeToken {
    int count = 0;
    void Raise() { ++count; }
};

class DetectionMetersTest : public testing::DetectionFixture {
  protected:
    // The order matters: the agent begins before its blackboard is used, and the keys exist before
    // Meter hands them to a state. The dictionaries are ready to be bound here because their
    // member initializers run before this body.
    DetectionMetersTest() {
        self = MakeActor<testing::LateTickingActor>("Agent");
        self->Begin();
        sensor = self->GetSceneObject()->AddComponent<OverlapSphereDetection>();
        IVariableBlackboard& board = self->VariableBlackboard();
        sensorKey = Bind<DetectionComponentCVK>(board, "sensor", platform::Ref<DetectionComponent>(sensor));
        processKey = Bind<MainToIntDictionaryCVK>(board, "processes", processes);
        heardKey = Bind<MainToFloatDictionaryCVK>(board, "heard", heard);
        seenKey = Bind<MainToFloatDictionaryCVK>(board, "seen", seen);
        rateKey = Bind<floatCVK>(board, "rate", 1.0f);
        // These two keys are made but not bound to the agent's blackboard. The values under them
        // belong to the detected mains, where Noisy inserts them.
        noiseKey = MakeKey<floatCVK>("noise");
        moveKey = MakeKey<TransformCVK>("move");
        hearing = Meter<KnightHearDetectionState>(heardKey);
        hearing->_noiseGenerationCVK = noiseKey;
    }
    template <class M>
    M* Meter(MainToFloatDictionaryCVK* published) {
        // Meters made here share the sensor, the process counts and the position key, and differ
        // only in the dictionary they publish to. That is why two of them add up in one count.
        M* meter = self->GetSceneObject()->AddComponent<M>();
        meter->_detectionComponent.Key = sensorKey;
        meter->_processDictionary.Key = processKey;
        meter->_relatedKnowProcessDictionary.Key = published;
        meter->_moveTransformCVK = moveKey;
        return meter;
    }
    // A main `distance` ahead whose noise (and visibility) variable holds `noise`.
    testing::StillActor* Noisy(const std::string& name, float distance, float noise,
                               bool withTransform = true) {
        // The agent is made without a position of its own, so the main's z serves as the distance
        // between the two.
        testing::StillActor* main = MakeActor(name, {0, 0, distance});
        main->Begin();
        main->VariableBlackboard().InsertVariable(*noiseKey, noiseKey->CreateVariable(noise));
        // Leaving the position variable out gives a main whose distance cannot be worked out.
        if (withTransform) {
            main->VariableBlackboard().InsertVariable(
                *moveKey, moveKey->CreateVariable(
                              platform::Ref<platform::Transform>(&main->GetSceneObject()->GetTransform())));
        }
        return main;
    }
    // Raised on the sensor's own event, so the meters receive it as they would from a pass, but at
    // a moment the test chooses.
    void Enter(IMainBehaviour* main) { sensor->onMasterEnter().Raise(Args(main)); }
    void Exit(IMainBehaviour* main) { sensor->onMasterExit().Raise(Args(main)); }
    static DetectionArgs Args(IMainBehaviour* main) {
        // Only the main and its flag are filled in; the record names no collider or object, so a
        // meter has to work from the main alone.
        DetectionArgs args;
        args.OtherMain = main;
        args.HasMain = true;
        return args;
    }
    float Heard(IMainBehaviour* main) {
        // Looks the main up with find, since operator[] would insert the very entry being tested
        // for. The -1 tells a dropped main from one whose meter stands at 0.
        auto it = heard->find(MainRef(main));
        return it == heard->end() ? -1.0f : it->second;
    }
    int Count(IMainBehaviour* main) {
        auto it = processes->find(MainRef(main));
        return it == processes->end() ? 0 : it->second;
    }
    // The world's frame updates the agent, and so its meters.
    void Frame() { Step(); }

    testing::LateTickingActor* self;
    OverlapSphereDetection* sensor;
    KnightHearDetectionState* hearing;
    std::shared_ptr<MainToIntDictionary> processes = std::make_shared<MainToIntDictionary>();
    std::shared_ptr<MainToFloatDictionary> heard = std::make_shared<MainToFloatDictionary>();
    std::shared_ptr<MainToFloatDictionary> seen = std::make_shared<MainToFloatDictionary>();
    DetectionComponentCVK* sensorKey;
    MainToIntDictionaryCVK* processKey;
    MainToFloatDictionaryCVK* heardKey;
    MainToFloatDictionaryCVK* seenKey;
    floatCVK* rateKey;
    floatCVK* noiseKey;
    TransformCVK* moveKey;
};

// One main is followed through its whole stay: published at 0 on entering, raised by a frame
// inside, drained by a frame outside, and then gone from the dictionary, the count and the current
// mains together.
TEST_F(DetectionMetersTest, AMeterRisesInsideDrainsOutsideAndDropsTheMainAtZero) {
    hearing->_hearingRate.Key = rateKey;
    hearing->_unhearingRate.Key = rateKey;
    hearing->CheckoutEnter(self);
    EXPECT_TRUE(sensor->IsRunning());
    testing::StillActor* mouse = Noisy("Mouse", 2.0f, 1.0f);
    Enter(mouse);
    EXPECT_EQ(1, Count(mouse));
    EXPECT_FLOAT_EQ(0.0f, Heard(mouse));
    Frame();
    // Noise 1 over distance 2 gives 0.5 per second at a rate of 1. The next frame outside takes
    // off 2 x dt, four times this rise, so the meter reaches 0 within that single frame.
    const float rise = 0.5f * platform::Time::DeltaTime();
    EXPECT_NEAR(rise, Heard(mouse), 1e-6f);
    Exit(mouse);
    Frame();  // falls by 2 x 1 x 1 x dt: back to 0
    EXPECT_FLOAT_EQ(-1.0f, Heard(mouse));
    EXPECT_EQ(0, Count(mouse));
    EXPECT_TRUE(hearing->CurrentMains().empty());
}

// Silent is tracked on entering and dropped by the first update because its meter does not rise
// above 0. Ghost has no position and never gets a count. Neither case may log an error.
TEST_F(DetectionMetersTest, ZeroNoiseIsDroppedAtTheFirstUpdateAndAMainWithoutPositionIsNotTracked) {
    hearing->_hearingRate.Key = rateKey;
    hearing->CheckoutEnter(self);
    testing::StillActor* silent = Noisy("Silent", 2.0f, 0.0f);
    testing::StillActor* ghost = Noisy("Ghost", 2.0f, 1.0f, false);
    Enter(silent);
    Enter(ghost);
    EXPECT_EQ(0, Count(ghost));
    EXPECT_EQ(1, Count(silent));
    Frame();
    EXPECT_TRUE(hearing->CurrentMains().empty());
    EXPECT_EQ(0, Count(silent));
    EXPECT_TRUE(log.Errors().empty());
}

struct AtFeetCase {
    float noise;
    float expected;  // -1: dropped
};

class DetectionMetersAtFeetTest : public DetectionMetersTest,
                                  public ::testing::WithParamInterface<AtFeetCase> {};

// At distance 0, noise divided by distance has no finite value. With noise 1 the meter must be
// full after one frame, not after a gain the size of a frame; with noise 0 the main must be
// dropped, with no undefined number left in the dictionary.
TEST_P(DetectionMetersAtFeetTest, AMainAtTheSensorFillsTheMeterOrLeavesIt) {
    hearing->_hearingRate.Key = rateKey;
    hearing->CheckoutEnter(self);
    testing::StillActor* main = Noisy("Close", 0.0f, GetParam().noise);
    Enter(main);
    Frame();
    EXPECT_FLOAT_EQ(GetParam().expected, Heard(main));
}

INSTANTIATE_TEST_SUITE_P(Noise, DetectionMetersAtFeetTest,
                         ::testing::Values(AtFeetCase{1.0f, 1.0f}, AtFeetCase{0.0f, -1.0f}));

// Both meters hear the same enter event, and each adds one to the shared count, which gives 2. The
// stop of the main must take both away again, although one of the meters has been left by then.
TEST_F(DetectionMetersTest, TwoMetersShareTheProcessCountAndAStoppedMainLeavesBoth) {
    auto* seeing = Meter<KnightSeeingDetectionState>(seenKey);
    // The noise variable doubles as visibility, so a single main made by Noisy feeds both meters.
    seeing->_visibilityCVK = noiseKey;
    for (MonoStateComponent* meter :
         {static_cast<MonoStateComponent*>(hearing), static_cast<MonoStateComponent*>(seeing)})
        meter->CheckoutEnter(self);
    hearing->_hearingRate.Key = rateKey;
    testing::StillActor* mouse = Noisy("Mouse", 3.0f, 1.0f);
    Enter(mouse);
    EXPECT_EQ(2, Count(mouse));
    // Leaving freezes the meters; a stop still removes the main.
    hearing->CheckoutExit();
    mouse->onMainStop().Raise(*mouse);
    EXPECT_EQ(0, Count(mouse));
    EXPECT_TRUE(hearing->CurrentMains().empty());
    EXPECT_TRUE(seeing->CurrentMains().empty());
}

class PlayerMeterTest : public DetectionMetersTest {
  protected:
    // The state is entered last, once its keys, its image and canvas, the event keeper and the
    // listener are all in place, so its first update already finds everything.
    PlayerMeterTest() {
        player = MakeActor("Player");
        auto* keeper = self->GetSceneObject()->AddComponent<LocalEventKeeper>();
        self->SetLocalEventKeeper(keeper);
        meter = self->GetSceneObject()->AddComponent<KnightDetectionPercentageAgainstPlayer>();
        group = self->GetSceneObject()->AddComponent<platform::CanvasGroup>();
        image = self->GetSceneObject()->AddComponent<platform::Image>();
        meter->_canvasGroup = group;
        meter->_slider = image;
        meter->_seeingProcessDictionary.Key = seenKey;
        meter->_hearingProcessDictionary.Key = heardKey;
        meter->_player.Key = Bind<IMainBehaviourCVK>(self->VariableBlackboard(), "player", MainRef(player));
        meter->_setDetectingMainCharacter.Key =
            Bind<IMainBehaviourCVK>(self->VariableBlackboard(), "detector", MainRef());
        auto* signal = platform::DataAsset::Create<EventSignalContainer>("Spotted");
        meter->_onFullyDetectedPlayerEvent = signal;
        self->RegisterLocalEvent(signal, EventAction::Bind<&Listener::Raise>(spotted));
        meter->CheckoutEnter(self);
    }

    testing::StillActor* player;
    KnightDetectionPercentageAgainstPlayer* meter;
    platform::CanvasGroup* group;
    platform::Image* image;
    Listener spotted;
};

// The player's detection is the sum of seen and heard. 0.6 + 0.5 = 1.1 fills the image to 1 and
// raises the event once over two updates. 0.6 + 0.3 = 0.9 falls below full and makes the event
// ready again, so 0.6 + 0.4 = 1 raises it a second time.
TEST_F(PlayerMeterTest, TheEventIsRaisedOncePerRiseToFullDetectionAndTheCanvasFades) {
    (*seen)[MainRef(player)] = 0.6f;
    (*heard)[MainRef(player)] = 0.5f;
    self->Update();
    self->Update();
    EXPECT_EQ(1, spotted.count);
    EXPECT_TRUE(meter->CompletelyDetectedPlayer());
    EXPECT_FLOAT_EQ(1.0f, image->fillAmount);
    (*heard)[MainRef(player)] = 0.3f;
    self->Update();
    EXPECT_FALSE(meter->CompletelyDetectedPlayer());
    EXPECT_FLOAT_EQ(0.9f, image->fillAmount);
    (*heard)[MainRef(player)] = 0.4f;
    self->Update();
    EXPECT_EQ(2, spotted.count);

    heard->clear();
    seen->clear();
    Step();  // a frame time to fade by
    // Direct updates do not advance the world, so each one fades by the frame time left by the
    // step above. Enough of them run for both the fill and the canvas to reach 0.
    for (int i = 0; i < 40; ++i) self->Update();
    EXPECT_FLOAT_EQ(0.0f, image->fillAmount);
    EXPECT_FLOAT_EQ(0.0f, group->alpha);
}

}  // namespace
}  // namespace varnel
