/*
 * Exercises the event registries that find handlers by a string id, either in a global table or in
 * the table of one main. Calls are static, so entries belong to the registry of one signature and
 * not to the fixture. Handlers append to a shared journal, which lets one comparison check both
 * who ran and in what order. A global raise tolerates an unknown id; on a main, Raise throws for
 * one and TryRaise does not. A main's tables last until its removeData signal is raised, which the
 * registry subscribes to when it first stores something for that main.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/RodiEventRegistry.h"
#include "framework/events/RodiReturnEventRegistry.h"
#include "framework/mains/tests/MainStub.h"
#include "platform/core/Errors.h"
#include "platform/core/LifetimeToken.h"

namespace varnel {
namespace {

struct RegistryMain : testing::MainStub<IMainBehaviour, MainTypes::Custom> {};

using Registry = RodiEventRegistry<>;
using Action = Registry::Action;

// Deriving from LifetimeToken is what lets a bound handler notice that its hearer is gone and be
// skipped, instead of calling into a dead object.
struct RegistryHearer : platform::LifetimeToken {
    // The journal is held by reference, so it has to outlive the hearer.
    RegistryHearer(std::vector<std::string>& journal, std::string name)
        : journal(journal), name(std::move(name)) {}
    void Heard() { journal.push_back(name); }
    void HeardNumber(int value) { journal.push_back(name + std::to_string(value)); }
    void HeardPair(int a, const std::string& b) { journal.push_back(name + std::to_string(a) + b); }
    int Answer() { return answer; }
    std::vector<std::string>& journal;
    std::string name;
    int answer = 0;
};

// Member order matters: the journal is declared before the hearers that refer to it, so it is
// built first and destroyed last.
class KeyedEventRegistryTest : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    RegistryHearer a{journal, "A"}, b{journal, "B"}, c{journal, "C"};
    RegistryMain m1, m2;
};

TEST_F(KeyedEventRegistryTest, AnEmptyRegistryIsTolerantExceptForTheStrictRaiseOnAMain) {
    Registry::Raise("K");
    Registry::TryRaise(&m1, "K");
    // The main has no entry for the id yet, so the strict form throws where TryRaise above
    // returned quietly.
    EXPECT_THROW(Registry::Raise(&m1, "K"), platform::KeyNotFoundError);
    EXPECT_FALSE(Registry::ContainsEvent("K"));
    EXPECT_FALSE(Registry::ContainsEvent(&m1, "K"));

    Registry::Install(&m1, "K");
    Registry::Raise(&m1, "K");  // installed and empty: nothing, no failure
    EXPECT_TRUE(Registry::ContainsEvent(&m1, "K"));
    EXPECT_FALSE(Registry::ContainsEvent("K"));
    // Installing on m1 gave m2 nothing, so the same id still fails there.
    EXPECT_THROW(Registry::Raise(&m2, "K"), platform::KeyNotFoundError);
    EXPECT_TRUE(journal.empty());
}

TEST_F(KeyedEventRegistryTest, HandlersRunInRegistrationOrderAndUnregisterTakesTheLastEqualOne) {
    // The first hearer is registered twice, and duplicates are kept, so the list becomes A, B, C,
    // A.
    for (RegistryHearer* h : {&a, &b, &c, &a})
        Registry::Register(&m1, "K", Action::Bind<&RegistryHearer::Heard>(*h));
    Registry::Raise(&m1, "K");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C", "A"}));
    journal.clear();
    // Handlers compare by target and method, so this new one matches the stored ones. The search
    // takes the last match: A, B, C, A becomes A, B, C. Taking the first would have left B, C, A.
    Registry::Unregister(&m1, "K", Action::Bind<&RegistryHearer::Heard>(a));  // a freshly made handler
    // An unknown id, and on the next line a main without tables, are both ignored by Unregister.
    Registry::Unregister(&m1, "Other", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Unregister(&m2, "K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Raise(&m1, "K");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(Registry::ContainsEvent(&m2, "K"));  // unregistering created nothing
}

TEST_F(KeyedEventRegistryTest, TheEntryStaysAfterItsLastHandlerLeaves) {
    Registry::Register(&m1, "K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Register("K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Unregister(&m1, "K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Unregister("K", Action::Bind<&RegistryHearer::Heard>(a));
    EXPECT_TRUE(Registry::ContainsEvent(&m1, "K"));
    EXPECT_TRUE(Registry::ContainsEvent("K"));
    // The strict raise does not throw, because what counts is that the entry exists, not that it
    // holds a handler.
    Registry::Raise(&m1, "K");
    Registry::Raise("K");
    EXPECT_TRUE(journal.empty());
}

TEST_F(KeyedEventRegistryTest, GlobalAndPerMainTablesAreIndependent) {
    Registry::Register("K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Register(&m1, "K", Action::Bind<&RegistryHearer::Heard>(b));
    Registry::Register(&m2, "K", Action::Bind<&RegistryHearer::Heard>(c));
    Registry::Raise("K");
    Registry::Raise(&m1, "K");
    Registry::Raise(&m2, "K");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));

    journal.clear();
    // Remove deletes the entry itself, whereas Unregister would leave it empty. The raise and the
    // Unregister that follow therefore meet an unknown id and do nothing.
    Registry::Remove("K");  // the mains' entries stay
    Registry::Raise("K");
    Registry::Unregister("K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Raise(&m1, "K");
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(Registry::ContainsEvent("K"));
}

TEST_F(KeyedEventRegistryTest, IdsAreComparedExactly) {
    Registry::Register("Hit", Action::Bind<&RegistryHearer::Heard>(a));
    // Neither case nor surrounding space is normalised: "hit" and "Hit " are both different ids
    // from "Hit", and a global raise of an unknown id is silent.
    Registry::Raise("hit");
    Registry::Raise("Hit ");
    EXPECT_TRUE(journal.empty());
}

TEST_F(KeyedEventRegistryTest, EachSignatureHasItsOwnTables) {
    RodiEventRegistry<int>::Register("K",
                                     RodiEventRegistry<int>::Action::Bind<&RegistryHearer::HeardNumber>(a));
    // The handler sits in the int registry, so the same id raised with no argument, with a float,
    // or as a request for an int reaches other tables. The float is not converted to reach it.
    Registry::Raise("K");
    RodiEventRegistry<float>::Raise("K", 1.0f);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. With no handler, the request answers 0.
    EXPECT_EQ((RodiReturnEventRegistry<int, int>::Raise("K", 1)), 0);
    EXPECT_TRUE(journal.empty());
    RodiEventRegistry<int>::Raise("K", 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"A7"}));
}

TEST_F(KeyedEventRegistryTest, TheTwoArgumentFormPassesBothArguments) {
    using Pair = RodiEventRegistry<int, std::string>;
    Pair::Register(&m1, "K", Pair::Action::Bind<&RegistryHearer::HeardPair>(a));
    Pair::Raise(&m1, "K", 3, "x");
    // The second main has no entry, so this raise is dropped and "A4y" does not show up in the
    // journal.
    Pair::TryRaise(&m2, "K", 4, "y");
    EXPECT_EQ(journal, (std::vector<std::string>{"A3x"}));
}

TEST_F(KeyedEventRegistryTest, AMainsRemovalRequestDropsItsTablesInEverySignatureOnce) {
    Registry::Register(&m1, "K", Action::Bind<&RegistryHearer::Heard>(a));
    // A second id on the same main goes into the table that exists already, so the subscription
    // count stays at 1.
    Registry::Register(&m1, "L", Action::Bind<&RegistryHearer::Heard>(a));
    EXPECT_EQ(m1.removeData.Count(), 1);  // one subscription per signature
    // Another signature has its own table for this main and subscribes separately, which brings
    // the count to 2. Installing without a handler is enough.
    RodiEventRegistry<int>::Install(&m1, "K");
    EXPECT_EQ(m1.removeData.Count(), 2);
    Registry::Register("K", Action::Bind<&RegistryHearer::Heard>(b));
    Registry::Register(&m2, "K", Action::Bind<&RegistryHearer::Heard>(c));

    // One raise makes both signatures drop their tables for m1 and end their subscriptions, so the
    // count goes from 2 to 0.
    m1.removeData.Raise(m1);
    EXPECT_EQ(m1.removeData.Count(), 0);
    EXPECT_FALSE(Registry::ContainsEvent(&m1, "K"));
    EXPECT_FALSE(Registry::ContainsEvent(&m1, "L"));
    EXPECT_FALSE(RodiEventRegistry<int>::ContainsEvent(&m1, "K"));
    EXPECT_THROW(Registry::Raise(&m1, "K"), platform::KeyNotFoundError);
    // With the tables gone, the main behaves like one that was never used: TryRaise and Unregister
    // do nothing, and the strict raise above throws. The global entry and that of m2 survive,
    // hence B and C below.
    Registry::TryRaise(&m1, "K");
    Registry::Unregister(&m1, "K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Raise("K");
    Registry::Raise(&m2, "K");
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "C"}));

    // A later registration starts a new table with a new subscription.
    Registry::Register(&m1, "K", Action::Bind<&RegistryHearer::Heard>(a));
    EXPECT_EQ(m1.removeData.Count(), 1);
}

TEST_F(KeyedEventRegistryTest, ARunningRaiseCallsTheListItRead) {
    // The first raise reads the list as remover, B. The remover takes B out and adds C, yet B
    // still runs and C does not. The second raise reads remover, C; the C added during that pass
    // waits for a later raise.
    Registry::Register("K", Action::FromLambda(&a, "remover", [&] {
                           journal.push_back("first");
                           Registry::Unregister("K", Action::Bind<&RegistryHearer::Heard>(b));
                           Registry::Register("K", Action::Bind<&RegistryHearer::Heard>(c));
                           // A main's removal in the middle of a global raise must not disturb
                           // that raise either.
                           m1.removeData.Raise(m1);
                       }));
    Registry::Register("K", Action::Bind<&RegistryHearer::Heard>(b));
    Registry::Raise("K");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "B"}));
    journal.clear();
    Registry::Raise("K");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "C"}));
}

TEST_F(KeyedEventRegistryTest, AFailingHandlerEndsThatRaiseOnly) {
    bool fail = true;
    // The flag is captured by reference, so clearing it later changes the stored handler without
    // registering it again.
    Registry::Register(&m1, "K", Action::FromLambda(&a, "thrower", [&] {
        if (fail) throw std::runtime_error("boom");
    }));
    Registry::Register(&m1, "K", Action::Bind<&RegistryHearer::Heard>(b));
    // The exception leaves Raise at the first handler, so B is not reached. Both handlers stay
    // registered, and the next raise runs to the end.
    EXPECT_THROW(Registry::Raise(&m1, "K"), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    fail = false;
    Registry::Raise(&m1, "K");
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

TEST_F(KeyedEventRegistryTest, AHandlerWhoseOwnerIsGoneIsSkipped) {
    {
        // Destroyed at the end of this block without being unregistered, so its handler is still
        // stored when the raise comes.
        RegistryHearer gone(journal, "gone");
        Registry::Register("K", Action::Bind<&RegistryHearer::Heard>(gone));
    }
    Registry::Register("K", Action::Bind<&RegistryHearer::Heard>(a));
    Registry::Raise("K");
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
}

TEST_F(KeyedEventRegistryTest, ANullMainIsAnArgumentError) {
    IMainBehaviour* none = nullptr;
    // A null main is refused even by the calls that put up with unknown ids, such as TryRaise and
    // Unregister, so a caller's mistake is not taken for a missing event.
    EXPECT_THROW(Registry::Install(none, "K"), platform::ArgumentError);
    EXPECT_THROW(Registry::Register(none, "K", Action::Bind<&RegistryHearer::Heard>(a)),
                 platform::ArgumentError);
    EXPECT_THROW(Registry::Unregister(none, "K", Action::Bind<&RegistryHearer::Heard>(a)),
                 platform::ArgumentError);
    EXPECT_THROW(Registry::TryRaise(none, "K"), platform::ArgumentError);
    EXPECT_THROW((void)Registry::ContainsEvent(none, "K"), platform::ArgumentError);
}

struct Record {
    int value = 0;
};

TEST_F(KeyedEventRegistryTest, EachHandlerGetsItsOwnCopyOfTheRecord) {
    using Records = RodiEventRegistry<Record>;
    std::vector<int> seen;
    // Handlers take the record by value. The first sets its copy to 99, and the second still sees
    // 5; a shared record would give 5, 99.
    Records::Register("K", Records::Action::FromLambda(&a, 1, [&](Record r) {
                          seen.push_back(r.value);
                          r.value = 99;
                      }));
    Records::Register("K", Records::Action::FromLambda(&a, 2, [&](Record r) { seen.push_back(r.value); }));
    Records::Raise("K", Record{5});
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
}

TEST_F(KeyedEventRegistryTest, ARequestAnswersTheLastHandlersValueOrTheDefault) {
    using Requests = RodiReturnEventRegistry<int>;
    // Without an entry, a global request answers the value-initialised result: 0, false, 0.0f or a
    // null pointer, depending on the return type.
    EXPECT_EQ(Requests::Raise("K"), 0);
    EXPECT_FALSE(RodiReturnEventRegistry<bool>::Raise("K"));
    EXPECT_FLOAT_EQ((RodiReturnEventRegistry<int, float>::Raise("K", 1)), 0.0f);
    EXPECT_EQ(RodiReturnEventRegistry<IMainBehaviour*>::Raise("K"), nullptr);
    EXPECT_EQ(Requests::TryRaise(&m1, "K"), 0);
    EXPECT_THROW(Requests::Raise(&m1, "K"), platform::KeyNotFoundError);

    a.answer = 1;
    b.answer = 2;
    Requests::Register(&m1, "K", Requests::Action::Bind<&RegistryHearer::Answer>(a));
    Requests::Register(&m1, "K", Requests::Action::Bind<&RegistryHearer::Answer>(b));
    // Both handlers are registered, and the answer is that of the last one, 2. Taking it out
    // leaves 1, and taking out the other leaves an empty entry that answers 0.
    EXPECT_EQ(Requests::Raise(&m1, "K"), 2);
    Requests::Unregister(&m1, "K", Requests::Action::Bind<&RegistryHearer::Answer>(b));
    EXPECT_EQ(Requests::Raise(&m1, "K"), 1);
    Requests::Unregister(&m1, "K", Requests::Action::Bind<&RegistryHearer::Answer>(a));
    EXPECT_EQ(Requests::Raise(&m1, "K"), 0);  // an empty entry answers the default
    m1.removeData.Raise(m1);
    // The entry itself is gone now, so the strict request throws instead of answering the default
    // as it did while the entry was empty.
    EXPECT_THROW(Requests::Raise(&m1, "K"), platform::KeyNotFoundError);
}

}  // namespace
}  // namespace varnel
