/*
 * Pins down how an event asset and the signal inside it deliver a raise. Calls on the asset go to
 * its current signal, which keeps two groups, callbacks and listener objects, and runs the
 * callbacks first. The groups follow different rules for duplicates, for clearing and for changes
 * made while a raise is running. The tests read the results from a shared journal of names. The
 * last test covers the creation hook that event keys share with other generic keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/RodiEventKey.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
namespace {

// A callback target that writes its own name, so two hearers on one asset can be told apart.
struct Hearer : platform::LifetimeToken {
    explicit Hearer(std::vector<std::string>& journal, std::string name = "a")
        : journal(journal), name(name) {}
    void Heard() { journal.push_back(name); }
    std::vector<std::string>& journal;
    std::string name;
};

struct ListenerObject : IEventSignalListener {
    explicit ListenerObject(std::vector<std::string>& journal, std::string name)
        : journal(journal), name(name) {}
    // Writes the name before running the hook, so the journal shows that the object was reached
    // even when the hook throws.
    void OnInvoked() override {
        journal.push_back(name);
        if (onInvoked) onInvoked();
    }
    std::vector<std::string>& journal;
    std::string name;
    std::function<void()> onInvoked;
};

class EventSignalTest : public ::testing::Test {
  protected:
    EventSignalContainer* asset = platform::DataAsset::Create<EventSignalContainer>("OnLevelWon");
    std::vector<std::string> journal;
};

// Callbacks may repeat: two registrations give two entries per raise. Removing one leaves one, so
// the second counted raise brings the journal from 2 to 3.
TEST_F(EventSignalTest, RegistrationsRunOncePerRegistrationAndLeaveByAnEqualCallback) {
    Hearer a(journal);
    asset->Raise();
    asset->Register<&Hearer::Heard>(a);
    asset->Register<&Hearer::Heard>(a);
    asset->Raise();
    EXPECT_EQ(journal.size(), 2u);
    asset->Unregister(EventAction::Bind<&Hearer::Heard>(a));  // a freshly made, equal callback
    asset->Raise();
    EXPECT_EQ(journal.size(), 3u);
    asset->Unregister<&Hearer::Heard>(a);
    // Nothing is left to remove here, and the extra call is harmless. The empty callback
    // registered next is ignored too, so the raise adds no entry.
    asset->Unregister<&Hearer::Heard>(a);
    asset->Register(EventAction());
    asset->Raise();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(EventSignalTest, ChangesDuringARaiseCountFromTheNextRaise) {
    Hearer late(journal, "late");
    // A lambda has no method to compare, so the owner and a name identify it; Key builds an equal
    // identity for removal.
    asset->Register(EventAction::FromLambda(this, "self-removing", [&] {
        journal.push_back("self");
        asset->Unregister(EventAction::Key(this, "self-removing"));
        asset->Register<&Hearer::Heard>(late);
    }));
    // A raise works on the callbacks present when it began: "late" joins during this one and is
    // first heard in the next, where "self" is already gone.
    asset->Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"self"}));
    asset->Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "late"}));
}

TEST_F(EventSignalTest, ANestedRaiseRunsCompletelyBeforeTheOuterGoesOn) {
    bool raisedAgain = false;
    Hearer after(journal, "after");
    asset->Register(EventAction::FromLambda(this, "nest", [&] {
        journal.push_back("first");
        // Without this guard each raise would start another one without end.
        if (!raisedAgain) {
            raisedAgain = true;
            asset->Raise();
        }
    }));
    asset->Register<&Hearer::Heard>(after);
    asset->Raise();
    // The outer raise writes "first" and starts the inner one, which writes "first" and "after";
    // only then does the outer reach its own "after".
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "after", "after"}));
}

TEST_F(EventSignalTest, CallbacksRunBeforeListenerObjects) {
    ListenerObject object(journal, "object");
    Hearer callback(journal, "callback");
    // Registered before the callback on purpose, so the expected order cannot come from the order
    // of registration.
    asset->Signal()->Register(object, {});
    asset->Register<&Hearer::Heard>(callback);
    asset->Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"callback", "object"}));
}

// ClearAllListeners drops only listener objects without DoNotClear. ClearForced removes the
// callback and the kept object as well, so the last raise leaves the journal at 2 entries.
TEST_F(EventSignalTest, ClearingKeepsCallbacksAndKeptListenersUntilForced) {
    ListenerObject kept(journal, "kept");
    ListenerObject dropped(journal, "dropped");
    Hearer callback(journal, "callback");
    EventSignal& signal = *asset->Signal();
    signal.Register(kept, {.DoNotClear = true});
    signal.Register(dropped, {});
    asset->Register<&Hearer::Heard>(callback);

    asset->ClearAllListeners();
    asset->Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"callback", "kept"}));
    asset->ClearForced();
    asset->Raise();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(EventSignalTest, ListenerObjectsAreTakenOnceAndRefuseChangesDuringTheirWalk) {
    ListenerObject first(journal, "first");
    ListenerObject second(journal, "second");
    EventSignal& signal = *asset->Signal();
    signal.Register(first, {});
    // Unlike callbacks, a listener object can be in the signal only once.
    EXPECT_THROW(signal.Register(first, {}), platform::DuplicateKeyError);
    signal.Register(second, {});
    // Listener objects are walked in place, so a change from inside the walk throws. The error
    // leaves through Raise and "second" is not reached.
    first.onInvoked = [&] { signal.Unregister(second); };
    EXPECT_THROW(asset->Raise(), platform::InvalidOperationError);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

// The exception passes through Raise to the caller. The object stays silent because callbacks go
// first, and the failed callback remains registered.
TEST_F(EventSignalTest, AFailingCallbackEndsTheRaiseAndKeepsRegistrations) {
    ListenerObject object(journal, "object");
    asset->Signal()->Register(object, {});
    asset->Register(EventAction::FromLambda(this, "fails", [] { throw platform::UsageError("bad"); }));
    EXPECT_THROW(asset->Raise(), platform::UsageError);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(asset->Signal()->CallbackCount(), 1);
}

TEST_F(EventSignalTest, ASetSignalReplacesAndEmptiesTheOldOne) {
    Hearer old(journal, "old");
    Hearer fresh(journal, "fresh");
    // The test keeps its own pointer, so the old signal can still be inspected after it was
    // replaced.
    auto previous = std::make_shared<EventSignal>();
    asset->SetEventSignal(previous);
    asset->Register<&Hearer::Heard>(old);
    auto other = std::make_shared<EventSignal>();
    other->Register<&Hearer::Heard>(fresh);
    // The new signal arrives with its own registration intact, while the callbacks of the replaced
    // one are dropped and not carried over.
    asset->SetEventSignal(other);
    asset->Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"fresh"}));
    EXPECT_EQ(previous->CallbackCount(), 0);
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST(RodiEventKeyTest, CreatingOneRaisesTheGenericKeyCreation) {
    int created = 0;
    // The hook is static and the lambda refers to a local counter, so it must be removed before
    // the test ends, with the same owner and name.
    GenericKey::onCreate().Add(&created, "count", [&](GenericKey&) { ++created; });
    platform::DataAsset::Create<RodiEventKey>("OnHit", [](RodiEventKey& key) { key._id = "OnHit"; });
    EXPECT_EQ(created, 1);
    GenericKey::onCreate().Remove(&created, "count");
}

}  // namespace
}  // namespace varnel
