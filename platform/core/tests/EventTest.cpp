/*
 * Checks Delegate, a callable tied to an owner, and Event, a list of delegates called in
 * subscription order. Delegates are equal when owner and method, or owner and key, are equal, so
 * Remove can find a registration from a freshly built delegate. Owners derive from LifetimeToken
 * or Object, which lets an event skip registrations whose owner has died. A raise works through
 * the list as it stood at its start, so changes made by a callback show from the next raise.
 * Comparing AllocationCount before and after a step shows whether it used the heap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/testing/AllocationCount.h"

namespace {
using platform::testing::AllocationCount;
}  // namespace

namespace {

using platform::Delegate;
using platform::Event;

// An aggregate: the leading {} in Listener a{{}, &log, "a"} initialises the LifetimeToken base.
// The log is borrowed and must outlive the calls.
struct Listener : platform::LifetimeToken {
    std::vector<std::string>* log;
    std::string name;
    void OnHit(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + "-other:" + std::to_string(value)); }
    int Twice(int value) const { return value * 2; }
};

// Gets its lifetime tracking from platform::Object instead of LifetimeToken, so the tests cover
// both kinds of owner.
struct ObjectListener : platform::Object {
    int hits = 0;
    void OnHit(int) { ++hits; }
};

int FreeDouble(int value) { return value * 2; }
int FreeTriple(int value) { return value * 3; }

TEST(Delegate, EqualityByOwnerAndMethod) {
    std::vector<std::string> log;
    Listener a{{}, &log, "a"};
    Listener b{{}, &log, "b"};
    using D = Delegate<void(int)>;
    struct Case {
        const char* name;
        D left;
        D right;
        bool equal;
    };
    // For lambdas only owner and key are compared, so two different bodies under key "k" are
    // equal, and D::Key(&a, "k") can stand in without a body. A bound method does not equal a
    // lambda even if the key spells the method's name.
    const Case cases[] = {
        {"same owner and method", D::Bind<&Listener::OnHit>(a), D::Bind<&Listener::OnHit>(a), true},
        {"other owner", D::Bind<&Listener::OnHit>(a), D::Bind<&Listener::OnHit>(b), false},
        {"other method", D::Bind<&Listener::OnHit>(a), D::Bind<&Listener::OnOther>(a), false},
        {"lambda same key", D::FromLambda(&a, "k", [](int) {}),
         D::FromLambda(&a, "k", [&](int) { log.clear(); }), true},
        {"lambda other key", D::FromLambda(&a, "k", [](int) {}), D::FromLambda(&a, "j", [](int) {}), false},
        {"lambda other owner", D::FromLambda(&a, 1, [](int) {}), D::FromLambda(&b, 1, [](int) {}), false},
        {"lambda and key probe", D::FromLambda(&a, "k", [](int) {}), D::Key(&a, "k"), true},
        {"method and lambda", D::Bind<&Listener::OnHit>(a), D::FromLambda(&a, "OnHit", [](int) {}), false},
        {"empty and empty", D(), D(), true},
        {"empty and bound", D(), D::Bind<&Listener::OnHit>(a), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
    }
}

TEST(Delegate, InvokesMembersFunctionsAndLambdas) {
    std::vector<std::string> log;
    Listener a{{}, &log, "a"};
    Delegate<void(int)>::Bind<&Listener::OnHit>(a)(4);
    EXPECT_EQ(log, std::vector<std::string>{"a:4"});

    const Listener& constant = a;
    EXPECT_EQ((Delegate<int(int)>::Bind<&Listener::Twice>(constant)(5)), 10);
    EXPECT_EQ(Delegate<int(int)>::Bind<&FreeDouble>()(5), 10);
    EXPECT_FALSE(Delegate<int(int)>::Bind<&FreeDouble>() == Delegate<int(int)>::Bind<&FreeTriple>());

    // A capture too large for the in-place buffer still works, and copies stay independent.
    std::array<int, 16> big{};
    big[15] = 7;
    // The capture is 16 ints, 64 bytes where int has four. After the original is cleared, the copy
    // must still hold its own array and return 7 + 1 = 8.
    auto large = Delegate<int(int)>::FromLambda(nullptr, "big", [big](int v) { return big[15] + v; });
    auto copy = large;
    large = nullptr;
    EXPECT_EQ(copy(1), 8);
}

TEST(Delegate, EmptyInvokeIsNullReference) {
    Delegate<void()> empty;
    EXPECT_FALSE(empty);
    // Calling an empty delegate throws, unlike calling one whose owner has died, which is skipped
    // quietly.
    EXPECT_THROW(empty(), platform::NullReferenceError);
}

TEST(Delegate, DestroyedEngineObjectOwnerIsNotAlive) {
    auto owner = std::make_unique<ObjectListener>();
    // The lambda does not touch its owner, so it could still run after the owner's death. The
    // later result of 0 instead of 2 therefore shows that the call was skipped.
    auto d = Delegate<int(int)>::FromLambda(owner.get(), "k", [](int v) { return v + 1; });
    EXPECT_TRUE(d.IsAlive());
    EXPECT_EQ(d(1), 2);
    owner.reset();
    EXPECT_FALSE(d.IsAlive());
    EXPECT_EQ(d(1), 0);  // skipped, default result
}

TEST(Delegate, MemberBindAllocatesNothing) {
    std::vector<std::string> log;
    Listener a{{}, &log, "a"};
    // Read after the log and listener are built, so their own allocations do not enter the
    // comparison.
    size_t before = AllocationCount();
    auto d = Delegate<int(int)>::Bind<&Listener::Twice>(a);
    auto copy = d;  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is measured
    // Captures a single reference, small enough to stay in the delegate's in-place buffer, also
    // when copied.
    auto small = Delegate<int(int)>::FromLambda(&a, "k", [&a](int v) { return a.Twice(v); });
    auto smallCopy = small;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(copy(2) + smallCopy(2), 8);
}

// The framework builds a new fixture for each test, so log and event start empty. Member order
// matters: log precedes the listeners that point to it, and event is destroyed before its owners.
class EventTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    Listener a{{}, &log, "a"};
    Listener b{{}, &log, "b"};
    Event<int> event;
    using D = Delegate<void(int)>;
};

TEST_F(EventTest, RaisesInSubscriptionOrder) {
    event.Add<&Listener::OnHit>(a);
    event += D::Bind<&Listener::OnHit>(b);
    event.Add(&a, "lambda", [this](int v) { log.push_back("lambda:" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "lambda:1"}));
    EXPECT_EQ(event.Count(), 3);
}

TEST_F(EventTest, RemoveTakesOutTheLastEqualRegistration) {
    event.Add<&Listener::OnHit>(a);
    event.Add<&Listener::OnHit>(b);
    event.Add<&Listener::OnHit>(a);
    event.Add<&Listener::OnOther>(a);
    // A fresh delegate for the same owner and method removes the later of the two.
    EXPECT_TRUE(event.Remove(D::Bind<&Listener::OnHit>(a)));
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "a-other:2"}));

    // Takes out the first and now only OnHit registration of a, so the next removal finds none.
    // b's OnHit and a's OnOther remain, hence the count of 2.
    event -= D::Bind<&Listener::OnHit>(a);
    EXPECT_FALSE(event.Remove(D::Bind<&Listener::OnHit>(a)));
    EXPECT_TRUE(event.Remove(&a, "missing") == false);
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(EventTest, LambdaRemovedByOwnerAndKey) {
    // Equal keys do not replace each other; both lambdas are listed, and removal takes the later
    // one.
    event.Add(&a, "k", [this](int) { log.push_back("first"); });
    event.Add(&a, "k", [this](int) { log.push_back("second"); });
    EXPECT_TRUE(event.Remove(&a, "k"));
    event.Raise(0);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNextRaise) {
    bool changed = false;
    event.Add(&a, "changer", [&](int) {
        // Limits the edits to the first raise. Without it the second raise would subscribe OnOther
        // once more.
        if (changed) return;
        changed = true;
        event.Remove<&Listener::OnHit>(b);  // still called in this raise
        event.Add<&Listener::OnOther>(a);   // first called in the next raise
    });
    event.Add<&Listener::OnHit>(b);
    event.Raise(1);
    EXPECT_EQ(log, std::vector<std::string>{"b:1"});
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, std::vector<std::string>{"a-other:2"});
}

TEST_F(EventTest, NestedRaiseSeesItsOwnList) {
    int depth = 0;
    event.Add(&a, "nest", [&](int v) {
        // Only the outer call enters the branch, so the nested raise does not recurse again. It
        // sees the new listener and logs b:2, while the outer raise keeps its older list and does
        // not log b:1.
        if (depth++ == 0) {
            event.Add<&Listener::OnHit>(b);
            event.Raise(v + 1);
        }
    });
    event.Raise(1);
    EXPECT_EQ(log, std::vector<std::string>{"b:2"});
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(EventTest, ThrowingSubscriberEndsTheRaiseAndPropagates) {
    event.Add<&Listener::OnHit>(a);
    event.Add(&b, "thrower", [](int) { throw std::runtime_error("boom"); });
    event.Add<&Listener::OnHit>(b);
    // The thrower stands between the two listeners, so a is called and b is not reached.
    EXPECT_THROW(event.Raise(3), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a:3"});
    // The list is intact afterwards and can be changed in place again.
    event.Remove(&b, "thrower");
    log.clear();
    event.Raise(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a:4", "b:4"}));
}

TEST_F(EventTest, DestroyedOwnersAreSkippedAndDropped) {
    auto dead = std::make_unique<ObjectListener>();
    ObjectListener alive;
    event.Add<&ObjectListener::OnHit>(*dead);
    event.Add<&ObjectListener::OnHit>(alive);
    dead.reset();
    event.Raise(1);
    EXPECT_EQ(alive.hits, 1);
    // The raise has dropped the dead registration, so only the live owner is counted.
    EXPECT_EQ(event.Count(), 1);
    EXPECT_TRUE(event.HasSubscribers());
}

TEST_F(EventTest, CallbackMayDestroyTheEvent) {
    auto owned = std::make_unique<Event<int>>();
    // Destroys the event while its own Raise is running. The list being walked has to outlive the
    // event, since the next listener is still called and logs a:5.
    owned->Add(&a, "killer", [&](int) { owned.reset(); });
    owned->Add<&Listener::OnHit>(a);
    owned->Raise(5);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"a:5"});
}

TEST_F(EventTest, EmptyAndClearedEventsAreSkipped) {
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(1);
    // A raise checks only the owners of what is listed, so an empty delegate is never listed.
    event.Add(D());
    EXPECT_FALSE(event.MayHaveSubscribers());
    event.Add<&Listener::OnHit>(a);
    EXPECT_TRUE(event.Contains(D::Bind<&Listener::OnHit>(a)));
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(event.Count(), 0);
    event.Raise(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, CopyStartsWithoutSubscribers) {
    event.Add<&Listener::OnHit>(a);
    Event<int> copy = event;
    EXPECT_FALSE(copy.HasSubscribers());
    // Moving differs from copying: the subscription goes along to the new event.
    Event<int> moved = std::move(event);
    EXPECT_EQ(moved.Count(), 1);
}

TEST_F(EventTest, RaisingAllocatesNothing) {
    event.Add<&Listener::OnOther>(b);
    event.Add(&a, "switch", [this](int) {
        // A state switch during the raise: out and back in again.
        event.Remove<&Listener::OnOther>(b);
        event.Add<&Listener::OnOther>(b);
    });
    // Keeps growth of the log itself out of the measurement: thirteen raises add one entry each,
    // well under 64.
    log.reserve(64);
    // The first raises may allocate while the lists find their size; only the steady state after
    // them has to be free of allocations.
    for (int i = 0; i < 3; ++i) event.Raise(i);  // warm up the lists
    size_t before = AllocationCount();
    for (int i = 0; i < 10; ++i) event.Raise(i);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace

namespace {

struct Counted : platform::LifetimeToken {
    std::vector<int>* calls;
    int id;
    void OnHit(int) { calls->push_back(id); }
};

using CountedDelegate = Delegate<void(int)>;

// Listeners that leave by dying stay listed until the list next grows; the live ones keep their
// subscription order throughout, and a departed one can no longer be removed.
TEST(EventLazyDrop, OrderAndRemovalSurviveDeadRegistrations) {
    std::vector<int> calls;
    Event<int> event;
    std::vector<std::unique_ptr<Counted>> listeners;
    for (int id = 0; id < 40; ++id) {
        listeners.push_back(std::make_unique<Counted>(Counted{{}, &calls, id}));
        event.Add<&Counted::OnHit>(*listeners.back());
        // Every third listener dies as soon as it has subscribed.
        if (id % 3 == 0) {
            // Must be bound while the listener is alive, since Bind takes a reference to it. Once
            // the owner has died, even this matching delegate removes nothing.
            CountedDelegate dead = CountedDelegate::Bind<&Counted::OnHit>(*listeners.back());
            listeners.back().reset();
            EXPECT_FALSE(event.Remove(dead)) << id;
        }
    }
    std::vector<int> expected;
    // The ids 0, 3, up to 39 have died, which makes 14 of 40 and leaves 26 in their original
    // order.
    for (int id = 0; id < 40; ++id) {
        if (id % 3 != 0) expected.push_back(id);
    }
    event.Raise(0);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(event.Count(), static_cast<int>(expected.size()));

    // Unsubscribing last first takes each out in turn and leaves the rest in order.
    for (size_t i = 0; i < 10; ++i) {
        int id = expected.back();
        EXPECT_TRUE(event.Remove(CountedDelegate::Bind<&Counted::OnHit>(*listeners[static_cast<size_t>(id)])))
            << id;
        expected.pop_back();
    }
    calls.clear();
    event.Raise(1);
    EXPECT_EQ(calls, expected);
}

// A listener made where a departed one lived is another listener: it neither removes the old
// registration nor is called through it.
TEST(EventLazyDrop, NewOwnerAtADepartedOwnersAddressIsAnother) {
    std::vector<int> calls;
    Event<int> event;
    // A fixed buffer guarantees that the second listener gets exactly the address of the first,
    // which separate heap allocations would not.
    alignas(Counted) unsigned char storage[sizeof(Counted)];
    auto* first = new (storage) Counted{{}, &calls, 1};
    event.Add<&Counted::OnHit>(*first);
    // Ends the first listener's lifetime but keeps its memory, so the event's registration now
    // refers to a departed owner.
    first->~Counted();
    auto* second = new (storage) Counted{{}, &calls, 2};
    // Address and method are the same, yet nothing is removed: equality has to consider the
    // owner's lifetime and not just its pointer.
    EXPECT_FALSE(event.Remove(CountedDelegate::Bind<&Counted::OnHit>(*second)));
    event.Raise(0);
    EXPECT_TRUE(calls.empty());
    event.Add<&Counted::OnHit>(*second);
    event.Raise(1);
    EXPECT_EQ(calls, std::vector<int>{2});
    EXPECT_TRUE(event.Remove(CountedDelegate::Bind<&Counted::OnHit>(*second)));
    EXPECT_EQ(event.Count(), 0);
    // Objects made by placement new are not destroyed with their buffer, so the destructor is
    // called by hand.
    second->~Counted();
}

}  // namespace
