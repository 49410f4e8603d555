/*
 * Fixes the contract between the two views that these containers keep of the same elements: an
 * ordered list that may hold repeats, and a set of the distinct ones. Most tests fill a
 * ListHashSet, attach a Recorder, change the container, and then compare both the list and the
 * order of the recorded events. Event order is part of the contract and differs by operation: some
 * raise their events before the list changes, others after. The ListSet and ListIndexed tests
 * cover when the set view catches up with a changed list.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/collections/ListSet.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// Records every event of one ListHashSet<std::string> as "change", "+x" or "-x".
struct Recorder : platform::LifetimeToken {
    Strings seen;
    ListHashSet<std::string>* target = nullptr;
    // Copy of the list as it stood at the latest add or remove event, which reveals whether that
    // event came before or after the change. Change events do not update it.
    Strings listAtEvent;

    void OnAdd(const ListHashSetAddArgs<std::string>& args) {
        // Compares addresses, so the container must already be in its final place when the
        // recorder attaches. Moving it afterwards would make this check fail.
        EXPECT_EQ(args.Sender, target);
        seen.push_back("+" + args.Added);
        listAtEvent = target->List();
    }
    void OnRemove(const ListHashSetRemoveArgs<std::string>& args) {
        EXPECT_EQ(args.Sender, target);
        seen.push_back("-" + args.Removed);
        listAtEvent = target->List();
    }
    void OnChanged(const ListHashSetChangeArgs<std::string>& args) {
        EXPECT_EQ(args.Sender, target);
        seen.push_back("change");
    }
    void Listen(ListHashSet<std::string>& set) {
        // Set before the handlers are attached, because they read the list through this pointer.
        target = &set;
        set.onAdd().Add<&Recorder::OnAdd>(*this);
        set.onRemove().Add<&Recorder::OnRemove>(*this);
        set.onChanged().Add<&Recorder::OnChanged>(*this);
    }
};

ListHashSet<std::string> WithEvents(Strings items = {}) {
    ListHashSet<std::string> set;
    // Filled while the flags are still off; the events are switched on only afterwards, so a test
    // starts from a given list with nothing pending.
    set.SetList(std::move(items));
    set._enableAddEvent = set._enableRemoveEvent = set._enableChangedEvent = true;
    return set;
}

TEST(ListHashSetTest, AddAppendsOnceAndRaisesChangedThenAdd) {
    auto set = WithEvents();
    Recorder recorder;
    recorder.Listen(set);
    EXPECT_TRUE(set.Add("a"));
    // The refused add returns false and leaves no trace in the recording, neither a change nor an
    // add.
    EXPECT_FALSE(set.Add("a"));
    set.AddItem("b");
    EXPECT_EQ(set.List(), (Strings{"a", "b"}));
    EXPECT_EQ(recorder.seen, (Strings{"change", "+a", "change", "+b"}));
}

TEST(ListHashSetTest, RemoveRaisesChangedThenRemoveAndIgnoresAbsent) {
    auto set = WithEvents({"a", "b"});
    Recorder recorder;
    recorder.Listen(set);
    EXPECT_FALSE(set.Remove("x"));
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_TRUE(set.Remove("a"));
    EXPECT_EQ(set.List(), Strings{"b"});
    EXPECT_EQ(recorder.seen, (Strings{"change", "-a"}));
}

TEST(ListHashSetTest, FlagsOffRaiseNothing) {
    // Built without the helper on purpose: the three flags keep their defaults, which are off. The
    // list runs through [a], [b, a], [c, a], [a] and empty, so these calls do real work and still
    // raise nothing.
    ListHashSet<std::string> set;
    Recorder recorder;
    recorder.Listen(set);
    set.Add("a");
    set.Insert(0, "b");
    set.SetAt(0, "c");
    set.RemoveAt(0);
    set.Remove("a");
    set.Clear();
    EXPECT_TRUE(recorder.seen.empty());
}

TEST(ListHashSetTest, IndexerSetOfAHeldValueIsIgnored) {
    auto set = WithEvents({"a", "b"});
    Recorder recorder;
    recorder.Listen(set);
    // Covers both ways a value can already be held: b sits in another slot, then in the very slot
    // being written. Either write is dropped without an event, so this call cannot create a
    // repeat.
    set.SetAt(0, "b");
    set.SetAt(1, "b");
    EXPECT_EQ(set.List(), (Strings{"a", "b"}));
    EXPECT_TRUE(recorder.seen.empty());
}

TEST(ListHashSetTest, IndexerSetRaisesRemoveAndAddBeforeStoring) {
    auto set = WithEvents({"a", "b"});
    Recorder recorder;
    recorder.Listen(set);
    set.SetAt(0, "c");
    // Reverse of the order used by Add and Remove, where the change event comes first.
    EXPECT_EQ(recorder.seen, (Strings{"-a", "+c", "change"}));
    // Both events run while the old list is still in place, so a handler that reads the list sees
    // a and not yet c.
    EXPECT_EQ(recorder.listAtEvent, (Strings{"a", "b"}));
    EXPECT_EQ(set.List(), (Strings{"c", "b"}));
    EXPECT_FALSE(set.Contains("a"));
    EXPECT_TRUE(set.Contains("c"));
}

TEST(ListHashSetTest, InsertCanHoldASecondCopyCountedOnce) {
    auto set = WithEvents({"a"});
    Recorder recorder;
    recorder.Listen(set);
    // Insert does not refuse a held value. The list grows to two entries while the set stays at
    // one, so only the change event is raised: no new element joined.
    set.Insert(0, "a");
    EXPECT_EQ(set.List(), (Strings{"a", "a"}));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(recorder.seen, Strings{"change"});

    ListHashSet<std::string> authored;
    authored.SetList({"x", "x", "y"});
    // Count gives distinct elements while IndexOf gives list positions. For [x, x, y] the count is
    // 2 and y sits at index 2, so Count must not be used as the bound of a loop over positions.
    EXPECT_EQ(authored.Count(), 2);
    EXPECT_EQ(authored.IndexOf("y"), 2);
}

TEST(ListHashSetTest, ClearRaisesRemovePerEntryThenChanged) {
    auto empty = WithEvents();
    Recorder quiet;
    quiet.Listen(empty);
    // Clearing an empty container still announces a change, so listeners may hear one when nothing
    // was removed.
    empty.Clear();
    EXPECT_EQ(quiet.seen, Strings{"change"});

    auto set = WithEvents({"a", "b"});
    Recorder recorder;
    recorder.Listen(set);
    set.Clear();
    EXPECT_EQ(recorder.seen, (Strings{"-a", "-b", "change"}));
    // The list is still complete when the last remove event arrives, so the entries are announced
    // first and dropped afterwards.
    EXPECT_EQ(recorder.listAtEvent, (Strings{"a", "b"}));
    EXPECT_EQ(set.Count(), 0);
}

TEST(ListHashSetTest, PositionalOperationsCheckTheIndexBeforeAnything) {
    auto set = WithEvents({"a"});
    Recorder recorder;
    recorder.Listen(set);
    EXPECT_THROW(set.At(1), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(set.SetAt(-1, "x"), platform::ArgumentOutOfRangeError);
    // Insert accepts one position more than the others, the end of the list. With one entry, index
    // 1 would append and 2 is the first that is out of range.
    EXPECT_THROW(set.Insert(2, "x"), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(set.RemoveAt(1), platform::ArgumentOutOfRangeError);
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(set.List(), Strings{"a"});
}

TEST(ListHashSetTest, SetOperationsRebuildTheListInSetOrderSilently) {
    struct Case {
        const char* name;
        void (*apply)(ListHashSet<std::string>&, const Strings&);
        Strings other;
        Strings expected;
    };
    // Every row starts from [c, a, b]. Elements that survive keep their order from there and new
    // ones follow at the end: the intersection gives [c, b] although the argument says b first,
    // and the symmetric row drops a and adds d once despite its repeat.
    const Case cases[] = {
        {"union",
         [](auto& s, const Strings& o) { s.UnionWith(o); },
         {"d", "a", "e"},
         {"c", "a", "b", "d", "e"}},
        {"intersect", [](auto& s, const Strings& o) { s.IntersectWith(o); }, {"b", "c", "z"}, {"c", "b"}},
        {"except", [](auto& s, const Strings& o) { s.ExceptWith(o); }, {"a"}, {"c", "b"}},
        {"symmetric",
         [](auto& s, const Strings& o) { s.SymmetricExceptWith(o); },
         {"a", "d", "d"},
         {"c", "b", "d"}},
    };
    for (const Case& c : cases) {
        // The flags are switched on, so the empty recording below shows that these operations
        // raise no events of their own accord.
        auto set = WithEvents({"c", "a", "b"});
        Recorder recorder;
        recorder.Listen(set);
        c.apply(set, c.other);
        EXPECT_EQ(set.List(), c.expected) << c.name;
        EXPECT_EQ(Strings(set.begin(), set.end()), c.expected) << c.name;
        EXPECT_TRUE(recorder.seen.empty()) << c.name;
    }
}

TEST(ListHashSetTest, EnumerationFollowsTheSetNotTheList) {
    ListHashSet<std::string> set{"a", "b", "c"};
    // The list replaces a in slot 0, while the set erases a and appends z. The two orders drift
    // apart from here: [z, b, c] against b, c, z. CopyTo follows the set order as well.
    set.SetAt(0, "z");
    EXPECT_EQ(set.List(), (Strings{"z", "b", "c"}));
    EXPECT_EQ(Strings(set.begin(), set.end()), (Strings{"b", "c", "z"}));
    std::vector<std::string> copy(4);
    set.CopyTo(copy, 1);
    EXPECT_EQ(copy, (Strings{"", "b", "c", "z"}));
    EXPECT_THROW(set.CopyTo(copy, 2), platform::ArgumentError);
}

TEST(ListHashSetTest, SetTests) {
    ListHashSet<std::string> set{"a", "b"};
    // On an empty argument, "none" and "all" hold and "any" does not, so ContainsAll does not
    // imply ContainsAny.
    EXPECT_TRUE(set.ContainsNone(Strings{}));
    EXPECT_TRUE(set.ContainsAll(Strings{}));
    EXPECT_FALSE(set.ContainsAny(Strings{}));
    EXPECT_TRUE(set.ContainsAny(Strings{"x", "b"}));
    EXPECT_TRUE(set.ContainsAll(Strings{"b", "a", "a"}));
    EXPECT_TRUE(set.SetEquals(Strings{"b", "a", "b"}));
    EXPECT_TRUE(set.IsSubsetOf(Strings{"a", "b"}));
    // The repeated b adds no distinct element, so the argument equals the set and the subset is
    // not proper.
    EXPECT_FALSE(set.IsProperSubsetOf(Strings{"a", "b", "b"}));
    EXPECT_TRUE(set.IsProperSubsetOf(Strings{"a", "b", "c"}));
    EXPECT_TRUE(set.IsProperSupersetOf(Strings{"a", "a"}));
    EXPECT_FALSE(set.IsSupersetOf(Strings{"c"}));
}

TEST(ListSetTest, AddKeepsCopiesAndRemoveDropsTheElementFromTheView) {
    ListSet<std::string> set{"a"};
    set.Add("a");
    EXPECT_EQ(set.List(), (Strings{"a", "a"}));
    // Takes one copy out of the list but the element itself out of the view. Until the view is
    // rebuilt, the list still holds an a that Contains denies.
    set.Remove("a");
    EXPECT_EQ(set.List(), Strings{"a"});
    EXPECT_FALSE(set.Contains("a"));
    // Rebuilds the view from the list, which brings back the remaining copy.
    set.Prepare();
    EXPECT_TRUE(set.Contains("a"));
    set.Clear();
    EXPECT_FALSE(set.Contains("a"));
    EXPECT_TRUE(set.List().empty());
}

TEST(ListSetTest, AnEditedListIsSeenByTheView) {
    ListIndexed<int> set{1, 2};
    // Kept across the edit to show that the view is refreshed in place: the same object is
    // returned afterwards, so references to it stay valid.
    const auto& view = set.Set();
    set.EditList().push_back(3);
    EXPECT_TRUE(set.Contains(3));
    EXPECT_EQ(&set.Set(), &view);
    set.EditList().erase(set.EditList().begin());
    EXPECT_FALSE(set.Contains(1));
    set.Prepare();
    EXPECT_TRUE(set.Contains(3));
}

TEST(ListHashSetTest, EveryReadAfterAWriteAgreesWithTheList) {
    ListHashSet<int> set;
    set.Add(1);
    set.SetList({1, 2});
    EXPECT_EQ(set.Count(), 2);
    EXPECT_TRUE(set.Contains(2));
    // Writing from the front moves 1 into slot 1, so an insert that read its argument only after
    // the shift would store 1 instead of 2.
    set.Insert(0, set.List()[1]);  // an entry of the list itself, moved by the insert
    EXPECT_EQ(set.List(), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(set.Count(), 2);
}

TEST(ListHashSetTest, RemovingAnEntryOfTheListReportsThatEntry) {
    auto set = WithEvents({"alpha", "beta"});
    Recorder recorder;
    recorder.Listen(set);
    // The argument refers to slot 0, which holds beta once alpha is erased. The value has to be
    // kept before erasing, or the event would report "-beta".
    EXPECT_TRUE(set.Remove(set.List()[0]));
    EXPECT_EQ(recorder.seen, (Strings{"change", "-alpha"}));
    EXPECT_EQ(set.List(), Strings{"beta"});

    ListSet<std::string> listed{"alpha", "beta"};
    // The same hazard with two steps: the element leaves the list and then the view, and both
    // steps must use alpha.
    listed.Remove(listed.List()[0]);
    EXPECT_FALSE(listed.Contains("alpha"));
    EXPECT_TRUE(listed.Contains("beta"));
}

}  // namespace
}  // namespace varnel
