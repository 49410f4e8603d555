/*
 * Checks how a hit passes from a damager through a DamageHandler to a HealthHandler, and what an
 * exploding bullet does to its surroundings. Target() builds a victim that gets its health at the
 * next Step(), so fields that start reads are set before it and damage comes after it.
 * HealthJournal records the health handler's callbacks, so a test can count events that must come
 * once or not at all. The Step() in Bullet() also starts the targets made before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/Collectors.h"
#include "companion/core/PoolManager.h"
#include "companion/core/combat/DamageHandler.h"
#include "companion/core/combat/Damager.h"
#include "companion/core/combat/HealthHandler.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

// What a health handler told its listeners.
struct HealthJournal : platform::LifetimeToken {
    // Current health over the maximum, clamped to 0..1; the first entry comes from the start of
    // the handler, before any damage.
    std::vector<float> fractions;
    std::vector<float> damages;
    std::vector<platform::Vector3> blasts;
    // A counter rather than a flag, so that a second report of the same death would show.
    int deaths = 0;
    void Fraction(float f) { fractions.push_back(f); }
    void Damaged(platform::SceneObject*, float amount) { damages.push_back(amount); }
    void Blasted(platform::Vector3 force) { blasts.push_back(force); }
    void Died() { ++deaths; }
    // Call it before the Step() that starts the handler, or the opening fraction of 1 is missed.
    void Watch(HealthHandler& handler) {
        handler.onValueChanged().Add<&HealthJournal::Fraction>(*this);
        handler.onDamageAction().Add<&HealthJournal::Damaged>(*this);
        handler.onExplosiveDamageAction().Add<&HealthJournal::Blasted>(*this);
        handler.onDeadAction().Add<&HealthJournal::Died>(*this);
    }
};

class DamageHealthTest : public platform::testing::WorldFixture {
  protected:
    // A body of `team` with a damage handler and a health handler of `health`, started.
    HealthHandler* Target(const char* name, Team team, float maxHealth = 100.0f,
                          platform::Vector3 position = {}, int layer = 7) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<platform::SphereCollider>();
        object->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        object->AddComponent<TeamComponent>()->Team = team;
        object->AddComponent<DamageHandler>();
        auto* health = object->AddComponent<HealthHandler>();
        // Start copies this into the current health, which is 0 until then, so it has to be set
        // before the next Step().
        health->maxHealth = maxHealth;
        return health;
    }
};

// Teams are compared for equality alone: Unstated hurts Enemy and is hurt by Ally, yet spares its
// own kind.
TEST_F(DamageHealthTest, ADamagerHurtsOnlyOtherTeams) {
    struct Case {
        Team damager, target;
        bool hurt;
    };
    const Case cases[] = {
        {Team::Ally, Team::Ally, false},     {Team::Ally, Team::Enemy, true},
        {Team::Enemy, Team::Ally, true},     {Team::Ally, Team::Unstated, true},
        {Team::Unstated, Team::Enemy, true}, {Team::Unstated, Team::Unstated, false},
    };
    platform::SceneObject* weapon = platform::SceneObject::Create("Weapon");
    auto* damager = weapon->AddComponent<Damager>();
    damager->Damage = 10.0f;
    for (const Case& c : cases) {
        // A new target for each case starts at a full 100, so a hit reads 100 - 10 = 90 whatever
        // earlier cases did.
        HealthHandler* target = Target("Target", c.target);
        Step();
        damager->Team = c.damager;
        damager->OnCollision(target->GetComponent<platform::Collider>());
        EXPECT_FLOAT_EQ(target->CurrentHealth(), c.hurt ? 90.0f : 100.0f)
            << static_cast<int>(c.damager) << " on " << static_cast<int>(c.target);
    }
}

TEST_F(DamageHealthTest, ATriggerDamagerHurtsWhatEntersItWithItsOwnerCredited) {
    // Starts 50 up, outside the box at the origin, so that moving it down later counts as an
    // entry.
    HealthHandler* target = Target("Target", Team::Enemy, 100.0f, {0, 50, 0});
    platform::SceneObject* owner = platform::SceneObject::Create("Owner");
    platform::SceneObject* zone = platform::SceneObject::Create("Blade");
    auto* box = zone->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    zone->AddComponent<TriggerEnterCollector>();
    auto* damager = zone->AddComponent<Damager>();
    damager->Initialize(owner, Team::Ally);
    damager->Damage = 25.0f;
    Step();
    struct Credit : platform::LifetimeToken {
        platform::SceneObject* by = nullptr;
        void Heard(platform::SceneObject* damager, float) { by = damager; }
    } credit;
    target->GetComponent<DamageHandler>()->onDamageCallback().Add<&Credit::Heard>(credit);

    target->GetTransform()->SetPosition({0, 0, 0});
    // Two steps with the target inside still make one hit, 100 - 25 = 75; a hit per step would
    // leave 50.
    world->Physics().Step(0.02f);
    world->Physics().Step(0.02f);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 75.0f);
    EXPECT_EQ(credit.by, owner);
}

TEST_F(DamageHealthTest, TwoHitsOfSixtyKillAHundredOnceWithTheBarAtZero) {
    HealthHandler* target = Target("Target", Team::Enemy);
    HealthJournal journal;
    journal.Watch(*target);
    Step();
    EXPECT_EQ(journal.fractions, std::vector<float>{1.0f});

    auto* damage = target->GetComponent<DamageHandler>();
    damage->TakeDamage(nullptr, 60.0f);
    EXPECT_FALSE(target->IsDead());
    EXPECT_EQ(journal.damages, std::vector<float>{60.0f});
    damage->TakeDamage(nullptr, 60.0f);
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(journal.deaths, 1);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), -20.0f);
    // Three values so far: 1 at the start, 40 / 100 after the first hit, and -20 / 100 held at 0
    // after the second.
    ASSERT_EQ(journal.fractions.size(), 3u);
    EXPECT_FLOAT_EQ(journal.fractions[1], 0.4f);
    EXPECT_FLOAT_EQ(journal.fractions[2], 0.0f) << "the fraction stays within 0..1";

    damage->TakeDamage(nullptr, 60.0f);
    EXPECT_EQ(journal.deaths, 1) << "death comes once, at the killing hit";
    // Still the one entry from the first hit: neither the killing hit nor the one on a dead target
    // is reported as damage.
    EXPECT_EQ(journal.damages.size(), 1u);

    target->ResetComponent();
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 100.0f);
    EXPECT_TRUE(target->IsDead()) << "a reset leaves the dead flag";
    // The dead flag does not hold back the death callback: it is still true here, and 100 - 150 =
    // -50 is reported as a new death.
    damage->TakeDamage(nullptr, 150.0f);
    EXPECT_EQ(journal.deaths, 2) << "after a reset the next killing hit is one again";
}

TEST_F(DamageHealthTest, ExplosiveDamagePushesOnlyWhatSurvives) {
    HealthHandler* target = Target("Target", Team::Enemy);
    HealthJournal journal;
    journal.Watch(*target);
    Step();
    auto* damage = target->GetComponent<DamageHandler>();
    // Leaves 100 - 30 = 70, so the push is passed on; the 80 that follows takes health to -10 and
    // gives a death in place of a push.
    damage->OnExplosiveDamage(nullptr, 30.0f, {1, 0, 0});
    EXPECT_EQ(journal.blasts, std::vector<platform::Vector3>{platform::Vector3(1, 0, 0)});
    damage->OnExplosiveDamage(nullptr, 80.0f, {0, 0, 1});
    EXPECT_EQ(journal.blasts.size(), 1u);
    EXPECT_EQ(journal.deaths, 1);
}

TEST_F(DamageHealthTest, TheBarHearsTheFirstValueAndScalesAlongX) {
    platform::SceneObject* object = platform::SceneObject::Create("Target");
    object->SetActive(false);
    object->AddComponent<TeamComponent>();
    object->AddComponent<DamageHandler>();
    auto* health = object->AddComponent<HealthHandler>();
    health->maxHealth = 50.0f;
    platform::SceneObject* fill = platform::SceneObject::Create("Fill");
    auto* bar = object->AddComponent<HealthBar>();
    bar->fillingBar = &fill->GetTransform();
    bar->healthHandler = health;
    // A zero scale cannot pass for the expected one, so the check after the Step() proves that the
    // bar wrote all three axes.
    fill->GetTransform().SetLocalScale({0, 0, 0});
    object->SetActive(true);
    Step();
    EXPECT_EQ(fill->GetTransform().LocalScale(), platform::Vector3(1, 1, 1));
    // 50 - 10 leaves 40 / 50 = 0.8 for x, with y and z kept at 1.
    health->TakeDamage(nullptr, 10.0f);
    EXPECT_EQ(fill->GetTransform().LocalScale(), platform::Vector3(0.8f, 1, 1));
}

// Three handlers but two errors: the HealthHandler on "Lonely" has its DamageHandler beside it and
// starts without complaint.
TEST_F(DamageHealthTest, HandlersWithoutTheirPartnersFailAtStart) {
    platform::SceneObject* object = platform::SceneObject::Create("Lonely");
    object->AddComponent<DamageHandler>();
    object->AddComponent<HealthHandler>();
    platform::SceneObject::Create("LonelyHealth")->AddComponent<HealthHandler>();
    Step();
    EXPECT_EQ(log.Errors().size(), 2u)
        << "DamageHandler without TeamComponent, HealthHandler without DamageHandler";
}

class ExplosionTest : public DamageHealthTest {
  protected:
    // A bullet pool of one explosive bullet, built.
    Damager_Bullet* Bullet() {
        platform::SceneObject* bulletTemplate = platform::SceneObject::Create("Bullet");
        bulletTemplate->AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
        bulletTemplate->AddComponent<platform::Rigidbody>();
        auto* bullet = bulletTemplate->AddComponent<Damager_Bullet>();
        bullet->isExplosive = true;
        bullet->range = 3.0f;
        bullet->force = 500.0f;
        bullet->Damage = 50.0f;
        // A share of Damage, not an amount: the blast deals 50 * 0.2 = 10.
        bullet->explosiveDamage = 0.2f;
        bulletTemplate->SetActive(false);
        platform::SceneObject* poolObject = platform::SceneObject::Create("Pool");
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<PoolManager>();
        pool->PoolObjects = {{bullet, 1}};
        poolObject->SetActive(true);
        Step();
        return pool->GetObject("Bullet")->GameObject()->GetComponent<Damager_Bullet>();
    }
    PoolManager* pool = nullptr;
};

TEST_F(ExplosionTest, ABlastByAWallHurtsAndPushesTheOthersInRangeAndTheBulletGoesBack) {
    HealthHandler* hit = Target("Hit", Team::Enemy, 100.0f, {0, 0, 0});
    HealthHandler* near = Target("Near", Team::Enemy, 100.0f, {2, 0, 0}, 13);
    HealthHandler* far = Target("Far", Team::Enemy, 100.0f, {10, 0, 0});
    HealthHandler* otherLayer = Target("OtherLayer", Team::Enemy, 100.0f, {0, 0, 2}, 0);
    platform::SceneObject* wall = platform::SceneObject::Create("Wall");
    // On a layer the blast reaches and 2 from the bullet, but with no DamageHandler, so the blast
    // has to pass over colliders it cannot hurt.
    wall->SetLayer(7);
    wall->GetTransform().SetPosition({-1.5f, 0, 0});
    wall->AddComponent<platform::BoxCollider>()->SetSize({0.2f, 4, 4});
    Damager_Bullet* bullet = Bullet();
    bullet->GetTransform()->SetPosition({0.5f, 0, 0});

    struct Blast : platform::LifetimeToken {
        std::vector<platform::Vector3> directions;
        std::vector<float> damages;
        void Heard(platform::SceneObject*, float damage, platform::Vector3 direction) {
            damages.push_back(damage);
            directions.push_back(direction);
        }
    } blast;
    near->GetComponent<DamageHandler>()->onExplosiveDamageCallback().Add<&Blast::Heard>(blast);

    // This call deals the direct 50 itself as well as setting off the blast. Hit would end at 40
    // if the blast's 10 reached it too.
    bullet->OnDamageGiven(*hit->GetComponent<DamageHandler>());
    EXPECT_FLOAT_EQ(hit->CurrentHealth(), 50.0f) << "the hit target takes the direct damage only";
    EXPECT_FLOAT_EQ(near->CurrentHealth(), 90.0f);
    EXPECT_FLOAT_EQ(far->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(otherLayer->CurrentHealth(), 100.0f) << "the blast reaches layers 7 and 13 only";
    ASSERT_EQ(blast.directions.size(), 1u);
    EXPECT_EQ(blast.directions[0], platform::Vector3(1, 0, 0));
    EXPECT_FALSE(bullet->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(pool->GetPoolableCount("Bullet"), 1);

    // Forces turn into velocity in a physics step, so the push cannot be read before this.
    world->Physics().Step(0.02f);
    EXPECT_GT(near->GetComponent<platform::Rigidbody>()->Velocity().x, 0.0f);
    EXPECT_EQ(hit->GetComponent<platform::Rigidbody>()->Velocity(), platform::Vector3::zero);
}

TEST_F(ExplosionTest, AFiredBulletFliesWithTheGivenVelocity) {
    Damager_Bullet* bullet = Bullet();
    bullet->Fire({1, 2, 3}, {0, 0, 5}, true);
    EXPECT_EQ(bullet->GetTransform()->Position(), platform::Vector3(1, 2, 3));
    auto* body = bullet->GetComponent<platform::Rigidbody>();
    EXPECT_TRUE(body->UseGravity());
    // Read before any physics step, so gravity has not yet changed the velocity and exact equality
    // holds.
    EXPECT_EQ(body->Velocity(), platform::Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(bullet->CloneCooldown(), 0.0f);
    EXPECT_EQ(bullet->PoolName(), "Bullet");
}

}  // namespace
}  // namespace tavik
