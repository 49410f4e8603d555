#include <gtest/gtest.h>

#include <functional>

#include "framework/foundation/pools/tests/PoolTestSupport.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::PoolFixture;

class GOPoolMemberTest : public PoolFixture {
  protected:
    // A pool of one template whose member settings the test chooses, and one copy handed out.
    SceneObject* HandOut(const std::function<void(GOPoolMember&)>& configure = {}) {
        pool = MakePool(MakeTemplate("Bullet", configure), 1);
        return pool->Retrieve();
    }

    std::shared_ptr<GameObjectPool> pool;
};

struct Journal : platform::LifetimeToken {
    std::vector<std::string> lines;
    void MembershipReturned(SceneObject* member) { lines.push_back("membership " + member->Name()); }
    void MemberReturned() { lines.push_back("member"); }
};

TEST_F(GOPoolMemberTest, ReturnPoolSwitchesTheCopyOffAndTellsMembershipThenMember) {
    SceneObject* copy = HandOut();
    GOPoolMember& member = MemberOf(copy);
    Journal journal;
    member.PoolMembership().AddOnReturnPool(SceneObjectDelegate::Bind<&Journal::MembershipReturned>(journal));
    member.onReturnPool().Add<&Journal::MemberReturned>(journal);

    member.ReturnPool();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(pool->IsInactiveObject(copy));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"membership Bullet [Pooled_0]", "member"}));
    EXPECT_FALSE(member.IsReturning());
}

TEST_F(GOPoolMemberTest, ASecondReturnPoolGivesNothingBackTwice) {
    SceneObject* copy = HandOut();
    GOPoolMember& member = MemberOf(copy);
    int returns = 0;
    member.onReturnPool().Add(&member, "again", [&] {
        ++returns;
        member.ReturnPool();  // from a listener of the return itself
    });
    member.ReturnPool();
    member.ReturnPool();
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GOPoolMemberTest, DelayedReturnWaitsScaledTimeAndBlocksOtherReturns) {
    SceneObject* copy = HandOut();
    GOPoolMember& member = MemberOf(copy);
    world->SetMaximumDeltaTime(10.0f);
    member.ReturnPool(2.0f);
    member.ReturnPool();
    EXPECT_TRUE(member.IsReturning());
    EXPECT_TRUE(pool->IsActiveObject(copy));
    Step(1, 1.5f);
    EXPECT_TRUE(pool->IsActiveObject(copy));
    Step(1, 1.0f);
    EXPECT_TRUE(pool->IsInactiveObject(copy));
    EXPECT_FALSE(member.IsReturning());
}

TEST_F(GOPoolMemberTest, ReturnPoolThenDelayedReturnStartsNoRoutine) {
    SceneObject* copy = HandOut();
    GOPoolMember& member = MemberOf(copy);
    member.ReturnPool();
    size_t before = world->Routines().Count();
    member.ReturnPool(2.0f);
    EXPECT_EQ(world->Routines().Count(), before);
    EXPECT_FALSE(member.IsReturning());
}

TEST_F(GOPoolMemberTest, ObjectsOutsideAnyPoolAreDestroyedOnlyWhenSoConfigured) {
    struct Case {
        bool destroyIfNotRegistered;
        bool delayed;
        bool destroyed;
    };
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SceneObject* loose = SceneObject::Create("Loose");
        auto* member = loose->AddComponent<GOPoolMember>();
        member->SetDestroyIfNotRegistered(c.destroyIfNotRegistered);
        platform::Ref<SceneObject> handle = loose;
        if (c.delayed) {
            member->ReturnPool(1.0f);
        } else {
            member->ReturnPool();
        }
        Step(3, 0.5f);
        EXPECT_EQ(!handle, c.destroyed) << c.destroyIfNotRegistered << c.delayed;
    }
}

TEST_F(GOPoolMemberTest, DebugLinesNameTheObject) {
    SceneObject* copy = HandOut([](GOPoolMember& m) { m.SetDebug(true); });
    MemberOf(copy).ReturnPool();
    SceneObject* loose = SceneObject::Create("Loose");
    auto* member = loose->AddComponent<GOPoolMember>();
    member->SetDebug(true);
    member->ReturnPool();
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Returning To Pool - Bullet [Pooled_0]", "Destroying - Loose"}));
}

TEST_F(GOPoolMemberTest, ReturnOnDisableGivesBackOnlyHandedOutCopies) {
    SceneObject* copy = HandOut([](GOPoolMember& m) { m.SetReturnOnDisable(true); });
    SceneObject* available = pool->Retrieve();
    pool->Return(available);
    int returns = 0;
    MemberOf(available).onReturnPool().Add(&returns, "count", [&] { ++returns; });

    copy->SetActive(false);
    EXPECT_TRUE(pool->IsInactiveObject(copy));
    available->SetActive(false);
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GOPoolMemberTest, DeactivationDuringADelayedReturnStillLetsTheCopyGoBack) {
    for (bool returnOnDisable : {false, true}) {
        SceneObject* copy = HandOut([&](GOPoolMember& m) { m.SetReturnOnDisable(returnOnDisable); });
        GOPoolMember& member = MemberOf(copy);
        member.ReturnPool(2.0f);
        copy->SetActive(false);
        EXPECT_FALSE(member.IsReturning());
        EXPECT_EQ(pool->IsInactiveObject(copy), returnOnDisable);
        if (!returnOnDisable) {
            member.ReturnPool();
            EXPECT_TRUE(pool->IsInactiveObject(copy));
        }
    }
}

TEST_F(GOPoolMemberTest, APendingDelayedReturnNeverTakesBackTheNextUsersCopy) {
    SceneObject* copy = HandOut();
    GOPoolMember& member = MemberOf(copy);
    world->SetMaximumDeltaTime(10.0f);
    member.ReturnPool(2.0f);
    pool->Return(copy);  // given back meanwhile by other code
    ASSERT_EQ(pool->Retrieve(), copy);
    Step(1, 3.0f);
    EXPECT_TRUE(pool->IsActiveObject(copy));
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(GOPoolMemberTest, ACopyWhosePoolWentWhileInUseIsDestroyedWhenGivenBack) {
    struct Case {
        const char* name;
        bool poolDropped;  // the keeper let go of the pool (else the pool was removed)
        bool delayed;
        bool delayBeforeLoss;
    };
    for (Case c : {Case{"dropped, now", true, false, false}, Case{"dropped, later", true, true, false},
                   Case{"dropped while waiting", true, true, true},
                   Case{"removed while waiting", false, true, true}}) {
        world->SetMaximumDeltaTime(10.0f);
        platform::Ref<SceneObject> copy = HandOut();
        GOPoolMember& member = MemberOf(copy.Get());
        if (c.delayBeforeLoss) member.ReturnPool(1.0f);
        if (c.poolDropped) {
            pool.reset();
        } else {
            pool->Remove();
        }
        if (!c.delayBeforeLoss) {
            if (c.delayed) {
                member.ReturnPool(1.0f);
            } else {
                member.ReturnPool();
            }
        }
        Step(1, 2.0f);
        EXPECT_FALSE(copy) << c.name;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GOPoolMemberTest, DestroyingAHandedOutCopyGivesItBackAndUnregistersIt) {
    SceneObject* copy = HandOut();
    int returns = 0;
    MemberOf(copy).onReturnPool().Add(&returns, "count", [&] { ++returns; });
    platform::DestroyImmediate(copy);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->InactiveCount(), 1);
    EXPECT_TRUE(log.Errors().empty());  // given back before it was unregistered
}

// Runs what a test gives it when the pool takes its copy back.
class ReturnHook : public platform::Cloneable<ReturnHook>, public IGameObjectPoolReturnedListener {
  public:
    void OnReturnedToGameObjectPool() override {
        if (go) go();
    }
    std::function<void()> go;
};

struct ReturnWatcher : platform::LifetimeToken {
    std::function<void()> go;
    void MembershipReturned(SceneObject*) { go(); }
    void MemberReturned() { go(); }
};

TEST_F(GOPoolMemberTest, AReturnListenerThatDestroysTheCopyOutsideAFrameEndsTheReturnCleanly) {
    enum class Listener { Membership, Member, PoolListener };
    enum class Gone { Object, ObjectWhileNotPlaying, MemberAlone };
    struct Case {
        const char* name;
        Listener listener;
        Gone gone;
    };
    for (Case c : {Case{"the membership's listener", Listener::Membership, Gone::Object},
                   Case{"the member's listener", Listener::Member, Gone::Object},
                   Case{"a pool listener", Listener::PoolListener, Gone::Object},
                   Case{"the member's listener, not playing", Listener::Member, Gone::ObjectWhileNotPlaying},
                   Case{"the member's listener, the member alone", Listener::Member, Gone::MemberAlone}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        world->SetPlaying(c.gone != Gone::ObjectWhileNotPlaying);
        platform::Ref<SceneObject> copy = HandOut([](GOPoolMember& m) { m.SetDebug(true); });
        GOPoolMember& member = MemberOf(copy.Get());
        platform::Ref<GOPoolMember> alive = &member;
        ReturnWatcher watcher;
        watcher.go = [&] {
            if (c.gone == Gone::Object) platform::DestroyImmediate(copy.Get());
            if (c.gone == Gone::ObjectWhileNotPlaying) platform::Destroy(copy.Get());
            if (c.gone == Gone::MemberAlone) platform::DestroyImmediate(&member);
        };
        if (c.listener == Listener::Membership)
            member.PoolMembership().AddOnReturnPool(
                SceneObjectDelegate::Bind<&ReturnWatcher::MembershipReturned>(watcher));
        if (c.listener == Listener::Member)
            member.onReturnPool().Add<&ReturnWatcher::MemberReturned>(watcher);
        if (c.listener == Listener::PoolListener) copy->AddComponent<ReturnHook>()->go = watcher.go;

        member.ReturnPool();
        EXPECT_FALSE(alive);
        EXPECT_EQ(static_cast<bool>(copy), c.gone == Gone::MemberAlone);
        EXPECT_EQ(pool->ActiveCount(), 0);
        EXPECT_EQ(pool->InactiveCount(), 1) << "given back once, then gone";
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_TRUE(log.Messages().empty()) << "nothing is destroyed a second time";
        if (c.gone == Gone::MemberAlone) continue;  // a copy without its member cannot be pooled
        SceneObject* next = pool->Retrieve();
        ASSERT_NE(next, nullptr) << "the pool drops the destroyed copy and makes a fresh one";
        EXPECT_FALSE(next->IsDestroyed());
    }
}

TEST_F(GOPoolMemberTest, MembershipStateFollowsRegistrationRetrieveAndReturn) {
    SceneObject* copy = HandOut();
    IGameObjectPoolMembership& membership = MemberOf(copy).PoolMembership();
    EXPECT_TRUE(membership.IsRegistered());
    EXPECT_TRUE(membership.IsActive());
    EXPECT_EQ(membership.ClonedGameObject(), pool->ClonedGameObject());
    EXPECT_TRUE(membership.Return());
    EXPECT_FALSE(membership.IsActive());
    EXPECT_FALSE(membership.Return());
    EXPECT_FALSE(membership.ReturnForDestroy());
}

TEST_F(GOPoolMemberTest, UnregisteringRefusesUnregisteredAndHandedOutObjects) {
    SceneObject* copy = HandOut();
    IGameObjectPoolMembership& membership = MemberOf(copy).PoolMembership();
    membership.CheckoutUnregister();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Something is very very fishy, you are unregistering pool object that is in-use!"}));
    EXPECT_TRUE(membership.IsRegistered());

    SceneObject* loose = SceneObject::Create("Loose");
    loose->AddComponent<GOPoolMember>()->PoolMembership().CheckoutUnregister();
    EXPECT_EQ(
        log.Messages(),
        (std::vector<std::string>{
            "Something is fishy you tried to unregister an object that wasn't registered with a pool"}));
}

TEST_F(GOPoolMemberTest, OriginalIsThePoolTemplateWhileRegistered) {
    SceneObject* copy = HandOut();
    EXPECT_EQ(MemberOf(copy).Original(), pool->ClonedGameObject());
    SceneObject* loose = SceneObject::Create("Loose");
    EXPECT_EQ(loose->AddComponent<GOPoolMember>()->Original(), loose);
}

TEST_F(GOPoolMemberTest, ActivationFlagsDecideWhetherTheCopyIsSwitched) {
    struct Case {
        bool deactivateOnReturn;
        bool activateOnRetrieve;
        bool activeWhileAvailable;
    };
    for (Case c : {Case{true, true, false}, Case{false, true, true}}) {
        pool = MakePool(MakeTemplate("Bullet",
                                     [&](GOPoolMember& m) {
                                         m.SetDeactivateOnReturn(c.deactivateOnReturn);
                                         m.SetActivateOnRetrieve(c.activateOnRetrieve);
                                     }),
                        1);
        SceneObject* copy = pool->Retrieve();
        EXPECT_TRUE(copy->ActiveSelf());
        pool->Return(copy);
        EXPECT_EQ(copy->ActiveSelf(), c.activeWhileAvailable);
    }
}

TEST_F(GOPoolMemberTest, SetSelfNameTakesTheObjectName) {
    SceneObject* loose = SceneObject::Create("Coin");
    auto* member = loose->AddComponent<GOPoolMember>();
    member->SetSelfName();
    EXPECT_EQ(member->PrefabID(), "Coin");
}

TEST_F(GOPoolMemberTest, ACopyCarriesTheAuthoredSettingsAndNoPendingReturn) {
    SceneObject* copy = HandOut([](GOPoolMember& member) {
        member.SetPrefabID("Bullet7");
        member.SetDefaultInitialCount(4);
    });
    GOPoolMember& member = MemberOf(copy);
    EXPECT_EQ(member.PrefabID(), "Bullet7");
    EXPECT_EQ(member.DefaultInitialCount(), 4);
    EXPECT_TRUE(member.PoolMembership().IsRegistered());
    EXPECT_FALSE(member.IsReturning());
}

}  // namespace
}  // namespace varnel
