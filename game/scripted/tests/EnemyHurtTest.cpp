/*
 * Checks what a hit does to an enemy: an ordinary death with coins and ragdoll, the stun that
 * takes the place of death, the retreats and the kneeling death of a boss, and the pushes and the
 * blade. It also checks which settings a clone carries over. Started makes an enemy, gives it the
 * hurt signal and begins it; tests that need other settings in place first call MakeEnemy and
 * Begin themselves. The rest is mostly calls to HurtEnemy, followed by a look at the state, the
 * signal count, the coins and one limb of the ragdoll.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/meta/CoinPickUp.h"
#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "game/scripted/tests/ScriptedWorld.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;
using State = Enemy::State;

class EnemyHurtTest : public testing::ScriptedWorld {
  protected:
    EnemyHurtTest() {
        hurt = Event("EnemyHurt");
        hurt->Register(varnel::EventAction::FromLambda(hurts.get(), 1, [this] { ++*hurts; }));
    }
    Enemy* Started(testing::EnemyOptions options = {}) {
        Enemy* enemy = MakeEnemy(options);
        // Set before Begin, so the enemy has its signal from the start.
        enemy->_onEnemyHurt = hurt;
        Begin(*enemy);
        return enemy;
    }
    // Dropped coins are plain copies of the template, not pooled.
    static std::vector<SceneObject*> Coins() { return Named("Coin(Clone)"); }
    // Returns one effect count per coin, so a single comparison covers both how many coins fell
    // and which of them carries an effect.
    std::vector<int> CoinEffects() {
        std::vector<int> effects;
        for (SceneObject* coin : Coins()) effects.push_back(coin->GetComponent<CoinPickUp>()->effectCount);
        return effects;
    }
    // One limb stands for the whole ragdoll: while it is kinematic the animation holds it, and
    // once it is not, the ragdoll is loose.
    static platform::Rigidbody& Limb(Enemy& enemy) { return *enemy.rigidbodies.front(); }

    varnel::EventSignalContainer* hurt = nullptr;
    std::shared_ptr<int> hurts = std::make_shared<int>(0);
};

TEST_F(EnemyHurtTest, AnOrdinaryDeathDropsCoinsRagdollsAndAFurtherHitChangesNothing) {
    Enemy* enemy = Started({.at = {0, 0, 20}});
    enemy->health = 2.0f;
    enemy->HurtEnemy(1.0f, true);
    EXPECT_FLOAT_EQ(1.0f, enemy->health);
    EXPECT_EQ(1, *hurts);
    EXPECT_FALSE(enemy->died);
    enemy->HurtEnemy(1.0f, true);
    EXPECT_TRUE(enemy->died);
    EXPECT_EQ(State::Dead, enemy->state);
    EXPECT_EQ("Dead", enemy->GetSceneObject()->Tag());
    EXPECT_FALSE(enemy->coneOfSight->ActiveSelf());
    // Four coins fall but only one carries an effect, so the number of coins does not multiply it.
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), CoinEffects());
    EXPECT_FALSE(Limb(*enemy).IsKinematic());
    EXPECT_TRUE(
        enemy->rigidbodies.front()->GetSceneObject()->GetComponent<platform::BoxCollider>()->Enabled());
    EXPECT_FALSE(enemy->anim->Enabled());
    EXPECT_FALSE(enemy->GetSceneObject()->GetComponent<EnemyPatrolling>()->Enabled());

    // A hit on the dead raises no signal, takes no health and drops no second set of coins.
    enemy->HurtEnemy(5.0f, true);
    EXPECT_EQ(2, *hurts);
    EXPECT_FLOAT_EQ(0.0f, enemy->health);
    EXPECT_EQ(4u, Coins().size());

    // The capsule and the main body are looked at only after these steps; the ragdoll above had to
    // be loose at once.
    Step(70);
    EXPECT_FALSE(enemy->GetSceneObject()->GetComponent<platform::CapsuleCollider>()->Enabled());
    EXPECT_TRUE(enemy->rb->IsKinematic());
}

TEST_F(EnemyHurtTest, TheCoinCountAndTheRagdollFlagsDecideWhatADeathLeaves) {
    struct Case {
        int coins;
        bool doRagDoll;
        bool neverRagdoll;
        std::vector<int> effects;
        bool ragdoll;
    };
    // With any coins at all exactly one has an effect: {1} for one, {0, 1} for two, {0, 1, 0, 0}
    // for four. The last case asks for a ragdoll and still gets none, because NeverRagdoll wins
    // over the argument of HurtEnemy.
    for (const Case& c : {Case{0, true, false, {}, true}, Case{1, true, false, {1}, true},
                          Case{4, false, false, {0, 1, 0, 0}, false}, Case{2, true, true, {0, 1}, false}}) {
        SCOPED_TRACE(c.coins);
        Enemy* enemy = MakeEnemy({.at = {0, 0, 20}});
        enemy->dropCoinAmount = c.coins;
        enemy->NeverRagdoll = c.neverRagdoll;
        Begin(*enemy);
        enemy->HurtEnemy(1.0f, c.doRagDoll);
        EXPECT_EQ(c.effects, CoinEffects());
        EXPECT_EQ(c.ragdoll, !Limb(*enemy).IsKinematic());
        platform::DestroyImmediate(enemy->GetSceneObject());
        // The coins are objects of their own and outlive the enemy, so they would be counted again
        // in the next case.
        for (SceneObject* coin : Coins()) platform::DestroyImmediate(coin);
    }
}

// StunWhenDead turns the lethal hit into a stun: health reaches 0 and the state is Dead, but died
// stays false and no coins fall. The flag is used up by that hit.
TEST_F(EnemyHurtTest, AStunnedEnemyLosesNoHealthAndEveryFurtherHitOnlySetsDead) {
    Enemy* enemy = Started({.at = {0, 0, 20}});
    enemy->StunWhenDead = true;
    auto* head = SceneObject::Create("Head", enemy->GetTransform());
    head->GetTransform().SetLocalPosition({0, 2, 0});
    enemy->StunFXPivotHead = &head->GetTransform();
    enemy->StunnedFXCircle = platform::Template::Create("Circle");
    enemy->StunnedFXExplosion = platform::Template::Create("Burst");
    enemy->HurtEnemy(1.0f, true);
    EXPECT_FLOAT_EQ(0.0f, enemy->health);
    EXPECT_FALSE(enemy->died);
    EXPECT_TRUE(enemy->frozen && enemy->Stunned && enemy->Inhalable);
    EXPECT_FALSE(enemy->StunWhenDead);
    EXPECT_EQ(State::Dead, enemy->state);
    EXPECT_TRUE(enemy->anim->IsTriggerSet("Stunned"));
    ASSERT_TRUE(enemy->StunFX1 && enemy->StunFX2);
    // The first effect hangs on the head and follows it, while the second is only checked to be at
    // the head's position.
    EXPECT_EQ(&head->GetTransform(), enemy->StunFX1->GetTransform().Parent());
    EXPECT_EQ(head->GetTransform().Position(), enemy->StunFX2->GetTransform().Position());
    EXPECT_TRUE(Coins().empty());
    // One frame later the state follows the frozen flag, so Dead lasts only until the next step.
    Step(1);
    EXPECT_EQ(State::Frozen, enemy->state);

    enemy->HurtEnemy(3.0f, true);
    EXPECT_FLOAT_EQ(0.0f, enemy->health);
    EXPECT_EQ(State::Dead, enemy->state);
    EXPECT_FALSE(enemy->died);
    EXPECT_TRUE(Coins().empty());
}

TEST_F(EnemyHurtTest, AStunnedSpecialEnemyWaitsToBeInhaledAndOrdersTheHostKilled) {
    auto* hub = SceneObject::Create("Hub")->AddComponent<Abilities>();
    Step(1, 0.0f);
    Enemy* enemy = Started({.at = {0, 0, 20}});
    enemy->StunWhenDead = true;
    enemy->UsesSpecialAbility = true;
    hub->host = SceneObject::Create("Host");
    // With a cast under way the mark to be inhaled must outlast the 1.2 seconds stepped below.
    hub->castingAbility = true;
    enemy->HurtEnemy(1.0f, false);
    EXPECT_TRUE(enemy->PlayerInhaleThis);
    EXPECT_TRUE(hub->KillHostOrder);
    Step(12, 0.1f);
    EXPECT_TRUE(enemy->PlayerInhaleThis);

    Enemy* other = Started({.at = {10, 0, 20}});
    other->StunWhenDead = true;
    other->UsesSpecialAbility = true;
    // The same 1.2 seconds with no cast under way: this time the mark is gone at the end.
    hub->castingAbility = false;
    other->HurtEnemy(1.0f, false);
    Step(12, 0.1f);
    EXPECT_FALSE(other->PlayerInhaleThis);
}

TEST_F(EnemyHurtTest, ABossRetreatsOnEveryThirdHitTakingItsPointsInTurn) {
    setup->BossLevel = true;
    Enemy* boss = Started({.at = {0, 0, 20}, .isBoss = true});
    // Nine hits of 1 leave 91, so death never interferes with the count of three.
    boss->health = 100.0f;
    std::vector<Vector3> points{{5, 0, 20}, {-5, 0, 20}};
    for (Vector3 at : points) {
        auto* point = SceneObject::Create("Retreat");
        point->GetTransform().SetPosition(at);
        boss->NewDestinations.emplace_back(&point->GetTransform());
    }
    QVAIPath& agent = *boss->GetSceneObject()->GetComponent<QVAIPath>();
    // The third retreat goes back to the first point, since the turn wraps round at the end of the
    // list.
    const std::vector<Vector3> expected{points[0], points[1], points[0]};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The last round left the boss in NewDestination. Starting from Patrolling shows that the
        // first two hits change no state and the third does.
        boss->state = State::Patrolling;
        boss->HurtEnemy(1.0f, false);
        boss->HurtEnemy(1.0f, false);
        EXPECT_EQ(State::Patrolling, boss->state);
        boss->HurtEnemy(1.0f, false);
        EXPECT_EQ(State::NewDestination, boss->state);
        EXPECT_EQ(expected[static_cast<size_t>(round)], agent.destination());
        EXPECT_FLOAT_EQ(8.0f, agent.maxSpeed);
    }
    EXPECT_EQ(9, *hurts);
}

TEST_F(EnemyHurtTest, ABossWithoutRetreatPointsStaysWhereItIsOnItsThirdHit) {
    setup->BossLevel = true;
    Enemy* boss = Started({.at = {3, 0, 20}, .isBoss = true});
    boss->health = 10.0f;
    for (int i = 0; i < 3; ++i) boss->HurtEnemy(1.0f, false);
    // The state changes even with no points to go to. The boss must then find its own way back to
    // patrolling without having moved.
    EXPECT_EQ(State::NewDestination, boss->state);
    Step(10);
    EXPECT_EQ(State::Patrolling, boss->state);
    EXPECT_EQ(Vector3(3, 0, 20), boss->GetTransform()->Position());
}

TEST_F(EnemyHurtTest, ABossKneelsAtDeathOnceAndAFurtherHitRaisesNothing) {
    auto* hub = SceneObject::Create("Hub")->AddComponent<Abilities>();
    Step(1, 0.0f);
    hub->BossInRange = true;
    Enemy* boss = Started({.at = {0, 0, 20}, .isBoss = true});
    auto deaths = std::make_shared<int>(0);
    // The delegate holds its own share of the counter, so the count stays valid for as long as the
    // event keeps it.
    boss->OnBossDied().Add(
        Enemy::BossDiedEvent::DelegateType::FromLambda(deaths.get(), 1, [deaths](Enemy*) { ++*deaths; }));
    boss->HurtEnemy(1.0f, true);
    EXPECT_TRUE(boss->died);
    EXPECT_EQ(State::Idle, boss->state);
    EXPECT_EQ(platform::SceneObject::kUntagged, boss->GetSceneObject()->Tag());
    EXPECT_TRUE(boss->anim->IsTriggerSet("Kneel"));
    EXPECT_FALSE(hub->BossInRange);
    EXPECT_EQ(1, *deaths);
    // A boss kneels instead of falling: the limb stays kinematic and no coins drop, although the
    // hit asked for a ragdoll.
    EXPECT_TRUE(Limb(*boss).IsKinematic());
    EXPECT_TRUE(Coins().empty());
    boss->HurtEnemy(1.0f, true);
    EXPECT_EQ(1, *deaths);
    // The lethal hit is the only one signalled.
    EXPECT_EQ(1, *hurts);
}

TEST_F(EnemyHurtTest, TheRagdollKeyActsOnlyWhileTheDebugSettingIsOn) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        platform::DebugPanel::SetEnabled(debug);
        Enemy* enemy = Started({.at = {0, 0, 20}});
        // The key goes down before the frame that reads it and comes up after it, so the next
        // round starts with the key released.
        platform::Input::PressKey(platform::KeyCode::H);
        Step(1, 0.02f);
        platform::Input::ReleaseKey(platform::KeyCode::H);
        EXPECT_EQ(debug, !Limb(*enemy).IsKinematic());
        EXPECT_EQ(debug, !enemy->anim->Enabled());
        platform::DestroyImmediate(enemy->GetSceneObject());
    }
}

TEST_F(EnemyHurtTest, KnockbackPushesTheBodyOrTheSpineAndSliceShowsTheBlade) {
    Enemy* enemy = MakeEnemy({.at = {0, 0, 20}});
    auto* pivots = enemy->GetSceneObject()->AddComponent<EnemyAbilitiesPivotHolder>();
    // The spine pivot is set to the limb, so a push meant for the spine shows up in the velocity
    // read from Limb.
    pivots->middleSpine = enemy->anim->GetTransform()->Find("Limb");
    auto* blade = SceneObject::Create("Blade", enemy->GetTransform());
    blade->SetActive(false);
    enemy->SlicerPrefab = blade;
    Begin(*enemy);
    // Keeps the path agent from moving the enemy, so the velocity measured comes from the push
    // alone.
    enemy->GetSceneObject()->GetComponent<QVAIPath>()->canMove = false;
    enemy->rb->SetIsKinematic(false);
    enemy->rb->SetUseGravity(false);
    Limb(*enemy).SetIsKinematic(false);
    Limb(*enemy).SetUseGravity(false);
    // The last argument chooses what is pushed: false moves the enemy's own body, true the spine.
    // The expected velocity is strength times direction, 2 along x and 3 along z.
    enemy->Knockback(2.0f, {1, 0, 0}, false);
    enemy->Knockback(3.0f, {0, 0, 1}, true);
    Step(1, 0.02f);
    EXPECT_NEAR(2.0f, enemy->rb->Velocity().x, 1e-3f);
    EXPECT_NEAR(3.0f, Limb(*enemy).Velocity().z, 1e-3f);
    enemy->Slice();
    EXPECT_TRUE(blade->ActiveSelf());
}

TEST_F(EnemyHurtTest, ACloneCarriesTheAuthoredSettingsAndNoneOfTheRunTimeState) {
    Enemy* enemy = MakeEnemy({.at = {0, 0, 20}, .shootRange = 7.0f, .isBoss = true});
    enemy->dropCoinAmount = 2;
    enemy->LetPlayerGo = true;
    Begin(*enemy);
    // The hit and canControl change the source after Begin; none of this may show in the copy,
    // which has to start like a fresh enemy.
    enemy->HurtEnemy(0.5f, false);
    enemy->canControl = true;
    SceneObject* copy = platform::Instantiate(enemy->GetSceneObject());
    const Enemy& cloned = *copy->GetComponent<Enemy>();
    EXPECT_FLOAT_EQ(7.0f, cloned.shootRange);
    EXPECT_EQ(2, cloned.dropCoinAmount);
    EXPECT_TRUE(cloned.LetPlayerGo && cloned.IsBoss);
    // The pivot must point at the clone's own child. A plainly copied pointer would still lead to
    // the eyes of the source.
    EXPECT_EQ(copy->GetTransform().Find("Eyes"), cloned.eyesPivot.Get());
    EXPECT_EQ(State::Patrolling, cloned.state);
    EXPECT_FALSE(cloned.canControl);
    EXPECT_EQ(0, cloned.HitCount);
    EXPECT_FALSE(cloned.died);
}

}  // namespace
}  // namespace qv
