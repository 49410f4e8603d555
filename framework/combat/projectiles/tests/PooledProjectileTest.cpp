/*
 * Tests projectiles that are copied from a template by a pool keeper, fly, and go back to their
 * pool when they stop. The fixture builds the template root once, and a test may add components or
 * change limits on it before Launch retrieves a copy, which is how the copy receives them. Launch
 * then writes the launcher into the copy's blackboard, initialises it and begins the flight.
 * Stepping the world ends the flight by a limit or a particle callback, while destroying the copy
 * takes the path that must bypass the pool.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/blackboards/VariableBlackboard.h"
#include "framework/combat/ActorStoppers.h"
#include "framework/combat/projectiles/SimpleProjectileActor.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/engine/ParticleListener.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

class Projectile : public platform::Cloneable<Projectile, SimpleProjectileActor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// A pool member whose copies count the returns asked of them in one shared tally.
class CountingMember : public platform::Cloneable<CountingMember, GOPoolMember> {
  public:
    void ReturnPool() override {
        ++*returns;
        GOPoolMember::ReturnPool();
    }
    std::shared_ptr<int> returns = std::make_shared<int>(0);
};

// A pool of projectiles whose template root carries its blackboard, its pool member and the
// projectile; each copy is told its launcher before it flies.
class PooledProjectileTest : public platform::testing::WorldFixture {
  protected:
    // The keeper, template and launcher come from member initialisers, which run before this body,
    // so they can be used here; projectile and member are filled in below.
    PooledProjectileTest() {
        keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
        SceneObject* root = made->Root();
        auto* board = root->AddComponent<VariableBlackboard>();
        member = root->AddComponent<CountingMember>();
        projectile = root->AddComponent<Projectile>();
        projectile->SetVariableBlackboard(board);
        projectile->SetMovementTransform(&root->GetTransform());
        projectile->_poolMember = member;
        projectile->_launcherActorCVK =
            platform::DataAsset::Create<ActorCVK>("Launcher", [](ActorCVK& k) { k._id = "Launcher"; });
        // Limits of 100 are far beyond what these short flights reach, so a flight ends only by
        // what the test itself sets up.
        projectile->_maxDistanceTraveled = projectile->_maxTimeTraveled = 100.0f;
        projectile->_maxActorHitTraveled = projectile->_maxAnyHitTraveled = 100;
    }
    Projectile* Launch() {
        auto* copy = keeper->Retrieve(made->Root())->GetComponent<Projectile>();
        // A reused copy already holds a launcher variable from its previous flight, so the entry
        // is replaced if present and created otherwise. It has to be there before BeginIfNot, as a
        // projectile without a launcher stops at launch.
        copy->VariableBlackboard().ReplaceOrCreateAdd(
            *copy->_launcherActorCVK,
            copy->_launcherActorCVK->CreateVariable(platform::Ref<Actor>(launcher)));
        copy->InitializeIfNot();
        copy->BeginIfNot();
        return copy;
    }
    bool Returned(Projectile& copy) { return !copy.PoolMember()->PoolMembership().IsActive(); }

    PMDefaultHandledGameObjectPool* keeper =
        SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    platform::Template* made = platform::Template::Create("Bolt");
    Projectile* projectile;
    CountingMember* member;
    testing::StillActor* launcher = SceneObject::Create("Launcher")->AddComponent<testing::StillActor>();
};

// The references are set on the template's own components, so a copy that kept them unchanged
// would move the template's body and listen to its detector. Each one must lead to the matching
// component on the copy.
TEST_F(PooledProjectileTest, ACopyFliesWithItsOwnBodyDetectorsAndFlightStates) {
    SceneObject* root = made->Root();
    auto* body = root->AddComponent<platform::Rigidbody>();
    auto* detector = root->AddComponent<TriggerDetector>();
    auto* list = root->AddComponent<TriggerDetectorList>();
    list->_triggerDetector = detector;
    projectile->_rigidbody = body;
    projectile->_anyTriggerDetector = detector;
    projectile->_triggerDetectorList = list;
    projectile->_stateLocation = &root->GetTransform();
    Projectile* copy = Launch();
    SceneObject* object = copy->GetSceneObject();
    EXPECT_EQ(object->GetComponent<platform::Rigidbody>(), copy->_rigidbody.Get());
    EXPECT_EQ(object->GetComponent<TriggerDetector>(), copy->_anyTriggerDetector.Get());
    auto* copiedList = object->GetComponent<TriggerDetectorList>();
    EXPECT_EQ(copiedList, copy->_triggerDetectorList.Get());
    // This reference sits inside another copied component rather than in the projectile, so it
    // needs the same redirection one level deeper.
    EXPECT_EQ(object->GetComponent<TriggerDetector>(), copiedList->_triggerDetector.Get());
    EXPECT_EQ(&object->GetTransform(), copy->_stateLocation.Get());
    EXPECT_FLOAT_EQ(100.0f, copy->_maxTimeTraveled);
    EXPECT_FLOAT_EQ(0.0f, copy->CurrentTimeTraveled());
}

TEST_F(PooledProjectileTest, AStoppedProjectileGoesBackToItsPoolAndFliesCleanNextTime) {
    // With a limit of 0.05 the copy must still fly after one step and have stopped after four.
    projectile->_maxTimeTraveled = 0.05f;
    Projectile* copy = Launch();
    Step();
    EXPECT_TRUE(copy->IsRunning());
    Step(3);
    EXPECT_FALSE(copy->IsRunning());
    EXPECT_TRUE(Returned(*copy));
    // The tally is read through the template's member, yet it includes the copy's return because
    // both hold the same shared counter. A value of 1 also rules out a second return for the same
    // stop.
    EXPECT_EQ(1, *member->returns);
    EXPECT_FALSE(copy->GetSceneObject()->ActiveSelf());
    // The pool hands back the same object, so the travelled time of the first flight, which had
    // passed 0.05, must be cleared or the new flight would end at once.
    Projectile* again = Launch();
    EXPECT_EQ(copy, again) << "the returned copy is reused";
    EXPECT_FLOAT_EQ(0.0f, again->CurrentTimeTraveled());
    EXPECT_TRUE(again->IsRunning());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PooledProjectileTest, AParticleStopperInTheFlightStatesReturnsTheCopyToItsPool) {
    SceneObject* root = made->Root();
    auto* particles = root->AddComponent<platform::ParticleSystem>();
    // A looping system would not end by itself. With looping off and a duration of 0.1 it finishes
    // alone, and the Callback stop action is what reports that end to the listener.
    particles->SetLoop(false);
    particles->SetDuration(0.1f);
    particles->SetStopAction(platform::ParticleSystemStopAction::Callback);
    auto* listener = root->AddComponent<ParticleListener>();
    listener->SetParticle(particles);
    root->AddComponent<OnParticleStopStopActorState>()->_particleListener = listener;
    // The flight states are looked up at this location, so the stopper added to the root belongs
    // to the projectile's flight.
    projectile->_stateLocation = &root->GetTransform();
    Projectile* copy = Launch();
    copy->GetComponent<platform::ParticleSystem>()->Play();
    // Two steps stay within the 0.1 duration and the copy still flies; ten more go past it, and
    // the stop reported by the particles ends the flight.
    Step(2);
    EXPECT_TRUE(copy->IsRunning());
    Step(10);
    EXPECT_FALSE(copy->IsRunning());
    EXPECT_TRUE(Returned(*copy));
    EXPECT_TRUE(log.Errors().empty());
}

// An on-stop prefab and a keeper variable are both supplied, so an ordinary stop would have what
// it needs to spawn. The missing Ash pool therefore shows that destruction skips the spawn, not
// that the setup prevented it.
TEST_F(PooledProjectileTest, AProjectileDestroyedInFlightSpawnsNothingAndIsNotReturned) {
    platform::Template* ash = platform::Template::Create("Ash");
    ash->Root()->AddComponent<GOPoolMember>();
    projectile->_onStopPrefab = ash->Root();
    projectile->_poolKeeperCVK = platform::DataAsset::Create<IGameObjectPoolKeeperCVK>(
        "Keeper", [](IGameObjectPoolKeeperCVK& k) { k._id = "Keeper"; });
    made->Root()->GetComponent<VariableBlackboard>()->InsertVariable(
        *projectile->_poolKeeperCVK,
        projectile->_poolKeeperCVK->CreateVariable(platform::InterfaceRef<IGameObjectPoolKeeper>(keeper)));
    Projectile* copy = Launch();
    Step();
    platform::Destroy(copy->GetSceneObject());
    // This step gives the destruction time to finish, along with any stop it sets off, before the
    // tally and the pools are checked.
    Step();
    EXPECT_EQ(0, *member->returns);
    EXPECT_FALSE(keeper->ContainsPool(ash->Root())) << "no on-stop object is made";
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
