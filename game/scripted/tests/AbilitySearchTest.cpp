/*
 * Checks which abilities the hub's search starts for a given target, by distance, line of sight,
 * the shared cast flag and the order of its tests. A table of member pointers lets one loop treat
 * the abilities alike: Grant opens one of them, Search runs the hub's search, and Started reads
 * whether it began. The last two tests go through the physics step instead, where the hub works
 * from its own list of targets in range.
 */
#include <gtest/gtest.h>

#include "game/scripted/Abilities.h"
#include "game/scripted/tests/HostWorld.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

// The search from the host at (0, 0, 20) towards a target straight ahead.
class AbilitySearchTest : public testing::HostWorld {
  protected:
    AbilitySearchTest() {
        Possess();
        for (auto* tip : {&hub->TentacleLeftHeadTarget, &hub->TentacleRightHeadTarget})
            *tip = SceneObject::Create("Tip", host->GetTransform());
        // The offsets differ on purpose: tips at equal distance from the target launch no
        // tentacle, so with 1 and 1 the tentacle cases could not start.
        hub->TentacleLeftHeadTarget->GetTransform().SetLocalPosition({-1, 1, 0});
        hub->TentacleRightHeadTarget->GetTransform().SetLocalPosition({1.5f, 1, 0});
        hub->Duration = 0.5f;
        hub->GrenadeFrequence = hub->SpikeCD = hub->ArrowDelay = 1.0f;
    }
    void Search(Enemy& target) { hub->SearchForEnemies(target.GetSceneObject(), eyes); }

    // The members belong to AbilitiesAuthored and are applied to the hub with ->*. A null ready
    // means the ability has no such flag, and both Grant and Started must test for that before
    // using it.
    struct Ability {
        const char* name;
        float AbilitiesAuthored::*reach;
        bool AbilitiesAuthored::*permit;
        bool AbilitiesAuthored::*ready;
    };
    // Tests pick entries by index: 0 is the punch, 2 the stab, 3 the tentacle and 6 the arrow. A
    // new entry in the middle would silently change what they check.
    static constexpr Ability kAbilities[] = {
        {"punch", &AbilitiesAuthored::punchRange, &AbilitiesAuthored::punchPermit,
         &AbilitiesAuthored::_canPunch},
        {"freeze", &AbilitiesAuthored::freezeRange, &AbilitiesAuthored::freezePermit,
         &AbilitiesAuthored::_canFreeze},
        {"stab", &AbilitiesAuthored::stabRange, &AbilitiesAuthored::stabPermit, &AbilitiesAuthored::_canStab},
        {"tentacle", &AbilitiesAuthored::TentacleRange, &AbilitiesAuthored::TentaclePermit, nullptr},
        {"grenade", &AbilitiesAuthored::GrenadeRange, &AbilitiesAuthored::GrenadePermit,
         &AbilitiesAuthored::_canThrowGrenade},
        {"spike", &AbilitiesAuthored::SpikeRange, &AbilitiesAuthored::SpikePermit,
         &AbilitiesAuthored::_canThrowSpike},
        {"arrow", &AbilitiesAuthored::ArrowRange, &AbilitiesAuthored::ArrowPermit,
         &AbilitiesAuthored::_canThrowArrow},
    };
    void Grant(const Ability& ability, float reach) {
        hub->*ability.reach = reach;
        hub->*ability.permit = true;
        if (ability.ready) hub->*ability.ready = true;
    }
    // A started routine has spent its ready flag; the tentacle has marked its target.
    bool Started(const Ability& ability, const Enemy& target) const {
        return ability.ready ? !(hub->*ability.ready) : target.Tentacled;
    }
};

TEST_F(AbilitySearchTest, ATargetExactlyAtAnAbilitysReachIsNotAttacked) {
    for (const Ability& ability : kAbilities) {
        // The target at z 23 is exactly 3 from the host at z 20. A reach of 3 starts nothing and
        // 3.01 does, so the comparison is strict.
        for (float reach : {3.0f, 3.01f}) {
            Enemy* target = Target({0, 0, 23});
            // Without this the ability granted in the last round could answer the search, or hold
            // the host and block the one under test.
            hub->DisableAllPermits();
            hub->castingAbility = false;
            Grant(ability, reach);
            Search(*target);
            EXPECT_EQ(reach > 3.0f, Started(ability, *target)) << ability.name << " " << reach;
            platform::DestroyImmediate(target->GetSceneObject());
        }
    }
}

TEST_F(AbilitySearchTest, ARayStoppedByAnObstacleTakesNothing) {
    Enemy* target = Target({0, 0, 23});
    Wall({0, 0.5f, 21.5f}, {4, 4, 0.2f});
    Step(1, 0.0f);
    // A reach of 10 rules out distance as the reason for the refusal; only the wall at z 21.5
    // stands in the way.
    Grant(kAbilities[0], 10.0f);
    Search(*target);
    EXPECT_TRUE(hub->_canPunch);
    EXPECT_FALSE(hub->castingAbility);
}

TEST_F(AbilitySearchTest, ACastThatHoldsTheHostBlocksTheLaterTestsWhileTentacleAndArrowDoNot) {
    Enemy* target = Target({0, 0, 23});
    Grant(kAbilities[0], 10.0f);
    Grant(kAbilities[2], 10.0f);
    // The punch is tested before the stab and takes the host, so the stab stays ready although it
    // was in reach too.
    Search(*target);
    EXPECT_TRUE(hub->castingAbility);
    EXPECT_FALSE(hub->_canPunch);
    EXPECT_TRUE(hub->_canStab);

    // A fresh target is needed because the tentacle passes over one that is already marked.
    Enemy* second = Target({0, 0, 23});
    hub->DisableAllPermits();
    hub->castingAbility = false;
    Grant(kAbilities[3], 10.0f);
    Grant(kAbilities[6], 10.0f);
    Search(*second);
    EXPECT_TRUE(second->Tentacled);
    EXPECT_FALSE(hub->_canThrowArrow);
    EXPECT_FALSE(hub->castingAbility);
}

TEST_F(AbilitySearchTest, ATentacleTakesNoTargetAlreadyHeldByOne) {
    Enemy* target = Target({0, 0, 23});
    target->Tentacled = true;
    Grant(kAbilities[3], 10.0f);
    Search(*target);
    EXPECT_FALSE(hub->_rightTentBusy);
    EXPECT_FALSE(hub->_leftTentBusy);
}

TEST_F(AbilitySearchTest, TheRangeCheckOfABossLevelLetsGoOfTheHostAtEveryStep) {
    setup->BossLevel = true;
    hub->_canCastSpell = true;
    PhysicsStep();
    EXPECT_FALSE(hub->host);
}

TEST_F(AbilitySearchTest, TheRangeCheckCastsAtEveryLiveCandidate) {
    Enemy* target = Target({0, 0, 23});
    // The candidate is put in the list directly, without a trigger entry, so only the range check
    // itself is under test.
    hub->targetsInRange.emplace_back(target->GetSceneObject());
    hub->_canCastSpell = true;
    Grant(kAbilities[6], 10.0f);
    PhysicsStep();
    EXPECT_FALSE(hub->_canThrowArrow);
    EXPECT_EQ(target->GetSceneObject(), hub->targetToHit.Get());
}

}  // namespace
}  // namespace qv
