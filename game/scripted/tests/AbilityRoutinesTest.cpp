/*
 * Drives the hub's ability routines one at a time against targets placed at known distances, and
 * checks the flags, pushes and hits they leave behind. A test makes a target, sets the permit and
 * ready flags, aims, starts the routine, lets time pass and then reads the hub, the host and the
 * target. The routines share castingAbility, which marks the host as held, so tests that loop
 * reset it or see it cleared before the next cast.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/scripted/Abilities.h"
#include "game/scripted/tests/HostWorld.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class AbilityRoutinesTest : public testing::HostWorld {
  protected:
    AbilityRoutinesTest() {
        Possess();
        // Tips and rest points are children of the host, so they keep their offsets when it moves.
        // The hub stores a tip as an object but a rest point as a transform.
        for (auto* tip : {&hub->TentacleLeftHeadTarget, &hub->TentacleRightHeadTarget})
            *tip = SceneObject::Create("Tip", host->GetTransform());
        for (auto* rest : {&hub->LeftTentFirstPos, &hub->RightTentFirstPos})
            *rest = &SceneObject::Create("Rest", host->GetTransform())->GetTransform();
        hub->Duration = 0.5f;
    }
    void Tips(Vector3 left, Vector3 right) {
        hub->TentacleLeftHeadTarget->GetTransform().SetPosition(left);
        hub->TentacleRightHeadTarget->GetTransform().SetPosition(right);
    }
    // The routine's body runs from its start, once aimed.
    void Start(platform::Routine routine, Enemy& target) {
        Aim(target);
        hub->StartRoutine(std::move(routine));
    }
    // A kinematic body ignores pushes and gravity would add to the y velocity, so both are
    // switched off before a velocity is compared.
    static platform::Rigidbody& Free(platform::Rigidbody& body) {
        body.SetIsKinematic(false);
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(AbilityRoutinesTest, ThePunchPairPushesAWeakPlainTargetsRagdollAndASpecialTargetsBody) {
    struct Case {
        bool special;
        float health;
        // A special target body's velocity after the pair; the ragdoll push of 25 is told in the log.
        Vector3 body;
        bool logged;
    };
    // The blows go along (0, 0, 1.5); the second lifts the direction to y 1.
    const Case cases[] = {
        {false, 1.0f, {0, 0, 6}, true},
        {true, 5.0f, {0, 3, 10.5f}, false},
    };
    for (const Case& c : cases) {
        // A knockback line left by the plain target would otherwise count against the special one,
        // which must log none.
        log.Clear();
        host->GetTransform()->SetPosition(kHostAt);
        host->HitCount = 0;
        Enemy* target = Target({0, 0, 21.5f});
        target->UsesSpecialAbility = c.special;
        target->health = c.health;
        Free(*target->rb);
        hub->punchPermit = hub->_canPunch = true;
        Start(hub->Punch(), *target);
        EXPECT_TRUE(hub->castingAbility);
        Tenths(6);
        EXPECT_FALSE(hub->castingAbility) << c.special;
        // The two blows together cost 1 health and count as one hit, so the weak target ends at 0
        // and the special one at 4.
        EXPECT_EQ(c.health - 1.0f, target->health);
        if (c.special) {
            // Both pushes reach a special target's own body.
            EXPECT_NEAR(c.body.y, target->rb->Velocity().y, 1e-3f);
            EXPECT_NEAR(c.body.z, target->rb->Velocity().z, 1e-3f);
        }
        EXPECT_EQ(c.logged, log.Contains("knockback")) << c.special;
        EXPECT_EQ(1, host->HitCount);
        platform::DestroyImmediate(target->GetSceneObject());
    }
}

TEST_F(AbilityRoutinesTest, AnApproachEndsAndFreesTheHostWhenItsTargetDiesOrIsGone) {
    for (bool destroy : {false, true}) {
        for (bool punch : {true, false}) {
            // At z 60 the target is 40 away, so the host is still on its way when the target is
            // lost.
            Enemy* target = Target({0, 0, 60});
            hub->punchPermit = hub->_canPunch = hub->stabPermit = hub->_canStab = true;
            hub->castingAbility = false;
            Start(punch ? hub->Punch() : hub->Stab(), *target);
            Tenths(1);
            ASSERT_TRUE(hub->castingAbility);
            if (destroy)
                platform::Destroy(target->GetSceneObject());
            else
                target->died = true;
            // Losing the target must clear the cast flag and the kinematic state without a hit; a
            // flag left set would refuse the next ability.
            Tenths(2);
            EXPECT_FALSE(hub->castingAbility) << destroy;
            EXPECT_FALSE(host->rb->IsKinematic()) << destroy;
            EXPECT_EQ(0, host->HitCount);
        }
    }
}

// The refusal has to come before the ready flag is spent, or the stab would be used up without a
// blow.
TEST_F(AbilityRoutinesTest, AStabRefusedWhileAnotherAbilityHoldsTheHostStaysReady) {
    Enemy* target = Target({0, 0, 22});
    hub->stabPermit = hub->_canStab = true;
    hub->castingAbility = true;
    Start(hub->Stab(), *target);
    EXPECT_TRUE(hub->_canStab);
}

TEST_F(AbilityRoutinesTest, TentaclesOfEqualReachOrBothBusyLaunchNone) {
    Enemy* target = Target({0, 0, 23});
    const struct {
        Vector3 left, right;
        bool busy;
    } cases[] = {
        {{-1, 1, 20}, {1, 1, 20}, false},
        {{-1, 1, 20}, {2, 1, 20}, true},
    };
    for (const auto& c : cases) {
        Tips(c.left, c.right);
        hub->_leftTentBusy = hub->_rightTentBusy = c.busy;
        Start(hub->Tentacle(), *target);
        EXPECT_FALSE(target->Tentacled);
        EXPECT_EQ(c.busy, hub->_leftTentBusy);
        EXPECT_EQ(c.busy, hub->_rightTentBusy);
    }
}

TEST_F(AbilityRoutinesTest, ATentacleStrikeHurtsTheEnemyItWasLaunchedAtAndLeavesTheCastFlag) {
    Enemy* struck = Target({0, 0, 23});
    Enemy* later = Target({0, 0, 26});
    struck->health = later->health = 5.0f;
    Tips({-1, 1, 20}, {2, 1, 20});
    Start(hub->Tentacle(), *struck);
    EXPECT_TRUE(struck->Tentacled);
    EXPECT_TRUE(hub->_leftTentBusy);
    // Another cast holds the host and the search has moved on by the time the strike lands.
    Aim(*later);
    hub->castingAbility = true;
    Tenths(6);
    // The routine keeps the target it started with: the strike takes 1 health from the first enemy
    // although the hub now aims at the other.
    EXPECT_EQ(4.0f, struck->health);
    EXPECT_EQ(5.0f, later->health);
    EXPECT_FALSE(struck->Tentacled);
    EXPECT_FALSE(hub->_leftTentBusy);
    EXPECT_TRUE(hub->castingAbility);
    EXPECT_EQ(hub->LeftTentFirstPos->Position(), hub->TentacleLeftHeadTarget->GetTransform().Position());
    EXPECT_EQ(1, host->HitCount);
}

TEST_F(AbilityRoutinesTest, AFreezeOnAFrozenTargetSpendsTheReadyFlagAndDoesNothingElse) {
    Enemy* target = Target({0, 0, 23});
    target->frozen = true;
    hub->freezePermit = hub->_canFreeze = true;
    Start(hub->Freeze(), *target);
    EXPECT_FALSE(hub->_canFreeze);
    EXPECT_FALSE(hub->castingAbility);
    // The cooldown runs even though nothing was frozen, so the ready flag comes back by itself.
    Tenths(11);
    EXPECT_TRUE(hub->_canFreeze);
    EXPECT_EQ(0, host->HitCount);
}

TEST_F(AbilityRoutinesTest, TheSpikeHoldsTheHostUntilItsCooldownEnds) {
    Enemy* target = Target({0, 0, 23});
    hub->SpikeCD = 1.0f;
    hub->SpikePermit = hub->_canThrowSpike = true;
    Start(hub->Spike(), *target);
    EXPECT_TRUE(host->rb->IsKinematic());
    // The hit is already counted halfway through the cooldown of 1.0, yet the host stays held
    // until the cooldown is over.
    Tenths(5);
    EXPECT_TRUE(hub->castingAbility);
    EXPECT_EQ(1, host->HitCount);
    Tenths(6);
    EXPECT_FALSE(hub->castingAbility);
    EXPECT_TRUE(hub->_canThrowSpike);
    EXPECT_FALSE(host->rb->IsKinematic());
}

}  // namespace
}  // namespace qv
