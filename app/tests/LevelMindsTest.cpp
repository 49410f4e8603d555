#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ContentAssets.h"
#include "app/LevelKit.h"
#include "app/LevelMinds.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/content/AbilityTemplates.h"
#include "game/possession/minds/EnemyMinds.h"
#include "game/possession/minds/RoleMinds.h"
#include "game/shell/levelflow/QVLevelFlowManifest.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qvplay {
namespace {

using level::PooledAgent;
using platform::SceneObject;
using platform::Vector3;

constexpr float kY = 0.5f;
// Enough that the guard's stabs (40 at power 3 each) leave the player alive.
constexpr float kPlayerHealth = 1000.0f;

// A level's agents with their own minds: the main scene's groups and attribute keys, a level flow
// whose end point lies at -z, the parts and the player, standing far off at first.
class LevelMindsTest : public platform::testing::WorldFixture {
  protected:
    LevelMindsTest() {
        level::GroupsAndAttributes(level::MakeKeys());
        level::MakeParts("Test");
        for (auto* response : platform::FindObjectsOfType<qv::QVPhysicalHitResponse>())
            response->OnGameModeStart(false);
        Flow();
        player = level::Player({0, kY, -60});
        auto& health = Health(player);
        health.SetAll(kPlayerHealth, 0.0f);
        health.SetCurrent(kPlayerHealth);
    }

    // The level-flow main, whose end point the chicken runs to.
    static void Flow() {
        SceneObject* end = SceneObject::Create("End Point");
        end->GetTransform().SetPosition({0, kY, -30});
        SceneObject* object = SceneObject::Create("Level Flow");
        object->SetActive(false);
        auto* flow = object->AddComponent<qv::QVMain>();
        flow->_useDataSets = true;
        flow->_groupTags = {level::Keys().flow};
        flow->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        level::Direct(object->AddComponent<qv::QVLevelFlowManifest>()->_levelFlowData._levelEndPoint,
                      &end->GetTransform());
        object->SetActive(true);
        flow->InitializeIfNot();
    }
    static varnel::RodiNumericAttributeDataSet& Health(PooledAgent* agent) {
        return agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    }
    static Vector3 At(PooledAgent* agent) { return agent->GetTransform()->Position(); }
    static float Distance(PooledAgent* a, PooledAgent* b) { return Vector3::Distance(At(a), At(b)); }
    static bool Near(PooledAgent* agent, Vector3 point, float within = 0.7f) {
        return Vector3::Distance(At(agent), point) <= within;
    }
    // Puts the player there at once, its body too.
    void Move(Vector3 to) {
        player->GetTransform()->SetPosition(to);
        player->GetComponent<platform::Rigidbody>()->SetPosition(to);
    }
    // The frames stepped until `done` holds, at most `limit`; -1 when it never does.
    int FramesUntil(int limit, const std::function<bool()>& done) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (done()) return frame;
        }
        return -1;
    }
    template <class T>
    static T* State(PooledAgent* agent) {
        return agent->GetSceneObject()->GetComponentInChildren<T>(true);
    }

    // The errors logged, but for those of what the test scene lacks: the application's pools, which
    // the agents' death checks ask for as they start, and the game-mode controller the hit response
    // registers with.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& error : log.Errors())
            if (error != "Instance not ready!, returning null" &&
                error != "There is no VizizozGameModeBehaviourController in the scene!")
                errors.push_back(error);
        return errors;
    }

    PooledAgent* player = nullptr;
};

// The three free agents, made at `at` with their patrol, their skills and their minds.
PooledAgent* Guard(Vector3 at, std::vector<Vector3> patrol) {
    return level::Host("Guard", at, level::Parts().stab, level::StandardMind(std::move(patrol)));
}
PooledAgent* Chicken(Vector3 at, std::vector<Vector3> patrol) {
    // The chicken's skill only takes its time.
    return level::Host("Chicken", at, qv::AbilityTemplate("Cluck", 0.2f, true),
                       level::ChickenMind(std::move(patrol)));
}
PooledAgent* Bomber(Vector3 at, std::vector<Vector3> patrol) {
    return level::Bomber("Bomber", at, std::move(patrol));
}

struct MindCase {
    const char* name;
    PooledAgent* (*make)(Vector3 at, std::vector<Vector3> patrol);
    // With the player 5 units ahead: the distance to it after 5 s, the health it lost and whether the
    // agent is dead by then.
    float nearest, farthest;
    float lostAtLeast, lostAtMost;
    bool dies;
};

const MindCase kMinds[] = {
    // Chases, stops within its stab's range of 1.5 and stabs, for 120 each, once a second at most:
    // three times in the time.
    {"Guard", &Guard, 0.0f, 2.0f, 240.0f, 480.0f, false},
    // Stands where it first sees the player, farther than its 3 units of flight.
    {"Chicken", &Chicken, 3.0f, 4.0f, 0.0f, 0.0f, false},
    // Closes to 2 units and blows up, its blast of 30 killing it.
    {"Bomber", &Bomber, 0.0f, 2.5f, 30.0f, 30.0f, true},
};

class LevelMindsCaseTest : public LevelMindsTest, public ::testing::WithParamInterface<MindCase> {};

TEST_P(LevelMindsCaseTest, APatrolWalksItsPointsInTurnWhileThePlayerIsFar) {
    const Vector3 a{0, kY, 0}, b{4, kY, 0};
    PooledAgent* agent = GetParam().make(a, {a, b});
    const int toB = FramesUntil(300, [&] { return Near(agent, b); });
    EXPECT_GT(toB, 0) << "to the second point first";
    // It waits its second at B, then walks back.
    const int toA = FramesUntil(400, [&] { return Near(agent, a); });
    EXPECT_GT(toA, 60);
    const int toBAgain = FramesUntil(400, [&] { return Near(agent, b); });
    EXPECT_GT(toBAgain, 60);
    EXPECT_EQ(nullptr, agent->GetDataSet<qv::AgentTargetingDataSet>().CurrentTarget());
    EXPECT_EQ(std::vector<std::string>{}, Errors());
}

TEST_P(LevelMindsCaseTest, ThePlayerAheadIsChasedFledFromOrBlownUp) {
    const MindCase& c = GetParam();
    PooledAgent* agent = c.make({0, kY, 0}, {{0, kY, 0}, {0, kY, 4}});
    Move({0, kY, 5});
    Step(300);
    EXPECT_GE(Distance(agent, player), c.nearest);
    EXPECT_LE(Distance(agent, player), c.farthest);
    const float lost = kPlayerHealth - Health(player).Current();
    EXPECT_GE(lost, c.lostAtLeast);
    EXPECT_LE(lost, c.lostAtMost);
    EXPECT_EQ(c.dies, agent->GetDataSet<varnel::RodiLivingDataSet>().IsDead());
    EXPECT_EQ(std::vector<std::string>{}, Errors());
}

INSTANTIATE_TEST_SUITE_P(Minds, LevelMindsCaseTest, ::testing::ValuesIn(kMinds),
                         [](const ::testing::TestParamInfo<MindCase>& info) { return info.param.name; });

TEST_F(LevelMindsTest, AChickenFleesToTheEndPointCluckingWhenThePlayerComesNearThenStandsAgain) {
    PooledAgent* chicken = Chicken({0, kY, 0}, {{0, kY, 0}, {0, kY, 4}});
    auto* escape = State<qv::ChickenMindEscapeState>(chicken);
    Move({0, kY, 5});
    ASSERT_GT(FramesUntil(120, [&] { return escape->IsRunning(); }), 0);
    Step(30);
    const Vector3 stood = At(chicken);
    Step(30);
    EXPECT_LT(Vector3::Distance(stood, At(chicken)), 0.05f) << "stands while the player keeps off";

    // The player steps within its 3 units: it runs for the end point at -z for 3 s, asking for its
    // skill at once and twice more a second apart on this first flight.
    Move(stood + Vector3(0, 0, 2));
    auto& usage = chicken->GetDataSet<qv::AbilityUsageDataSet>("BaseBody");
    int clucks = 0;
    bool busy = false;
    for (int frame = 0; frame < 190; ++frame) {
        Step();
        if (usage.IsBusyUsingAbility() && !busy) ++clucks;
        busy = usage.IsBusyUsingAbility();
    }
    EXPECT_EQ(3, clucks);
    EXPECT_LT(At(chicken).z, stood.z - 4.0f) << "towards the end point";
    // Out of the player's reach again, it stands.
    Step(30);
    const Vector3 fled = At(chicken);
    Step(60);
    EXPECT_LT(Vector3::Distance(fled, At(chicken)), 0.05f);
    EXPECT_TRUE(escape->IsRunning()) << "for good";
    EXPECT_EQ(std::vector<std::string>{}, Errors());
}

TEST_F(LevelMindsTest, AGuardThatLosesThePlayerSearchesWhereItLastSawItThenPatrols) {
    PooledAgent* guard = Guard({0, kY, 0}, {{0, kY, 0}, {0, kY, 4}});
    auto* chase = State<qv::AgentMindChaseState>(guard);
    auto* search = State<qv::AgentMindSuspiciousState>(guard);
    auto* patrol = State<qv::AgentMindPatrollingState>(guard);
    Move({0, kY, 6});
    // Its sight looks first 0.8 s after it starts.
    const int seen = FramesUntil(120, [&] { return chase->IsRunning(); });
    ASSERT_GT(seen, 0);
    EXPECT_GE(seen, 48);
    const float before = Distance(guard, player);
    Step(20);
    EXPECT_LT(Distance(guard, player), before) << "towards the player";

    // Out of its sight's 10 units: it searches where the player was when it lost it.
    const Vector3 lostAt{14, kY, 10};
    Move(lostAt);
    ASSERT_GT(FramesUntil(60, [&] { return search->IsRunning(); }), 0);
    EXPECT_EQ(lostAt, guard->GetDataSet<qv::AgentTargetingDataSet>().TargetLastSeenPosition());
    Move({0, kY, -60});
    const int searched = FramesUntil(600, [&] { return patrol->IsRunning(); });
    ASSERT_GT(searched, 0);
    EXPECT_TRUE(Near(guard, lostAt, 1.2f)) << "the search ends within 1 unit of the place";
    EXPECT_EQ(std::vector<std::string>{}, Errors());
}

}  // namespace
}  // namespace qvplay
