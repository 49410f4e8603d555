#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LevelKit.h"
#include "app/LevelProps.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/abilities/props/VendingMachine.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace qvplay {
namespace {

using platform::Vector3;
using namespace level;

// A level's keys, parts, groups and attributes, with the player at the origin.
class LevelPropsTest : public platform::testing::WorldFixture {
  protected:
    LevelPropsTest() {
        GroupsAndAttributes(MakeKeys());
        MakeParts("Test");
        player = Player({0, 0.5f, 0});
    }
    // A host whose alerts are counted by name.
    PooledAgent* Watched(const std::string& name, Vector3 at) {
        PooledAgent* host = Host(name, at, Parts().stab);
        host->GetDataSet<qv::HittableDataSet>().onAttacked().Add(
            nullptr, name, [this, name](varnel::IMainBehaviour*, const qv::AttackEventArg& arg) {
                alerted.push_back(name);
                attacker = arg.Attacker;
            });
        return host;
    }
    // Steps until the condition holds, at most `limit` frames; the frames it took.
    template <class F>
    int StepUntil(F done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    qv::QVPlayerDataSet& Possession() { return player->GetDataSet<qv::QVPlayerDataSet>(); }
    static void Press() { Parts().skillButton->onClick().Raise(); }
    static float Health(varnel::IMainBehaviour& main) { return qv::QVAttributes::GetHealth(main).Current(); }

    PooledAgent* player = nullptr;
    std::vector<std::string> alerted;
    varnel::IMainBehaviour* attacker = nullptr;
};

// 60 frames a second; the camera waits 1 s of the player in view.
constexpr int kSecond = 60;

struct CameraCase {
    const char* name;
    Vector3 cameraAt;
    CameraWatch watch;
    bool seen;
};

class SecurityCameraTest : public LevelPropsTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(SecurityCameraTest, AlertsTheNormalEnemiesInRangeOnlyOnceThePlayerHasStayedInView) {
    const CameraCase& c = GetParam();
    qv::QVMain* camera = SecurityCamera(c.cameraAt, c.watch);
    // Round the ground first watched: one host within the alert range and one beyond it.
    Watched("Near", c.cameraAt + Vector3(4, 0.5f, 0));
    Watched("Far", c.cameraAt + Vector3(12, 0.5f, 0));
    camera->BeginIfNot();
    auto& detection = camera->GetDataSet<qv::AgentProximityHostileDetectionData>();
    const int untilSeen = StepUntil([&] { return !detection.DetectedMainList().empty(); }, 4 * kSecond);
    if (!c.seen) {
        EXPECT_TRUE(detection.DetectedMainList().empty());
        EXPECT_TRUE(alerted.empty());
        return;
    }
    ASSERT_EQ(detection.DetectedMainList().size(), 1u);
    EXPECT_EQ(detection.DetectedMainList().front(), player);
    // At 3 units a second the sweep's square, 3 wide, reaches the player's body, half a unit from
    // the origin, after 6 - 2 = 4 units of its travel.
    if (c.watch.sweep != Vector3()) {
        EXPECT_NEAR(untilSeen, 80, 3);
    }
    Step(kSecond - 5);
    EXPECT_TRUE(alerted.empty()) << "watched for less than its detection time";
    Step(10);
    EXPECT_EQ(alerted, std::vector<std::string>{"Near"});
    EXPECT_EQ(attacker, player);
    Step(3 * kSecond);
    EXPECT_EQ(alerted.size(), 1u) << "once in its life";
}

// The player stands at the origin; the camera watches a 3 x 3 square of ground.
INSTANTIATE_TEST_SUITE_P(LevelProps, SecurityCameraTest,
                         ::testing::Values(CameraCase{"GroundBesideThePlayer", {0, 0, 6}, {}, false},
                                           CameraCase{"GroundUnderThePlayer", {0, 0, 0}, {}, true},
                                           CameraCase{
                                               "SweepOntoThePlayer", {0, 0, 6}, {{0, 0, -6}, 3.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelPropsTest, ThePlayerInhalesTheVendingMachineAndItsCansHitTheEnemyAheadTillTheLastFreesIt) {
    // The hit response listens from the game mode's start.
    platform::FindObjectOfType<qv::QVPhysicalHitResponse>()->OnGameModeStart(false);
    PooledAgent* machine = VendingMachine("Vending", {0, 0.5f, 2}, {1, 0, 0}, 8);
    PooledAgent* enemy = Host("Enemy", {5, 0.5f, 2}, Parts().stab);
    PooledAgent* behind = Host("Behind", {-5, 0.5f, 2}, Parts().stab);
    auto& ammo = machine->GetDataSet<qv::VendingMachineDataSet>().SodaCanAmmo;

    Step(2);
    Press();
    const int inhaled = StepUntil([&] { return Possession().InsideHost(); }, 2 * kSecond);
    ASSERT_EQ(Possession().HostMain(), machine) << "after " << inhaled << " frames";
    EXPECT_LT(inhaled, 30);
    EXPECT_TRUE(machine->GetDataSet<qv::AgentConditionData>().Occupied());
    EXPECT_EQ(player->GetTransform()->Parent(), machine->GetTransform()) << "the creature rides it";
    Step(2);

    Press();
    EXPECT_EQ(ammo, 4);
    const int hit = StepUntil([&] { return Health(*enemy) < 100.0f; }, kSecond);
    EXPECT_LT(Health(*enemy), 100.0f) << "after " << hit << " frames";
    EXPECT_LT(hit, 45);
    Step(kSecond);
    // No skill of its own: each can costs the machine's power, 3.
    EXPECT_FLOAT_EQ(Health(*enemy), 100.0f - 4 * 3.0f) << "every can hits once";
    EXPECT_FLOAT_EQ(Health(*behind), 100.0f) << "the cans fly ahead only";
    EXPECT_EQ(Possession().HostMain(), machine);

    const float afterFirst = Health(*enemy);
    Press();
    EXPECT_EQ(ammo, 0);
    EXPECT_EQ(Possession().HostMain(), nullptr) << "the last can frees the player";
    Step(kSecond);
    EXPECT_FLOAT_EQ(Health(*enemy), afterFirst - 4 * 3.0f);
    EXPECT_FALSE(machine->GetDataSet<qv::AgentConditionData>().Occupied());
    EXPECT_FALSE(machine->GetDataSet<qv::AgentTargetableDataSet>().IsTargetable()) << "no cans left";
    EXPECT_EQ(player->GetTransform()->Parent(), nullptr);
}

}  // namespace
}  // namespace qvplay
