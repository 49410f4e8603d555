/*
 * Drives the laser and the flame thrower against a staged shooter and target and checks what they
 * hit, and when, in stepped time. The laser tests follow two pooled beams through their wait, to
 * one hit or to a cancel. The flame tests report trigger contacts by hand and read the shooter's
 * yaw after each frame. Hits gather in the scene's list, so the tests compare its size and order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/mains/MainBehaviour.h"
#include "game/abilities/ranged/BeamAbilities.h"
#include "game/abilities/ranged/tests/RangedScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/rendering/LaserBeam.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Vector3;

using testing::kFrame;

class BeamAbilitiesTest : public platform::testing::WorldFixture {
  protected:
    BeamAbilitiesTest() { scene.Stage(); }

    // Hands the laser's audio source back through `source`, which the setup lambda fills while the
    // ability is being built.
    LaserAbilityState* Laser(platform::AudioSource*& source) {
        platform::Template* beam = scene.Pooled<platform::LaserBeam>("Beam");
        return scene.Ability<LaserAbilityState, LaserAbilityDataManifest>(
            [&](LaserAbilityDataManifest& m, LaserAbilityState& s) {
                m._data._laserPrefab = beam;
                source = m.GetSceneObject()->AddComponent<platform::AudioSource>();
                m._data._audioSource = source;
                m._data._laserSound = platform::DataAsset::Create<platform::AudioClip>("Laser");
                // Both eyes use the same point key, so both beams are expected to start at the
                // shooter's one point.
                m._data.LeftEyeTransformCVK = scene.pointKey;
                m._data.RightEyeTransformCVK = scene.pointKey;
                s._targetedTransformCVK = scene.pointKey;
            });
    }
    // Beams back in the pool are not found here, so the tests read an empty list as both returned.
    static std::vector<platform::LaserBeam*> Beams() {
        return platform::FindObjectsOfType<platform::LaserBeam>();
    }

    FlameThrowerAbilityState* Flame(float angle) {
        return scene.Ability<FlameThrowerAbilityState, FlameThrowerAbilityDataManifest>(
            [&](FlameThrowerAbilityDataManifest& m, FlameThrowerAbilityState& s) {
                // The flame starts as a child of the manifest's object; entering the ability is
                // expected to move it onto the weapon point.
                platform::SceneObject* flame = platform::SceneObject::Create("Flame", m.GetTransform());
                // Kept in the fixture so that tests can report contacts to it. Another call to
                // Flame replaces the pointer.
                damage = flame->AddComponent<FlameThrowerDamage>();
                damage->_hitEvent = scene.hitEvent;
                damage->DamageInterval = 0.5f;
                m._data.FlameThrowerPrefab = flame;
                s._weaponPivot = scene.pointKey;
                s._rotateAngle = angle;
                s._rotationSpeed = 90.0f;
            });
    }

    testing::RangedScene scene;
    FlameThrowerDamage* damage = nullptr;
};

TEST_F(BeamAbilitiesTest, TwoBeamsHoldOnTheTargetForFourTenthsOfASecondThenOneHit) {
    platform::AudioSource* source = nullptr;
    LaserAbilityState* laser = Laser(source);
    laser->CheckoutEnter(scene.abilityMain);
    // No frame has run since the enter, so the sounds and the beams must come from the enter call
    // itself.
    EXPECT_EQ(source->OneShotCount(), 2) << "both sounds start at once";
    const std::vector<platform::LaserBeam*> beams = Beams();
    ASSERT_EQ(beams.size(), 2u);
    for (platform::LaserBeam* beam : beams) {
        EXPECT_EQ(beam->Target(), scene.target.point);
        EXPECT_EQ(beam->GetSceneObject()->GetTransform().Position(), scene.shooter.point->Position());
    }
    const float start = platform::Time::Time();
    // The one second limit makes a laser that never hits fail at the size check instead of looping
    // forever.
    while (scene.hits.empty() && platform::Time::Time() < start + 1.0f) {
        EXPECT_FALSE(Beams().empty());
        Step(1, kFrame);
    }
    ASSERT_EQ(scene.hits.size(), 1u);
    EXPECT_EQ(scene.hits[0], scene.target.main);
    EXPECT_GE(platform::Time::Time() - start, 0.4f);
    // The hit is only noticed after a whole frame, so two frames of slack are allowed above 0.4 s
    // and none below it.
    EXPECT_LT(platform::Time::Time() - start, 0.4f + 2 * kFrame);
    Step(2, kFrame);
    EXPECT_TRUE(Beams().empty()) << "the beams are back in their pool";
}

TEST_F(BeamAbilitiesTest, ALaserCancelledDuringItsWaitReturnsItsBeamsWithoutAHit) {
    platform::AudioSource* source = nullptr;
    LaserAbilityState* laser = Laser(source);
    laser->CheckoutEnter(scene.abilityMain);
    Step(10, kFrame);
    scene.General().RequestCancelAbility();
    // Checked before any further step: the cancel itself must return the beams, not a later
    // update.
    EXPECT_TRUE(Beams().empty());
    // These frames pass the moment at which the hit would have come, so a wait that survived the
    // cancel would show up as a hit.
    Step(20, kFrame);
    EXPECT_TRUE(scene.hits.empty());
}

TEST_F(BeamAbilitiesTest, TheFlameHitsOneMainPerIntervalMarksAllButItsUserBurning) {
    testing::RangedActor second = scene.Actor("Second", {1, 0, 6}, "Enemy");
    Flame(30.0f)->CheckoutEnter(scene.abilityMain);
    ASSERT_TRUE(damage->IsFiring());
    EXPECT_EQ(damage->Owner(), scene.shooter.main);
    EXPECT_EQ(damage->Applier(), scene.abilityMain);
    EXPECT_EQ(damage->GetTransform()->Parent(), scene.shooter.point) << "on the weapon point";
    for (int frame = 0; frame < 50; ++frame) {
        Step(1, kFrame);
        // The user is reported first in every frame, so a flame that failed to skip it would put
        // it into the hit list before the target.
        damage->OnTriggerStay(*scene.shooter.collider);
        damage->OnTriggerStay(*scene.target.collider);
        damage->OnTriggerStay(*second.collider);
    }
    // The interval belongs to the flame, not to each victim. The target is reported before the
    // second enemy, so it takes the hit whenever the interval has run out; the second enemy is
    // touched every frame and gets only the burning tag.
    EXPECT_EQ(scene.hits, (std::vector<varnel::IMainBehaviour*>{scene.target.main, scene.target.main}))
        << "one hit per half second for the whole flame, whichever is reported first";
    EXPECT_TRUE(scene.target.main->Tags().contains("Burning"));
    EXPECT_TRUE(second.main->Tags().contains("Burning"));
    EXPECT_FALSE(scene.shooter.main->Tags().contains("Burning")) << "the user is never burnt";
    // Losing the target must end the cast by itself; the test calls no exit.
    scene.shooter.records->targeting.SetCurrentTarget(nullptr);
    Step(2, kFrame);
    EXPECT_EQ(scene.finished, 1);
    EXPECT_FALSE(damage->IsFiring());
    const size_t hits = scene.hits.size();
    // The half second interval runs out during these frames, so only the stopped flame can explain
    // why the next contact does not hit.
    Step(30, kFrame);
    damage->OnTriggerStay(*scene.target.collider);
    EXPECT_EQ(scene.hits.size(), hits) << "a flame not firing hits nothing";
}

TEST_F(BeamAbilitiesTest, TheSweepSwingsBothWaysAndStandsStillWithNoAngle) {
    struct Case {
        float angle;
    };
    for (const Case c : {Case{0.0f}, Case{30.0f}}) {
        SCOPED_TRACE(c.angle);
        platform::Transform& body = scene.shooter.Object()->GetTransform();
        // Both cases turn the same body, so each starts from zero yaw.
        body.SetRotation(platform::Quaternion::identity);
        FlameThrowerAbilityState* flame = Flame(c.angle);
        flame->CheckoutEnter(scene.abilityMain);
        std::vector<bool> senses;
        float most = 0.0f;
        float least = 0.0f;
        for (int step = 0; step < 60; ++step) {
            Step(1, kFrame);
            senses.push_back(flame->RotatingToPositive());
            float yaw = body.EulerAngles().y;
            // Euler angles come back as 0 to 360, so a swing to -30 reads as 330. Unwrapped, it
            // would raise `most` to about 330 and `least` would stay at 0.
            if (yaw > 180.0f) yaw -= 360.0f;
            most = std::max(most, yaw);
            least = std::min(least, yaw);
        }
        if (c.angle == 0.0f) {
            // With no angle both ends of the swing lie at the same place, so the sense flips on
            // every frame while the body stays exactly where it was.
            for (size_t i = 1; i < senses.size(); ++i) {
                EXPECT_NE(senses[i], senses[i - 1]) << i;
            }
            EXPECT_EQ(body.Rotation(), platform::Quaternion::identity);
        } else {
            EXPECT_NEAR(most, 30.0f, 0.5f);
            EXPECT_NEAR(least, -30.0f, 0.5f);
        }
        // Ends this flame before the next case starts another one on the same body.
        flame->CheckoutExit();
    }
}

}  // namespace
}  // namespace qv
