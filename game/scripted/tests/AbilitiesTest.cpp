/*
 * Drives the abilities hub through kill orders, permits, candidate lists and bullets, and checks
 * the flags and objects that result. The fixture inherits the hub, the host and the time steps
 * from HostWorld; a test calls Possess where the hub needs a host, sets the hub's public fields
 * directly and then steps physics or time. Delayed kills are checked before and after the step
 * that carries them out, which pins when they happen and not just that they do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripted/Abilities.h"
#include "game/scripted/tests/HostWorld.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::SceneObject;

class AbilitiesTest : public testing::HostWorld {
  protected:
    // Every attachment of the hub, inactive.
    void Attachments() {
        for (auto* attachment : {&hub->leftFist, &hub->rightFist, &hub->stabPrefab, &hub->TentaclePrefab,
                                 &hub->GrenadeLauncherPrefab, &hub->SpikePrefab}) {
            SceneObject* object = SceneObject::Create("Attachment");
            object->SetActive(false);
            *attachment = object;
        }
    }
    // True when `granted` is the only permit set. Null matches none of the seven, so
    // Permits(nullptr) demands that all are off.
    bool Permits(bool AbilitiesAuthored::*granted) const {
        for (bool AbilitiesAuthored::*permit :
             {&AbilitiesAuthored::punchPermit, &AbilitiesAuthored::freezePermit,
              &AbilitiesAuthored::stabPermit, &AbilitiesAuthored::TentaclePermit,
              &AbilitiesAuthored::GrenadePermit, &AbilitiesAuthored::SpikePermit,
              &AbilitiesAuthored::ArrowPermit}) {
            if (hub->*permit != (permit == granted)) return false;
        }
        return true;
    }
};

TEST_F(AbilitiesTest, TheFirstHubToStartIsTheInstanceUntilItsObjectIsGone) {
    EXPECT_EQ(hub, Abilities::instance());
    // The second hub outlives the first, yet the final check expects null: it does not move up
    // into the free place.
    SceneObject::Create("Second")->AddComponent<Abilities>();
    Step(1, 0.0f);
    EXPECT_EQ(hub, Abilities::instance());
    platform::DestroyImmediate(hub->GetSceneObject());
    EXPECT_EQ(nullptr, Abilities::instance());
}

TEST_F(AbilitiesTest, AKillOrderGivenDuringACastIsCarriedOutAtTheFirstPhysicsStepAfterIt) {
    Possess();
    hub->castingAbility = true;
    hub->KillHostOrder = true;
    // Two steps rather than one show that the order is held while the cast lasts, not just delayed
    // by a step.
    PhysicsStep();
    PhysicsStep();
    EXPECT_TRUE(hub->KillHostOrder);
    EXPECT_FALSE(host->died);
    hub->castingAbility = false;
    PhysicsStep();
    EXPECT_FALSE(hub->KillHostOrder);
    EXPECT_TRUE(host->died);
    EXPECT_LE(host->health, 0.0f);
}

TEST_F(AbilitiesTest, AKillOrderWithoutAHostStaysUntilAHostIsAssigned) {
    hub->KillHostOrder = true;
    PhysicsStep();
    EXPECT_TRUE(hub->KillHostOrder);
    EXPECT_FALSE(host->died);
    Possess();
    PhysicsStep();
    EXPECT_FALSE(hub->KillHostOrder);
    EXPECT_TRUE(host->died);
}

TEST_F(AbilitiesTest, ABossDeathClearsTheBossInRangeNotice) {
    hub->BossInRange = true;
    hub->BossDied();
    EXPECT_FALSE(hub->BossInRange);
}

TEST_F(AbilitiesTest, EveryPermitGrantsItsOwnPowerAloneAndSwapsTheAttachment) {
    struct Case {
        void (*permit)(Abilities&);
        bool AbilitiesAuthored::*granted;
        bool AbilitiesAuthored::*ready;
        platform::Ref<SceneObject> AbilitiesAuthored::*attachment;
    };
    // A null `ready` or `attachment` means the row has none to check: Tentacle has no ready flag
    // here, Freeze and Arrow no attachment.
    const Case cases[] = {
        {[](Abilities& a) { a.PermitPunch(); }, &AbilitiesAuthored::punchPermit,
         &AbilitiesAuthored::_canPunch, &AbilitiesAuthored::leftFist},
        {[](Abilities& a) { a.PermitFreeze(); }, &AbilitiesAuthored::freezePermit,
         &AbilitiesAuthored::_canFreeze, nullptr},
        {[](Abilities& a) { a.PermitStab(); }, &AbilitiesAuthored::stabPermit, &AbilitiesAuthored::_canStab,
         &AbilitiesAuthored::stabPrefab},
        {[](Abilities& a) { a.PermitTentacle(); }, &AbilitiesAuthored::TentaclePermit, nullptr,
         &AbilitiesAuthored::TentaclePrefab},
        {[](Abilities& a) { a.PermitGrenadeLauncher(); }, &AbilitiesAuthored::GrenadePermit,
         &AbilitiesAuthored::_canThrowGrenade, &AbilitiesAuthored::GrenadeLauncherPrefab},
        {[](Abilities& a) { a.PermitSpike(); }, &AbilitiesAuthored::SpikePermit,
         &AbilitiesAuthored::_canThrowSpike, &AbilitiesAuthored::SpikePrefab},
        {[](Abilities& a) { a.PermitArrow(); }, &AbilitiesAuthored::ArrowPermit,
         &AbilitiesAuthored::_canThrowArrow, nullptr},
    };
    Attachments();
    Possess();
    for (const Case& c : cases) {
        // Whatever was granted before, with its attachment out.
        hub->PermitStab();
        // Ends the test at once on failure, since the swap check below would prove nothing with a
        // stab attachment that was never out.
        ASSERT_TRUE(hub->stabPrefab->ActiveSelf());
        c.permit(*hub);
        EXPECT_TRUE(Permits(c.granted));
        if (c.ready) {
            EXPECT_TRUE(hub->*c.ready);
        }
        // Only the Stab row may leave the stab attachment active; for each other row it must have
        // been switched off.
        EXPECT_EQ(c.attachment == &AbilitiesAuthored::stabPrefab, hub->stabPrefab->ActiveSelf());
        if (c.attachment) {
            EXPECT_TRUE((hub->*c.attachment)->ActiveSelf());
        }
        EXPECT_TRUE(hub->_canCastSpell);
        EXPECT_TRUE(host->canControl);
    }
}

TEST_F(AbilitiesTest, APowerNameGrantsItsPowerAndAnyOtherNameNothing) {
    // The punch goes by the name Power, so Punch counts as an unknown name and grants nothing.
    const struct {
        const char* name;
        bool AbilitiesAuthored::*granted;
    } cases[] = {
        {"Arrow", &AbilitiesAuthored::ArrowPermit},
        {"Grenade", &AbilitiesAuthored::GrenadePermit},
        {"Spike", &AbilitiesAuthored::SpikePermit},
        {"Stab", &AbilitiesAuthored::stabPermit},
        {"Tentacle", &AbilitiesAuthored::TentaclePermit},
        {"Freeze", &AbilitiesAuthored::freezePermit},
        {"Power", &AbilitiesAuthored::punchPermit},
        {"Punch", nullptr},
        {"", nullptr},
    };
    Possess();
    for (const auto& c : cases) {
        // Clears the grant of the row before, which would otherwise fail the rows that expect
        // none.
        hub->DisableAllPermits();
        hub->PermitWithString(c.name);
        EXPECT_TRUE(Permits(c.granted)) << c.name;
    }
}

TEST_F(AbilitiesTest, APermitOrAKillWithoutAHostDoesNothingQuietly) {
    hub->PermitPunch();
    hub->PermitKatana();
    hub->KillHost();
    EXPECT_FALSE(hub->punchPermit);
    EXPECT_FALSE(hub->_canCastSpell);
    EXPECT_FALSE(host->died);
    EXPECT_TRUE(log.Texts(platform::LogLevel::Exception).empty());
}

TEST_F(AbilitiesTest, TheKillEndsTheHostAndEveryPermitAndEmptiesTheCandidates) {
    Possess();
    hub->PermitPunch();
    hub->targetsInRange.emplace_back(Target({0, 0, 25})->GetSceneObject());
    hub->KillHost();
    EXPECT_TRUE(host->died);
    EXPECT_TRUE(Permits(nullptr));
    EXPECT_TRUE(hub->targetsInRange.empty());
}

TEST_F(AbilitiesTest, TheThirdUseOrdersTheKillOnBossLevelsOnly) {
    for (bool boss : {false, true}) {
        setup->BossLevel = boss;
        // Host and hub carry over between the two rounds, so the count and the order must start
        // afresh.
        host->HitCount = 0;
        hub->KillHostOrder = false;
        for (int use = 0; use < 3; ++use) hub->StartRoutine(hub->KillHostAfterSecCo(0.1f));
        // Uses are counted as the routine starts, before its 0.1 s wait; the order comes only
        // after the wait.
        EXPECT_EQ(3, host->HitCount);
        EXPECT_FALSE(hub->KillHostOrder);
        Tenths(2);
        EXPECT_EQ(boss, hub->KillHostOrder) << boss;
    }
}

TEST_F(AbilitiesTest, AnEnemyEnteringThroughTwoCollidersIsListedOnce) {
    Possess();
    Enemy* enemy = Target({0, 0, 25});
    auto* second = enemy->GetSceneObject()->AddComponent<platform::SphereCollider>();
    hub->OnTriggerEnter(*enemy->GetSceneObject()->GetComponent<platform::CapsuleCollider>());
    hub->OnTriggerEnter(*second);
    EXPECT_EQ(1u, hub->targetsInRange.size());
    // One exit is enough to drop the enemy, although its capsule never reported leaving.
    hub->OnTriggerExit(*second);
    EXPECT_TRUE(hub->targetsInRange.empty());
}

TEST_F(AbilitiesTest, TheBulletShattersAPlainEnemyAndThawsABoss) {
    platform::Template* trail = platform::Template::Create("Trail");
    hub->bulletSpeed = 1000.0f;
    for (bool boss : {false, true}) {
        Enemy* enemy = Target({0, 0, 25}, boss);
        // Tells afterwards whether the enemy still exists; the raw pointer may be read only in the
        // boss round, where it survives.
        const platform::Ref<Enemy> held(enemy);
        enemy->health = 5.0f;
        enemy->frozen = true;
        enemy->anim->SetSpeed(0.0f);
        Aim(*enemy);
        // One unit short of the enemy at z 25, so the single physics step below is expected to
        // reach it.
        hub->bullet = platform::Instantiate(trail, {0, 0, 24}, platform::Quaternion::identity);
        PhysicsStep();
        EXPECT_FALSE(hub->bullet) << boss;
        ASSERT_EQ(boss, static_cast<bool>(held)) << boss;
        if (!boss) continue;
        // One hit costs the boss 1 of its 5 health and undoes the freeze: the animator goes from
        // speed 0 back to 1.
        EXPECT_EQ(4.0f, enemy->health);
        EXPECT_FALSE(enemy->frozen);
        EXPECT_EQ(1.0f, enemy->anim->Speed());
        EXPECT_TRUE(enemy->patrolSc->canMove);
    }
}

}  // namespace
}  // namespace qv
