#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "game/agents/AgentCustomAttributeData.h"
#include "game/agents/QVAttributes.h"
#include "game/content/PooledAgent.h"
#include "game/meta/CoinPickUp.h"
#include "game/possession/AgentManifest.h"
#include "game/possession/QVUtility.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Rigidbody.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;
using varnel::RodiNumericAttributeDataSet;

class AgentDataTest : public testing::LevelFlowWorld {
  protected:
    AgentDataTest() {
        keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
        auto* attributes = platform::SceneObject::Create("Attributes")->AddComponent<QVAttributes>();
        attributes->_healthAttribute = Key("Health");
        attributes->_cooldownAttribute = Key("CooldownMultiplier");
    }
    // An agent with the manifest as `author` leaves it.
    PooledAgent* Agent(const std::string& name, const std::function<void(AgentManifest&)>& author = {}) {
        auto* object = platform::SceneObject::Create(name);
        object->SetActive(false);
        auto* main = object->AddComponent<PooledAgent>();
        main->pool = keeper;
        main->_useDataSets = true;
        auto* manifest = object->AddComponent<AgentManifest>();
        manifest->_movementData._moveTransform = &object->GetTransform();
        if (author) author(*manifest);
        object->SetActive(true);
        main->InitializeIfNot();
        return main;
    }

    varnel::PMDefaultHandledGameObjectPool* keeper =
        platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    platform::LifetimeToken owner;
    Journal journal;
};

TEST_F(AgentDataTest, TheManifestInstallsEveryKeyedElementAndTheModelAsThePivotData) {
    PooledAgent* agent = Agent("Grunt");
    for (const char* key : {"Health", "TurnSpeed", "MoveSpeed", "Power", "CooldownMultiplier",
                            "ProjectileSpeedMultiplier", "AimingSpeedMultiplier"})
        EXPECT_NE(agent->TryGetDataSet<RodiNumericAttributeDataSet>(key), nullptr) << key;
    for (const char* key : {"CooldownMultiplier", "ProjectileSpeedMultiplier", "AimingSpeedMultiplier"}) {
        const auto& multiplier = agent->GetDataSet<RodiNumericAttributeDataSet>(key);
        EXPECT_EQ(multiplier.Current(), 1.0f) << key;
        EXPECT_EQ(multiplier.CurrentMax(), 1.0f) << key;
        EXPECT_EQ(multiplier.CurrentMin(), 0.0f) << key;
    }
    EXPECT_EQ(&QVAttributes::GetBaseBodyAbilityUsage(*agent),
              &agent->GetDataSet<AbilityUsageDataSet>("BaseBody"));
    EXPECT_NE(&QVAttributes::GetUpperBodyAbilityUsage(*agent),
              &QVAttributes::GetBaseBodyAbilityUsage(*agent));
    EXPECT_NE(&QVAttributes::GetSkillData(*agent), &QVAttributes::GetInteractionData(*agent));
    EXPECT_EQ(&QVAttributes::GetCooldownMultiplier(*agent),
              &agent->GetDataSet<RodiNumericAttributeDataSet>("CooldownMultiplier"));
    EXPECT_EQ(QVAttributes::HealthAttribute()->ID(), "Health");
    EXPECT_NE(agent->TryGetDataSet<AgentLocomotionStyleUsageData>("InteractionStyle"), nullptr);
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
    platform::SceneObject* parent = platform::SceneObject::Create("ModelParent", original->GetTransform());
    manifest->_agentReferenceData._characterParent = &parent->GetTransform();
    manifest->_abilityUsageData.SetIsBusyUsingAbility(true);
    manifest->_skillAbilityData.SetCurrentSkillIndex(1);

    auto* copy = platform::Instantiate(original->GetSceneObject())->GetComponent<AgentManifest>();
    EXPECT_EQ(copy->_coinDropData.DropAmount, 3);
    EXPECT_EQ(copy->_skillAbilityData._abilities.size(), 2u);
    EXPECT_TRUE(copy->_agentConditionData._startInhalable);
    EXPECT_EQ(copy->_movementData._moveTransform.Get(), copy->GetTransform());
    EXPECT_EQ(copy->_agentReferenceData._characterParent.Get(), copy->GetTransform()->Find("ModelParent"));
    EXPECT_FALSE(copy->_abilityUsageData.IsBusyUsingAbility());
    EXPECT_EQ(copy->_skillAbilityData.CurrentSkillIndex(), 0);
    EXPECT_EQ(copy->_skillAbilityData.Main(), nullptr);
}

TEST_F(AgentDataTest, TheStartFlagsBecomeTagsAndTheFlagsWriteTagsOnly) {
    PooledAgent* occupied = Agent("Host", [](AgentManifest& m) {
        m._agentConditionData._startOccupied = true;
        m._agentConditionData._startInhalable = true;
    });
    EXPECT_TRUE(occupied->ContainsTag("Occupied"));
    EXPECT_TRUE(occupied->GetDataSet<AgentConditionData>().Inhalable());

    PooledAgent* plain = Agent("Plain");
    auto& condition = plain->GetDataSet<AgentConditionData>();
    const auto tags = plain->Tags();
    condition.SetOccupied(false);
    EXPECT_EQ(plain->Tags(), tags);
    condition.SetIsGrounded(true);
    EXPECT_TRUE(plain->ContainsTag("Grounded"));
    EXPECT_TRUE(condition.IsGrounded());

    MindControllableDataSet controllable;
    controllable.onIsMindControlledChanged().Add(&owner, 1, [this](varnel::IMainBehaviour*, bool, bool now) {
        journal.push_back(now ? "controlled" : "free");
    });
    controllable.SetIsMindControlled(false);
    controllable.SetIsMindControlled(true);
    controllable.SetIsMindControlled(true);
    EXPECT_EQ(journal, (Journal{"controlled"}));
}

TEST_F(AgentDataTest, AnAttackIsRememberedAndTold) {
    PooledAgent* agent = Agent("Grunt");
    auto& hittable = agent->GetDataSet<HittableDataSet>();
    hittable.onAttacked().Add(&owner, 1, [this](varnel::IMainBehaviour* m, const AttackEventArg& arg) {
        journal.push_back(m->Name() + " by " + arg.Attacker->Name());
    });
    hittable.NotifyAttack({player = MakePlayer(), platform::Vector3(1, 2, 3)});
    EXPECT_EQ(journal, (Journal{agent->Name() + " by " + player->Name()}));
    EXPECT_EQ(hittable.LastHitSourcePosition(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(hittable.LastAttackArgs().Attacker, player);
}

TEST_F(AgentDataTest, TheDefaultDamageIsTheUsersCurrentSkillsAndNoneOutsideItsList) {
    PooledAgent* user = Agent("User", [](AgentManifest& m) {
        m._skillAbilityData._abilities.resize(2);
        m._skillAbilityData._abilities[1].AbilityDamage = 15.0f;
    });
    PooledAgent* target = Agent("Target", [](AgentManifest& m) {
        m._healthData.CopyAllFrom(RodiNumericAttributeDataSet(100, 100, 0));
    });
    QVAttributes::GetSkillData(*user).SetCurrentSkillIndex(1);
    QVUtility::DefaultApplyAbilityDamage(*user, *target);
    EXPECT_EQ(QVAttributes::GetHealth(*target).Current(), 85.0f);
    QVAttributes::GetSkillData(*user).SetCurrentSkillIndex(2);
    QVUtility::DefaultApplyAbilityDamage(*user, *target);
    EXPECT_EQ(QVAttributes::GetHealth(*target).Current(), 85.0f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{user->Name() + " has no ability at index 2"}));
}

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
    std::set<CoinPickUp*> earlier;
    for (int amount : {0, 1, 5}) {
        PooledAgent* agent = Agent("Dropper", [&](AgentManifest& m) {
            m._coinDropData.CoinPrefab = coin;
            m._coinDropData.DropAmount = amount;
            m._coinDropData.DropCoin = true;
        });
        platform::Random::InitState(7);
        platform::RandomGenerator draws(7);
        std::vector<std::array<long, 4>> expected;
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
            if (!earlier.insert(pickup).second) continue;
            const platform::Transform& transform = *pickup->GetTransform();
            const platform::Vector3 v =
                pickup->GetSceneObject()->GetComponent<platform::Rigidbody>()->Velocity();
            seen.push_back({std::lround(transform.EulerAngles().y) % 360, std::lround(v.x),
                            std::lround(v.y + 9.81f * 0.02f), std::lround(v.z)});
            marked += pickup->effectCount;
        }
        std::sort(expected.begin(), expected.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, expected) << amount;
        EXPECT_EQ(marked, amount > 0 ? 1 : 0) << amount;
    }
}

TEST_F(AgentDataTest, CustomAttributesWriteTheMoversSpeedTheHealthMaximumAndTheShootingDelay) {
    auto* state = platform::SceneObject::Create("Mover")->AddComponent<QVPathfindingState>();
    PooledAgent* agent = Agent("Grunt", [&](AgentManifest& m) {
        m._healthData.CopyAllFrom(RodiNumericAttributeDataSet(40, 50, 0));
        m._agentAIData.PathfindingState = state;
    });
    auto* custom = agent->GetSceneObject()->AddComponent<AgentCustomAttributeData>();
    custom->Health = 80.0f;
    custom->AIMoveSpeed = 3.5f;
    custom->ShootSpeed = 0.25f;
    custom->HealthGK = Key("Health");
    custom->CheckoutEnter(agent);
    EXPECT_EQ(state->Pathfinding().maxSpeed(), 3.5f);
    EXPECT_EQ(QVAttributes::GetHealth(*agent).CurrentMax(), 80.0f);
    EXPECT_EQ(QVAttributes::GetHealth(*agent).Current(), 40.0f);
    EXPECT_EQ(agent->GetDataSet<AgentShootingData>().shootDelay, 0.25f);
}

}  // namespace
}  // namespace qv
