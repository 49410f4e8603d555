/*
 * Checks the data that an agent gets from its manifest: which data sets can be looked up, what a
 * copy keeps, and how damage, the special-enemy question and the coin drop use it. Agents come
 * from the fixture, whose callback fills in the manifest before the agent is initialised. Changes
 * made after that count as run-time state, apart from references set by hand. The tests then read
 * through QVAttributes, QVUtility or a keyed lookup, and compare addresses where two routes must
 * lead to the same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVAttributes.h"
#include "game/meta/CoinPickUp.h"
#include "game/possession/AgentManifest.h"
#include "game/possession/CoinDropState.h"
#include "game/possession/QVUtility.h"
#include "game/possession/tests/AgentFixture.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/physics/Rigidbody.h"

namespace qv {
namespace {

using varnel::RodiNumericAttributeDataSet;

using AgentDataTest = testing::AgentFixture;

TEST_F(AgentDataTest, TheManifestInstallsEveryKeyedElementAndTheModelAsThePivotData) {
    PooledAgent* agent = Agent("Grunt");
    for (const char* key : {"Health", "TurnSpeed", "MoveSpeed", "Power", "CooldownMultiplier",
                            "ProjectileSpeedMultiplier", "AimingSpeedMultiplier"})
        EXPECT_NE(agent->TryGetDataSet<RodiNumericAttributeDataSet>(key), nullptr) << key;
    // The multipliers start at 1, which leaves a product unchanged, and at the top of their range
    // of 0 to 1.
    for (const char* key : {"CooldownMultiplier", "ProjectileSpeedMultiplier", "AimingSpeedMultiplier"}) {
        const auto& multiplier = agent->GetDataSet<RodiNumericAttributeDataSet>(key);
        EXPECT_EQ(multiplier.Current(), 1.0f) << key;
        EXPECT_EQ(multiplier.CurrentMax(), 1.0f) << key;
        EXPECT_EQ(multiplier.CurrentMin(), 0.0f) << key;
    }
    // Addresses are compared, not values: a getter that returned another data set with equal
    // contents would still be wrong.
    EXPECT_EQ(&QVAttributes::GetBaseBodyAbilityUsage(*agent),
              &agent->GetDataSet<AbilityUsageDataSet>("BaseBody"));
    // These pairs must be separate objects, or a change to one would show in the other.
    EXPECT_NE(&QVAttributes::GetUpperBodyAbilityUsage(*agent),
              &QVAttributes::GetBaseBodyAbilityUsage(*agent));
    EXPECT_NE(&QVAttributes::GetSkillData(*agent), &QVAttributes::GetInteractionData(*agent));
    EXPECT_EQ(&QVAttributes::GetCooldownMultiplier(*agent),
              &agent->GetDataSet<RodiNumericAttributeDataSet>("CooldownMultiplier"));
    EXPECT_EQ(QVAttributes::HealthAttribute()->ID(), "Health");
    EXPECT_NE(agent->TryGetDataSet<AgentLocomotionStyleUsageData>("InteractionStyle"), nullptr);
    // The lookup by interface has no key; the cast back shows that it yields the very character
    // data set that is installed under its own type.
    EXPECT_EQ(dynamic_cast<CharacterDataSet*>(agent->TryGetDataSet<varnel::IRodiAnimPivotOffsetDataSet>()),
              &agent->GetDataSet<CharacterDataSet>());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AgentDataTest, ACopiedAgentTakesTheAuthoredDataPointingIntoItselfAndNoneOfTheRunTimeState) {
    PooledAgent* original = Agent("Grunt", [](AgentManifest& m) {
        m._coinDropData.DropAmount = 3;
        m._skillAbilityData._abilities.resize(2);
        m._agentConditionData._startInhalable = true;
    });
    auto* manifest = original->GetSceneObject()->GetComponent<AgentManifest>();
    // The parent is a child of the agent, so that a copy has its own "ModelParent" to which the
    // reference can be redirected.
    platform::SceneObject* parent = platform::SceneObject::Create("ModelParent", original->GetTransform());
    manifest->_agentReferenceData._characterParent = &parent->GetTransform();
    // Run-time state, set to values other than the starting ones; otherwise the checks on the copy
    // could not tell a reset from a copied value.
    manifest->_abilityUsageData.SetIsBusyUsingAbility(true);
    manifest->_skillAbilityData.SetCurrentSkillIndex(1);

    auto* copy = platform::Instantiate(original->GetSceneObject())->GetComponent<AgentManifest>();
    EXPECT_EQ(copy->_coinDropData.DropAmount, 3);
    EXPECT_EQ(copy->_skillAbilityData._abilities.size(), 2u);
    EXPECT_TRUE(copy->_agentConditionData._startInhalable);
    // References into the original's hierarchy must lead to the matching objects in the copy. If
    // they still pointed at the original, the copy would move the wrong agent.
    EXPECT_EQ(copy->_movementData._moveTransform.Get(), copy->GetTransform());
    EXPECT_EQ(copy->_agentReferenceData._characterParent.Get(), copy->GetTransform()->Find("ModelParent"));
    // The run-time state starts afresh: not busy, skill index 0 although the original is at 1, and
    // no main taken over.
    EXPECT_FALSE(copy->_abilityUsageData.IsBusyUsingAbility());
    EXPECT_EQ(copy->_skillAbilityData.CurrentSkillIndex(), 0);
    EXPECT_EQ(copy->_skillAbilityData.Main(), nullptr);
}

TEST_F(AgentDataTest, TheDefaultDamageIsTheUsersCurrentSkillsAndNoneOutsideItsList) {
    PooledAgent* user = Agent("User", [](AgentManifest& m) {
        m._skillAbilityData._abilities.resize(2);
        m._skillAbilityData._abilities[1].AbilityDamage = 15.0f;
    });
    PooledAgent* target = Agent("Target", [](AgentManifest& m) {
        m._healthData.CopyAllFrom(RodiNumericAttributeDataSet(100, 100, 0));
    });
    // The damage comes from the user's current skill: index 1 has 15, so the target's health goes
    // from 100 to 85.
    QVAttributes::GetSkillData(*user).SetCurrentSkillIndex(1);
    QVUtility::DefaultApplyAbilityDamage(*user, *target);
    EXPECT_EQ(QVAttributes::GetHealth(*target).Current(), 85.0f);
    // The list has two entries, so index 2 is one past its end: the health stays at 85 and a
    // single error names the user and the index.
    QVAttributes::GetSkillData(*user).SetCurrentSkillIndex(2);
    QVUtility::DefaultApplyAbilityDamage(*user, *target);
    EXPECT_EQ(QVAttributes::GetHealth(*target).Current(), 85.0f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{user->Name() + " has no ability at index 2"}));
}

// The conditions are added one at a time, and the answer turns true only when the player's host is
// itself a member of the special group.
TEST_F(AgentDataTest, ASpecialEnemyIsOccupiedOnlyWhenThePlayerIsInsideIt) {
    EXPECT_FALSE(QVUtility::IsSpecialEnemyOccupiedByPlayer()) << "no player, no group";
    MakePlayer();
    PooledAgent* special = Agent("Special");
    Group("Specials").Add(*special);
    EXPECT_FALSE(QVUtility::IsSpecialEnemyOccupiedByPlayer()) << "the player has no host";
    PlayerData().SetHostMain(special);
    EXPECT_TRUE(QVUtility::IsSpecialEnemyOccupiedByPlayer());
}

// Coins drawn from a seeded source: each turned to a whole-degree yaw, pushed up by 16 or 17 and
// sideways by -6 to 5, and one of them (the second, or a lone one) marked for the pick effect.
TEST_F(AgentDataTest, ACoinDropThrowsItsCoinsUpAndMarksOne) {
    platform::Template* coin = platform::Template::Create("Coin");
    coin->Root()->AddComponent<platform::Rigidbody>();
    coin->Root()->AddComponent<CoinPickUp>();
    coin->Root()->AddComponent<varnel::GOPoolMember>();
    // Coins of earlier rounds stay in the scene and are found again, so this set lets each round
    // count the new ones alone.
    std::set<CoinPickUp*> earlier;
    for (int amount : {0, 1, 5}) {
        PooledAgent* agent = Agent("Dropper", [&](AgentManifest& m) {
            m._coinDropData.CoinPrefab = coin;
            m._coinDropData.DropAmount = amount;
            m._coinDropData.DropCoin = true;
        });
        // The shared source and the local generator get the same seed, so the local one can
        // foretell the draws that the state will make.
        platform::Random::InitState(7);
        platform::RandomGenerator draws(7);
        std::vector<std::array<long, 4>> expected;
        // The order of the draws is part of the check: yaw, x, y, then z for each coin. Drawing
        // them in another order would give other numbers from the same seed.
        for (int i = 0; i < amount; ++i) {
            const long yaw = draws.Range(0, 360);
            const long x = draws.Range(-6, 6);
            const long y = draws.Range(16, 18);
            expected.push_back({yaw, x, y, draws.Range(-6, 6)});
        }
        agent->GetSceneObject()->AddComponent<CoinDropState>()->CheckoutEnter(agent);
        Step(1, 0.02f);  // one physics step takes the impulses in
        std::vector<std::array<long, 4>> seen;
        int marked = 0;
        for (CoinPickUp* pickup : platform::FindObjectsOfType<CoinPickUp>()) {
            // insert reports false in `second` for a pickup that is already in the set, which
            // skips the coins of earlier rounds.
            if (!earlier.insert(pickup).second) continue;
            const platform::Transform& transform = *pickup->GetTransform();
            const platform::Vector3 v =
                pickup->GetSceneObject()->GetComponent<platform::Rigidbody>()->Velocity();
            // Rounding may turn a yaw of 359.6 into 360, which the remainder brings back to 0. The
            // step has also taken 9.81 * 0.02, about 0.196, off the upward speed, so that is added
            // back: 15.804 becomes 16.
            seen.push_back({std::lround(transform.EulerAngles().y) % 360, std::lround(v.x),
                            std::lround(v.y + 9.81f * 0.02f), std::lround(v.z)});
            marked += pickup->effectCount;
        }
        // Both lists are sorted because the pickups need not be found in the order in which they
        // were dropped.
        std::sort(expected.begin(), expected.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, expected) << amount;
        // With an amount of 0 nothing is thrown and nothing marked, even though DropCoin is set;
        // with 5 coins still just one is marked.
        EXPECT_EQ(marked, amount > 0 ? 1 : 0) << amount;
    }
}

}  // namespace
}  // namespace qv
