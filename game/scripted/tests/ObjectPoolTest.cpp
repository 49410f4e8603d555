/*
 * Checks a pool that lends out copies of templates and takes them back. GetObject reuses the
 * oldest copy queued under the template's name, or creates one if none is usable; ReturnGameObject
 * switches a copy off and queues it under its current name. Copies with an ObjectPoolMember can
 * return themselves when disabled, and each goes to the pool it belongs to, or to the current
 * instance if it has none. PoolObjectSpawner fills the queues ahead of time. The tests compare
 * pointers and queue counts to tell reuse from creation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/scripted/ObjectPool.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Template;
using platform::Vector3;

class ObjectPoolTest : public platform::testing::WorldFixture {
  protected:
    // This pool is created first, so it is the instance until a test creates another.
    ObjectPoolTest() { pool = SceneObject::Create("Pool")->AddComponent<ObjectPool>(); }

    // A template of that name; its copies return themselves when disabled if asked.
    static Template* Prefab(const std::string& name, bool returnOnDisable = false) {
        Template* prefab = Template::Create(name);
        // The member sits on the template's root, so copies made from it carry the setting with
        // them.
        if (returnOnDisable) prefab->Root()->AddComponent<ObjectPoolMember>()->_returnOnDisable = true;
        return prefab;
    }

    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, TheLastPoolCreatedIsTheInstanceUntilItsObjectIsGone) {
    EXPECT_EQ(pool, ObjectPool::instance());
    ObjectPool* second = SceneObject::Create("Second")->AddComponent<ObjectPool>();
    EXPECT_EQ(second, ObjectPool::instance());
    platform::DestroyImmediate(second->GetSceneObject());
    // The first pool still exists but does not become the instance again: once the latest one is
    // gone there is none.
    EXPECT_EQ(nullptr, ObjectPool::instance());
}

TEST_F(ObjectPoolTest, AMissCreatesACopyNamedLikeTheTemplateUnderThePoolWhichReturnsToItsQueue) {
    Template* bullet = Prefab("Bullet");
    SceneObject* copy = pool->GetObject(bullet, {1, 2, 3});
    // The name matters beyond looks, because it is the key of the queue the copy will return to.
    EXPECT_EQ("Bullet", copy->Name());
    EXPECT_EQ(pool->GetTransform(), copy->GetTransform().Parent());
    EXPECT_EQ(Vector3(1, 2, 3), copy->GetTransform().Position());
    EXPECT_TRUE(copy->ActiveSelf());

    pool->ReturnGameObject(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(1u, pool->QueuedCount("Bullet"));
    EXPECT_EQ(copy, pool->GetObject(bullet, {4, 0, 0}));
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(Vector3(4, 0, 0), copy->GetTransform().Position());
    EXPECT_EQ(0u, pool->QueuedCount("Bullet"));
    // The single queued copy is already out, so this call has to create another.
    EXPECT_NE(copy, pool->GetObject(bullet, {}));
}

TEST_F(ObjectPoolTest, QueuesAreFirstInFirstOutByNameSoRenamingMovesAnObjectAndTwoTemplatesShareOne) {
    Template* first = Prefab("Spark");
    Template* second = Prefab("Spark");
    SceneObject* a = pool->GetObject(first, {});
    SceneObject* b = pool->GetObject(first, {});
    pool->ReturnGameObject(a);
    pool->ReturnGameObject(b);
    // The second template gets a copy made from the first, since the shared name alone picks the
    // queue. The copy returned first comes out first.
    EXPECT_EQ(a, pool->GetObject(second, {}));
    EXPECT_EQ(b, pool->GetObject(first, {}));

    // The queue is chosen by the name at the time of return, so the renamed copy is filed under
    // Smoke and the Spark queue stays empty.
    a->SetName("Smoke");
    pool->ReturnGameObject(a);
    EXPECT_EQ(0u, pool->QueuedCount("Spark"));
    EXPECT_EQ(a, pool->GetObject(Prefab("Smoke"), {}));
}

TEST_F(ObjectPoolTest, AReturnedObjectMovesUnderThePoolAFrameLaterEvenWhenHandedOutAgainMeanwhile) {
    Template* bullet = Prefab("Bullet");
    SceneObject* copy = pool->GetObject(bullet, {});
    SceneObject* holder = SceneObject::Create("Holder");
    copy->GetTransform().SetParent(&holder->GetTransform());
    copy->GetTransform().SetPosition({5, 0, 0});
    pool->ReturnGameObject(copy);
    // Returning queues the copy at once but leaves it under its holder for now; the move comes
    // with the frames below.
    EXPECT_EQ(&holder->GetTransform(), copy->GetTransform().Parent());
    EXPECT_EQ(copy, pool->GetObject(bullet, {5, 0, 0}));
    Step(2);
    // The delayed move still happens although the copy is in use again. It keeps the world
    // position, so the user of the copy sees no jump.
    EXPECT_EQ(pool->GetTransform(), copy->GetTransform().Parent());
    EXPECT_EQ(Vector3(5, 0, 0), copy->GetTransform().Position());
}

TEST_F(ObjectPoolTest, AnObjectReturnedTwiceIsQueuedOnceAndNeverHandedOutTwice) {
    Template* plain = Prefab("Plain");
    Template* member = Prefab("Member", true);
    // The two templates cover different paths. ReturnGameObject switches the copy off, which makes
    // a member ask for its own return inside that same call, so even one return can arrive twice.
    for (Template* prefab : {plain, member}) {
        SCOPED_TRACE(prefab->Name());
        SceneObject* copy = pool->GetObject(prefab, {});
        pool->ReturnGameObject(copy);
        pool->ReturnGameObject(copy);
        EXPECT_EQ(1u, pool->QueuedCount(prefab->Name()));
        EXPECT_EQ(copy, pool->GetObject(prefab, {}));
        // With one entry queued, the second request must get a different object; a duplicate entry
        // would give the same copy to two users.
        EXPECT_NE(copy, pool->GetObject(prefab, {}));
    }
}

TEST_F(ObjectPoolTest, AMemberReturnsItselfWhenDisabledAndADestroyedQueuedObjectIsSkipped) {
    Template* member = Prefab("Member", true);
    SceneObject* copy = pool->GetObject(member, {});
    // Switching the copy off is enough to queue it, without a call to the pool.
    copy->SetActive(false);
    EXPECT_EQ(1u, pool->QueuedCount("Member"));
    EXPECT_EQ(copy, pool->GetObject(member, {}));
    copy->GetComponent<ObjectPoolMember>()->ReturnToPool();
    EXPECT_EQ(1u, pool->QueuedCount("Member"));

    // The copy is destroyed while its entry is still queued, so the next request has to pass over
    // the dead entry and create a new copy.
    platform::DestroyImmediate(copy);
    SceneObject* fresh = pool->GetObject(member, {});
    ASSERT_NE(nullptr, fresh);
    EXPECT_TRUE(fresh->ActiveSelf());
}

TEST_F(ObjectPoolTest, WithTwoPoolsACopyReturnsOnlyToThePoolItCameFrom) {
    Template* coin = Prefab("Coin", true);
    SceneObject* object = SceneObject::Create("Spawner");
    // The spawner stays inactive until its pool and list are set, because it fills the pool when
    // switched on.
    object->SetActive(false);
    auto* spawner = object->AddComponent<PoolObjectSpawner>();
    spawner->_objectPool = pool;
    spawner->PoolObjectList = {{coin, 2}};
    // Creating this pool before the spawner runs makes it the instance. Copies that returned to
    // the instance would land here instead of in their own pool.
    ObjectPool* other = SceneObject::Create("Other")->AddComponent<ObjectPool>();
    ASSERT_EQ(other, ObjectPool::instance());
    object->SetActive(true);
    EXPECT_EQ(2u, pool->QueuedCount("Coin"));
    EXPECT_EQ(0u, other->QueuedCount("Coin")) << "the copies disabled by the spawner stay with its pool";

    SceneObject* first = pool->GetObject(coin, {});
    SceneObject* second = pool->GetObject(coin, {});
    ASSERT_NE(first, second);
    // The second round shows that a copy still belongs to its pool after being returned and lent
    // out again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        first->SetActive(false);
        other->ReturnGameObject(second);  // asked of the wrong pool
        EXPECT_EQ(2u, pool->QueuedCount("Coin"));
        EXPECT_EQ(0u, other->QueuedCount("Coin"));
        // The copies come out in the order they went in: first was disabled before second was
        // returned.
        EXPECT_EQ(first, pool->GetObject(coin, {}));
        EXPECT_EQ(second, pool->GetObject(coin, {}));
    }

    // A copy no pool made goes to the pool in use, and belongs to it from then on.
    SceneObject* loose = platform::Instantiate(coin);
    // Queues go by name, so the loose copy is given the template's name to be found again.
    loose->SetName("Coin");
    loose->SetActive(false);
    EXPECT_EQ(1u, other->QueuedCount("Coin"));
    EXPECT_EQ(loose, other->GetObject(coin, {}));
    // The third pool is now the instance, yet the loose copy still returns to the one that took it
    // in.
    ObjectPool* third = SceneObject::Create("Third")->AddComponent<ObjectPool>();
    loose->SetActive(false);
    EXPECT_EQ(1u, other->QueuedCount("Coin"));
    EXPECT_EQ(0u, third->QueuedCount("Coin"));

    // Once its pool is gone, a copy handed out before goes to the pool in use.
    first->GetTransform().SetParent(nullptr);
    platform::DestroyImmediate(pool->GetSceneObject());
    first->SetActive(false);
    EXPECT_EQ(1u, third->QueuedCount("Coin"));
}

// Runs what a test gives it when its object is switched on.
class SwitchOnHook : public platform::Cloneable<SwitchOnHook, platform::Behaviour> {
  public:
    // The function can still be unset when the object is switched on, and calling an empty
    // std::function throws.
    void OnEnable() override {
        if (go) go(*GetSceneObject());
    }
    std::function<void(SceneObject&)> go;
};

// An object that goes back to the pool, or is destroyed, as the pool switches it on is not handed
// out: the next one queued is, or a new copy; the one that went back waits once, for its turn.
TEST_F(ObjectPoolTest, AnObjectGivenBackOrDestroyedAsItIsSwitchedOnIsNotHandedOut) {
    enum class Does { SwitchesOff, GoesBack, Destroyed };
    struct Case {
        const char* name;
        Does does;
        int queued;  // copies queued before the first hand-out, the hooked one at the front
    };
    for (Case c : {Case{"switched off again, alone in its queue", Does::SwitchesOff, 1},
                   Case{"switched off again, another behind it", Does::SwitchesOff, 2},
                   Case{"given back, alone in its queue", Does::GoesBack, 1},
                   Case{"given back, another behind it", Does::GoesBack, 2},
                   Case{"destroyed at once, alone in its queue", Does::Destroyed, 1},
                   Case{"destroyed at once, another behind it", Does::Destroyed, 2}}) {
        SCOPED_TRACE(c.name);
        // The case name is also the template's name, so each case works on a queue of its own.
        Template* prefab = Prefab(c.name, true);
        std::vector<SceneObject*> copies;
        // The copies are all taken before one is returned. Returning inside this loop would hand
        // out the same copy again and never queue two.
        for (int i = 0; i < c.queued; ++i) copies.push_back(pool->GetObject(prefab, {}));
        for (SceneObject* copy : copies) pool->ReturnGameObject(copy);
        // A Ref turns empty when its object is destroyed, which a plain pointer would not show.
        const platform::Ref<SceneObject> first = copies.front();
        bool armed = false;
        for (SceneObject* copy : copies)
            copy->AddComponent<SwitchOnHook>()->go = [&](SceneObject& object) {
                // The hook acts once per arming and for the first copy alone. The identity test
                // comes first, so another copy does not use up the arming, and the same copy can
                // be switched on normally later in the round.
                if (&object != first.Get() || !std::exchange(armed, false)) return;
                if (c.does == Does::SwitchesOff) object.SetActive(false);
                if (c.does == Does::GoesBack) pool->ReturnGameObject(&object);
                if (c.does == Does::Destroyed) platform::DestroyImmediate(&object);
            };

        // The second round has another copy behind the hooked one in every case.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            armed = true;
            // With two queued, the first copy goes to the back and the one behind it is handed
            // out. With one queued, a new copy is made rather than trying the first again. Either
            // way one entry remains, the first copy itself.
            SceneObject* handed = pool->GetObject(prefab, {1, 0, 0});
            ASSERT_NE(handed, nullptr);
            EXPECT_NE(handed, first.Get());
            EXPECT_TRUE(handed->ActiveSelf());
            EXPECT_EQ(handed->GetTransform().Position(), Vector3(1, 0, 0));
            if (c.does == Does::Destroyed) {
                EXPECT_FALSE(first) << "gone, and nothing of it queued";
                EXPECT_EQ(pool->QueuedCount(c.name), 0u);
                // With the hooked copy gone, there is nothing left to arm for a second round.
                break;
            }
            EXPECT_FALSE(first->ActiveSelf());
            EXPECT_EQ(pool->QueuedCount(c.name), 1u) << "it waits once";
            SceneObject* again = pool->GetObject(prefab, {});
            EXPECT_EQ(again, first.Get()) << "in its turn";
            EXPECT_TRUE(first->ActiveSelf());
            EXPECT_EQ(pool->QueuedCount(c.name), 0u) << "to one caller";
            // The hooked copy is returned before the other, so it is at the front again in the
            // next round.
            pool->ReturnGameObject(again);
            pool->ReturnGameObject(handed);
        }
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ObjectPoolTest, AnInactiveTemplateYieldsInactiveNewCopies) {
    Template* hidden = Prefab("Hidden");
    // A copy created on a miss keeps the active flag of its template, unlike a queued one, which
    // is switched on when handed out.
    hidden->Root()->SetActive(false);
    EXPECT_FALSE(pool->GetObject(hidden, {})->ActiveSelf());
}

TEST_F(ObjectPoolTest, TheSpawnerFillsItsPoolWithInactiveCopiesInListOrderWhenCreated) {
    Template* bullet = Prefab("Bullet");
    Template* coin = Prefab("Coin", true);
    SceneObject* object = SceneObject::Create("Spawner");
    object->SetActive(false);
    object->GetTransform().SetPosition({0, 3, 0});
    auto* spawner = object->AddComponent<PoolObjectSpawner>();
    spawner->_objectPool = pool;
    // Zero and negative counts are both accepted and create nothing.
    spawner->PoolObjectList = {{bullet, 2}, {coin, 1}, {Prefab("None"), 0}, {Prefab("Negative"), -1}};
    object->SetActive(true);

    EXPECT_EQ(2u, pool->QueuedCount("Bullet"));
    EXPECT_EQ(1u, pool->QueuedCount("Coin"));
    EXPECT_EQ(0u, pool->QueuedCount("None"));
    EXPECT_EQ(0u, pool->QueuedCount("Negative"));
    // Two bullets and one coin make three children, already under the pool before a frame has run.
    EXPECT_EQ(3u, pool->GetTransform()->ChildCount());
    SceneObject* first = pool->GetObject(bullet, {1, 0, 0});
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(pool->GetTransform(), first->GetTransform().Parent());
}

}  // namespace
}  // namespace qv
