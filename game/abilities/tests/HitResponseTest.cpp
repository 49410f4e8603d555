/*
 * Raises hand-made hits at a QVPhysicalHitResponse and reads what they leave of the target's
 * health. The fixture sets the response's tags, its multiplier and its two event routes, a signal
 * container and a keyed event, and builds agents whose damage is easy to work out. A test makes
 * its agents, calls OnGameModeStart so that the response listens, raises a hit and compares the
 * remaining health with the expected value. Messages and errors are read from the log that the
 * world fixture provides.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/RodiEventKey.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/agents/QVAttributes.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/io/Resources.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using varnel::MainToMainInteractionArgs;

// A main's power of 3 and nothing else.
class PowerManifest : public platform::Cloneable<PowerManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallDictionaryDataElement(main, "Power", power);
    }
    // The first number is the current value; it is the 3 that the trap test multiplies.
    varnel::RodiNumericAttributeDataSet power{3, 10, 0};
};

class HitResponseTest : public platform::testing::WorldFixture {
  protected:
    HitResponseTest() {
        // The settings asset is registered under its path before EnsureInitialize runs; keep this
        // order.
        platform::Resources::Register(varnel::DebugSettings::kResourcePath,
                                      platform::DataAsset::Create<varnel::DebugSettings>());
        varnel::VDebug::EnsureInitialize();
        auto* attributes = platform::SceneObject::Create("Attributes")->AddComponent<QVAttributes>();
        attributes->_healthAttribute = SceneKey("Health");
        // PowerManifest installs its data under the same name, so the two strings must change
        // together.
        attributes->_powerAttribute = SceneKey("Power");
        response = platform::SceneObject::Create("Response")->AddComponent<QVPhysicalHitResponse>();
        response->_enemyTag = SceneKey("NormalEnemy");
        response->_playerTag = SceneKey("PlayerSide");
        response->_damageInvulnerableTag = SceneKey("Invulnerable");
        // Applies when the player's side hits an enemy: 10 * 2 * 1.5 = 30. For the other pairings
        // tested here the factor is one, which leaves 20.
        response->_enemyDamageMultiplier = 1.5f;
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        response->_physicalHitEvent = hitEvent;
        key = platform::DataAsset::Create<varnel::RodiEventKey>(
            "HitKey", [](varnel::RodiEventKey& k) { k._id = "PhysicalHit"; });
        response->_physicalHitRodiEvent._eventKey = key;
        // Global addressing goes with the null main that the start-and-end test passes to Raise.
        response->_physicalHitRodiEvent._addressType = varnel::RodiEventAddressType::Global;
    }
    // An agent with 100 health, power 2 and one skill of damage 10.
    PooledAgent* Agent(const std::string& name, const std::string& tag) {
        // All agents stand on the same spot. The hits are raised by hand, so no result here
        // depends on distance.
        PooledAgent* agent = scene.Agent(name, {0, 0.5f, 0}, "Untagged", [](AgentManifest& m) {
            m._power._current = 2;
            m._skillAbilityData._abilities.emplace_back().AbilityDamage = 10;
        });
        agent->AddTag(tag);
        return agent;
    }
    static MainToMainInteractionArgs Hit(varnel::IMainBehaviour* source, varnel::IMainBehaviour* target) {
        MainToMainInteractionArgs args;
        args.Source = source;
        args.Target = target;
        // A point where no agent stands, so a test can tell that the response passes on the point
        // of the hit and not the attacker's position.
        args.PositionalEffectData.SourcePoint = {4, 0, 2};
        return args;
    }
    static float Health(varnel::IMainBehaviour& main) { return QVAttributes::GetHealth(main).Current(); }

    TwoAgentsScene scene;
    QVPhysicalHitResponse* response = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    varnel::RodiEventKey* key = nullptr;
};

TEST_F(HitResponseTest, DamageIsTheSkillsDamageTimesPowerTimesTheSideMultiplier) {
    PooledAgent* player = Agent("Player", "PlayerSide");
    PooledAgent* enemy = Agent("Enemy", "NormalEnemy");
    PooledAgent* other = Agent("Other", "Bystander");
    struct Case {
        const char* name;
        PooledAgent* source;
        PooledAgent* target;
        float health;
    };
    // Health left out of 100: the player takes 10 * 2 * 1.5 = 30 from an enemy, while the other
    // two pairs lose 10 * 2 = 20. The bystander row shows that the attacker's side alone does not
    // bring the multiplier.
    const Case cases[] = {
        {"the player hits an enemy", player, enemy, 70},
        {"an enemy hits the player", enemy, player, 80},
        {"the player hits a bystander", player, other, 80},
    };
    response->OnGameModeStart(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVAttributes::GetHealth(*c.target).SetCurrent(100);
        hitEvent->Raise(Hit(c.source, c.target));
        EXPECT_FLOAT_EQ(c.health, Health(*c.target));
    }
    // The first message belongs to the first case. It gives the skill's plain 10, although that
    // hit took 30 health.
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_EQ("10 Damage applied by : " + player->ToString(), log.Messages()[0])
        << "the damage before the multiplier";
}

TEST_F(HitResponseTest, BothEventsAreHeardOnlyBetweenGameModeStartAndEnd) {
    PooledAgent* source = Agent("Source", "Bystander");
    PooledAgent* target = Agent("Target", "Bystander");
    // Sends the same hit once down each route, so a route that is silent or heard twice changes
    // the total.
    auto raiseBoth = [&] {
        hitEvent->Raise(Hit(source, target));
        response->_physicalHitRodiEvent.Raise(nullptr, Hit(source, target));
    };
    raiseBoth();
    EXPECT_FLOAT_EQ(100, Health(*target)) << "before the start";
    response->OnGameModeStart(false);
    EXPECT_TRUE(response->IsRegisteredPhysicalHitEvent());
    // Both agents are bystanders, so each route takes 10 * 2 = 20: 100 - 20 - 20 = 60.
    raiseBoth();
    EXPECT_FLOAT_EQ(60, Health(*target)) << "each event hits once";
    response->OnGameModeEnd(false);
    EXPECT_FALSE(response->IsRegisteredPhysicalHitEvent());
    raiseBoth();
    EXPECT_FLOAT_EQ(60, Health(*target)) << "after the end";
}

TEST_F(HitResponseTest, HitsThatDealNothing) {
    PooledAgent* source = Agent("Source", "Bystander");
    PooledAgent* target = Agent("Target", "Bystander");
    response->OnGameModeStart(false);

    // No expectation follows: the case passes when a hit without a target gets through the
    // response and the test carries on.
    hitEvent->Raise(Hit(source, nullptr));

    target->AddTag("Invulnerable");
    hitEvent->Raise(Hit(source, target));
    EXPECT_FLOAT_EQ(100, Health(*target)) << "invulnerable";
    const AttackEventArg& attack = target->GetDataSet<HittableDataSet>().LastAttackArgs();
    EXPECT_EQ(source, attack.Attacker) << "an invulnerable target still hears of the attack";
    EXPECT_EQ(platform::Vector3(4, 0, 2), attack.HitSourcePosition);
    // Taken off again so that the last case cannot pass merely because the target is invulnerable.
    target->RemoveTag("Invulnerable");

    // A fresh agent is needed because the target already names the source as its last attacker.
    // Here the attacker must still be null, which shows that a refused target, unlike an
    // invulnerable one, is not told of the attack.
    auto* stranger = Agent("Stranger", "Bystander");
    source->GetDataSet<AgentTargetingDataSet>().AddMustNotExistTag(*SceneKey("Bystander"));
    hitEvent->Raise(Hit(source, stranger));
    EXPECT_FLOAT_EQ(100, Health(*stranger)) << "the source's own rules refuse the target";
    EXPECT_EQ(nullptr, stranger->GetDataSet<HittableDataSet>().LastAttackArgs().Attacker);

    // With the rule lifted, the skill index is the one remaining reason for the last hit to fail.
    // The agent has a single skill, so index 3 points past the list.
    source->GetDataSet<AgentTargetingDataSet>().RemoveMustNotExistTag(*SceneKey("Bystander"));
    QVAttributes::GetSkillData(*source).SetCurrentSkillIndex(3);
    // Cleared so that the count of one error covers just the next hit.
    log.Clear();
    hitEvent->Raise(Hit(source, target));
    EXPECT_FLOAT_EQ(100, Health(*target)) << "no skill at the index";
    EXPECT_EQ(1u, log.Errors().size());
}

TEST_F(HitResponseTest, ASourceWithoutSkillDataDealsOneTimesItsPower) {
    PooledAgent* target = Agent("Target", "NormalEnemy");
    platform::SceneObject* object = platform::SceneObject::Create("Trap");
    // The object stays inactive until the data set flag and the manifest are in place, so that
    // initialising the trap finds both.
    object->SetActive(false);
    auto* trap = object->AddComponent<PooledAgent>();
    trap->_useDataSets = true;
    object->AddComponent<PowerManifest>();
    object->SetActive(true);
    trap->InitializeIfNot();
    trap->AddTag("PlayerSide");
    response->OnGameModeStart(false);
    hitEvent->Raise(Hit(trap, target));
    // Without skill data the skill's share counts as 1, so the damage is 1 * 3 * 1.5 = 4.5 and
    // 95.5 health remains.
    EXPECT_FLOAT_EQ(100 - 1.5f * 3, Health(*target));
}

}  // namespace
}  // namespace qv
