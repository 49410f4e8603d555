/*
 * Checks that two busy paths stop allocating memory once warm: pooled ability use, and hits raised
 * while an overlap applier damages the same agents. Each test runs its frame function until
 * first-use allocations are behind it, reads the allocation counter, runs the same function again
 * and compares. A final check on a cooldown or a health value shows that the frames did real work,
 * since a loop that does nothing would allocate nothing either.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/abilities/DamageAppliers.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/agents/QVAttributes.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// Twenty characters each starting a pooled ability every half second: the handler takes the main
// from the pool, the ability runs, finishes, releases the part and goes back to the pool.
class AbilityCycleAllocationTest : public platform::testing::WorldFixture {
  protected:
    // The records are members of this class and are destroyed before the base fixture, so the
    // world has to go first, while the users' installed records still exist.
    ~AbilityCycleAllocationTest() override { world.reset(); }
    void Frame() {
        // Spreads the starts so that a frame serves at most one of the 20 users. User 3 has its
        // turn at frames 3, 33 and 63; in frames 20 to 29 of each round nobody starts.
        for (size_t i = static_cast<size_t>(frame % 30); i < users.size(); i += 30) {
            // On a user's first turn the handler has not been entered yet, so the exit must be the
            // conditional one.
            users[i].handler->CheckoutExitIfRunning();
            users[i].handler->CheckoutEnter(users[i].user);
        }
        ++frame;
        Step();
    }

    // Sized once and never grown: the users work on the records installed from it, and a
    // reallocation would move them.
    std::vector<testing::UserRecords> records = std::vector<testing::UserRecords>(20);
    std::vector<testing::UserParts> users;
    int frame = 0;
};

TEST_F(AbilityCycleAllocationTest, StartingAndReleasingPooledAbilitiesAllocatesNothingOnceWarm) {
    varnel::PMDefaultHandledGameObjectPool* keeper = testing::MakeKeeper();
    platform::Template* slash = AbilityTemplate("Slash", 0.2f, true, 0.1f);
    for (testing::UserRecords& record : records)
        users.push_back(testing::MakeUser("Character", *keeper, record, {slash}));
    // 240 frames are eight starts per user for warming up; the 60 measured below are two more
    // each.
    for (int i = 0; i < 240; ++i) Frame();
    const size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(platform::testing::AllocationCount() - before, 0u);
    EXPECT_EQ(records[3].usage.GlobalCooldown(), 2.0f) << "the cycles ran";
}

// Six agents of the player side and enemies hitting each other every frame through the level's
// hit response, and an overlap applier around them every physics step.
class HitAllocationTest : public platform::testing::WorldFixture {
  protected:
    HitAllocationTest() {
        auto* attributes = platform::SceneObject::Create("Attributes")->AddComponent<QVAttributes>();
        attributes->_healthAttribute = SceneKey("Health");
        attributes->_powerAttribute = SceneKey("Power");
        response = platform::SceneObject::Create("Response")->AddComponent<QVPhysicalHitResponse>();
        response->_enemyTag = SceneKey("NormalEnemy");
        response->_playerTag = SceneKey("PlayerSide");
        response->_enemyDamageMultiplier = 1.5f;
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        response->_physicalHitEvent = hitEvent;
    }
    ~HitAllocationTest() override { world.reset(); }
    PooledAgent* Agent(const std::string& tag) {
        PooledAgent* agent = scene.Agent("Agent", {0, 0.5f, 0}, "Untagged", [](AgentManifest& m) {
            // Large enough to outlast all the hits, yet a float near 1e6 still resolves steps of
            // 0.0625, so a loss of 1 stays visible.
            m._healthData._current = m._healthData._currentMax = 1e6f;
            m._power._current = 2;
            m._skillAbilityData._abilities.emplace_back().AbilityDamage = 10;
        });
        agent->AddTag(tag);
        return agent;
    }
    static varnel::MainToMainInteractionArgs Hit(varnel::IMainBehaviour* source,
                                                 varnel::IMainBehaviour* target) {
        varnel::MainToMainInteractionArgs args;
        args.Source = source;
        args.Target = target;
        return args;
    }
    static float Health(varnel::IMainBehaviour& main) { return QVAttributes::GetHealth(main).Current(); }

    TwoAgentsScene scene;
    QVPhysicalHitResponse* response = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
};

TEST_F(HitAllocationTest, HitsAndOverlapsAllocateNothingOnceWarm) {
    std::vector<PooledAgent*> agents;
    for (int i = 0; i < 6; ++i) agents.push_back(Agent(i % 2 ? "NormalEnemy" : "PlayerSide"));
    platform::SceneObject* object = platform::SceneObject::Create("Gas");
    object->SetActive(false);
    auto* gas = object->AddComponent<OverlapSphereDamagerApplier>();
    gas->_damagedAttributeKey = SceneKey("Health");
    gas->_damageApplicableMainTags = {SceneKey("NormalEnemy"), SceneKey("PlayerSide")};
    gas->_damage = 1;
    gas->_radius = 2;
    gas->_layerMask = 1 << kBodyLayer;
    object->SetActive(true);
    response->OnGameModeStart(false);
    auto frame = [&](int i) {
        // The offset i + 1 changes the pairing each frame: at 0 agent 0 hits agent 1 of the other
        // side, at 1 agent 2 of its own side, and at 5 each agent hits itself. Twenty warm-up
        // frames cover all six offsets.
        for (size_t a = 0; a < agents.size(); ++a)
            hitEvent->Raise(Hit(agents[a], agents[(a + static_cast<size_t>(i) + 1) % agents.size()]));
        Step(1, 0.02f);
    };
    for (int i = 0; i < 20; ++i) frame(i);
    const float warm = Health(*agents[1]);
    const size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 20; ++i) frame(i);
    EXPECT_EQ(0u, platform::testing::AllocationCount() - before);
    EXPECT_LT(Health(*agents[1]), warm) << "the hits and overlaps ran";
}

}  // namespace
}  // namespace qv
