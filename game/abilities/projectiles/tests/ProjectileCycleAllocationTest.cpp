#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/VPoolExtension.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/content/PooledProjectiles.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;

constexpr float kStep = 0.02f;

// Bullets and arrows fired again as soon as they are back in their pool, each at a main across its
// lane: once the pools and the contact records have grown, the hits, returns and launches of many
// seconds allocate nothing.
TEST(ProjectileCycleAllocationTest, BulletsAndArrowsHittingAndRelaunchedAllocateNothingOnceWarm) {
    platform::testing::LogCapture log;
    platform::World world;
    world.MakeCurrent();
    world.SetPlaying(true);
    varnel::PMDefaultHandledGameObjectPool* keeper = testing::MakeKeeper();
    auto* hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
    int hits = 0;
    platform::LifetimeToken token;
    hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
        &token, 1, [&hits](const varnel::MainToMainInteractionArgs&) { ++hits; }));
    constexpr int kLanes = 4;
    for (int lane = 0; lane < kLanes; ++lane) {
        SceneObject* agent = SceneObject::Create("Agent" + std::to_string(lane));
        agent->GetTransform().SetPosition({lane * 2.0f, 0, 4});
        agent->AddComponent<platform::BoxCollider>();
        agent->AddComponent<testing::AbilityUser>()->InitializeIfNot();
    }
    platform::Template* bullet = BulletTemplate(hitEvent);
    platform::Template* arrow = ArrowTemplate(hitEvent, 15.0f, 0.4f);

    std::vector<SceneObject*> flying(kLanes * 2, nullptr);
    auto launch = [&](size_t i) {
        platform::Template* made = i < kLanes ? bullet : arrow;
        flying[i] = varnel::VPoolExtension::Retrieve(*keeper, made->Root(),
                                                     {static_cast<float>(i % kLanes) * 2.0f, 0, 0},
                                                     platform::Quaternion::identity);
        // A body keeps the spin of its last impact through the pool: stopped here, so each bullet
        // flies straight at its main again.
        flying[i]->GetComponent<platform::Rigidbody>()->SetAngularVelocity(platform::Vector3::zero);
    };
    auto run = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            world.Step(kStep);
            for (size_t i = 0; i < flying.size(); ++i)
                if (!flying[i]->ActiveSelf()) launch(i);
        }
    };
    for (size_t i = 0; i < flying.size(); ++i) launch(i);
    // Ten seconds first: the physics' lists of switched-off bodies have met their largest count.
    run(500);
    const int hitsBefore = hits;
    const size_t before = platform::testing::AllocationCount();
    // Longer than the pools' usage window, so their samples are taken too.
    run(1000);
    EXPECT_EQ(0u, platform::testing::AllocationCount() - before);
    EXPECT_GE(hits - hitsBefore, 100);
}

}  // namespace
}  // namespace qv
