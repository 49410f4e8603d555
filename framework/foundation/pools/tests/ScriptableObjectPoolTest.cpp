/*
 * Tests two pools of engine objects: a component that keeps a registry of clones for each original
 * asset, and a standalone pool for one object. Most checks follow an asset through registration,
 * retrieval, return and unregistration, reading the hooks from a journal and refusals from the
 * error log. The standalone pool is tested for its events, its refusal to grow and its handling of
 * scene objects. Some misuse is logged and answered with null, other misuse throws, and the tests
 * pin down which is which.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/EngineObjectPool.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/ActorState.h"
#include "platform/core/Errors.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using PoolJournal = std::shared_ptr<std::vector<std::string>>;

// A state asset that writes its pool hooks into a journal shared with its clones.
class JournalState : public platform::Cloneable<JournalState, ActorState> {
  public:
    PoolJournal journal = std::make_shared<std::vector<std::string>>();

  protected:
    void OnInitializeAsOriginal() override { journal->push_back("original"); }
    void OnInitializeAsClone() override { journal->push_back("clone"); }
    void OnCheckoutRetrieval() override { journal->push_back("retrieval"); }
    void OnCheckoutReturn() override {
        // This override replaces the base hook, so it has to call it for the state's own return
        // handling to run.
        ActorState::OnCheckoutReturn();
        journal->push_back("return");
    }
    void OnCheckoutDestroy() override { journal->push_back("destroy"); }
};

class ScriptableObjectPoolTest : public platform::testing::WorldFixture {
  protected:
    ScriptableObjectPoolTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        asset = platform::DataAsset::Create<JournalState>("Idle");
    }
    // Adds both sides, so handing out or giving back a clone leaves the number unchanged and only
    // making or removing one shows.
    int CloneCount() const {
        const auto& registry = pool->RegistryOf(asset);
        return static_cast<int>(registry.ActiveObjects.size() + registry.InActiveObjects.size());
    }

    GeneralScriptableObjectPool* pool;
    JournalState* asset;
};

TEST_F(ScriptableObjectPoolTest, TheFirstRetrieveRegistersTheAssetAndHandsOutItsOnlyClone) {
    JournalState* clone = pool->Retrieve(asset);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, asset);
    EXPECT_EQ(CloneCount(), 1);
    EXPECT_EQ(clone->Original(), asset);
    EXPECT_EQ(clone->OwnerPool(), pool);
    EXPECT_TRUE(clone->IsClone());
    EXPECT_FALSE(clone->IsOriginal());
    EXPECT_TRUE(clone->IsActive());
    EXPECT_EQ(asset->Original(), asset);
    EXPECT_TRUE(asset->IsOriginal());
    EXPECT_TRUE(pool->ContainsRegistry(asset));
    EXPECT_TRUE(pool->ContainsPoolFor(clone));
    // The asset is set up as original before its clone is made, and the retrieval hook comes last.
    EXPECT_EQ(*asset->journal, (std::vector<std::string>{"original", "clone", "retrieval"}));
}

TEST_F(ScriptableObjectPoolTest, AGivenBackCloneIsHandedOutAgainAndNoLongerFinished) {
    JournalState* clone = pool->Retrieve(asset);
    // Finished on purpose before the return, so the check below proves that giving a clone back
    // clears the mark.
    clone->Finish();
    pool->Return(clone);
    EXPECT_FALSE(clone->IsFinished());
    EXPECT_FALSE(clone->IsActive());
    EXPECT_EQ(pool->Retrieve(asset), clone);
    EXPECT_EQ(CloneCount(), 1);
}

TEST_F(ScriptableObjectPoolTest, RegisterMakesTheInitialClonesOnce) {
    pool->Register(asset, 3);
    EXPECT_EQ(CloneCount(), 3);
    // Registering again logs an error and adds nothing: the count stays at 3 and does not become
    // 6.
    pool->Register(asset, 3);
    EXPECT_EQ(CloneCount(), 3);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"This object is already initialized in another pool!"}));
}

TEST_F(ScriptableObjectPoolTest, AnotherPoolRefusesAnAssetItDoesNotOwn) {
    auto* other = platform::SceneObject::Create("Other")->AddComponent<GeneralScriptableObjectPool>();
    // Zero clones are enough to make this pool the owner. Without this call the other pool would
    // be the first to see the asset and would register it on Retrieve.
    pool->Register(asset, 0);
    EXPECT_EQ(other->Retrieve(asset), nullptr);
    EXPECT_EQ(other->Unregister(asset), nullptr);
    auto* loose = platform::DataAsset::Create<JournalState>("Loose");
    EXPECT_EQ(pool->Unregister(loose), nullptr);
    // The errors stand in call order: the other pool's Retrieve, its Unregister, then the
    // Unregister of an asset that no pool registered.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Owner is not this pool for Idle (JournalState)",
                                                      "Not owned by this pool", "Not Initialized"}));
    EXPECT_FALSE(other->ContainsPoolFor(loose));
}

TEST_F(ScriptableObjectPoolTest, UnregisteringTheOriginalDestroysEveryCloneAndLeavesItRegistered) {
    // Held through Ref and not raw pointers, so that the test can still ask after the destruction
    // whether each clone exists.
    platform::Ref<JournalState> out1 = pool->Retrieve(asset);
    platform::Ref<JournalState> out2 = pool->Retrieve(asset);
    platform::Ref<JournalState> available = pool->Retrieve(asset);
    // Two clones stay out and one goes back, so the unregistration has to clear both sides.
    pool->Return(available.Get());
    // Drops the steps recorded so far, leaving only the three destroy entries to compare.
    asset->journal->clear();

    EXPECT_EQ(pool->Unregister(asset), asset);
    Step();
    EXPECT_EQ(*asset->journal, (std::vector<std::string>{"destroy", "destroy", "destroy"}));
    EXPECT_FALSE(out1 || out2 || available);
    EXPECT_TRUE(pool->ContainsRegistry(asset));
    EXPECT_EQ(CloneCount(), 0);
    // The registration survived, so a plain Retrieve makes a new clone and the count goes from 0
    // to 1.
    EXPECT_NE(pool->Retrieve(asset), nullptr);
    EXPECT_EQ(CloneCount(), 1);
}

TEST_F(ScriptableObjectPoolTest, UnregisteringACloneTakesItOutOfItsSide) {
    JournalState* out = pool->Retrieve(asset);
    JournalState* available = pool->Retrieve(asset);
    pool->Return(available);
    // One clone is taken from the active side and the other from the inactive side. Each call
    // returns the clone it was given, and the count falls from 2 to 0.
    EXPECT_EQ(pool->Unregister(out), out);
    EXPECT_EQ(pool->Unregister(available), available);
    EXPECT_EQ(CloneCount(), 0);
    EXPECT_TRUE(out->IsClone());
}

TEST_F(ScriptableObjectPoolTest, MisusedClonesFailToTheCaller) {
    JournalState* clone = pool->Retrieve(asset);
    // A registry is found by its original, so passing a clone throws; this differs from the logged
    // null that an asset owned by another pool gets.
    EXPECT_THROW(pool->Retrieve(clone), platform::KeyNotFoundError);
    auto* other = platform::SceneObject::Create("Other")->AddComponent<GeneralScriptableObjectPool>();
    EXPECT_THROW(other->Return(clone), platform::KeyNotFoundError);
}

TEST_F(ScriptableObjectPoolTest, ReinitialisingLogsAndGoesOn) {
    asset->InitializeAsOriginal(pool);
    // The first call is silent; this second one logs the single error, and the asset remains an
    // original.
    asset->InitializeAsOriginal(pool);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Reinitialization!"}));
    EXPECT_TRUE(asset->IsOriginal());
}

class EngineObjectPoolTest : public platform::testing::WorldFixture {};

TEST_F(EngineObjectPoolTest, APoolThatMayNotGrowRaisesItsEventsAndRefusesWhenEmpty) {
    auto* material = platform::DataAsset::Create<JournalState>("Material");
    EngineObjectPool pool;
    int noneLeft = 0;
    int available = 0;
    pool.onNoAvailableObjectLeft().Add(&pool, "none", [&](EngineObjectPool*) { ++noneLeft; });
    pool.onObjectBecomeAvailable().Add(&pool, "available", [&](EngineObjectPool*) { ++available; });
    // One copy is made up front and the last argument forbids making more, so the first Retrieve
    // already takes the last one and raises the event.
    pool.Initialize(material, {}, 1, false);

    platform::Object* copy = pool.Retrieve();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Material [Pooled_0]");
    EXPECT_EQ(noneLeft, 1);
    EXPECT_EQ(pool.Retrieve(), nullptr);
    // The refused Retrieve returned null and logged an error, but did not raise the event again.
    EXPECT_EQ(noneLeft, 1);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "No available object left for Material (JournalState) pool! But you are trying "
                  "to retrieve one and _canCloneAtNeed is false! Make it true or make sure you "
                  "have enough object in pool before retrieval."}));
    // The pool was empty, so this return makes an object available again and the counter goes from
    // 0 to 1.
    pool.Return(copy);
    EXPECT_EQ(available, 1);
    EXPECT_EQ(pool.Retrieve(), copy);
}

TEST_F(EngineObjectPoolTest, SceneObjectCopiesAreMadeAtTheTopOfTheSceneAndLeftAsTheyAre) {
    auto* made = platform::Template::Create("Spark");
    GameObjectPoolCreationSetup setup;
    setup._clonedObject = made->Root();
    setup._initialCloneCount = 2;
    std::unique_ptr<EngineObjectPool> pool = setup.CreatePool();
    auto* copy = dynamic_cast<platform::SceneObject*>(pool->Retrieve());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(copy->Name(), "Spark [Pooled_0]");
    pool->Return(copy);
    // This pool leaves the active flag of a returned scene object alone, so the copy is still
    // switched on.
    EXPECT_TRUE(copy->ActiveSelf());
    // Returning the same copy twice is logged and does not throw.
    pool->Return(copy);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Somethings really fishy, Spark [Pooled_0] wasn't considered as active by this pool"}));
    // Both copies are inactive here: one was never handed out, the other has been given back.
    pool->DeleteAllInactive();
    pool->ReturnForDestroy(copy);
    EXPECT_EQ(pool->InactiveCount(), 0);
}

}  // namespace
}  // namespace varnel
