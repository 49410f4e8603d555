/*
 * Drives the pool keeper, which finds the pool belonging to a template and can make a default one
 * when there is none. The tests add, override, trim and remove pools through the keeper and look
 * at the pools behind it to check their counts, parents and copies. Others cover the shared main
 * instance, the helpers that place a retrieved copy, and the registry that hands every caller one
 * instance of a template. The fixture puts a fresh keeper with a default factory in the scene, and
 * two tests take the factory away to see the keeper fail.
 */
#include <gtest/gtest.h>

#include "framework/foundation/pools/InstancePrefabRegistry.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/pools/tests/PoolTestSupport.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/tests/MainStub.h"
#include "platform/core/Errors.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::PoolFixture;

class PoolKeeperTest : public PoolFixture {
  protected:
    PoolKeeperTest() {
        keeperObject = SceneObject::Create("Keeper");
        keeper = keeperObject->AddComponent<PMDefaultHandledGameObjectPool>();
        // Lets the keeper make a pool for a template it does not know; without a factory such a
        // Retrieve logs an error and gives null.
        keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    }

    GameObjectPool& PoolOf(platform::Template* made) {
        // The cast reaches the counts of the concrete pool. The result is dereferenced unchecked,
        // so the template must already have a pool in the keeper.
        return *dynamic_cast<GameObjectPool*>(keeper->FindPool(made->Root()));
    }

    SceneObject* keeperObject;
    PMDefaultHandledGameObjectPool* keeper;
};

TEST_F(PoolKeeperTest, AnUnknownTemplateGetsADefaultPoolUnderTheKeeper) {
    auto* bullet = MakeTemplate("Bullet");
    SceneObject* first = keeper->Retrieve(bullet->Root());
    ASSERT_NE(first, nullptr);
    // Nobody called Initialize: the first Retrieve has set the keeper up.
    EXPECT_TRUE(keeper->IsInitialized());
    ASSERT_EQ(keeperObject->GetTransform().ChildCount(), 1);
    platform::Transform* poolParent = keeperObject->GetTransform().GetChild(0);
    // A default pool gets a parent of its own below the keeper, named after the template, and the
    // copies sit under that.
    EXPECT_EQ(poolParent->Name(), "Bullet[PoolParent]");
    EXPECT_EQ(first->GetTransform().Parent(), poolParent);
    EXPECT_EQ(first->Name(), "Bullet [Pooled_0]");
    EXPECT_EQ(keeper->Retrieve(bullet->Root())->Name(), "Bullet [Pooled_1]");
    EXPECT_TRUE(keeper->ContainsPool(bullet->Root()));
    // The pool exists but both its copies are out, so the combined question is answered with
    // false.
    EXPECT_FALSE(keeper->ContainsPoolAndHasAvailableObject(bullet->Root()));
}

TEST_F(PoolKeeperTest, AKeeperThatCannotMakeAPoolLogsAndHandsOutNothing) {
    keeper->DefaultFactory = nullptr;
    auto* bullet = MakeTemplate("Bullet");
    EXPECT_EQ(keeper->Retrieve(bullet->Root()), nullptr);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Pool doesn't exist for,Bullet, could not create a default pool for it as well, "
                  "returning null!"}));
    EXPECT_EQ(log.Entries()[0].contextText, bullet->Root()->ToString());
    // The failed attempt leaves no entry behind for the template.
    EXPECT_FALSE(keeper->ContainsPool(bullet->Root()));
}

TEST_F(PoolKeeperTest, OverridePoolsKeepsDeclaredPoolsDropsTheRestAndCreatesTheNew) {
    auto* a = MakeTemplate("A");
    auto* b = MakeTemplate("B");
    auto* c = MakeTemplate("C");
    SceneObject* holder = SceneObject::Create("Holder");
    keeper->TryAddPool(&holder->GetTransform(), b->Root(), {}, 2);
    keeper->TryAddPool(&holder->GetTransform(), c->Root(), {}, 2);
    GameObjectPool* bPool = &PoolOf(b);
    // Takes one of B's two copies out, so that a kept pool can be told from a rebuilt one: it has
    // 1 waiting, where a new one would have 5.
    platform::Ref<SceneObject> bCopy = bPool->Retrieve();

    // A is new, B is declared again with another count and C is left out, so one call has to
    // create, keep and remove.
    keeper->OverridePools(
        {{&holder->GetTransform(), a->Root(), {}, 1}, {&holder->GetTransform(), b->Root(), {}, 5}});
    // The copies of C's pool leave the holder as the world steps; the child count at the end
    // depends on it.
    Step();
    EXPECT_EQ(&PoolOf(b), bPool);
    EXPECT_TRUE(bCopy);
    EXPECT_EQ(bPool->InactiveCount(), 1);  // kept as it was: the new initial count has no effect
    EXPECT_FALSE(keeper->ContainsPool(c->Root()));
    EXPECT_EQ(PoolOf(a).InactiveCount(), 1);
    EXPECT_EQ(holder->GetTransform().ChildCount(), 3);  // b's two copies and a's one
}

TEST_F(PoolKeeperTest, OverridePoolsRebuildsAPoolWhoseParentWasDestroyed) {
    auto* a = MakeTemplate("A");
    SceneObject* holder = SceneObject::Create("Holder");
    keeper->TryAddPool(&holder->GetTransform(), a->Root(), {}, 1);
    // Takes the pool's parent away while the keeper still holds the pool, so the declaration below
    // cannot simply keep it.
    platform::DestroyImmediate(holder);
    keeper->OverridePools({{nullptr, a->Root(), {}, 1}});
    platform::Transform* parent = PoolOf(a).PoolObjectParent();
    ASSERT_NE(parent, nullptr);
    // With no parent declared, the pool gets a new one at the top of the scene, named after the
    // keeper and not after the template.
    EXPECT_EQ(parent->Name(), "Keeper[PoolParent]");
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST_F(PoolKeeperTest, OverridePoolsRefusesTwoDeclarationsOfOneTemplateBeforeTouchingAnything) {
    auto* a = MakeTemplate("A");
    auto* c = MakeTemplate("C");
    keeper->TryAddPool(nullptr, c->Root(), {}, 1);
    // C is not declared either, so a call that started work before noticing the duplicate would
    // already have removed its pool.
    EXPECT_THROW(keeper->OverridePools({{nullptr, a->Root(), {}, 0}, {nullptr, a->Root(), {}, 0}}),
                 platform::DuplicateKeyError);
    EXPECT_TRUE(keeper->ContainsPool(c->Root()));
    EXPECT_FALSE(keeper->ContainsPool(a->Root()));
}

TEST_F(PoolKeeperTest, TryAddPoolKeepsTheFirstDeclaration) {
    auto* a = MakeTemplate("A");
    keeper->TryAddPool(nullptr, a->Root(), {}, 2);
    // The template already has a pool, so this call changes nothing and the 7 is ignored. Nor does
    // it log, as the check at the end shows.
    keeper->TryAddPool(nullptr, a->Root(), {}, 7);
    EXPECT_EQ(PoolOf(a).InactiveCount(), 2);
    keeper->TryRemovePool(MakeTemplate("Unknown")->Root());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PoolKeeperTest, TryRemovePoolLetsCopiesInUseLive) {
    auto* a = MakeTemplate("A");
    keeper->TryAddPool(nullptr, a->Root(), {}, 2);
    platform::Ref<SceneObject> inUse = keeper->Retrieve(a->Root());
    keeper->TryRemovePool(a->Root());
    Step();
    EXPECT_FALSE(keeper->ContainsPool(a->Root()));
    ASSERT_TRUE(inUse);
    // The pool is gone from the keeper, so the copy is destroyed when it is given back.
    MemberOf(inUse.Get()).ReturnPool();
    Step();
    EXPECT_FALSE(inUse);
}

TEST_F(PoolKeeperTest, RemoveEmptiesPoolsButKeepsThem) {
    auto* a = MakeTemplate("A");
    keeper->TryAddPool(nullptr, a->Root(), {}, 2);
    keeper->Remove();
    EXPECT_TRUE(keeper->ContainsPool(a->Root()));
    EXPECT_FALSE(keeper->ContainsPoolAndHasAvailableObject(a->Root()));
    // The emptied pool is still in place and creates a new copy on demand.
    EXPECT_NE(keeper->Retrieve(a->Root()), nullptr);
}

TEST_F(PoolKeeperTest, DeleteInactiveReachesEveryPool) {
    auto* a = MakeTemplate("A");
    auto* b = MakeTemplate("B");
    keeper->TryAddPool(nullptr, a->Root(), {}, 3);
    keeper->TryAddPool(nullptr, b->Root(), {}, 1);
    // The count applies to each pool by itself: 3 - 2 leaves 1 in the first, and the second stops
    // at 0 after its single copy.
    keeper->DeleteInactive(2);
    EXPECT_EQ(PoolOf(a).InactiveCount(), 1);
    EXPECT_EQ(PoolOf(b).InactiveCount(), 0);
    keeper->DeleteAllInactive();
    EXPECT_EQ(PoolOf(a).InactiveCount(), 0);
}

TEST_F(PoolKeeperTest, OptimizeByAverageUsageTrimsOnlyWhenTheAverageShowsSurplus) {
    struct Case {
        int handedOut;
        int available;
        int left;  // after the first averaging window closes
    };
    // Keeps the 2-second steps below from being cut short, which would move the moment the window
    // closes.
    world->SetMaximumDeltaTime(10.0f);
    // What is trimmed is the surplus of available over handed out: 4 - 0 takes all four, 3 - 1
    // takes two and leaves 1. With 2 out and 1 available, or 1 and 1, there is no surplus and
    // nothing goes.
    for (Case c : {Case{0, 4, 0}, Case{1, 3, 1}, Case{2, 1, 1}, Case{1, 1, 1}}) {
        auto* made = MakeTemplate("Crate");
        keeper->TryAddPool(nullptr, made->Root(), {}, c.handedOut + c.available);
        for (int i = 0; i < c.handedOut; ++i) keeper->Retrieve(made->Root());
        // Seven calls add up to 14 seconds, short of the averaging window; the eighth, after the
        // loop, closes it and does the trimming.
        for (int call = 0; call < 7; ++call) {
            Step(1, 2.0f);
            keeper->OptimizeByAverageUsage();
            EXPECT_EQ(PoolOf(made).InactiveCount(), c.available) << "trimmed before the window closed";
        }
        Step(1, 2.0f);
        keeper->OptimizeByAverageUsage();
        EXPECT_EQ(PoolOf(made).InactiveCount(), c.left) << c.handedOut << "/" << c.available;
        EXPECT_EQ(PoolOf(made).ActiveCount(), c.handedOut);
        keeper->TryRemovePool(made->Root());
    }
}

TEST_F(PoolKeeperTest, AddPoolKeepsTheHeldPoolAndSaysSo) {
    auto* a = MakeTemplate("A");
    auto first = GameObjectPool::Create();
    EXPECT_EQ(keeper->AddPool(a->Root(), first), first);
    // The caller gets the pool already held, so it has to go on with the returned one and not with
    // the one it passed in.
    EXPECT_EQ(keeper->AddPool(a->Root(), GameObjectPool::Create()), first);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Already contains pool for A"}));
}

TEST_F(PoolKeeperTest, TheMainInstanceIsCreatedOnceOrTakenFromAKeeperInitializedAsMain) {
    IGameObjectPoolKeeper* created = PointerModelGameObjectPool::MainInstance();
    EXPECT_EQ(PointerModelGameObjectPool::MainInstance(), created);
    auto* runtime = dynamic_cast<PMDefaultHandledGameObjectPool*>(created);
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->GetSceneObject()->Name(), "[Runtime Initialized Pool]");
    // Initializing as main replaces the main instance even though one was already created at run
    // time.
    keeper->Initialize(true);
    EXPECT_EQ(PointerModelGameObjectPool::MainInstance(), keeper);
}

TEST_F(PoolKeeperTest, PlacingHelpersPutTheCopyWhereAsked) {
    auto* a = MakeTemplate("A");
    SceneObject* anchor = SceneObject::Create("Anchor");
    anchor->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});

    SceneObject* placed =
        VPoolExtension::Retrieve(*keeper, a->Root(), {4.0f, 0.0f, 0.0f}, platform::Quaternion::identity);
    EXPECT_EQ(placed->GetTransform().Position(), testing::V3(4.0f, 0.0f, 0.0f));

    SceneObject* attached = VPoolExtension::Retrieve(*keeper, a->Root(), &anchor->GetTransform());
    EXPECT_EQ(attached->GetTransform().Parent(), &anchor->GetTransform());
    // The anchor stands at 1, 2, 3, so a local position of zero shows that the copy was moved onto
    // it and did not keep its place in the world.
    EXPECT_EQ(attached->GetTransform().LocalPosition(), platform::Vector3::zero);

    // Position and scale are set relative to the anchor; the empty optional stands for a rotation
    // that is not given.
    SceneObject* made =
        VPoolHelpers::CreateObject(*keeper, a->Root(), &anchor->GetTransform(), testing::V3(0.0f, 1.0f, 0.0f),
                                   std::nullopt, testing::V3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(made->GetTransform().LocalPosition(), testing::V3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(made->GetTransform().LocalScale(), testing::V3(2.0f, 2.0f, 2.0f));

    // A already has a pool that could still serve, so a new template is needed to make the
    // retrieve fail. The helper then passes the null on without trying to place it.
    keeper->DefaultFactory = nullptr;
    EXPECT_EQ(VPoolHelpers::CreateObject(*keeper, MakeTemplate("B")->Root(), &anchor->GetTransform()),
              nullptr);
}

TEST_F(PoolKeeperTest, InstancePrefabRegistryGivesEveryCallerTheSameInstance) {
    auto* a = MakeTemplate("A");
    SceneObject* instance = InstancePrefabRegistry::GetOrAddIfNotExist(a->Root());
    EXPECT_EQ(InstancePrefabRegistry::GetOrAddIfNotExist(a->Root()), instance);
    EXPECT_EQ(instance->GetTransform().Parent(), nullptr);
    // The name is that of a plain clone with no pool number, so the instance did not come out of a
    // pool.
    EXPECT_EQ(instance->Name(), "A(Clone)");
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

class PreparedMain : public platform::Cloneable<PreparedMain>,
                     public varnel::testing::MainStub<IMainBehaviour, MainTypes::Unit> {
  public:
    void PreparePrefabData() override { ++prepared; }
    // Cloned along with the component, so a copy shows how often its template had been prepared by
    // the time it was made.
    int prepared = 0;
};

TEST_F(PoolKeeperTest, ADefaultPoolPreparesTheTemplatesMainBeforeTheFirstCopy) {
    auto* made = MakeTemplate("Enemy");
    auto* main = made->Root()->AddComponent<PreparedMain>();
    SceneObject* copy = keeper->Retrieve(made->Root());
    EXPECT_EQ(main->prepared, 1);
    // The copy has its 1 from the template. It would be 0 if the copy had been made before the
    // preparation, and 2 if the copy had been prepared once more itself.
    EXPECT_EQ(copy->GetComponent<PreparedMain>()->prepared, 1);
}

}  // namespace
}  // namespace varnel
