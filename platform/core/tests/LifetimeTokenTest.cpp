#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Subscription.h"

namespace {

using platform::Delegate;
using platform::Event;
using platform::LifetimeToken;
using platform::OutlivesCallee;
using platform::Subscription;

struct Hearer : LifetimeToken {
    int hits = 0;
    void OnHit(int) { ++hits; }
};

// The embedded form: the owner keeps the token as a member.
struct EmbeddingHearer {
    int hits = 0;
    void OnHit(int) { ++hits; }
    const LifetimeToken& Lifetime() const { return lifetime; }
    LifetimeToken lifetime;
};

struct Plain {
    int hits = 0;
    void OnHit(int) { ++hits; }
};

// Binding a member of an owner whose death nobody sees does not compile.
static_assert(platform::detail::WatchableOwner<Hearer>);
static_assert(platform::detail::WatchableOwner<const EmbeddingHearer>);
static_assert(!platform::detail::WatchableOwner<Plain>);

TEST(LifetimeToken, AnOwnerDestroyedFirstIsNeverCalled) {
    Event<int> event;
    auto derived = std::make_unique<Hearer>();
    auto embedding = std::make_unique<EmbeddingHearer>();
    event.Add<&Hearer::OnHit>(*derived);
    event.Add<&EmbeddingHearer::OnHit>(*embedding);
    Delegate<void(int)> slot = Delegate<void(int)>::Bind<&Hearer::OnHit>(*derived);
    derived.reset();
    embedding.reset();

    event.Raise(1);
    slot(1);
    EXPECT_FALSE(slot.IsAlive());
    EXPECT_EQ(event.Count(), 0);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(LifetimeToken, ASubscriberDestroyedInsideTheRaiseIsSkipped) {
    Event<int> event;
    auto later = std::make_unique<Hearer>();
    auto self = std::make_unique<Hearer>();
    int reached = 0;
    event.Add(&reached, "deletes the later one", [&](int) { later.reset(); });
    event.Add<&Hearer::OnHit>(*later);
    // A subscriber whose own callback destroys it: nothing touches it after it returns.
    event.Add(&reached, "deletes itself", [&](int) { self.reset(); });
    event.Add<&Hearer::OnHit>(*self);
    event.Add(&reached, "after", [&](int) { ++reached; });

    event.Raise(1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(event.Count(), 3);
}

TEST(LifetimeToken, ACopyHasALifetimeOfItsOwn) {
    Event<int> event;
    auto original = std::make_unique<Hearer>();
    Hearer copy = *original;
    event.Add<&Hearer::OnHit>(copy);
    event.Add<&Hearer::OnHit>(*original);
    original.reset();
    event.Raise(1);
    EXPECT_EQ(copy.hits, 1);
    // A fresh delegate for the same owner and method still removes the earlier one.
    EXPECT_TRUE(event.Remove<&Hearer::OnHit>(copy));
    EXPECT_EQ(event.Count(), 0);
}

TEST(LifetimeToken, TheEscapeBindsAnUnwatchedOwner) {
    static Plain outliving;
    outliving.hits = 0;
    Event<int> event;
    event.Add<&Plain::OnHit>(OutlivesCallee(outliving));
    event.Raise(1);
    EXPECT_EQ(outliving.hits, 1);
    EXPECT_TRUE(event.Remove<&Plain::OnHit>(OutlivesCallee(outliving)));
}

TEST(LifetimeToken, ALambdaOnBehalfOfATokenHolderIsWatched) {
    Event<int> event;
    auto owner = std::make_unique<Hearer>();
    int calls = 0;
    event.Add(owner.get(), "k", [&calls](int) { ++calls; });
    owner.reset();
    event.Raise(1);
    EXPECT_EQ(calls, 0);
}

TEST(Subscription, EndsWithItsHandle) {
    Event<int> event;
    Hearer hearer;
    int calls = 0;
    {
        Subscription member = platform::Subscribe<&Hearer::OnHit>(event, hearer);
        Subscription callable = platform::Subscribe(event, [&calls](int) { ++calls; });
        event.Raise(1);
        EXPECT_EQ(event.Count(), 2);
    }
    event.Raise(1);
    EXPECT_EQ(hearer.hits, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0);
}

TEST(Subscription, MovesResetsAndOutlivesItsEvent) {
    auto event = std::make_unique<Event<int>>();
    Plain plain;  // a plain owner needs no token when the subscription is held beside it
    Subscription first = platform::Subscribe<&Plain::OnHit>(*event, plain);
    Subscription moved = std::move(first);
    EXPECT_FALSE(first.IsActive());  // NOLINT(bugprone-use-after-move): a moved-from handle is inactive
    event->Raise(1);
    EXPECT_EQ(plain.hits, 1);

    moved.Reset();
    EXPECT_FALSE(moved.IsActive());
    event->Raise(1);
    EXPECT_EQ(plain.hits, 1);

    Subscription last = platform::Subscribe<&Plain::OnHit>(*event, plain);
    event.reset();  // the handle keeps nothing of the event
    last.Reset();
}

TEST(Subscription, DestroyedInsideTheRaiseThatReachesIt) {
    Event<int> event;
    Plain plain;
    Subscription subscription;
    event.Add(&plain, "resets", [&](int) { subscription.Reset(); });
    subscription = platform::Subscribe<&Plain::OnHit>(event, plain);
    event.Raise(1);
    EXPECT_EQ(plain.hits, 0);
}

// An interface handle to a plain item watches the item's token as it watches an engine object.
struct IHeard {
    virtual ~IHeard() = default;
};
struct HeardItem : IHeard, LifetimeToken {};

TEST(LifetimeToken, AnInterfaceHandleToAPlainItemReadsAbsentOnceItsTokenGoes) {
    auto item = std::make_unique<HeardItem>();
    platform::InterfaceRef<IHeard> handle(item.get());
    // Checked as numbers and truths once the item is gone: the optimiser warns of a pointer that may
    // be the freed item's being printed.
    const auto identity = reinterpret_cast<std::uintptr_t>(handle.Identity());
    EXPECT_EQ(handle.Get(), item.get());
    item.reset();
    EXPECT_TRUE(handle.Get() == nullptr);
    EXPECT_FALSE(handle);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(handle.Identity()), identity);

    struct Unwatched : IHeard {
    } unwatched;
    EXPECT_EQ(platform::InterfaceRef<IHeard>(&unwatched).Get(), &unwatched);
}

}  // namespace
