#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LevelAbilities.h"
#include "app/LevelKit.h"
#include "framework/character/RodiLivingDataSet.h"
#include "game/abilities/Grenade.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace qvplay {
namespace {

using namespace level;

// Where the creature starts and the host stands, a step ahead of it.
const Vector3 kPlayerAt{0, 0.5f, 0};
const Vector3 kHostAt{0, 0.5f, 1.5f};

struct Case {
    const char* name;
    qv::Ability (*skill)();
    // The enemies, the first the host's target.
    std::vector<Vector3> enemies;
    // Frames from the tap that uses the skill.
    int frames;
    // Each enemy's health then; full is 100, every hit takes the damage times the host's power 3.
    std::vector<float> health;
    bool killed;
    // The host still busy with its skill.
    bool busy;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The creature takes a host carrying the skill and uses it on its enemies, as the thumb does:
// through the skill button alone.
class LevelAbilitiesTest : public platform::testing::WorldFixture,
                           public ::testing::WithParamInterface<Case> {
  protected:
    LevelAbilitiesTest() {
        GroupsAndAttributes(MakeKeys());
        MakeParts("Test");
        // The level's hit response listens from the game mode's start on.
        SceneObject::Find("Hit Response")->GetComponent<qv::QVPhysicalHitResponse>()->OnGameModeStart(false);
        player = Player(kPlayerAt);
    }

    void TapSkill() {
        platform::PointerEventData tap;
        tap.pointerId = 0;
        platform::UIPointer::Tap(*Parts().skillButton->GetSceneObject(), tap);
    }
    // The creature inhales the host before it, and rides it. It taps once its senses picked the
    // host (two frames: the trigger reports, then the choice); a tap before that inhales nothing.
    void Inhale(PooledAgent* host) {
        auto& targeting = player->GetDataSet<qv::AgentTargetingDataSet>();
        for (int frame = 0; frame < 10 && targeting.CurrentTarget() != host; ++frame) Step();
        ASSERT_EQ(targeting.CurrentTarget(), host);
        TapSkill();
        auto& possession = player->GetDataSet<qv::QVPlayerDataSet>();
        for (int frame = 0; frame < 120 && possession.HostMain() != host; ++frame) Step();
        ASSERT_EQ(possession.HostMain(), host);
        Step(5);
    }
    static float Health(PooledAgent* agent) { return qv::QVAttributes::GetHealth(*agent).Current(); }

    PooledAgent* player = nullptr;
};

TEST_P(LevelAbilitiesTest, AHostsSkillHitsItsEnemyAfarThroughTheLevelsHitsAndNoneBeyondItsReach) {
    const Case& c = GetParam();
    PooledAgent* host = Host("Host", kHostAt, c.skill());
    std::vector<PooledAgent*> enemies;
    for (size_t i = 0; i < c.enemies.size(); ++i)
        enemies.push_back(Host("Enemy " + std::to_string(i), c.enemies[i], Parts().stab));
    ASSERT_NO_FATAL_FAILURE(Inhale(host));

    TapSkill();
    Step(c.frames);
    for (size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(enemies[i]->Name());
        EXPECT_EQ(Health(enemies[i]), c.health[i]);
        EXPECT_EQ(enemies[i]->GetDataSet<varnel::RodiLivingDataSet>().IsDead(), c.killed && i == 0);
    }
    EXPECT_EQ(qv::QVAttributes::GetBaseBodyAbilityUsage(*host).IsBusyUsingAbility(), c.busy);
    EXPECT_EQ(Health(host), 100.0f) << "nothing the host fires hits the host";
    EXPECT_EQ(Health(player), 100.0f) << "nor the creature riding it";
    EXPECT_EQ(platform::FindObjectOfType<qv::Grenade>(), nullptr) << "no grenade left lying";
}

// The shooter's enemy 5 units off: its first shot leaves in the first frame past 0.5 s after the
// tap and lands 7 frames later (frame 38), a shot every 0.5 s after, each flying from the host
// again; the fourth kills (frame 129) and the ability ends with its target. The grenade flies
// about 1.2 s whatever the distance, lands at its target's feet and blasts it 0.2 s later (frame
// 85), the agent 4 units to its side untouched. An enemy beyond the host's senses is never its
// target: the shooter stops at once, the grenade drops at the host's feet and blasts nobody.
const Case kCases[] = {
    {"OneShot", Shooting, {{0, 0.5f, 6.5f}}, 45, {70.0f}, false, true},
    {"SecondShotStillFlying", Shooting, {{0, 0.5f, 6.5f}}, 64, {70.0f}, false, true},
    {"FourShotsKill", Shooting, {{0, 0.5f, 6.5f}}, 150, {0.0f}, true, false},
    {"ShootingOutOfReach", Shooting, {{0, 0.5f, 9.0f}}, 60, {100.0f}, false, false},
    {"GrenadeBlast", Grenade, {{0, 0.5f, 6.5f}, {4, 0.5f, 6.5f}}, 120, {0.0f, 100.0f}, true, false},
    {"GrenadeOutOfReach", Grenade, {{0, 0.5f, 9.0f}}, 120, {100.0f}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Skills, LevelAbilitiesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace qvplay
