/*
 * Covers a shot from the gun to the bullet's launch, the limits set by cooldown and pool, the
 * launch solver, the predictions of a throw, and which fields survive cloning. Shooter() sets up a
 * pool and a gun that share one bullet template and runs a first frame; a test then steps time
 * past the cooldown before it fires and finds the bullet with LastBullet(). The solver and
 * prediction tests need no gun. Gravity is signed for ProjectileHelper but a magnitude for
 * ProjectileMotion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "companion/core/PoolManager.h"
#include "companion/core/audio/AudioManager.h"
#include "companion/core/combat/BulletShooter.h"
#include "companion/core/combat/Damager.h"
#include "companion/core/combat/HealthHandler.h"
#include "companion/core/combat/ProjectileHelper.h"
#include "companion/core/combat/ProjectileMotion.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

class ShootingTest : public platform::testing::WorldFixture {
  protected:
    // Long frames stay whole, so a frame can pass a cooldown.
    ShootingTest() { world->SetMaximumDeltaTime(10.0f); }

    // A pool of `count` bullets and a shooter of the enemy team with a collider, started.
    BulletShooter* Shooter(int count = 1) {
        bulletTemplate = platform::SceneObject::Create("Bullet");
        bulletTemplate->AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
        bulletTemplate->AddComponent<platform::Rigidbody>();
        auto* bullet = bulletTemplate->AddComponent<Damager_Bullet>();
        bullet->poolName = "Shell";
        bulletTemplate->SetActive(false);
        platform::SceneObject* poolObject = platform::SceneObject::Create("Pool");
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<PoolManager>();
        pool->PoolObjects = {{bullet, count}};
        poolObject->SetActive(true);

        platform::SceneObject* object = platform::SceneObject::Create("Gun");
        object->GetTransform().SetPosition({0, 0, -20});
        object->AddComponent<platform::BoxCollider>();
        object->AddComponent<TeamComponent>()->Team = Team::Enemy;
        auto* shooter = object->AddComponent<BulletShooter>();
        shooter->BulletPrefab = bulletTemplate;
        Step();
        return shooter;
    }
    // Searches the pool's children, where bullets stay while in flight, and answers the first
    // active one, or null when none is out. It is sure to be the shot just fired when no other
    // bullet is active.
    Damager_Bullet* LastBullet() {
        for (int i = 0; i < pool->GetTransform()->ChildCount(); ++i) {
            platform::Transform* child = pool->GetTransform()->GetChild(i);
            auto* bullet = child->GetSceneObject()->GetComponent<Damager_Bullet>();
            if (bullet && child->GetSceneObject()->ActiveSelf()) return bullet;
        }
        return nullptr;
    }

    platform::SceneObject* bulletTemplate = nullptr;
    PoolManager* pool = nullptr;
};

TEST_F(ShootingTest, AShotCarriesTheShootersTeamAndIgnoresItsCollider) {
    BulletShooter* shooter = Shooter();
    platform::SceneObject* audioObject = platform::SceneObject::Create("Audio");
    audioObject->SetActive(false);
    auto* audio = audioObject->AddComponent<AudioManager>();
    audio->Clips = {{"Bang", false, platform::DataAsset::Create<platform::AudioClip>(), 1.0f, 0.0f}};
    audioObject->SetActive(true);
    shooter->shootSoundName = "Bang";
    Step(1, 1.0f);

    ASSERT_TRUE(shooter->CanShoot());
    // The second argument is a direction here, while ShootBulletUsingGravity takes a target point.
    shooter->ShootBullet({1, 1, 1}, {0, 0, 1});
    Damager_Bullet* bullet = LastBullet();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Owner.Get(), shooter->GetSceneObject());
    EXPECT_EQ(bullet->Team, Team::Enemy);
    EXPECT_EQ(bullet->GetTransform()->Position(), platform::Vector3(1, 1, 1));
    auto* body = bullet->GetComponent<platform::Rigidbody>();
    EXPECT_EQ(body->Velocity(), platform::Vector3(0, 0, 10));
    EXPECT_FALSE(body->UseGravity());
    // Without this pair ignored, a bullet could collide with the gun that fires it.
    EXPECT_TRUE(platform::IgnoredCollisions::IsIgnored(*bullet->GetComponent<platform::Collider>(),
                                                       *shooter->GetComponent<platform::Collider>()));
    EXPECT_EQ(platform::AudioPlayback::PlayCount(*audio->SourceOf("Bang")), 1);
}

TEST_F(ShootingTest, NoShotDuringTheCooldownOrFromAnEmptyPool) {
    BulletShooter* shooter = Shooter(1);
    EXPECT_FALSE(shooter->CanShoot()) << "the first cooldown counts from the start of play";
    Step(1, 1.0f);
    EXPECT_TRUE(shooter->CanShoot());
    shooter->ShootBullet({}, {1, 0, 0});
    // Both the new cooldown and the empty pool stand in the way here; the next lines give the
    // bullet back to leave just the cooldown.
    EXPECT_FALSE(shooter->CanShoot());
    Damager_Bullet* bullet = LastBullet();
    pool->BackToPool(bullet);
    Step(1, 0.5f);
    EXPECT_FALSE(shooter->CanShoot()) << "within the cooldown";
    Step(1, 0.6f);
    EXPECT_TRUE(shooter->CanShoot());
    shooter->ShootBullet({}, {1, 0, 0});
    // Longer than the cooldown, and the bullet is not given back, so the pool alone must be what
    // refuses.
    Step(1, 1.5f);
    EXPECT_FALSE(shooter->CanShoot()) << "the pool is empty";
    log.Clear();
    shooter->ShootBullet({}, {1, 0, 0});  // the pool refuses; nothing else happens
    EXPECT_EQ(log.Errors().size() + log.Warnings().size() + log.Messages().size(), 1u);
}

TEST_F(ShootingTest, AGravityShotTakesTheLowArcAndSkipsAnUnreachableTarget) {
    BulletShooter* shooter = Shooter(2);
    Step(1, 1.0f);
    shooter->ShootBulletUsingGravity({0, 0, 0}, {5, 0, 0});
    Damager_Bullet* bullet = LastBullet();
    ASSERT_NE(bullet, nullptr);
    auto* body = bullet->GetComponent<platform::Rigidbody>();
    EXPECT_TRUE(body->UseGravity());
    EXPECT_NEAR(body->Velocity().Magnitude(), 10.0f, 1e-4f);
    EXPECT_GT(body->Velocity().x, body->Velocity().y) << "the low arc";

    // Gets past the cooldown, and a second bullet is waiting, so the distance is what stops this
    // shot. The count stays at the 1 left after the first.
    Step(1, 1.1f);
    shooter->ShootBulletUsingGravity({0, 0, 0}, {500, 0, 0});
    EXPECT_EQ(pool->GetPoolableCount("Shell"), 1) << "out of reach: no bullet left the pool";
}

TEST_F(ShootingTest, LaunchDirectionsAtAFixedSpeed) {
    platform::Vector3 high, low;
    // Gravity is passed as a signed y value. A target within reach has two answers, here about
    // 14.7 and 75.3 degrees.
    EXPECT_TRUE(ProjectileHelper::ComputeDirectionToHitTargetWithSpeed({0, 0, 0}, {5, 0, 0}, -9.81f, 10.0f,
                                                                       high, low));
    EXPECT_NEAR(high.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(low.Magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(low.y, 0.0f);
    EXPECT_GT(high.y, low.y) << "the low direction is flatter";
    EXPECT_GT(low.x, 0.0f);
    EXPECT_NEAR(low.z, 0.0f, 1e-6f);
    // Range at 10 m/s under 9.81 is v^2 sin(2a) / g: check the low angle lands on 5.
    const float angle = std::asin(low.y);
    // low has unit length, so its y is the sine of the angle. About 14.7 degrees gives 2a = 29.4
    // and 100 * 0.4905 / 9.81 = 5.
    EXPECT_NEAR(100.0f * std::sin(2.0f * angle) / 9.81f, 5.0f, 1e-3f);

    struct Case {
        platform::Vector3 to;
        float gravity;
    };
    // No solution exists for a target straight overhead or at the start point, which have no
    // horizontal distance, nor for a flight without gravity.
    for (const Case& c : {Case{{0, 3, 0}, -9.81f}, Case{{5, 0, 0}, 0.0f}, Case{{0, 0, 0}, -9.81f}}) {
        // Filled with ones first, so the zeros after the call show that a failure overwrites both
        // outputs.
        high = low = platform::Vector3::one;
        EXPECT_FALSE(ProjectileHelper::ComputeDirectionToHitTargetWithSpeed({0, 0, 0}, c.to, c.gravity, 10.0f,
                                                                            high, low));
        EXPECT_EQ(low, platform::Vector3::zero);
        EXPECT_EQ(high, platform::Vector3::zero);
    }
    // The longest level reach is v^2 / g = 100 / 9.81, about 10.2, far short of 100.
    EXPECT_FALSE(ProjectileHelper::ComputeDirectionToHitTargetWithSpeed({0, 0, 0}, {100, 0, 0}, -9.81f, 10.0f,
                                                                        high, low))
        << "out of reach";
}

TEST_F(ShootingTest, PredictionsOfAThrow) {
    auto* motion = platform::SceneObject::Create("Motion")->AddComponent<ProjectileMotion>();
    EXPECT_EQ(ProjectileMotion::Instance(), motion);
    platform::SceneObject::Create("Second")->AddComponent<ProjectileMotion>();
    EXPECT_EQ(ProjectileMotion::Instance(), motion) << "the first to wake stays";

    // Upward speed 10 under gravity 10 takes 2 seconds to return to launch height: x = 1 * 2, z =
    // 2 * 2, y back at 1.
    EXPECT_EQ(motion->PredictDropPosition({0, 1, 0}, {1, 10, 2}, 10.0f), platform::Vector3(2, 1, 4));
    // 1 + 10^2 / (2 * 10) = 6.
    EXPECT_FLOAT_EQ(motion->PredictMaxHeight({0, 1, 0}, {0, 10, 0}, 10.0f), 6.0f);
    // The target's horizontal distance is covered in 1 second, when the height is 10 - 5 = 5; the
    // answer's y is the arc's height there, not the target's 0.
    EXPECT_EQ(motion->PredictHitPosition({0, 0, 0}, {1, 10, 1}, 10.0f, {1, 0, 1}),
              platform::Vector3(1, 5, 1));
    // The time is still the 2 seconds back to launch height, so x = 3 * 2 = 6, and the given -1
    // becomes the y.
    EXPECT_EQ(motion->PredictDropPositionX({0, 0, 0}, {3, 10, 0}, 10.0f, -1.0f), platform::Vector3(6, -1, 0));
    EXPECT_EQ(motion->PredictDropPosition({0, 1, 0}, {1, 10, 2}, 0.0f), platform::Vector3(0, 1, 0))
        << "no gravity: no flight";
    EXPECT_FLOAT_EQ(motion->PredictMaxHeight({0, 1, 0}, {0, 10, 0}, 0.0f), 1.0f);

    platform::SceneObject* line = platform::SceneObject::Create("Line");
    auto* renderer = line->AddComponent<platform::LineRenderer>();
    motion->lineRenderer = line;
    EXPECT_EQ(motion->LinePositions().size(), 10u);
    motion->DrawProjectileLine({0, 0, 0}, {1, 10, 0}, 10.0f);
    EXPECT_EQ(motion->LinePositions().size(), 11u);
    EXPECT_EQ(renderer->Positions().size(), 11u);
    EXPECT_EQ(renderer->Positions()[0], platform::Vector3(0, 0, 0));
}

// For a level target the logged number is v^4 - g^2 * x^2: 10000 - 100 * 100 = 0 at x = 10, the
// very edge of reach, and 10000 - 100 * 400 = -30000 at x = 20.
TEST_F(ShootingTest, ElevationAnglesLogWhetherTheyArePossible) {
    auto* motion = platform::SceneObject::Create("Motion")->AddComponent<ProjectileMotion>();
    EXPECT_FLOAT_EQ(motion->CalcAngleOfElevation({0, 0, 0}, {10, 0, 0}, 10.0f, 10.0f), 45.0f);
    EXPECT_EQ(log.Messages().back(), "Possible! 0");
    // 45 is the fallback here and the true answer above, so the log message is what tells the two
    // apart.
    EXPECT_FLOAT_EQ(motion->CalcAngleOfElevation({0, 0, 0}, {20, 0, 0}, 10.0f, 10.0f), 45.0f);
    EXPECT_EQ(log.Messages().back(), "NotPossible -30000");
    EXPECT_FLOAT_EQ(motion->CalcAngleOfElevation({0, 0, 0}, {0, 0, 0}, 10.0f, 10.0f), 45.0f);
    EXPECT_EQ(log.Messages().back(), "NotPossible 10000") << "no distance: nothing to aim at";

    bool inRange = true;
    EXPECT_FLOAT_EQ(motion->CalcAngleOfElevation({0, 0, 0}, {20, 0, 0}, 10.0f, 10.0f, 1.0f, inRange), 45.0f);
    EXPECT_FALSE(inRange);
    // 45 degrees at speed 10 under gravity 10 lands at 10 * 10 / 10 = 10, on the target and within
    // the 0.5 allowed.
    motion->CalcAngleOfElevation({0, 0, 0}, {10, 0, 0}, 10.0f, 10.0f, 0.5f, inRange);
    EXPECT_TRUE(inRange);
    EXPECT_EQ(log.Messages().back().rfind("Possible! 45 drop pos: ", 0), 0u) << log.Messages().back();
}

TEST_F(ShootingTest, ClonesCarryTheAuthoredFieldsOnly) {
    platform::SceneObject* original = platform::SceneObject::Create("Original");
    // Stays inactive and is never stepped, so nothing starts and overwrites the runtime values set
    // by hand below.
    original->SetActive(false);
    original->AddComponent<platform::Rigidbody>();
    original->AddComponent<TeamComponent>()->Team = Team::Unstated;
    auto* health = original->AddComponent<HealthHandler>();
    health->maxHealth = 42.0f;
    auto* bullet = original->AddComponent<Damager_Bullet>();
    bullet->poolName = "Slug";
    bullet->isExplosive = true;
    bullet->range = 4.0f;
    bullet->forceCenterOffset = {0, 1, 0};
    bullet->Damage = 7.0f;
    bullet->ActivateTime(3.0f);
    bullet->IsActive(true);
    auto* shooter = original->AddComponent<BulletShooter>();
    shooter->fireForce = 33.0f;
    shooter->shootSoundName = "Pew";
    health->CurrentHealth(5.0f);
    health->IsDead(true);

    platform::SceneObject* copy = platform::Instantiate(original);
    EXPECT_EQ(copy->GetComponent<TeamComponent>()->Team, Team::Unstated);
    auto* copiedHealth = copy->GetComponent<HealthHandler>();
    EXPECT_FLOAT_EQ(copiedHealth->maxHealth, 42.0f);
    // 0 and not 5: current health is runtime state, left for start to fill from maxHealth, which
    // did come across.
    EXPECT_FLOAT_EQ(copiedHealth->CurrentHealth(), 0.0f);
    EXPECT_FALSE(copiedHealth->IsDead());
    auto* copiedBullet = copy->GetComponent<Damager_Bullet>();
    EXPECT_EQ(copiedBullet->poolName, "Slug");
    EXPECT_TRUE(copiedBullet->isExplosive);
    EXPECT_FLOAT_EQ(copiedBullet->range, 4.0f);
    EXPECT_EQ(copiedBullet->forceCenterOffset, platform::Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(copiedBullet->Damage, 7.0f);
    EXPECT_FLOAT_EQ(copiedBullet->ActivateTime(), 0.0f);
    EXPECT_FALSE(copiedBullet->IsActive());
    auto* copiedShooter = copy->GetComponent<BulletShooter>();
    EXPECT_FLOAT_EQ(copiedShooter->fireForce, 33.0f);
    EXPECT_EQ(copiedShooter->shootSoundName, "Pew");
}

}  // namespace
}  // namespace tavik
