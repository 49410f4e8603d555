/*
 * Drives the game object pool through its public calls and checks what can be seen from outside:
 * names, parents, active state, logged errors and the counts of available and handed-out copies. A
 * test builds a template, makes a pool of it under a shared parent, then moves copies between the
 * two sides by retrieving and giving back. The usage calculator is driven with stepped world time,
 * on its own and once through a pool. The later tests put a hook component on the template that
 * destroys, drops, returns or retrieves in the middle of a pool step, often beside a journal that
 * records which steps listeners heard. Such a hook is shared by pointer, so filling or emptying it
 * in the test reaches copies that already exist.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/pools/tests/PoolTestSupport.h"
#include "framework/foundation/timing/UsageCalculator.h"
#include "platform/core/Errors.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::PoolFixture;
using testing::PoolStepJournal;

// Gives the shared fixture its own suite name; the parameterized suites further down derive from
// it to work with the same MakePool, parent and log.
class GameObjectPoolTest : public PoolFixture {};

TEST_F(GameObjectPoolTest, CopiesAreNamedByThePoolCountAndCreatedOnDemand) {
    auto pool = MakePool(MakeTemplate("Bullet"), 0);
    EXPECT_FALSE(pool->HasAvailableObject());

    SceneObject* first = pool->Retrieve();
    EXPECT_EQ(first->Name(), "Bullet [Pooled_0]");
    EXPECT_EQ(first->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_TRUE(first->ActiveSelf());
    pool->Retrieve();
    pool->Retrieve();
    // Numbering starts at 0 and nothing was given back, so the fourth call has to create a fourth
    // copy, numbered 3.
    EXPECT_EQ(pool->Retrieve()->Name(), "Bullet [Pooled_3]");
    EXPECT_EQ(pool->ActiveCount(), 4);
}

TEST_F(GameObjectPoolTest, InitialCopiesWaitSwitchedOffOnTheAvailableSide) {
    auto pool = MakePool(MakeTemplate("Bullet"), 2);
    ASSERT_EQ(pool->InactiveCount(), 2);
    SceneObject* copy = pool->Retrieve();
    // Copies leave in the order they were created, so the one numbered 0 goes first and the other
    // keeps waiting.
    EXPECT_EQ(copy->Name(), "Bullet [Pooled_0]");
    EXPECT_EQ(pool->InactiveCount(), 1);
    EXPECT_TRUE(pool->IsActiveObject(copy));
}

TEST_F(GameObjectPoolTest, GivenBackCopiesAreHandedOutFirstInFirstOut) {
    auto pool = MakePool(MakeTemplate("Bullet"), 0);
    SceneObject* a = pool->Retrieve();
    SceneObject* b = pool->Retrieve();
    SceneObject* c = pool->Retrieve();
    // The order of giving back matters: with a, b, c returned in turn, a queue hands out a first,
    // while a stack would hand out c.
    pool->Return(a);
    pool->Return(b);
    pool->Return(c);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool->Retrieve(), a);
    EXPECT_EQ(pool->Retrieve(), b);
    EXPECT_EQ(pool->Retrieve(), c);
}

TEST_F(GameObjectPoolTest, ReturnMovesTheCopyBackUnderThePoolParentKeepingItsWorldPose) {
    auto pool = MakePool(MakeTemplate("Bullet"), 0);
    SceneObject* copy = pool->Retrieve();
    SceneObject* holder = SceneObject::Create("Holder");
    holder->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // Passing false keeps the local pose, so the copy follows the holder to x = 5. Return then has
    // to keep that world position while it changes the parent; keeping the local pose instead
    // would make the copy jump.
    copy->GetTransform().SetParent(&holder->GetTransform(), false);
    pool->Return(copy);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetTransform().Position(), testing::V3(5.0f, 0.0f, 0.0f));
}

TEST_F(GameObjectPoolTest, ReturnOfAnObjectNotHandedOutLogsAndChangesNothing) {
    auto pool = MakePool(MakeTemplate("Bullet"), 1);
    SceneObject* available = SceneObject::Create("Stray");
    // The stray has a pool member like a real copy, so what refuses it is the pool's own record of
    // handed-out objects and not a missing component.
    available->AddComponent<GOPoolMember>();
    pool->Return(available);
    pool->ReturnForDestroy(available);
    // Two refused calls log one error between them, and neither count moves.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Somethings really fishy, Stray wasn't considered as active by this pool");
    EXPECT_EQ(log.Entries()[0].contextText, available->ToString());
    EXPECT_EQ(pool->InactiveCount(), 1);
    EXPECT_EQ(pool->ActiveCount(), 0);
}

TEST_F(GameObjectPoolTest, ListenersHearEveryStepInOrder) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto* made = MakeTemplate("Bullet");
    // The journal has to be on the template before the pool is made, so that the initial copy is
    // cloned with it and writes to the same vector from its first step.
    made->Root()->AddComponent<PoolStepJournal>(journal);
    auto pool = MakePool(made, 1);
    SceneObject* copy = pool->Retrieve();
    pool->Return(copy);
    pool->DeleteAllInactive();
    // The first two entries come from setting up the pool with one copy; the other three come from
    // the retrieve, the return and the deletion, in that order.
    EXPECT_EQ(*journal, (std::vector<std::string>{"instantiated", "registered inactive", "retrieved",
                                                  "returned", "unregistered"}));
}

TEST_F(GameObjectPoolTest, ObjectsTakenInKeepTheirNamesAndStartOnTheSideTheirMembershipSays) {
    auto* made = MakeTemplate("Crate");
    SceneObject* placed = SceneObject::Create("Placed Crate");
    placed->AddComponent<GOPoolMember>();
    SceneObject* inUse = SceneObject::Create("Crate In Use");
    // This setting decides the side of an object taken in: with it the object counts as handed out
    // at once, without it the object waits as available.
    inUse->AddComponent<GOPoolMember>()->SetStartsActive(true);

    // The same object is passed twice and must be taken in once, otherwise the inactive count
    // would be 2.
    auto pool = MakePool(made, 0, {placed, placed, inUse});
    EXPECT_EQ(pool->InactiveCount(), 1);
    EXPECT_EQ(pool->ActiveCount(), 1);
    EXPECT_EQ(placed->Name(), "Placed Crate");
    EXPECT_TRUE(pool->IsActiveObject(inUse));

    // The object never came out of Retrieve, yet it may be given back, because its membership put
    // it on the handed-out side.
    pool->Return(inUse);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(pool->InactiveCount(), 2);
}

TEST_F(GameObjectPoolTest, CopiesOfAStartsActiveTemplateCountAsHandedOutWhileAvailable) {
    auto pool = MakePool(MakeTemplate("Mine", [](GOPoolMember& m) { m.SetStartsActive(true); }), 1);
    // A copy the pool creates itself waits as available even when its member starts active; the
    // setting picks the side only for objects taken in from outside.
    ASSERT_EQ(pool->InactiveCount(), 1);
    // The template is not one of the pool's objects, whatever its member is set to.
    EXPECT_FALSE(pool->IsActiveObject(pool->ClonedGameObject()));
    SceneObject* copy = pool->Retrieve();
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_TRUE(MemberOf(copy).PoolMembership().IsActive());
}

TEST_F(GameObjectPoolTest, DeleteInactiveDestroysUpToTheCountAndStops) {
    struct Case {
        int available;
        int count;
        int left;
    };
    // Asking for 5 with 3 waiting stops when none are left, 2 of 3 leaves 1, and a count of zero
    // or below deletes nothing.
    for (Case c : {Case{3, 5, 0}, Case{3, 2, 1}, Case{3, 0, 3}, Case{3, -1, 3}}) {
        auto pool = MakePool(MakeTemplate("Bullet"), c.available);
        pool->DeleteInactive(c.count);
        EXPECT_EQ(pool->InactiveCount(), c.left) << c.count;
    }
}

TEST_F(GameObjectPoolTest, DeletedCopiesAreUnregisteredThenDestroyed) {
    auto pool = MakePool(MakeTemplate("Bullet"), 2);
    SceneObject* out = pool->Retrieve();
    // The Ref follows the object and turns false once it is destroyed, which a plain pointer could
    // not show.
    platform::Ref<SceneObject> kept = pool->Retrieve();
    pool->Return(kept.Get());
    pool->DeleteAllInactive();
    // Deletion takes effect as the world steps, so the Ref is read after a step.
    Step();
    EXPECT_FALSE(kept);
    // Deleting reaches the available side only; the copy still out keeps its membership.
    EXPECT_TRUE(MemberOf(out).PoolMembership().IsRegistered());
    EXPECT_EQ(pool->InactiveCount(), 0);
}

TEST_F(GameObjectPoolTest, RetrieveDropsCopiesDestroyedByOtherCode) {
    auto pool = MakePool(MakeTemplate("Bullet"), 2);
    SceneObject* first = pool->Retrieve();
    SceneObject* second = pool->Retrieve();
    pool->Return(first);
    pool->Return(second);
    // The destroyed copy leaves a dead entry at the front of the queue. The next Retrieve has to
    // drop it and go on to the second copy.
    platform::DestroyImmediate(first);
    EXPECT_EQ(pool->Retrieve(), second);
    EXPECT_EQ(pool->InactiveCount(), 0);

    platform::DestroyImmediate(pool->Retrieve());  // handed out: given back for destruction first
    // The destroyed copy still counts as available until a Retrieve comes across its entry and
    // drops it.
    EXPECT_EQ(pool->InactiveCount(), 1);
    SceneObject* fresh = pool->Retrieve();
    // The number is how many objects the pool holds, not a running serial: with the dead entries
    // dropped only the second copy is left, so the new one gets 1, where a serial would have
    // reached 3. Names can therefore repeat and must not serve as keys.
    EXPECT_EQ(fresh->Name(), "Bullet [Pooled_1]");
}

TEST_F(GameObjectPoolTest, RetrieveFailsPastTheLimitOfDestroyedEntries) {
    // One entry more than a single Retrieve may drop, so that the first call runs into the limit
    // with one dead entry still queued.
    auto pool = MakePool(MakeTemplate("Bullet"), GameObjectPool::kMaxDroppedPerRetrieve + 1);
    // Runs backwards because each immediate destruction shortens the child list; going forwards
    // would skip every other child.
    for (int i = parent->GetTransform().ChildCount() - 1; i >= 0; --i) {
        platform::DestroyImmediate(parent->GetTransform().GetChild(i)->GetSceneObject());
    }
    EXPECT_THROW(pool->Retrieve(), platform::InvalidOperationError);
    EXPECT_EQ(pool->ActiveCount(), 0);
    // The next call drops the last destroyed entry and creates a copy.
    EXPECT_NE(pool->Retrieve(), nullptr);
}

TEST_F(GameObjectPoolTest, AnObjectWithoutPoolMemberCannotBePooled) {
    // Made by hand because templates from MakeTemplate come with a pool member. The initial count
    // of 1 below makes Initialize need a copy straight away.
    auto* made = platform::Template::Create("Plain");
    auto pool = GameObjectPool::Create();
    EXPECT_THROW(pool->Initialize(nullptr, made->Root(), {}, 1), platform::NullReferenceError);
}

TEST_F(GameObjectPoolTest, RemoveDestroysAvailableCopiesWithoutMembershipSteps) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto* made = MakeTemplate("Bullet");
    made->Root()->AddComponent<PoolStepJournal>(journal);
    auto pool = MakePool(made, 2);
    pool->Retrieve();
    // Forgets the steps of set-up and hand-out, so that whatever the journal holds afterwards
    // could only come from Remove.
    journal->clear();
    pool->Remove();
    Step();
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1);  // the copy in use
    // The copy in use is no longer counted either, although its object lives on under the parent.
    EXPECT_EQ(pool->ActiveCount() + pool->InactiveCount(), 0);
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(log.Errors().empty());
    // A pool stays usable after Remove, and since it holds nothing its numbering starts at 0
    // again.
    EXPECT_EQ(pool->Retrieve()->Name(), "Bullet [Pooled_0]");
}

TEST_F(GameObjectPoolTest, RemoveLetsACopyInUseGoAndItIsDestroyedWhenGivenBack) {
    // The outcome has to be the same while the world is playing and while it is not.
    for (bool playing : {true, false}) {
        world->SetPlaying(playing);
        auto pool = MakePool(MakeTemplate("Bullet"), 1);
        platform::Ref<SceneObject> out = pool->Retrieve();
        // The single initial copy is already out, so this call creates a second one; giving it
        // back leaves one copy on each side when Remove runs.
        platform::Ref<SceneObject> available = pool->Retrieve();
        pool->Return(available.Get());
        pool->Remove();
        Step();
        EXPECT_FALSE(available);
        ASSERT_TRUE(out);
        EXPECT_TRUE(out->ActiveSelf());
        EXPECT_FALSE(MemberOf(out.Get()).PoolMembership().IsRegistered());
        // The copy has no pool to go back to any more, so giving it back ends in its destruction,
        // and without an error.
        MemberOf(out.Get()).ReturnPool();
        Step();
        EXPECT_FALSE(out);
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(GameObjectPoolTest, DefaultFactoryMakesAPoolWithTheInitialCount) {
    // MakePool is not used here, so the parent has to be created before the factory is given its
    // transform.
    parent = SceneObject::Create("Parent");
    DefaultGameObjectPoolFactory factory;
    auto pool = factory.CreateGameObjectPool(&parent->GetTransform(), MakeTemplate("Bullet")->Root(), 1);
    EXPECT_TRUE(pool->HasAvailableObject());
    EXPECT_EQ(pool->PoolObjectParent(), &parent->GetTransform());
}

class UsageCalculatorTest : public platform::testing::WorldFixture {
  protected:
    // Steps of up to 4 seconds must reach the calculator whole; a lower cap on the frame time
    // would shorten them and change the spans the expected values rest on.
    UsageCalculatorTest() { world->SetMaximumDeltaTime(10.0f); }
};

TEST_F(UsageCalculatorTest, SamplesWithinASecondAreIgnored) {
    UsageCalculator calculator;
    calculator.AverageCalculateInterval = 1.0f;
    calculator.SetInitial();
    Step(1, 1.0f);
    calculator.EvaluateUsage(10.0f);  // exactly one second: not accepted
    // The refused sample does not restart the clock: the span runs from SetInitial, 1 + 0.5
    // seconds. Had it restarted, this sample would be only 0.5 seconds old and be ignored as well.
    Step(1, 0.5f);
    calculator.EvaluateUsage(4.0f);  // 1.5 s since the start: accepted, closes the window
    Step(1, 0.1f);
    // Only 0.1 seconds after the last accepted sample, so it is ignored and the average stays at 4
    // * 1.5 / 1.5 = 4.
    calculator.EvaluateUsage(100.0f);
    EXPECT_FLOAT_EQ(calculator.AverageUsageCount(), 4.0f);
}

TEST_F(UsageCalculatorTest, TheFirstAverageClosesAtTheEighthTwoSecondSample) {
    UsageCalculator calculator;
    calculator.SetInitial();
    // With the default interval, seven samples make 14 seconds and leave the window open, while
    // the eighth makes 16 and closes it. Until then the average reads 0.
    for (int sample = 1; sample <= 8; ++sample) {
        Step(1, 2.0f);
        // Each sample is 2 - 6 = -4, and the average of equal samples is that same value.
        calculator.EvaluateUsage(2.0f - 1.5f * 4.0f);
        if (sample < 8) {
            EXPECT_FLOAT_EQ(calculator.AverageUsageCount(), 0.0f) << sample;
        }
    }
    EXPECT_FLOAT_EQ(calculator.AverageUsageCount(), -4.0f);
}

TEST_F(UsageCalculatorTest, AnAverageWeighsSamplesByTheirSpans) {
    UsageCalculator calculator;
    calculator.AverageCalculateInterval = 5.0f;
    calculator.SetInitial();
    Step(1, 2.0f);
    calculator.EvaluateUsage(1.0f);
    Step(1, 4.0f);
    calculator.EvaluateUsage(4.0f);
    // The first 2 seconds leave the 5-second window open and the next 4 close it at 6. The
    // weighted result is (2 + 16) / 6 = 3, while a plain mean of 1 and 4 would give 2.5.
    EXPECT_FLOAT_EQ(calculator.AverageUsageCount(), (1.0f * 2.0f + 4.0f * 4.0f) / 6.0f);
}

TEST_F(UsageCalculatorTest, PoolStepsSampleHandedOutMinusOneAndAHalfAvailable) {
    auto pool = GameObjectPool::Create();
    auto* made = platform::Template::Create("Bullet");
    made->Root()->AddComponent<GOPoolMember>();
    pool->Initialize(nullptr, made->Root(), {}, 6);
    pool->Retrieve();
    pool->Retrieve();
    // Eight steps of 2 seconds are what the default window takes to close, as in the eighth-sample
    // test above; with fewer, the average would still read 0.
    for (int i = 0; i < 8; ++i) {
        Step(1, 2.0f);
        pool->EvaluateUsage();  // 2 out, 4 available: 2 - 4
    }
    EXPECT_FLOAT_EQ(pool->AverageInactiveCountPerRetrieve(), -2.0f);
}

// Runs a hook on every pool step it hears, and when it is switched off; copies share the hook.
class PoolStepHook : public platform::Cloneable<PoolStepHook>,
                     public IGameObjectPoolInstantiateListener,
                     public IGameObjectPoolRegisterListener,
                     public IGameObjectPoolRetrieveListener,
                     public IGameObjectPoolReturnedListener {
  public:
    using Hook = std::function<void(PoolStepHook&, const std::string& step)>;
    explicit PoolStepHook(std::shared_ptr<Hook> hook = {}) : hook(std::move(hook)) {}

    void OnInstantiatedByGameObjectPool() override { Run("instantiated"); }
    void OnRegisteredToGameObjectPool(bool) override { Run("registered"); }
    void OnRetrievedFromGameObjectPool() override { Run("retrieved"); }
    void OnReturnedToGameObjectPool() override { Run("returned"); }
    void OnEnable() override { Run("enabled"); }
    void OnDisable() override { Run("disabled"); }

    // A pointer, so that clones refer to one and the same function and a hook assigned after they
    // were made still reaches them.
    std::shared_ptr<Hook> hook;

  private:
    void Run(const std::string& step) {
        // There may be no shared hook, or one whose function is empty, as before a test fills it
        // in. The hook may destroy this very component, so no member is read after the call.
        if (hook && *hook) (*hook)(*this, step);
    }
};

// The copies of a round outlive it: their hook goes quiet when the round ends.
struct QuietHook {
    std::shared_ptr<PoolStepHook::Hook> hook;
    // The function captures locals of the round by reference, and a copy switched off later would
    // call it after they are gone. Assigning through the pointer empties it for all copies at
    // once.
    ~QuietHook() { *hook = {}; }
};

struct HookCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::string step;  // the step whose hook acts
    bool dropPool;     // the hook lets go of the pool's last owner, otherwise destroys the copy
};

class PoolStepHooks : public GameObjectPoolTest, public ::testing::WithParamInterface<HookCase> {};

// A listener may destroy the copy or give up the pool in the middle of a step: the step ends there.
TEST_P(PoolStepHooks, StepStopsCleanlyWhenAListenerDestroysTheCopyOrDropsThePool) {
    auto hook = std::make_shared<PoolStepHook::Hook>();
    auto* made = MakeTemplate("Bullet");
    made->Root()->AddComponent<PoolStepHook>(hook);
    made->Root()->AddComponent<PoolStepJournal>();  // a listener after the one that acts
    // The hook is still empty while the first copy is created and registered, so set-up steps
    // cannot set it off.
    auto pool = MakePool(made, 1);
    int acted = 0;
    *hook = [&](PoolStepHook& self, const std::string& step) {
        // The counter goes up on a matching step only. The first match finds 0 and acts, a second
        // would return but still count, so the later check for 1 also shows that the step was
        // heard once.
        if (step != GetParam().step || acted++) return;
        if (GetParam().dropPool) {
            pool.reset();
        } else {
            platform::DestroyImmediate(self.GetSceneObject());
        }
    };
    SceneObject* copy = pool->Retrieve();
    if (GetParam().step == "retrieved") {
        EXPECT_EQ(acted, 1);
        // A copy destroyed during its hand-out must come back as null; when the pool was dropped
        // instead, the result is left unchecked.
        if (!GetParam().dropPool) {
            EXPECT_EQ(copy, nullptr);
        }
        return;
    }
    ASSERT_NE(copy, nullptr);
    platform::Ref<SceneObject> kept(copy);
    // The hook resets the shared pointer in the middle of the call below, so the call goes through
    // a plain one.
    GameObjectPool* raw = pool.get();
    std::shared_ptr<GameObjectPool> owner = pool;
    if (GetParam().dropPool) owner.reset();  // the pool's last owner is the one the hook drops
    raw->Return(copy);
    EXPECT_EQ(acted, 1);
    // Dropping the pool leaves the copy alive; in the other cases the hook has destroyed it.
    EXPECT_EQ(static_cast<bool>(kept), GetParam().dropPool);
}

// The last two cases act from the copy being switched off rather than from a listener call, so
// Return has to cope with a lost copy or pool after that point too.
INSTANTIATE_TEST_SUITE_P(Steps, PoolStepHooks,
                         ::testing::Values(HookCase{"DestroyOnRetrieve", "retrieved", false},
                                           HookCase{"DropPoolOnRetrieve", "retrieved", true},
                                           HookCase{"DestroyOnReturn", "returned", false},
                                           HookCase{"DropPoolOnReturn", "returned", true},
                                           HookCase{"DestroyWhenSwitchedOffOnReturn", "disabled", false},
                                           HookCase{"DropPoolWhenSwitchedOffOnReturn", "disabled", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same while the pool sets up or takes objects in, where no other step holds it together: the
// pool goes on with the other objects, and a destroyed one waits on the inactive side.
TEST_F(GameObjectPoolTest, SetUpGoesOnCleanlyWhenAListenerDestroysACopyOrDropsThePool) {
    enum class Taken { None, AtSetUp, Later };  // the hook acts on a created copy or an object taken in
    struct Case {
        const char* name;
        std::string step;
        bool dropPool;
        Taken taken;
    };
    for (Case c :
         {Case{"destroy on instantiate", "instantiated", false, Taken::None},
          Case{"destroy on register", "registered", false, Taken::None},
          Case{"drop the pool on instantiate", "instantiated", true, Taken::None},
          Case{"destroy a taken-in object on register", "registered", false, Taken::AtSetUp},
          Case{"destroy an object taken in later on register", "registered", false, Taken::Later},
          Case{"drop the pool on register of an object taken in later", "registered", true, Taken::Later}}) {
        SCOPED_TRACE(c.name);
        auto hook = std::make_shared<PoolStepHook::Hook>();
        const QuietHook quiet{hook};
        auto* made = MakeTemplate("Bullet");
        made->Root()->AddComponent<PoolStepHook>(hook);
        made->Root()->AddComponent<PoolStepJournal>();  // a listener after the one that acts
        // The rounds do not use MakePool, so the first one creates the parent and the others reuse
        // it.
        if (!parent) parent = SceneObject::Create("Pool Parent");
        SceneObjectList taken;
        if (c.taken != Taken::None)
            taken.push_back(platform::Instantiate(made->Root(), &parent->GetTransform()));
        std::shared_ptr<GameObjectPool> pool = GameObjectPool::Create();
        // Initialize also registers the two copies it creates. Were the hook armed by then, one of
        // them would set it off instead of the object taken in later.
        bool armed = c.taken != Taken::Later;
        bool acted = false;
        platform::Ref<SceneObject> actedOn;
        *hook = [&](PoolStepHook& self, const std::string& step) {
            // The exchange comes last, so that acted is set by a matching step alone; further
            // matches then find it true and do nothing.
            if (!armed || step != c.step || std::exchange(acted, true)) return;
            actedOn = self.GetSceneObject();
            if (c.dropPool) {
                pool.reset();
            } else {
                platform::DestroyImmediate(self.GetSceneObject());
            }
        };
        GameObjectPool* raw = pool.get();
        raw->Initialize(&parent->GetTransform(), made->Root(),
                        c.taken == Taken::AtSetUp ? taken : SceneObjectList{}, 2);
        armed = true;
        if (c.taken == Taken::Later) raw->RegisterInstantiatedObjects(taken);
        EXPECT_TRUE(acted);
        EXPECT_TRUE(log.Errors().empty());
        // The shared pointer is empty after a drop, so there is no pool left to check.
        if (c.dropPool) continue;
        EXPECT_FALSE(actedOn);
        // Two copies are created, plus one object in the taken-in cases. The destroyed one is
        // still counted, because no Retrieve has come across its entry yet.
        EXPECT_EQ(pool->InactiveCount(), c.taken == Taken::None ? 2 : 3);
        SceneObject* copy = pool->Retrieve();
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->IsDestroyed());
    }
}

// A copy given back from its own hand-out (switched on, or told it was handed out) is not handed
// out: it waits once on the available side and goes to one caller in its turn.
TEST_F(GameObjectPoolTest, ACopyGivenBackAsItIsHandedOutIsNotHandedOut) {
    for (const std::string step : {"enabled", "retrieved"}) {
        SCOPED_TRACE(step);
        auto hook = std::make_shared<PoolStepHook::Hook>();
        const QuietHook quiet{hook};
        auto* made = MakeTemplate("Bullet");
        made->Root()->AddComponent<PoolStepHook>(hook);
        auto pool = MakePool(made, 2);
        bool armed = false;
        *hook = [&](PoolStepHook& self, const std::string& heard) {
            // The comparison comes first so that other steps do not use up the arming, and
            // disarming comes before the give-back so that the two retrieves that follow run
            // undisturbed.
            if (heard == step && std::exchange(armed, false)) MemberOf(self.GetSceneObject()).ReturnPool();
        };
        // Two rounds: the copy given back waits behind the other one.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            armed = true;
            // Retrieve gives null here although another copy is waiting: it does not move on to
            // the next one.
            EXPECT_EQ(pool->Retrieve(), nullptr) << "nothing handed out";
            EXPECT_EQ(pool->ActiveCount(), 0);
            EXPECT_EQ(pool->InactiveCount(), 2) << "waits once";
            // The copy given back went behind the other, so with X and Y waiting the refused X
            // comes out second. A copy queued twice would show up as a count of 3 or as the same
            // copy for both callers.
            SceneObject* first = pool->Retrieve();
            SceneObject* second = pool->Retrieve();
            ASSERT_TRUE(first && second);
            EXPECT_NE(first, second) << "each to one caller";
            EXPECT_TRUE(first->ActiveSelf() && second->ActiveSelf());
            EXPECT_EQ(pool->InactiveCount(), 0);
            pool->Return(first);
            pool->Return(second);
        }
        EXPECT_TRUE(log.Errors().empty());
    }
}

// A copy taken again from inside its own give-back, by a listener heard before its member: it is
// handed out, stays where its new user put it, and the listeners after hear nothing more of the
// give-back; its member gives it back again once it is done with, over two rounds.
TEST_F(GameObjectPoolTest, ACopyTakenAgainFromInsideItsGiveBackStaysOutWhereItsUserPutIt) {
    auto hook = std::make_shared<PoolStepHook::Hook>();
    const QuietHook quiet{hook};
    auto* made = platform::Template::Create("Bullet");
    made->Root()->AddComponent<PoolStepHook>(hook);
    // Added after the hook, since listeners hear a step in component order. A template from
    // MakeTemplate already has its member, which would then be told first.
    made->Root()->AddComponent<GOPoolMember>();
    auto pool = MakePool(made, 0);
    SceneObject* hand = SceneObject::Create("Hand");
    SceneObject* copy = pool->Retrieve();
    ASSERT_NE(copy, nullptr);
    GOPoolMember& member = MemberOf(copy);
    int told = 0;
    // Counts how often the member hears a give-back through to its end, which must not happen for
    // one that was cut short.
    member.onReturnPool().Add(this, "told", [&told] { ++told; });
    bool armed = false;
    SceneObject* again = nullptr;
    *hook = [&](PoolStepHook&, const std::string& heard) {
        if (heard != "returned" || !std::exchange(armed, false)) return;
        // The pool holds this one copy, and it is already on the available side when the step is
        // heard, so the call gets it back instead of creating another.
        again = pool->Retrieve();
        if (again) again->GetTransform().SetParent(&hand->GetTransform());
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        armed = true;
        told = 0;
        member.ReturnPool();
        EXPECT_EQ(again, copy) << "taken again";
        EXPECT_TRUE(copy->ActiveSelf());
        // If the outer give-back carried on after the hook, it would pull the copy back under the
        // pool's parent and switch it off while its new user holds it.
        EXPECT_EQ(copy->GetTransform().Parent(), &hand->GetTransform()) << "where its new user put it";
        EXPECT_EQ(pool->ActiveCount(), 1);
        EXPECT_EQ(pool->InactiveCount(), 0);
        EXPECT_EQ(told, 0) << "nothing more of the give-back once it is out again";
        // Done with by its new user.
        member.ReturnPool();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(pool->InactiveCount(), 1);
        EXPECT_FALSE(copy->ActiveSelf());
        // Takes the copy out again so that the next round starts as this one did, with one copy
        // out and none waiting.
        EXPECT_EQ(pool->Retrieve(), copy);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameObjectPoolTest, ListenerLookupsFollowComponentsAddedToACopy) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto pool = MakePool(MakeTemplate("Bullet"), 1);
    SceneObject* copy = pool->Retrieve();
    pool->Return(copy);
    // The copy has already been through a full retrieve and return, so listeners looked up then
    // lack this journal; the pool has to notice the new component by the next retrieve.
    copy->AddComponent<PoolStepJournal>(journal);
    EXPECT_EQ(pool->Retrieve(), copy);
    pool->Return(copy);
    EXPECT_EQ(*journal, (std::vector<std::string>{"retrieved", "returned"}));
}

using Steps = std::vector<std::string>;

struct MidStepCase {
    const char* name;
    std::string step;  // the step in which the listener before the journal acts
    bool adds;         // adds a second journal, otherwise takes the first out
    Steps first;       // what the journal that was there hears of one retrieve and return
    Steps added;       // and the one added
};

class PoolListenersChangedMidStep : public GameObjectPoolTest,
                                    public ::testing::WithParamInterface<MidStepCase> {};

// The pool remembers a copy's listeners; a listener that adds or takes out components in the
// middle of a step makes the step go on through the components as they are now.
TEST_P(PoolListenersChangedMidStep, TheStepGoesOnThroughTheComponentsAsTheyAreNow) {
    auto hook = std::make_shared<PoolStepHook::Hook>();
    auto* made = MakeTemplate("Bullet");
    made->Root()->AddComponent<PoolStepHook>(hook);
    auto pool = MakePool(made, 1);
    SceneObject* copy = pool->Retrieve();
    auto first = std::make_shared<Steps>();
    auto added = std::make_shared<Steps>();
    // Added after the hook component, so the hook acts before this journal has its turn in the
    // same step.
    copy->AddComponent<PoolStepJournal>(first);
    pool->Return(copy);
    ASSERT_EQ(pool->Retrieve(), copy);  // found again, with the journal
    pool->Return(copy);
    // Drops what the warm-up round wrote, leaving the expected lists to cover one retrieve and one
    // return.
    first->clear();
    int acted = 0;
    *hook = [&](PoolStepHook& self, const std::string& step) {
        if (step != GetParam().step || acted++) return;
        if (GetParam().adds) {
            self.GetSceneObject()->AddComponent<PoolStepJournal>(added);
        } else {
            // No second journal is added in these cases, so the lookup finds the first one, which
            // is gone before its turn in the current step.
            platform::DestroyImmediate(self.GetSceneObject()->GetComponent<PoolStepJournal>());
        }
    };
    ASSERT_EQ(pool->Retrieve(), copy);
    pool->Return(copy);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(*first, GetParam().first);
    EXPECT_EQ(*added, GetParam().added);
}

// A journal added in a step still hears that same step: added on return, it has missed the
// retrieve and hears just the return. One taken out on return has heard the retrieve and nothing
// after it, and one taken out on retrieve hears neither.
INSTANTIATE_TEST_SUITE_P(
    Changes, PoolListenersChangedMidStep,
    ::testing::Values(
        MidStepCase{
            "AddedOnRetrieve", "retrieved", true, {"retrieved", "returned"}, {"retrieved", "returned"}},
        MidStepCase{"AddedOnReturn", "returned", true, {"retrieved", "returned"}, {"returned"}},
        MidStepCase{"TakenOutOnRetrieve", "retrieved", false, {}, {}},
        MidStepCase{"TakenOutOnReturn", "returned", false, {"retrieved"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel
