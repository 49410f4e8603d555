/*
 * Tests two states that add effects to a main: one keeps a fire playing while the main has the
 * burning tag, the other blends an opening sound into a loop. Each is given its fields, entered on
 * the fixture's main and then driven by steps. The tests also change particles, tags and volumes
 * by hand between steps, to see whether the state still controls them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/abilities/level/SmallLevelObjects.h"
#include "game/abilities/props/OccupiableProps.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/particles/ParticleSystem.h"

namespace qv {
namespace {

// Effects of the level's special mechanics, on a main with an object pool.
class LevelEffectsTest : public testing::PropsWorld {
  protected:
    LevelEffectsTest() {
        // The main's own transform serves as its move transform, so an effect attached to that
        // follows the main itself.
        main = Prop<QVBaseOccupiedObjectManifest>("Burner", [](QVBaseOccupiedObjectManifest& m) {
            m._movementData._moveTransform = m.GetTransform();
        });
    }
    // The fire effects taken from the pool so far.
    static std::vector<platform::ParticleSystem*> Fires() {
        // Finds effects by name, so a fire template's name has to begin with "Fire" to be counted
        // here.
        std::vector<platform::ParticleSystem*> fires;
        for (platform::ParticleSystem* particle : platform::FindObjectsOfType<platform::ParticleSystem>())
            if (particle->GetSceneObject()->Name().starts_with("Fire")) fires.push_back(particle);
        return fires;
    }

    testing::PooledProp* main = nullptr;
};

TEST_F(LevelEffectsTest, ABurningMainGetsOneFireThatKeepsPlayingAndIsNotStoppedWhenTheBurningEnds) {
    platform::Template* fire = platform::Template::Create("Fire");
    fire->Root()->AddComponent<varnel::GOPoolMember>();
    fire->Root()->AddComponent<platform::ParticleSystem>();
    main->GetTransform()->SetPosition({2, 0, 3});
    auto* check = State<QVBurningCheckState>("Burning");
    check->_burningFX = fire;
    check->CheckoutEnter(main);
    Step();
    EXPECT_TRUE(Fires().empty()) << "not burning";

    main->AddTag("Burning");
    Step();
    ASSERT_EQ(1u, Fires().size());
    platform::ParticleSystem* particle = Fires()[0];
    EXPECT_EQ(particle, check->BurningParticle());
    EXPECT_EQ(platform::Vector3(2, 0, 3), particle->GetTransform()->Position());
    EXPECT_EQ(main->GetDataSet<varnel::RodiMovementDataSet>().MoveTransform(),
              particle->GetTransform()->Parent())
        << "it follows the main's move transform";
    // Stopped by hand while the tag is still there: the next step restarts this same particle and
    // takes no second one from the pool.
    particle->Stop();
    Step();
    EXPECT_TRUE(particle->IsPlaying()) << "a stopped fire plays again while the main burns";
    EXPECT_EQ(1u, Fires().size());

    main->RemoveTag("Burning");
    Step(3);
    EXPECT_TRUE(particle->IsPlaying()) << "the end of the burning does not stop it";
    // After the exit the tag no longer has an effect: the stopped fire stays stopped through three
    // steps.
    check->CheckoutExit();
    particle->Stop();
    main->AddTag("Burning");
    Step(3);
    EXPECT_FALSE(particle->IsPlaying()) << "left";
}

TEST_F(LevelEffectsTest, TheOpeningSoundFadesIntoTheLoopWhichKeepsItsLastVolume) {
    auto* opening = Shown("Opening")->AddComponent<platform::AudioSource>();
    auto* loop = Shown("Loop")->AddComponent<platform::AudioSource>();
    auto* audio = State<QVSpecialMechanicOpeningAudioEffect>("Audio");
    audio->_openingSource = opening;
    audio->_loopSource = loop;
    audio->_openingClip = platform::DataAsset::Create<platform::AudioClip>("Open");
    audio->_loopClip = platform::DataAsset::Create<platform::AudioClip>("Hum");
    // The curves mirror each other over a progress of 0 to 1: the opening falls from 1 to 0 as the
    // loop rises from 0 to 1.
    audio->_openingVolumeCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);
    audio->_loopVolumeCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    audio->_openingTimer.SetDuration(1.0f);
    audio->_loopTimer.SetDuration(2.0f);
    audio->CheckoutEnter(main);
    EXPECT_TRUE(opening->IsPlaying());
    EXPECT_EQ(audio->_openingClip.Get(), opening->Clip());
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(loop->Loop());
    EXPECT_EQ(audio->_loopClip.Get(), loop->Clip());

    // 0.5 seconds is half of the opening's 1 second, so both volumes are 0.5. Measured on the
    // loop's own 2 second timer, the loop would be at only 0.25.
    Step(5, 0.1f);
    EXPECT_NEAR(0.5f, opening->Volume(), 1e-4f);
    EXPECT_NEAR(0.5f, loop->Volume(), 1e-4f) << "both follow the opening's progress";
    Step(6, 0.1f);
    EXPECT_FALSE(opening->IsPlaying()) << "the opening is over";
    EXPECT_NEAR(1, loop->Volume(), 1e-4f);
    // Brings the total to 2.1 seconds, past the loop timer, so the volume set next is left alone.
    Step(10, 0.1f);
    loop->SetVolume(0.3f);
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(0.3f, loop->Volume()) << "no longer driven after the loop timer";
    EXPECT_TRUE(loop->IsPlaying());

    audio->CheckoutExit();
    EXPECT_FALSE(loop->IsPlaying());
    // Both timers are still finished from the first run. One step therefore stops the opening and
    // moves the loop from the 0.3 set by hand back to 1.
    audio->CheckoutEnter(main);
    Step(1, 0.1f);
    EXPECT_FALSE(opening->IsPlaying()) << "the timers are not reset: the opening stops at once";
    EXPECT_NEAR(1, loop->Volume(), 1e-4f) << "the loop at the curves' end";
    EXPECT_TRUE(loop->IsPlaying());
}

}  // namespace
}  // namespace qv
