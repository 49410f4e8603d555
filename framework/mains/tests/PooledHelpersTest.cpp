/*
 * Checks the components that send a pooled copy back by themselves, one when its particle system
 * stops and one when a timer started on enable runs out. A pooling test first furnishes the
 * template's root, then takes a copy and steps the world, watching whether the copy's membership
 * is still active. The root has to be complete before the retrieval, because the copy is made from
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/application/OnEnableTimerReturnPool.h"
#include "framework/mains/application/PooledParticle.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

// A pool of copies of a template whose root carries a pool member and what the test adds.
class PooledHelpersTest : public platform::testing::WorldFixture {
  protected:
    PooledHelpersTest() { keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>(); }
    GOPoolMember* Retrieve() { return keeper->Retrieve(made->Root())->GetComponent<GOPoolMember>(); }

    PMDefaultHandledGameObjectPool* keeper =
        SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    // Must be declared before templateMember, whose initialiser already uses this template's root.
    platform::Template* made = platform::Template::Create("Spark");
    GOPoolMember* templateMember = made->Root()->AddComponent<GOPoolMember>();
};

TEST_F(PooledHelpersTest, AParticleCopyGoesBackToItsPoolWhenItsSystemStops) {
    auto* particles = made->Root()->AddComponent<platform::ParticleSystem>();
    particles->SetLoop(false);
    particles->SetDuration(0.1f);
    // Refers to the member on the template. Copying has to redirect this to the copy's own member,
    // or the copy would try to return the template.
    made->Root()->AddComponent<PooledParticle>()->_poolMember = templateMember;
    GOPoolMember* copy = Retrieve();
    ASSERT_EQ(copy->GetComponent<PooledParticle>()->_poolMember.Get(), copy) << "the copy returns itself";
    Step();
    EXPECT_EQ(copy->GetComponent<platform::ParticleSystem>()->StopAction(),
              platform::ParticleSystemStopAction::Callback);
    EXPECT_TRUE(copy->PoolMembership().IsActive());
    Step(10);
    EXPECT_FALSE(copy->PoolMembership().IsActive());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PooledHelpersTest, EditingAParticleOutsidePlaySetsTheStopCallbackOnItsTemplate) {
    auto* particles = made->Root()->AddComponent<platform::ParticleSystem>();
    auto* pooled = made->Root()->AddComponent<PooledParticle>();
    world->SetPlaying(false);
    pooled->OnValidate();
    EXPECT_EQ(particles->StopAction(), platform::ParticleSystemStopAction::Callback);
    // Changed back so that a second OnValidate that did act in play would be noticed.
    particles->SetStopAction(platform::ParticleSystemStopAction::None);
    world->SetPlaying(true);
    pooled->OnValidate();
    EXPECT_EQ(particles->StopAction(), platform::ParticleSystemStopAction::None) << "in play, Start sets it";
}

TEST_F(PooledHelpersTest, ATimedCopyRestartsItsTimerAtEveryEnableAndGoesBackWhenItRunsOut) {
    auto* timed = made->Root()->AddComponent<OnEnableTimerReturnPool>();
    timed->_poolMember = templateMember;
    timed->_timer.SetDuration(0.5f);
    GOPoolMember* copy = Retrieve();
    auto* copiedTimer = copy->GetComponent<OnEnableTimerReturnPool>();
    // 20 steps of 0.02 s make 0.4 s, short of the 0.5 s set. Without a restart at the enable, the
    // next 20 would reach 0.8 s and the copy would already be back.
    Step(20, 0.02f);
    copiedTimer->SetEnabled(false);
    copiedTimer->SetEnabled(true);
    Step(20, 0.02f);
    EXPECT_TRUE(copy->PoolMembership().IsActive()) << "0.4 s since the last enable";
    // 6 more steps bring the time since the last enable to 0.52 s, just past the duration.
    Step(6, 0.02f);
    EXPECT_FALSE(copy->PoolMembership().IsActive());
    EXPECT_EQ(copiedTimer->_timer.Duration(), 0.5f);
}

}  // namespace
}  // namespace varnel
