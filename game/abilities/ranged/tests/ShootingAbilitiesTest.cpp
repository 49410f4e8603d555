/*
 * Steps the gun, sniper and bow states frame by frame and checks when they fire, what their
 * projectiles carry and how they end. Every ability is authored through RangedScene::Ability and
 * entered with the scene's ability main. Gun and sniper shots are counted on the audio source
 * handed to the ability, and projectiles are found as live objects in the world. A gun goes on
 * while the shooter's usage record says the ability is desired; a sniper ends when its target is
 * lost.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/abilities/ArrowMove.h"
#include "game/abilities/projectiles/ProjectileMover.h"
#include "game/abilities/ranged/ShootingAbilities.h"
#include "game/abilities/ranged/tests/RangedScene.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Vector3;

using testing::kFrame;

// Stages the target at (0, 0, 6), straight ahead of the shooter, so a test that needs the user to
// turn has to move it first.
class ShootingAbilitiesTest : public platform::testing::WorldFixture {
  protected:
    ShootingAbilitiesTest() { scene.Stage(); }

    void Frame(int frames = 1) { Step(frames, kFrame); }
    platform::AudioSource* Source(const char* name) {
        return platform::SceneObject::Create(name)->AddComponent<platform::AudioSource>();
    }
    static platform::AudioClip* Clip(const char* name) {
        return platform::DataAsset::Create<platform::AudioClip>(name);
    }
    // An animation of one second.
    static void OneSecond(varnel::ClipdeckPlayData& play, const std::string& name) {
        // With a length of one second, the normalised time equals the seconds played at normal
        // speed.
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            name, [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        play._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
            name + "T", [&](platform::ClipTransition& t) { t._clip = clip; });
    }
    // The caller keeps the audio source, since its one-shot count is how a test sees the shots.
    // The three keys lead to the shooter's multiplier records, which a test can change before
    // entering the state.
    GunAbilityState* Gun(platform::AudioSource* source) {
        return scene.Ability<GunAbilityState, GunAbilityDataManifest>(
            [&](GunAbilityDataManifest& m, GunAbilityState& s) {
                m._data._audioSource = source;
                m._data._clip = Clip("Shot");
                m._data.bulletPrefab = scene.Bullet();
                s._cooldownAttKey = scene.cooldownKey;
                s._aimingSpeedAttKey = scene.aimingKey;
                s._projectileSpeedAttKey = scene.projectileKey;
            });
    }

    testing::RangedScene scene;
};

TEST_F(ShootingAbilitiesTest, AGunFiresStrictlyAfterHalfACooldownThenEveryCooldownWhileDesired) {
    platform::AudioSource* source = Source("Gun Audio");
    // Differs from the default of 1, so the check on the bullet's multiplier cannot pass unless
    // the record was really read.
    scene.shooter.records->projectileSpeed.SetCurrent(2.0f);
    GunAbilityState* gun = Gun(source);
    scene.shooter.records->usage.SetIsDesireUseAbility(true);
    gun->CheckoutEnter(scene.abilityMain);
    // Time that must be exceeded before the next shot: 0.5 s after entry for the first, then 0.4 s
    // after each shot, which is the skill's cooldown.
    float threshold = platform::Time::Time() + 0.5f;
    float before = platform::Time::Time();
    std::vector<float> shots;
    for (int frame = 0; frame < 75; ++frame) {
        // Comparing the count before and after a single frame ties each shot to the frame that
        // fired it.
        const int count = source->OneShotCount();
        Frame();
        const float now = platform::Time::Time();
        if (source->OneShotCount() > count) {
            EXPECT_GT(now, threshold);
            // Together with the check above, this allows only the first frame past the threshold.
            // If frames ended at 0.48, 0.50 and 0.52 with a threshold of 0.50, the shot would
            // belong to 0.52, because reaching the threshold is not enough.
            EXPECT_LE(before, threshold) << "a shot is late at " << now;
            shots.push_back(now);
            // Counts from the shot itself and not from the old threshold, so the overshoot carries
            // on: a shot at 0.52 puts the next one after 0.92, not after 0.90.
            threshold = now + 0.4f;
        } else {
            EXPECT_LE(now, threshold) << "a shot is missing at " << now;
        }
        before = now;
    }
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(source->LastOneShotVolume(), 0.35f);
    auto* bullet = platform::FindObjectOfType<ProjectileMover>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Owner(), scene.shooter.main);
    EXPECT_EQ(bullet->Applier(), scene.abilityMain);
    EXPECT_EQ(bullet->SpeedMultiplier(), 2.0f);
    // The bullet leaves from a pivot on the shooter, so without the ignored pair it could strike
    // its own user.
    EXPECT_TRUE(platform::IgnoredCollisions::IsIgnored(
        *scene.shooter.collider, *bullet->GetSceneObject()->GetComponent<platform::Collider>()));

    scene.shooter.records->usage.SetIsDesireUseAbility(false);
    // Taken before the frames are stepped, so a shot fired after the desire is cleared would show
    // as a difference.
    const int fired = source->OneShotCount();
    Frame(30);
    EXPECT_EQ(scene.finished, 1);
    EXPECT_EQ(source->OneShotCount(), fired) << "no shot once the desire is cleared";
}

TEST_F(ShootingAbilitiesTest, AimingTurnsTheUserTowardItsTargetOnlyWithAnAimingSpeed) {
    struct Case {
        float aiming;
        bool turns;
    };
    for (const Case c : {Case{0.0f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.aiming);
        scene.target.Object()->GetTransform().SetPosition({6, 0, 0});
        // The second pass reuses the shooter, so its facing is reset to +z. With the target at +x,
        // any turn toward it shows as a forward.x above 0.
        scene.shooter.Object()->GetTransform().SetRotation(platform::Quaternion::identity);
        scene.shooter.records->aiming.SetCurrent(c.aiming);
        platform::AudioSource* source = Source("Gun Audio");
        GunAbilityState* gun = Gun(source);
        scene.shooter.records->usage.SetIsDesireUseAbility(true);
        gun->CheckoutEnter(scene.abilityMain);
        Frame(30);
        // Shots are expected in both cases, so an unchanged facing cannot come from a gun that
        // never ran.
        EXPECT_GT(source->OneShotCount(), 0);
        const Vector3 forward = scene.shooter.Object()->GetTransform().Forward();
        if (c.turns) {
            EXPECT_GT(forward.x, 0.1f);
        } else {
            EXPECT_EQ(forward, Vector3::forward);
        }
        // Lets this gun see the cleared desire and end before the next pass builds another one for
        // the same shooter.
        scene.shooter.records->usage.SetIsDesireUseAbility(false);
        Frame();
    }
}

TEST_F(ShootingAbilitiesTest, ASniperWhoseTargetIsLostFinishesWithoutAShot) {
    platform::AudioSource* source = Source("Sniper Audio");
    platform::AudioClip* charging = Clip("Charging");
    auto* line = platform::SceneObject::Create("Aim")->AddComponent<platform::LineRenderer>();
    line->SetPositionCount(2);
    // Starts disabled, so finding it enabled after the cast begins proves that the ability
    // switched it on.
    line->SetEnabled(false);
    SniperAbilityState* sniper = scene.Ability<SniperAbilityState, SniperAbilityDataManifest>(
        [&](SniperAbilityDataManifest& m, SniperAbilityState& s) {
            m._data._audioSource = source;
            m._data._chargingClip = charging;
            m._data._lineRenderer = line;
            // Long compared with the eight frames stepped below, so no shot falls due before the
            // target is lost.
            m._data.shootDelay = 1.0f;
            m._data.bulletPrefab = scene.Bullet();
            s._targetedTransform.Key = scene.pointKey;
        });
    sniper->CheckoutEnter(scene.abilityMain);
    EXPECT_TRUE(line->Enabled());
    EXPECT_EQ(source->Clip(), charging);
    EXPECT_TRUE(source->IsPlaying());
    Frame(5);
    // The line is read after some frames, when its ends must lie on the two body points, (0, 1, 0)
    // and (0, 1, 6), and not at the actors' feet.
    EXPECT_EQ(line->GetPosition(0), scene.shooter.point->Position());
    EXPECT_EQ(line->GetPosition(1), scene.target.point->Position());
    EXPECT_TRUE(source->IsPlaying()) << "the charging sound runs until a shot";
    // The target object still exists; it is only no longer the current one, and that alone must
    // end the ability, hide the line and stop the sound.
    scene.shooter.records->targeting.SetCurrentTarget(nullptr);
    Frame(3);
    EXPECT_EQ(scene.finished, 1);
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_FALSE(line->Enabled());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(ShootingAbilitiesTest, ASniperShotHomesOnTheTargetsBodyPointEveryShootDelay) {
    platform::AudioSource* source = Source("Sniper Audio");
    SniperAbilityState* sniper = scene.Ability<SniperAbilityState, SniperAbilityDataManifest>(
        [&](SniperAbilityDataManifest& m, SniperAbilityState& s) {
            m._data._audioSource = source;
            m._data.shootDelay = 0.3f;
            m._data.bulletPrefab = scene.Bullet();
            s._targetedTransform.Key = scene.pointKey;
        });
    sniper->CheckoutEnter(scene.abilityMain);
    Frame(15);
    EXPECT_EQ(source->OneShotCount(), 0);
    // The second delay counts from the first shot and not from the moment it fell due: a shot at
    // 0.32 s plus 0.3 s gives the 0.62 s.
    Frame(17);
    EXPECT_EQ(source->OneShotCount(), 2) << "shots in the first frames after 0.3 s and 0.62 s";
    EXPECT_FALSE(source->IsPlaying());
    auto* bullet = platform::FindObjectOfType<ProjectileMover>();
    ASSERT_NE(bullet, nullptr);
    // Homes on the point one unit above the target's feet, found through the key given to the
    // state.
    EXPECT_EQ(bullet->Target.Get(), scene.target.point);
}

TEST_F(ShootingAbilitiesTest, TheBowsUpperLayerWeightFollowsTheCurveAndDropsAtTheEnd) {
    // Five seconds is far longer than the ten frames stepped, so the arrow is still out of its
    // pool when the test looks for it.
    platform::Template* arrow = scene.Pooled<ArrowMove>(
        "Arrow", [](platform::SceneObject&, ArrowMove& move) { move._returnPoolAfter = 5.0f; });
    ArrowAbilityState* bow = scene.Ability<ArrowAbilityState, ArrowAbilityDataManifest>(
        [&](ArrowAbilityDataManifest& m, ArrowAbilityState& s) {
            OneSecond(m._data._abilityAnimPlay, "Draw");
            m._data._arrowPrefab = arrow;
            s._userRightHand.Key = scene.pointKey;
            s._targetedTransformCVK = scene.pointKey;
        });
    bow->CheckoutEnter(scene.abilityMain);
    platform::AnimationLayer& upper = scene.shooter.deck->Layer(1);
    // Read from the data set on the ability main after the state is entered, so the weight is
    // compared with the animation that is playing.
    const varnel::ClipdeckPlayData& play =
        scene.abilityMain->GetDataSet<ArrowAbilityDataSet>().AbilityAnimPlay();
    ASSERT_NE(play.PrimeState(), nullptr);
    Frame(5);
    // No curve is authored here, and the check takes the weight to be equal to the normalised time
    // itself.
    EXPECT_NEAR(upper.Weight(), play.PrimeState()->NormalizedTime(), 1e-5f);
    // Without this, a weight and a time both stuck at 0 would satisfy the check above.
    EXPECT_GT(upper.Weight(), 0.0f);
    Frame(5);
    EXPECT_EQ(scene.finished, 1) << "the routine ends at the release after 0.15 s";
    EXPECT_EQ(upper.Weight(), 0.0f);
    auto* flying = platform::FindObjectOfType<ArrowMove>();
    ASSERT_NE(flying, nullptr);
    // The arrow gets two different transforms: the target's body point to fly to, and the
    // shooter's own transform, not its hand, as that of its user.
    EXPECT_EQ(flying->target.Get(), scene.target.point);
    EXPECT_EQ(flying->Owner(), scene.shooter.main);
    EXPECT_EQ(flying->Applier(), scene.abilityMain);
    EXPECT_EQ(flying->Damage, 10.0f);
    EXPECT_EQ(flying->UserTransform.Get(), &scene.shooter.Object()->GetTransform());
}

}  // namespace
}  // namespace qv
