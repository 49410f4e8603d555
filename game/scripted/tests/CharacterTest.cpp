/*
 * Follows a creature through taking an enemy as host, flying onto its spine, losing health, dying,
 * being revived and leaving a dead host. The fixture builds the creature with its signals, and
 * counters registered on three of them show how often each was raised. Candidate and Enter put an
 * enemy in the creature's list through the trigger handler, and the next frame decides whether it
 * is taken. Health tests call HurtPlayer directly and choose the outcome through Rule and
 * InsideHost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/scripted/Character.h"
#include "game/scripted/tests/HostWorld.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;
using HealthRule = varnel::VarField<varnel::intCVK, int>;

// A creature at (0, 0.12, 10) with reach 3, beside the hub of the host at (0, 0, 20).
class CharacterTest : public testing::HostWorld {
  protected:
    static constexpr Vector3 kCreatureAt{0.0f, 0.12f, 10.0f};

    CharacterTest() {
        SceneObject* object = SceneObject::Create("Blob");
        object->GetTransform().SetPosition(kCreatureAt);
        object->AddComponent<platform::CharacterController>();
        creature = object->AddComponent<qv::Character>();
        creature->detectRangeOccupy = 3.0f;
        creature->maxHealth = 10.0f;
        creature->HealthTypeAmount = 4.0f;
        // The signals are assigned before the first step and before OnGameModeStart, so the
        // creature has them from its first frame on.
        creature->_lose = Counted("Lose", loses);
        creature->_reviveApplied = Counted("ReviveApplied", revives);
        creature->_reviveRequest = Event("ReviveRequest");
        creature->_playerHurt = Counted("Hurt", hurts);
        Step(1, 0.0f);
        creature->OnGameModeStart(false);
    }
    // The lambda holds its own share of the counter, so the count stays valid for as long as the
    // signal keeps the action.
    varnel::EventSignalContainer* Counted(const char* name, const std::shared_ptr<int>& count) {
        varnel::EventSignalContainer* signal = Event(name);
        signal->Register(varnel::EventAction::FromLambda(count.get(), 1, [count] { ++*count; }));
        return signal;
    }
    // An inhalable enemy at the creature's height that has entered its trigger.
    Enemy* Candidate(Vector3 at) { return Enter(*Target(at)); }
    Enemy* Enter(Enemy& enemy) {
        // The enemy has to be inhalable before the handler runs. Calling the handler directly
        // avoids waiting for the physics to report the overlap.
        enemy.Inhalable = true;
        creature->OnTriggerEnter(*enemy.GetSceneObject()->GetComponent<platform::CapsuleCollider>());
        return &enemy;
    }
    // OnGameModeStart runs again after the change, so that the creature starts its game mode under
    // the new rule.
    void Rule(int rule) {
        creature->_healthType = HealthRule(rule);
        creature->OnGameModeStart(false);
    }
    platform::Transform& Spine(Enemy& enemy) {
        return *enemy.GetSceneObject()->GetComponent<EnemyAbilitiesPivotHolder>()->middleSpine;
    }

    qv::Character* creature = nullptr;
    std::shared_ptr<int> loses = std::make_shared<int>(0);
    std::shared_ptr<int> revives = std::make_shared<int>(0);
    std::shared_ptr<int> hurts = std::make_shared<int>(0);
};

// The reach is exclusive: at 2.9 the enemy is taken, at exactly 3.0 it is not. A refused enemy
// must stay inhalable and unmarked so that it can still be taken later.
TEST_F(CharacterTest, ACandidateIsTakenOnlyInsideTheReachAndOnASightRayThatMeetsAnEnemy) {
    const struct {
        const char* name;
        float distance;
        bool wall, boss, taken;
    } cases[] = {
        {"inside", 2.9f, false, false, true},
        {"exactly at the reach", 3.0f, false, false, false},
        {"behind an obstacle", 2.9f, true, false, false},
        {"a boss", 2.9f, false, true, false},
    };
    for (const auto& c : cases) {
        // The target and the list are emptied so that nothing from the last case can be taken in
        // this one.
        creature->targetToOccupy = nullptr;
        creature->targetsInRange.clear();
        Enemy* enemy = Candidate(kCreatureAt + Vector3(0, 0, c.distance));
        // The tag is set after the trigger entry, so being on the list does not save a boss from
        // the refusal.
        if (c.boss) enemy->GetSceneObject()->SetTag("Boss");
        SceneObject* wall = c.wall ? Wall(kCreatureAt + Vector3(0, 0, 1), {4, 4, 0.2f}) : nullptr;
        Step(1, 0.0f);
        EXPECT_EQ(c.taken, creature->targetToOccupy.Get() == enemy->GetSceneObject()) << c.name;
        EXPECT_EQ(c.taken, enemy->OccupiedOnce) << c.name;
        EXPECT_EQ(!c.taken, enemy->Inhalable) << c.name;
        platform::DestroyImmediate(enemy->GetSceneObject());
        if (wall) platform::DestroyImmediate(wall);
    }
}

TEST_F(CharacterTest, OfTwoCandidatesInOneFrameOnlyTheOneTakenIsMarked) {
    // Both enter the trigger in the same frame.
    Enemy* first = Target(kCreatureAt + Vector3(-1, 0, 2));
    Enemy* last = Target(kCreatureAt + Vector3(1, 0, 2));
    Enter(*first);
    Enter(*last);
    Step(1, 0.0f);
    EXPECT_EQ(last->GetSceneObject(), creature->targetToOccupy.Get());
    EXPECT_TRUE(last->OccupiedOnce);
    EXPECT_FALSE(first->OccupiedOnce);
    EXPECT_TRUE(first->Inhalable);
    EXPECT_FALSE(creature->CanTakeDamage);
}

TEST_F(CharacterTest, TheCreatureArrivesWithinAHundredthOfTheSpine) {
    setup->BossLevel = true;
    // The limit is inclusive: an offset of 0.01 counts as arrived and 0.0101 does not. Parent, tag
    // and the disabled controller are the same either way, since attaching comes before arriving.
    for (float off : {0.01f, 0.0101f}) {
        creature->powerChoosed = creature->InsideHost = false;
        Enemy* enemy = Candidate(kCreatureAt + Vector3(0, 0, 2));
        creature->OccupyThisEnemy(enemy->GetSceneObject());
        // Without frame time the creature stays where it is put.
        creature->GetTransform()->SetPosition(Spine(*enemy).Position() + Vector3(off, 0, 0));
        creature->MovePlayerIntoTarget();
        EXPECT_EQ(enemy->GetTransform(), creature->GetTransform()->Parent());
        EXPECT_EQ("EnemyOc", enemy->GetSceneObject()->Tag());
        EXPECT_EQ(off <= 0.01f, creature->InsideHost) << off;
        EXPECT_FALSE(creature->cc->Enabled());
        // The creature is a child of the enemy by now and would be destroyed along with it.
        creature->GetTransform()->SetParent(nullptr, true);
        platform::DestroyImmediate(enemy->GetSceneObject());
    }
}

TEST_F(CharacterTest, OnceAttachedTheCreatureFliesOntoTheSpineAndSettles) {
    setup->BossLevel = true;
    Enemy* enemy = Candidate(kCreatureAt + Vector3(0, 0, 2));
    Step(1, 0.0f);
    // Unlike the test above, the creature has to cover the distance by itself here, so time must
    // pass.
    Tenths(5);
    EXPECT_TRUE(creature->InsideHost);
    EXPECT_TRUE(creature->powerChoosed);
    EXPECT_TRUE(enemy->occupied);
    EXPECT_TRUE(creature->targetsInRange.empty());
    // The inhale pause.
    EXPECT_EQ(0.0f, platform::Time::TimeScale());
}

// Outside a host zero health is death under the rules tried here, with no order to kill a host.
// Inside one, rule 0 refills to the maximum of 10, rule 1 kills, and rule 2 refills to
// HealthTypeAmount, 4, on a boss level but kills elsewhere.
TEST_F(CharacterTest, HealthAtZeroFollowsTheHealthRule) {
    const struct {
        int rule;
        bool bossLevel, insideHost;
        bool dies, killsHost;
        float health;
    } cases[] = {
        {0, false, true, false, true, 10.0f}, {1, false, true, true, true, 0.0f},
        {2, true, true, false, true, 4.0f},   {2, false, true, true, true, 0.0f},
        {0, false, false, true, false, 0.0f}, {1, false, false, true, false, 0.0f},
    };
    for (const auto& c : cases) {
        setup->BossLevel = c.bossLevel;
        creature->died = false;
        hub->KillHostOrder = false;
        Rule(c.rule);
        creature->InsideHost = c.insideHost;
        // The counter runs on through the whole loop, so each case compares it with its value
        // before the hit.
        const int losesBefore = *loses;
        // A hit of exactly the remaining health lands on 0, which shows that zero itself is
        // already the end and not only values below it.
        creature->HurtPlayer(creature->health);
        EXPECT_EQ(c.dies, creature->died) << c.rule << c.bossLevel << c.insideHost;
        EXPECT_EQ(c.killsHost, hub->KillHostOrder) << c.rule << c.bossLevel << c.insideHost;
        EXPECT_EQ(c.health, creature->health) << c.rule << c.bossLevel << c.insideHost;
        EXPECT_EQ(c.dies ? 1 : 0, *loses - losesBefore);
        EXPECT_EQ(c.dies, !creature->CanMove);
        // Brings back health and movement after the cases that die, so the next one starts from a
        // living creature.
        creature->RevivePlayer();
    }
}

TEST_F(CharacterTest, AnUnknownHealthRuleIsReportedOnceAndCountsAsRuleZero) {
    Rule(7);
    creature->InsideHost = true;
    creature->HurtPlayer(creature->health);
    // The first hit refilled the health to 10, so this one drains it again and meets the unknown
    // rule a second time; the error must still appear once.
    creature->HurtPlayer(creature->health);
    EXPECT_FALSE(creature->died);
    EXPECT_EQ(10.0f, creature->health);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(1, std::count(errors.begin(), errors.end(), qv::Character::kUnknownHealthRule));
}

TEST_F(CharacterTest, TheDeadTakeNoFurtherHitsButEveryHitIsSignalled) {
    creature->HurtPlayer(20.0f);
    creature->HurtPlayer(20.0f);
    EXPECT_EQ(1, *loses);
    EXPECT_EQ(2, *hurts);
    // 10 - 20 gives -10, and the second hit takes nothing more. The hurt signal is raised for both
    // hits, the lose signal only for the first.
    EXPECT_EQ(-10.0f, creature->health);
}

TEST_F(CharacterTest, ARequestedReviveRestoresTheCreatureOnceAndOrdersTheHostKilled) {
    SceneObject* ruleObject = SceneObject::Create("ReviveRule");
    auto* rule = ruleObject->AddComponent<CharacterReviveRuleHandler>();
    // It starts as false so that the check after OnGameModeStart proves that the start of the mode
    // grants the revive.
    rule->_canRevive = varnel::VarField<varnel::boolCVK, bool>(false);
    // Rule and creature share this signal: the creature raises it on reviving, and the rule then
    // withdraws the allowance.
    rule->_reviveApplied = creature->_reviveApplied;
    Step(1, 0.0f);
    rule->OnGameModeStart(false);
    EXPECT_TRUE(rule->_canRevive.Value());
    Possess();
    creature->HurtPlayer(20.0f);
    ASSERT_TRUE(creature->died);
    // The whole revive happens inside this call; no frame passes before the checks.
    creature->_reviveRequest->Raise();
    EXPECT_FALSE(creature->died);
    EXPECT_TRUE(creature->CanMove);
    EXPECT_EQ(10.0f, creature->health);
    EXPECT_EQ(1.0f, platform::Time::TimeScale());
    EXPECT_TRUE(host->died);
    EXPECT_FALSE(hub->host);
    EXPECT_EQ(1, *revives);
    EXPECT_FALSE(rule->_canRevive.Value());
    // The allowance is spent: the next death is the end.
    creature->HurtPlayer(20.0f);
    EXPECT_TRUE(creature->died);
    EXPECT_EQ(2, *loses);
    EXPECT_FALSE(rule->_canRevive.Value());
}

TEST_F(CharacterTest, TheCreatureLeavesAHostThatDies) {
    setup->BossLevel = true;
    Enemy* enemy = Candidate(kCreatureAt + Vector3(0, 0, 2));
    Step(1, 0.0f);
    Tenths(5);
    ASSERT_TRUE(creature->InsideHost);
    enemy->died = true;
    // A frame without time is enough to let go. The controller, switched off while attached, must
    // be on again or the creature could not move by itself.
    Step(1, 0.0f);
    EXPECT_FALSE(creature->targetToOccupy);
    EXPECT_FALSE(creature->InsideHost);
    EXPECT_EQ(nullptr, creature->GetTransform()->Parent());
    EXPECT_TRUE(creature->cc->Enabled());
}

}  // namespace
}  // namespace qv
