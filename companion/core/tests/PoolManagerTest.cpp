/*
 * Checks a pool that clones a fixed number of instances per template, hands them out by name and
 * takes them back. Most tests follow the same path: fill the table while the manager is inactive,
 * activate it, step one frame so the pools are built, then take and return instances and compare
 * counts. A hooked poolable calls back into the pool, or destroys itself, in the middle of a
 * hand-out, a return or the build, to pin down what the pool does when it is re-entered. The
 * remaining tests cover the singleton rule and the stored form of the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "companion/core/PoolManager.h"
#include "companion/core/PooledParticle.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

class PoolManagerTest : public platform::testing::WorldFixture {
  protected:
    // A particle template named `name`, kept out of play as a template is.
    PooledParticle* Template(const std::string& name) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        auto* system = object->AddComponent<platform::ParticleSystem>();
        // Without this, a playing system would not prove that the hand-out started it.
        system->SetPlayOnAwake(false);
        // Makes the particle system report when it stops; the return to the pool after a stop
        // depends on that report.
        system->SetStopAction(platform::ParticleSystemStopAction::Callback);
        auto* particle = object->AddComponent<PooledParticle>();
        // The pool is looked up by this name, so two templates made with the same name collide.
        particle->poolName = name;
        object->SetActive(false);
        return particle;
    }

    // Returns a manager that has woken but not yet built its pools. The table must be in place
    // before activation, and a test that wants instances has to step a frame afterwards.
    PoolManager* Manager(std::vector<PoolObjectEntry> table) {
        platform::SceneObject* object = platform::SceneObject::Create("Pool");
        object->SetActive(false);
        auto* manager = object->AddComponent<PoolManager>();
        manager->PoolObjects = std::move(table);
        object->SetActive(true);
        return manager;
    }
};

TEST_F(PoolManagerTest, QueriesWaitForTheBuildOneFrameAfterWake) {
    PoolManager* pool = Manager({{Template("Spark"), 3}, {Template("Smoke"), 2}});
    EXPECT_EQ(PoolManager::Instance(), pool);
    EXPECT_FALSE(pool->IsInitialized());
    // Before the build, lookups answer false or null, even for names in the table, and the counts
    // come from the authored numbers, here 3 and 3 + 2 = 5.
    EXPECT_FALSE(pool->EntryExist("Spark"));
    EXPECT_FALSE(pool->HasObject("Spark"));
    EXPECT_EQ(pool->GetObject("Spark"), nullptr);
    EXPECT_EQ(pool->GetRandom(), nullptr);
    EXPECT_EQ(pool->GetPoolableCount("Spark"), 3) << "the authored count before the build";
    EXPECT_EQ(pool->GetAllPoolableCount(), 5);

    Step();
    EXPECT_TRUE(pool->IsInitialized());
    EXPECT_TRUE(pool->EntryExist("Smoke"));
    EXPECT_TRUE(pool->HasObject("Spark"));
    EXPECT_EQ(pool->GetPoolableCount("Spark"), 3);
    // Three sparks and two smokes, parented to the manager, so destroying the manager's object
    // takes them along.
    EXPECT_EQ(pool->GetTransform()->ChildCount(), 5) << "instances are the manager's children";
    EXPECT_EQ(log.Messages().back(), "Pool manager initialized");
}

TEST_F(PoolManagerTest, HandsOutFirstInFirstOutAndCountsReturns) {
    PoolManager* pool = Manager({{Template("Spark"), 2}});
    Step();
    IPoolableObject* first = pool->GetObject("Spark");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GameObject()->ActiveSelf());
    // The hand-out stamps the instance with the current time.
    EXPECT_FLOAT_EQ(first->ActivateTime(), platform::Time::Time());
    IPoolableObject* second = pool->GetObject("Spark");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(pool->HasObject("Spark"));
    // Counts cover what is waiting in the pool, not what was built: both instances are out, so the
    // answer is 0.
    EXPECT_EQ(pool->GetPoolableCount("Spark"), 0);

    // Returned in reverse order on purpose. The queue is now second, then first, which tells
    // first-in-first-out apart from handing out by build order.
    pool->BackToPool(second);
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
    pool->BackToPool(first);
    // Queuing it again would make the count 3 and hand the same instance to two callers.
    pool->BackToPool(first);  // a second return of a queued instance changes nothing
    EXPECT_EQ(pool->GetPoolableCount("Spark"), 2);
    EXPECT_EQ(pool->GetObject("Spark"), second) << "returned first, handed out first";
    EXPECT_EQ(pool->GetObject("Spark"), first);
    EXPECT_EQ(pool->GetObject("Spark"), nullptr) << "the pool never grows";
    EXPECT_EQ(log.Errors().back(), "MISSING POOLABLE!!!");
}

TEST_F(PoolManagerTest, UnknownNamesAndDuplicateTemplates) {
    PoolManager* pool = Manager({{Template("Spark"), 2}, {Template("Spark"), 4}, {Template("Smoke"), 1}});
    Step();
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Pool Spark has two templates; the later one is skipped"});
    EXPECT_TRUE(pool->IsInitialized()) << "the other pools still build";
    // The first Spark entry gives 2 and Smoke gives 1; the 4 of the skipped entry are not counted.
    EXPECT_EQ(pool->GetAllPoolableCount(), 3);
    // An unknown name does not give 0, so a count above zero does not prove that the pool exists.
    EXPECT_EQ(pool->GetPoolableCount("Fog"), 3) << "an unknown name answers the total";
    // The same text is logged at two levels: as a plain message when counting an unknown name, and
    // as an error when asking for an object.
    EXPECT_EQ(log.Messages().back(), "MISSING POOLABLE!!!");
    EXPECT_EQ(pool->GetObject("Fog"), nullptr);
    EXPECT_EQ(log.Errors().back(), "MISSING POOLABLE!!!");
}

TEST_F(PoolManagerTest, AStoppedParticleGoesBackToItsPool) {
    PoolManager* pool = Manager({{Template("Spark"), 1}});
    Step();
    IPoolableObject* spark = pool->GetObject("Spark");
    auto* system = spark->GameObject()->GetComponent<platform::ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying()) << "handing out plays the effect";
    // No frame is stepped after the stop, so the return happens within this call.
    system->Stop();
    EXPECT_FALSE(spark->GameObject()->ActiveSelf());
    EXPECT_TRUE(pool->HasObject("Spark"));
}

// Runs the test below twice, with the flag choosing between immediate destruction and destruction
// at the end of the frame.
class IdleInstanceDestroyedTest : public PoolManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(IdleInstanceDestroyedTest, AnIdleInstanceDestroyedWhileItWaitsIsNeverHandedOut) {
    const bool atOnce = GetParam();
    {
        PoolManager* pool = Manager({{Template("Spark"), 3}});
        Step();
        IPoolableObject* first = pool->GetObject("Spark");
        IPoolableObject* second = pool->GetObject("Spark");
        // With instances A, B and C built in that order, A and B are out and C waits. Returning A
        // and B makes the queue C, A, B; destroying A has to leave C, B.
        pool->BackToPool(first);
        pool->BackToPool(second);
        // Idle now: the last instance built, then first, then second.
        if (atOnce) {
            platform::DestroyImmediate(first->GameObject());
        } else {
            platform::Destroy(first->GameObject());
            // Deferred destruction takes effect when the frame ends, so the counts are read after
            // a step.
            Step();
        }
        EXPECT_EQ(pool->GetPoolableCount("Spark"), 2) << "the destroyed instance counts no more";
        EXPECT_EQ(pool->GetAllPoolableCount(), 2);
        // This is C, the instance that never left the pool, which is why it is just checked for
        // null here while the next one is compared with B.
        IPoolableObject* a = pool->GetObject("Spark");
        IPoolableObject* b = pool->GetObject("Spark");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(b, second) << "the destroyed one is passed over, the order kept";
        EXPECT_TRUE(a->GameObject()->ActiveSelf());
        EXPECT_FALSE(pool->HasObject("Spark"));
        EXPECT_EQ(pool->GetObject("Spark"), nullptr);
        EXPECT_EQ(log.Errors().back(), "MISSING POOLABLE!!!");
    }
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrAtTheFramesEnd, IdleInstanceDestroyedTest, ::testing::Bool());

// A poolable that runs what the test gives it when it is deactivated and when it is switched off.
class HookedPoolable : public platform::Cloneable<HookedPoolable>, public PoolableObjectState {
  public:
    using Hook = std::function<void(HookedPoolable&)>;
    const std::string& PoolName() const override { return poolName; }
    platform::SceneObject* GameObject() const override { return GetSceneObject(); }
    // The counter goes up before the hook runs, so it is right even if the hook re-enters the
    // pool.
    void Activate() override {
        ++activations;
        if (onActivate) onActivate(*this);
    }
    // The hook runs while the object is still active, and switching it off afterwards triggers the
    // disable hook. That gives a test two separate moments inside one return.
    void Deactivate() override {
        ++deactivations;
        if (onDeactivate) onDeactivate(*this);
        GetSceneObject()->SetActive(false);
    }
    void OnEnable() override {
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    std::string poolName = "Bolt";
    int activations = 0;
    int deactivations = 0;
    // Set on the template, these travel with the clones, so each pooled instance reacts. An empty
    // hook is skipped by the callers above.
    Hook onActivate;
    Hook onDeactivate;
    Hook onEnable;
    Hook onDisable;
};

TEST_F(PoolManagerTest, AnInstanceThatGoesBackToItsPoolFromInsideItsOwnReturnIsQueuedOnce) {
    enum class From { Deactivate, SwitchedOff };
    struct Case {
        const char* name;
        From from;
        bool atBuild;  // the request comes while the pool is built, otherwise when one goes back
    };
    for (Case c : {Case{"its deactivation", From::Deactivate, false},
                   Case{"a switch-off by its deactivation", From::SwitchedOff, false},
                   Case{"its deactivation at the build", From::Deactivate, true},
                   Case{"its switch-off at the build", From::SwitchedOff, true}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // For the build cases the hook is live before the pool exists; for the others it stays
        // quiet until the instances have been handed out.
        bool armed = c.atBuild;
        bool inside = false;  // the instance asks once, not again from the call it makes
        const HookedPoolable::Hook back = [&](HookedPoolable& self) {
            // The order matters: while unarmed, the first test returns without touching the flag.
            // When armed, the exchange sets the flag and reports whether it was already set, so a
            // nested call from the same return stops here.
            if (!armed || std::exchange(inside, true)) return;
            // The singleton is used because the pool pointer is not yet available in this scope,
            // and during the build the manager must already be reachable this way.
            PoolManager::Instance()->BackToPool(&self);
            inside = false;
        };
        // An active template: its copies are made active and switched off as the pool is built.
        auto* made = platform::SceneObject::Create("Bolt")->AddComponent<HookedPoolable>();
        (c.from == From::Deactivate ? made->onDeactivate : made->onDisable) = back;
        platform::SceneObject* holder = platform::SceneObject::Create("Pool");
        holder->SetActive(false);
        auto* pool = holder->AddComponent<PoolManager>();
        pool->PoolObjects = {{made, 2}};
        holder->SetActive(true);
        Step();
        ASSERT_EQ(PoolManager::Instance(), pool);
        // In the build cases each instance asked to go back while being queued, and must still be
        // counted once, giving 2 and not 4.
        EXPECT_EQ(pool->GetPoolableCount("Bolt"), 2);
        auto* first = dynamic_cast<HookedPoolable*>(pool->GetObject("Bolt"));
        auto* second = dynamic_cast<HookedPoolable*>(pool->GetObject("Bolt"));
        ASSERT_TRUE(first && second);
        // One deactivation comes from the build itself, which is the base for the counts in the
        // loop below.
        EXPECT_EQ(first->deactivations, 1);
        EXPECT_EQ(second->deactivations, 1);
        armed = true;

        for (int round = 0; round < 2; ++round) {
            pool->BackToPool(first);
            // The first round expects 2, the build plus this return, and the second 3. A nested
            // request that deactivated the instance again would push the number higher.
            EXPECT_EQ(first->deactivations, 2 + round) << "left once";
            EXPECT_FALSE(first->GameObject()->ActiveSelf());
            EXPECT_EQ(pool->GetPoolableCount("Bolt"), 1) << "queued once";
            EXPECT_EQ(pool->GetObject("Bolt"), first);
            // The second instance is still out, so a leftover entry here could be nothing but a
            // duplicate of the first.
            EXPECT_FALSE(pool->HasObject("Bolt")) << "handed out to one caller";
        }
        EXPECT_TRUE(log.Errors().empty());
        // Disarmed before the teardown, so that switching the instances off while they are
        // destroyed does not call back into the pool.
        armed = false;
        // Both objects go before the next case: the new manager has to become the singleton, and
        // the hooks refer to locals of this iteration.
        platform::DestroyImmediate(holder);
        platform::DestroyImmediate(made->GetSceneObject());
    }
}

// An instance that goes back to its pool, or is destroyed, while it is handed out: the pool hands
// out nothing then, the instance waits in its pool once, and the next hand-out takes it as usual.
TEST_F(PoolManagerTest, AnInstanceGivenBackOrDestroyedAsItIsHandedOutIsNotHandedOut) {
    enum class From { Enable, Activate };
    enum class Does { GoesBack, Destroyed };
    struct Case {
        const char* name;
        From from;
        Does does;
    };
    for (Case c : {Case{"back from its switch-on", From::Enable, Does::GoesBack},
                   Case{"back from its activation", From::Activate, Does::GoesBack},
                   Case{"destroyed by its switch-on", From::Enable, Does::Destroyed},
                   Case{"destroyed by its activation", From::Activate, Does::Destroyed}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        bool armed = false;
        const HookedPoolable::Hook react = [&](HookedPoolable& self) {
            // One shot per arming: the exchange clears the flag, so the first instance to reach
            // the hook reacts and later hand-outs in the same round proceed normally.
            if (!std::exchange(armed, false)) return;
            if (c.does == Does::GoesBack) PoolManager::Instance()->BackToPool(&self);
            if (c.does == Does::Destroyed) platform::DestroyImmediate(self.GetSceneObject());
        };
        auto* made = platform::SceneObject::Create("Bolt")->AddComponent<HookedPoolable>();
        (c.from == From::Enable ? made->onEnable : made->onActivate) = react;
        // An inactive template gives inactive copies, so the enable hook fires at the hand-out
        // rather than at the build.
        made->GetSceneObject()->SetActive(false);
        PoolManager* pool = Manager({{made, 2}});
        Step();

        // Two rounds: the instance that went back is handed out in its turn like any other.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            armed = true;
            // The pool has to look at the instance again after switching it on and activating it,
            // because either step may have returned or destroyed it.
            EXPECT_EQ(pool->GetObject("Bolt"), nullptr) << "nothing handed out";
            // Going back leaves both instances waiting in each round. Destruction uses one up per
            // round, so 1 is left after the first and 0 after the second.
            const int left = c.does == Does::GoesBack ? 2 : 1 - round;
            EXPECT_EQ(pool->GetPoolableCount("Bolt"), left);
            // Too few instances remain to take a pair, so the rest of the round applies to the
            // returning cases.
            if (c.does == Does::Destroyed) continue;
            auto* first = dynamic_cast<HookedPoolable*>(pool->GetObject("Bolt"));
            auto* second = dynamic_cast<HookedPoolable*>(pool->GetObject("Bolt"));
            ASSERT_TRUE(first && second);
            EXPECT_NE(first, second) << "each to one caller";
            EXPECT_TRUE(first->GameObject()->ActiveSelf());
            EXPECT_FALSE(pool->HasObject("Bolt"));
            pool->BackToPool(first);
            pool->BackToPool(second);
        }
        // A hand-out that comes to nothing this way is not an error, unlike asking an empty pool,
        // which logs one.
        EXPECT_TRUE(log.Errors().empty());
        platform::DestroyImmediate(pool->GetSceneObject());
        platform::DestroyImmediate(made->GetSceneObject());
    }
}

TEST_F(PoolManagerTest, ASecondSingletonDestroysItsWholeObjectWithWhatItCarries) {
    // Takes the singleton place with an empty table; the managers added below have to give way to
    // it.
    PoolManager* first = Manager({});
    struct Case {
        const char* name;
        bool playing;
        SingletonType type;
    };
    for (const Case& c :
         {Case{"outside play", false, SingletonType::One}, Case{"during play", true, SingletonType::One},
          Case{"kept across loads, during play", true, SingletonType::Infinite}}) {
        SCOPED_TRACE(c.name);
        world->SetPlaying(c.playing);
        // Drops the messages of the earlier manager and cases, so the checks on the first message
        // and the single warning see this case alone.
        log.Clear();
        platform::SceneObject* object = platform::SceneObject::Create("Other");
        object->SetActive(false);
        platform::Ref<platform::SceneObject> other = object;
        platform::Ref<platform::SceneObject> child =
            platform::SceneObject::Create("Child", &object->GetTransform());
        // Components are added on both sides of the manager, and a child below, to show that the
        // whole object goes and not just the duplicate component.
        platform::Ref<PooledParticle> before = object->AddComponent<PooledParticle>();
        object->AddComponent<PoolManager>()->myType = c.type;
        platform::Ref<PooledParticle> after = object->AddComponent<PooledParticle>();
        object->SetActive(true);
        // Restored before the step, since the first case wakes the object outside play.
        world->SetPlaying(true);
        // Outside play the object is already gone here; during play it survives until the step
        // below.
        EXPECT_EQ(static_cast<bool>(other), c.playing) << "during play it goes at the end of the frame";
        Step();
        EXPECT_FALSE(other);
        EXPECT_FALSE(child);
        EXPECT_FALSE(before);
        EXPECT_FALSE(after);
        EXPECT_EQ(PoolManager::Instance(), first);
        EXPECT_EQ(log.Warnings(), std::vector<std::string>{"An instance of this singleton already exist"});
        EXPECT_EQ(log.Messages().front(), "Singleton Awake : tavik::PoolManager");
    }
}

TEST_F(PoolManagerTest, ThePoolTableRoundTripsThroughItsStoredForm) {
    PooledParticle* spark = Template("Spark");
    PooledParticle* smoke = Template("Smoke");
    PoolManager* pool = Manager({{spark, 3}, {nullptr, 1}, {smoke, 0}});
    pool->OnBeforeSerialize();
    // The entry without a template is left out of the object list, while an entry with count 0 is
    // kept. Its place in the table must therefore be recorded elsewhere in the stored form.
    ASSERT_EQ(pool->myList.size(), 2u);
    // Emptied so that whatever comes back can have come from the stored form alone.
    pool->PoolObjects.clear();
    pool->OnAfterDeserialize();
    ASSERT_EQ(pool->PoolObjects.size(), 3u);
    EXPECT_EQ(pool->PoolObjects[0].poolable.Get(), spark);
    EXPECT_EQ(pool->PoolObjects[0].count, 3);
    // The empty entry returns at its old position, so the entries after it keep their indices.
    EXPECT_EQ(pool->PoolObjects[1].poolable.Get(), nullptr);
    EXPECT_EQ(pool->PoolObjects[2].poolable.Get(), smoke);

    pool->myString = "{not json";
    // The text is parsed before the table is replaced; clearing first would lose the three entries
    // when parsing fails.
    pool->OnAfterDeserialize();
    EXPECT_EQ(pool->PoolObjects.size(), 3u) << "a damaged text leaves the table as it was";
    EXPECT_EQ(log.Errors().back(), "The stored pool table cannot be read");
}

}  // namespace
}  // namespace tavik
