/*
 * Tests data sets that belong to an agent: condition flags kept as tags, the record of the last
 * attack, and custom attributes that are written into other data. The callback given to Agent
 * edits the manifest before the agent is built, which is how start flags and start health get in.
 * After that a test writes through one data set and reads the effect elsewhere, on the agent's
 * tags, in the journal or in another data set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentCustomAttributeData.h"
#include "game/agents/AgentData.h"
#include "game/agents/QVAttributes.h"
#include "game/possession/tests/AgentFixture.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;
using varnel::RodiNumericAttributeDataSet;

using AgentDataTest = testing::AgentFixture;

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
    // Clearing a flag whose tag is absent must neither add nor remove anything, so the tags are
    // compared with the copy taken before the call.
    condition.SetOccupied(false);
    EXPECT_EQ(plain->Tags(), tags);
    condition.SetIsGrounded(true);
    EXPECT_TRUE(plain->ContainsTag("Grounded"));
    EXPECT_TRUE(condition.IsGrounded());

    // This data set stands alone, without an agent, and still raises its event. Of the three
    // writes just the step from false to true is a change, so one entry is expected.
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
    // The assignment inside the initialiser sets the fixture's player, so the attacker in the
    // event and the pointer compared below are the same object.
    hittable.NotifyAttack({player = MakePlayer(), platform::Vector3(1, 2, 3)});
    EXPECT_EQ(journal, (Journal{agent->Name() + " by " + player->Name()}));
    EXPECT_EQ(hittable.LastHitSourcePosition(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(hittable.LastAttackArgs().Attacker, player);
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
    // This call does the copying, so the fields above, the health key included, must be filled
    // before it.
    custom->CheckoutEnter(agent);
    EXPECT_EQ(state->Pathfinding().maxSpeed(), 3.5f);
    EXPECT_EQ(QVAttributes::GetHealth(*agent).CurrentMax(), 80.0f);
    // Health starts at 40, and raising the maximum to 80 must not heal: the current value stays
    // 40.
    EXPECT_EQ(QVAttributes::GetHealth(*agent).Current(), 40.0f);
    EXPECT_EQ(agent->GetDataSet<AgentShootingData>().shootDelay, 0.25f);
}

}  // namespace
}  // namespace qv
