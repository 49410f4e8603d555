/*
 * Runs whole enemies in a scripted level and checks the state they settle in, the pace of their
 * agent, the colour of their cone and the bullets they fire. A test makes an enemy, sets its
 * fields, calls Begin, then steps frames or calls StateDetected, which changes the state at once
 * without a frame. Aiming, shots and the return to patrol show up as frames run, so those checks
 * follow a Step. The enemy's agent and patrol sit on the same scene object, and the enemy's state
 * decides their speed and whether they may move.
 */
#include <gtest/gtest.h>

#include "game/scripted/tests/ScriptedWorld.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;
using State = Enemy::State;

class EnemyTest : public testing::ScriptedWorld {
  protected:
    // The component is dereferenced unchecked, here and in Patrol, so both helpers need an enemy
    // whose own object carries it.
    QVAIPath& Agent(Enemy& enemy) { return *enemy.GetSceneObject()->GetComponent<QVAIPath>(); }
    EnemyPatrolling& Patrol(Enemy& enemy) { return *enemy.GetSceneObject()->GetComponent<EnemyPatrolling>(); }
    // Reads the first material slot, the one the cone's colour is written to, so the cone needs a
    // renderer with at least one material.
    platform::Color ConeColor(Enemy& enemy) {
        auto* cone = enemy.coneOfSight->GetComponent<platform::MeshRenderer>();
        return cone->materials.front()->GetColor(EnemyMatCtrl::kConeColorProperty);
    }
    // Counting by name works because pooled copies bear the name of their template.
    size_t Bullets() { return Named("Bullet").size(); }
};

TEST_F(EnemyTest, AnEnemyTakesItsPartsWhenCreatedAndPatrolsAtTheSlowSpeedOfHardnessZero) {
    Enemy* enemy = MakeEnemy({.at = {0, 0, 20}});
    Begin(*enemy);
    EXPECT_EQ(platform::LayerMask::GetMask({"Player", "Obstacle"}), enemy->layer_mask);
    EXPECT_EQ(platform::LayerMask::GetMask({"Enemy", "Obstacle"}), enemy->layer_maskBonus);
    EXPECT_FLOAT_EQ(90.0f, enemy->viewAngle);
    EXPECT_FLOAT_EQ(6.0f, enemy->viewRange);
    ASSERT_TRUE(enemy->patrollingPoints);
    // The route hangs under no parent, so its waypoints stay put while the enemy walks.
    EXPECT_EQ(nullptr, enemy->patrollingPoints->GetTransform().Parent());
    ASSERT_TRUE(enemy->coneOfSight);
    EXPECT_EQ(1u, enemy->rigidbodies.size());
    EXPECT_EQ(State::Patrolling, enemy->state);
    EXPECT_EQ(430, enemy->moveSpeed);
    EXPECT_TRUE(Agent(*enemy).canMove);
    EXPECT_TRUE(Patrol(*enemy).canMove);
    EXPECT_FLOAT_EQ(2.0f, Agent(*enemy).maxSpeed);
    EXPECT_FLOAT_EQ(2.0f, Patrol(*enemy).agentStoreMoveSpeed);
    EXPECT_FLOAT_EQ(0.3f, enemy->shootDelay);
    EXPECT_EQ(10, enemy->shootDamage);

    Enemy* hard = MakeEnemy({.at = {0, 0, 30}});
    // The hardness is set before Begin, and the derived values are read after it: hardness 1 gives
    // speed 3 and a delay of 1 second, against 2 and 0.3 at zero.
    hard->_hardness = varnel::VarField<varnel::intCVK, int>(1);
    Begin(*hard);
    EXPECT_FLOAT_EQ(3.0f, Agent(*hard).maxSpeed);
    EXPECT_FLOAT_EQ(1.0f, hard->shootDelay);
}

TEST_F(EnemyTest, APlayerMoreThanEightUnitsFurtherAlongZIsDetectedOutsideBossAndBonusLevels) {
    struct Case {
        const char* name;
        float behind;
        bool boss;
        bool bonus;
        bool detected;
    };
    // The limit is strict: a gap of 8.01 along z detects, while exactly 8 does not. The two level
    // flags suppress detection even at 20.
    for (const Case& c :
         {Case{"past", 8.01f, false, false, true}, Case{"level", 8.0f, false, false, false},
          Case{"boss level", 20.0f, true, false, false}, Case{"bonus level", 20.0f, false, true, false}}) {
        SCOPED_TRACE(c.name);
        setup->BossLevel = c.boss;
        setup->BonusLevel = c.bonus;
        // At x = 30 the enemy is far outside its view range of 6, so sight cannot explain a
        // detection, and a shoot range of zero keeps shots out of it.
        Enemy* enemy = MakeEnemy({.at = {30, 0, -c.behind}, .shootRange = 0.0f});
        Begin(*enemy);
        Step(6);
        EXPECT_EQ(c.detected ? State::PlayerDetected : State::Patrolling, enemy->state);
        // The last term makes the right side false on the bonus level whatever the cone does
        // there, so the cone is really tested in the other three cases: hidden on detection, shown
        // otherwise.
        EXPECT_EQ(c.detected, !enemy->coneOfSight->ActiveSelf() && !c.bonus);
        if (c.detected) {
            EXPECT_EQ(platform::Color(1, 0, 0, 1), ConeColor(*enemy));
            // Detection doubles the stored speed from 2 to 4. The patrol loses canMove so that it
            // picks no waypoint while the agent's destination is the player.
            EXPECT_FLOAT_EQ(4.0f, Patrol(*enemy).agentStoreMoveSpeed);
            EXPECT_FALSE(Patrol(*enemy).canMove);
            EXPECT_EQ(player->GetTransform()->Position(), Agent(*enemy).destination());
        }
        platform::DestroyImmediate(enemy->GetSceneObject());
    }
}

TEST_F(EnemyTest, FrozenOccupiedAndDeadPlayersSetTheirStates) {
    Enemy* frozen = MakeEnemy({.at = {20, 0, 0}});
    Enemy* occupied = MakeEnemy({.at = {-20, 0, 0}});
    Enemy* chasing = MakeEnemy({.at = {0, 0, 20}});
    for (Enemy* enemy : {frozen, occupied, chasing}) Begin(*enemy);
    frozen->frozen = true;
    occupied->occupied = true;
    occupied->Stunned = true;
    // This enemy is put into the chase before the player dies, so the Idle state checked below is
    // reached from a detection and not from patrol.
    chasing->StateDetected();
    PlayerLiving().SetIsDead(true);
    Step(2, 0.02f);

    EXPECT_EQ(State::Frozen, frozen->state);
    EXPECT_FALSE(Patrol(*frozen).Enabled());
    EXPECT_FALSE(Agent(*frozen).canMove);
    EXPECT_EQ(State::Occupied, occupied->state);
    EXPECT_FALSE(occupied->coneOfSight->ActiveSelf());
    // Being occupied also clears a stun that was set at the same time.
    EXPECT_FALSE(occupied->Stunned);
    EXPECT_FALSE(Agent(*occupied).canMove);
    EXPECT_EQ(State::Idle, chasing->state);
    EXPECT_FLOAT_EQ(0.0f, Agent(*chasing).maxSpeed);
    EXPECT_FALSE(Agent(*chasing).canMove);
}

TEST_F(EnemyTest, ANoticeDetectsUnlessRetreatingOrDeadAndTurnsTheConeRedInAnyCase) {
    struct Case {
        const char* name;
        State from;
        bool died;
        State to;
    };
    for (const Case& c : {Case{"patrolling", State::Patrolling, false, State::PlayerDetected},
                          Case{"frozen", State::Frozen, false, State::PlayerDetected},
                          Case{"retreating", State::NewDestination, false, State::NewDestination},
                          Case{"dead", State::Dead, true, State::Dead}}) {
        SCOPED_TRACE(c.name);
        Enemy* enemy = MakeEnemy({.at = {0, 0, 40}});
        Begin(*enemy);
        // The state is forced after Begin and no frame runs before StateDetected, so the call
        // meets exactly the state the case names.
        enemy->state = c.from;
        enemy->died = c.died;
        enemy->StateDetected();
        EXPECT_EQ(c.to, enemy->state);
        // The colour is checked in the two refusing cases as well: the cone turns red even when
        // the state is kept.
        EXPECT_EQ(platform::Color(1, 0, 0, 1), ConeColor(*enemy));
        platform::DestroyImmediate(enemy->GetSceneObject());
    }
}

TEST_F(EnemyTest, AnEnemyThatSeesThePlayerInRangeAimsAndFiresPooledBulletsAtItsDelay) {
    // Five units is inside the view range of 6, so the enemy can see the player from where it
    // stands.
    Enemy* enemy = MakeEnemy({.at = {0, 0, -5}});
    Begin(*enemy);
    enemy->StateDetected();
    Step(1);
    EXPECT_TRUE(enemy->Aiming);
    EXPECT_TRUE(enemy->anim->GetBool("Aiming"));
    EXPECT_FLOAT_EQ(0.0f, Agent(*enemy).maxSpeed);
    EXPECT_FALSE(Agent(*enemy).updateRotation);
    ASSERT_EQ(1u, Bullets());
    const SceneObject& shot = *enemy->bullet;
    EXPECT_EQ(enemy->bulletPivot->Position(), shot.GetTransform().Position());
    EXPECT_EQ(enemy->bulletPivot->Forward(), shot.GetTransform().Forward());
    // The next shot is due one delay after the frame that fired, which is also the current frame
    // here.
    EXPECT_FLOAT_EQ(platform::Time::Time() + 0.3f, enemy->nextShootTime);
    // Twelve more frames end before the 0.3-second delay is over, and the eight after them pass
    // it, so exactly one further bullet is due.
    Step(12);
    EXPECT_EQ(1u, Bullets());
    Step(8);
    EXPECT_EQ(2u, Bullets());

    // The wall at z = -2 stands between the enemy at -5 and the player. One frame without sight is
    // enough to drop the aim and give the agent back its speed and turning.
    Wall({0, 0, -2}, {20, 4, 1});
    Step(1);
    EXPECT_FALSE(enemy->Aiming);
    EXPECT_FLOAT_EQ(2.0f, Agent(*enemy).maxSpeed);
    EXPECT_TRUE(Agent(*enemy).updateRotation);
}

TEST_F(EnemyTest, WhoFiresAtThePlayerFollowsTheProjectileFlameThrowerAndSpecialFlags) {
    struct Case {
        const char* name;
        bool shootProjectile;
        bool flameThrower;
        bool special;
        bool aims;
        bool fires;
    };
    // Aiming follows ShootProjectile alone. Firing needs ShootProjectile too, and a flame thrower
    // also needs UsesSpecialAbility, so the plain flame thrower aims without a bullet.
    for (const Case& c :
         {Case{"gunner", true, false, false, true, true}, Case{"unarmed", false, false, false, false, false},
          Case{"flame thrower", true, true, false, true, false},
          Case{"special flame thrower", true, true, true, true, true},
          Case{"special without bullets", false, true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        Enemy* enemy = MakeEnemy({.at = {0, 0, -5}});
        enemy->ShootProjectile = c.shootProjectile;
        enemy->FlameThrowerBoss = c.flameThrower;
        enemy->UsesSpecialAbility = c.special;
        Begin(*enemy);
        enemy->StateDetected();
        Step(1);
        EXPECT_EQ(c.aims, enemy->Aiming);
        EXPECT_EQ(c.fires, static_cast<bool>(enemy->bullet));
        // The agent halts in all five cases, even for an enemy that neither aims nor fires.
        EXPECT_FLOAT_EQ(0.0f, Agent(*enemy).maxSpeed);
        platform::DestroyImmediate(enemy->GetSceneObject());
        // Bullets are objects of their own and outlive the enemy that fired them, so they are
        // removed separately before the next case.
        for (SceneObject* bullet : Named("Bullet")) platform::DestroyImmediate(bullet);
    }
}

TEST_F(EnemyTest, APlayerOutOfViewRangeIsLetGoAfterAFifthOfASecondDespiteTheShotsMeanwhile) {
    // Eight units lies beyond the view range of 6 but does not exceed the distance that detects by
    // itself, so nothing detects the player again after the let-go.
    Enemy* enemy = MakeEnemy({.at = {0, 0, -8}});
    Begin(*enemy);
    // Shots quicker than the let-go's wait: each stops only the aim of the one before.
    enemy->shootDelay = 0.05f;
    enemy->StateDetected();
    // Six frames of 0.02 make 0.12 seconds. With a delay of 0.05, the first frame fires and then
    // the fourth, 0.06 later; a third shot would need a seventh frame.
    Step(6, 0.02f);
    EXPECT_EQ(State::PlayerDetected, enemy->state);
    EXPECT_EQ(2u, Bullets());
    enemy->LetPlayerGo = true;
    // Twelve frames make 0.24 seconds, just past the let-go's wait of 0.2.
    Step(12, 0.02f);
    EXPECT_EQ(State::Patrolling, enemy->state);
    EXPECT_EQ(platform::Color(1, 1, 1, 1), ConeColor(*enemy));
    EXPECT_FALSE(enemy->anim->GetBool("Aiming"));
}

TEST_F(EnemyTest, ABossAimingDropsItsAimAndControlForAMomentAfterEachShot) {
    Enemy* boss = MakeEnemy({.at = {0, 0, -5}, .isBoss = true});
    Begin(*boss);
    // The long delay keeps a second shot from taking control away again during the twenty frames
    // of this test.
    boss->shootDelay = 5.0f;
    boss->canControl = true;
    boss->StateDetected();
    Step(1);
    ASSERT_TRUE(boss->bullet);
    EXPECT_FALSE(boss->canControl);
    Step(19);
    EXPECT_TRUE(boss->canControl);
}

TEST_F(EnemyTest, AReachedRetreatPointTurnsTheBossBackToPatrolFacingThePlayer) {
    // The boss starts 20 units behind the player, a gap that would detect on an ordinary level.
    // The flag rules that out, so the patrol state expected at the end can hold.
    setup->BossLevel = true;
    Enemy* boss = MakeEnemy({.at = {0, 0, -20}, .isBoss = true});
    auto* point = SceneObject::Create("Retreat");
    point->GetTransform().SetPosition({0, 0, -19});
    boss->NewDestinations = {&point->GetTransform()};
    boss->health = 10.0f;
    Begin(*boss);
    // Three hits send the boss off to its retreat point, which lies one unit ahead of it and is
    // reached well within the thirty frames.
    for (int i = 0; i < 3; ++i) boss->HurtEnemy(1.0f, false);
    ASSERT_EQ(State::NewDestination, boss->state);
    Step(30);
    EXPECT_EQ(State::Patrolling, boss->state);
    EXPECT_NEAR(0.0f, boss->GetTransform()->Forward().x, 1e-3f);
    EXPECT_NEAR(1.0f, boss->GetTransform()->Forward().z, 1e-3f);
}

}  // namespace
}  // namespace qv
