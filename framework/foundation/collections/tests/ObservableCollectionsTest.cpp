/*
 * Describes what listeners of the observable containers hear, in what order, and what state they
 * find when they are called. Each test attaches small logging handlers that turn events into lines
 * of text, performs a series of operations, and compares the whole log at once, so an extra event
 * fails a test as surely as a missing one. The containers differ in what they keep quiet about:
 * replaced values, refused repeats, clearing and bulk refills are each handled by their own rule.
 * Elements authored in a field stay apart from the live contents until initialization brings them
 * in.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/collections/CallbackedList.h"
#include "framework/foundation/collections/SignalingDictionary.h"
#include "framework/foundation/collections/SignalingList.h"
#include "framework/foundation/collections/UniqueList.h"
#include "platform/core/Errors.h"

namespace varnel {
namespace {

using Texts = std::vector<std::string>;
using List = SignalingList<std::string, const char*>;

// Writes every event of a signalling list as one line, in the order raised.
struct ListLog {
    // The handlers capture this object's address, so a log must stay where it was built and must
    // outlive the last event of its list. Moving or copying it would leave the handlers writing to
    // the old place.
    explicit ListLog(List& list) {
        list.onAdd().Add(this, 1, [this](List&, const std::string& e) { lines.push_back("add " + e); });
        list.onRemove().Add(this, 2, [this](List&, const std::string& e) { lines.push_back("remove " + e); });
        list.onSetIndex().Add(this, 3, [this](List&, int i, const std::string& o, const std::string& n) {
            lines.push_back("set " + std::to_string(i) + " " + o + ">" + n);
        });
        // Writes the count found at the time of the event, which shows whether the list had
        // already changed when the listener ran.
        list.onChange().Add(this, 4,
                            [this](List& l) { lines.push_back("change " + std::to_string(l.Count())); });
    }
    Texts lines;
};

Texts Elements(const IList<std::string>& list) { return Texts(list.begin(), list.end()); }

TEST(SignalingListTest, UniqueListHoldsEachElementOnceAndRefusesQuietly) {
    List list(true);
    ListLog log(list);
    list.Add("a");
    list.Add("a");
    list.Add("b");
    EXPECT_FALSE(list.Remove("x"));
    // Writing b over a would put b in the list twice, so a unique list drops the write, and the
    // insert after it, without an event or an error.
    list.SetAt(0, "b");
    list.Insert(0, "b");
    EXPECT_EQ(Elements(list), (Texts{"a", "b"}));
    EXPECT_EQ(log.lines, (Texts{"add a", "change 1", "add b", "change 2"}));

    // A replacement has to update the lookup set on both sides: c enters and b leaves. The count
    // does not move, hence "change 2" again.
    list.SetAt(1, "c");
    EXPECT_TRUE(list.Contains("c"));
    EXPECT_FALSE(list.Set().contains("b"));
    EXPECT_TRUE(list.Remove("a"));
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(log.lines, (Texts{"add a", "change 1", "add b", "change 2", "set 1 b>c", "change 2", "remove a",
                                "change 1", "remove c", "change 0"}));
}

TEST(SignalingListTest, ListThatIsNotUniqueKeepsRepeatsAndAlwaysRaisesOnRemove) {
    List list;
    ListLog log(list);
    list.Add("a");
    list.Add("b");
    list.Add("a");
    // Takes out only the first a, so the later one moves up behind b.
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_EQ(Elements(list), (Texts{"b", "a"}));
    EXPECT_TRUE(list.Contains("a"));  // found by searching the list; the set let go of it
    // The set does not count copies. After one removal it no longer knows a although the list
    // still holds one, so for a list with repeats it cannot stand in for Contains.
    EXPECT_FALSE(list.Set().contains("a"));

    log.lines.clear();
    // Returns false and yet raises both events, with the count unchanged at 2. A listener here
    // cannot take a remove event as proof that something left the list; the unique list in the
    // test above stays silent in this case.
    EXPECT_FALSE(list.Remove("x"));
    EXPECT_EQ(log.lines, (Texts{"remove x", "change 2"}));

    log.lines.clear();
    // Without uniqueness a held value may be written again, giving [a, a].
    list.SetAt(0, "a");
    EXPECT_EQ(Elements(list), (Texts{"a", "a"}));
    EXPECT_EQ(log.lines, (Texts{"set 0 b>a", "change 2"}));
}

TEST(SignalingListTest, ClearRaisesOneChangeAndNoRemovals) {
    List list;
    list.Add("a");
    list.Add("b");
    // Attached after the two adds, so the log contains only what Clear raises.
    ListLog log(list);
    list.Clear();
    // Listeners that track single elements through remove events get none here; the change event
    // with a count of 0 is the only sign.
    EXPECT_EQ(log.lines, Texts{"change 0"});
    EXPECT_TRUE(list.Set().empty());
}

TEST(SignalingListTest, AuthoredElementsEnterOnceOnInitializeWithoutEvents) {
    List list(true);
    list._concreteList = {"a", "b", "a"};
    ListLog log(list);
    // Adding does not pull in the authored elements: only z is in the list until the explicit
    // initialization.
    list.Add("z");
    EXPECT_EQ(Elements(list), Texts{"z"});
    list.InitializeIfNot();
    // The second call must do nothing. The authored elements go in behind z, and the repeated a is
    // refused because the list is unique.
    list.InitializeIfNot();
    EXPECT_TRUE(list.IsInitialized());
    EXPECT_EQ(Elements(list), (Texts{"z", "a", "b"}));
    EXPECT_EQ(log.lines, (Texts{"add z", "change 1"}));
}

TEST(SignalingListTest, ListenersSeeTheNewStateAndAnElementOfTheListItself) {
    List list;
    list.Add("a");
    // Pairs each element with the count at the time of its event. The first add reports 2, so the
    // new element is already in; the removal reports 5 after 6, so the old one is already out.
    std::vector<std::pair<std::string, int>> seen;
    list.onAdd().Add(&seen, 1, [&](List& l, const std::string& e) { seen.emplace_back(e, l.Count()); });
    list.onRemove().Add(&seen, 2, [&](List& l, const std::string& e) { seen.emplace_back(e, l.Count()); });
    for (int i = 0; i < 4; ++i) list.Add(list[0]);  // grows the list while reading from it
    list.Add("b");
    // The list is five times a, then b, so index 4 is the last a. After the removal b moves into
    // that slot, and an event that read the reference late would report b.
    list.Remove(list[4]);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {"a", 2}, {"a", 3}, {"a", 4}, {"a", 5}, {"b", 6}, {"a", 5}}));
}

TEST(SignalingListTest, IndexOperationsNeedAValidIndex) {
    List list;
    list.Add("a");
    ListLog log(list);
    EXPECT_THROW(list.At(1), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(list.SetAt(-1, "b"), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(list.RemoveAt(1), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(list.Insert(2, "b"), platform::ArgumentOutOfRangeError);
    // The index is checked before anything else happens: no event was raised, and the next check
    // shows that the refused b did not slip into the lookup set either.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(list.Set().contains("b"));
    // An index equal to the count is valid for Insert and appends.
    list.Insert(1, "b");
    EXPECT_EQ(list.IndexOf("b"), 1);

    std::vector<std::string> array(3);
    list.CopyTo(array, 1);
    EXPECT_EQ(array, (Texts{"", "a", "b"}));
    EXPECT_THROW(list.CopyTo(array, 2), platform::ArgumentError);
}

using Dictionary = SignalingDictionary<std::string, int, const char*, int>;

struct DictionaryLog {
    // Follows the same lifetime rule as the list log. The dictionary is given no handler for
    // replaced values, so a replacement leaves no line.
    explicit DictionaryLog(Dictionary& dictionary) {
        dictionary.onAdd().Add(this, 1, [this](Dictionary&, const std::string& k, int v) {
            lines.push_back("add " + k + "=" + std::to_string(v));
        });
        dictionary.onRemove().Add(this, 2, [this](Dictionary&, const std::string& k, int v) {
            lines.push_back("remove " + k + "=" + std::to_string(v));
        });
        dictionary.onChange().Add(
            this, 3, [this](Dictionary& d) { lines.push_back("change " + std::to_string(d.Count())); });
    }
    Texts lines;
};

TEST(SignalingDictionaryTest, NewKeysAndRemovalsAreHeardReplacedValuesAreNot) {
    Dictionary dictionary;
    DictionaryLog log(dictionary);
    dictionary.Set("a", 1);
    // Replaces the value under a held key without any event. The removal later reports a=2, the
    // value current at that time and not the one announced when the key was added.
    dictionary.Set("a", 2);
    dictionary.Add("b", 3);
    EXPECT_FALSE(dictionary.Remove("x"));
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_EQ(log.lines, (Texts{"add a=1", "change 1", "add b=3", "change 2", "remove a=2", "change 1"}));

    log.lines.clear();
    // The duplicate is detected before anything changes: b keeps 3 and the log stays empty.
    EXPECT_THROW(dictionary.Add("b", 9), platform::DuplicateKeyError);
    EXPECT_THROW(dictionary.Get("a"), platform::KeyNotFoundError);
    EXPECT_EQ(dictionary.Get("b"), 3);
    EXPECT_TRUE(log.lines.empty());
}

TEST(SignalingDictionaryTest, AuthoredEntriesArriveWithTheFirstKeyedOperation) {
    Dictionary dictionary;
    dictionary._setups = {{"a", 1}, {"b", 2}};
    // ContainsKey and Count look only at the live map and do not bring in the authored entries, so
    // they answer as if the dictionary were empty.
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_EQ(dictionary.Count(), 0);
    // Removing brings the authored entries in first, even though x is found neither before nor
    // after.
    EXPECT_FALSE(dictionary.Remove("x"));  // initialises
    EXPECT_TRUE(dictionary.ContainsKey("a"));
    std::vector<std::string> keys(dictionary.Keys().begin(), dictionary.Keys().end());
    EXPECT_EQ(keys, (Texts{"a", "b"}));

    Dictionary readFirst;
    readFirst._setups = {{"a", 1}};
    // Reading by key initializes as well, so the first read of an authored key succeeds without an
    // explicit call.
    EXPECT_EQ(readFirst.Get("a"), 1);
    EXPECT_TRUE(readFirst.IsInitialized());

    Dictionary repeated;
    repeated._setups = {{"a", 1}, {"a", 2}};
    // Initialization is all or nothing: the repeated key throws, the entry accepted before it is
    // not kept, and the dictionary does not count as initialized.
    EXPECT_THROW(repeated.InitializeIfNot(), platform::DuplicateKeyError);
    EXPECT_EQ(repeated.Count(), 0);
    EXPECT_FALSE(repeated.IsInitialized());
}

TEST(SignalingDictionaryTest, PairOperationsActOnTheMapAloneAndSilently) {
    Dictionary dictionary;
    dictionary._setups = {{"a", 1}};
    DictionaryLog log(dictionary);
    // The pair form skips both initialization and events. The authored a therefore stays invisible
    // two lines below, unlike after the keyed calls.
    dictionary.Add(Dictionary::KeyValuePair{"b", 2});
    EXPECT_TRUE(dictionary.Contains(Dictionary::KeyValuePair{"b", 99}));  // the key alone counts
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_THROW(dictionary.Add(Dictionary::KeyValuePair{"b", 3}), platform::DuplicateKeyError);
    std::vector<Dictionary::KeyValuePair> array(2);
    dictionary.CopyTo(array, 0);
    EXPECT_EQ(array[0].first, "");
    // The stored value is 2 and the pair says 0, so removal goes by the key alone too.
    EXPECT_TRUE(dictionary.Remove(Dictionary::KeyValuePair{"b", 0}));
    dictionary.Add(Dictionary::KeyValuePair{"c", 3});
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_TRUE(log.lines.empty());
}

using Targets = UniqueList<std::string>;

TEST(UniqueListTest, HoldsEachElementOnceAndRefillsWithOrWithoutEvents) {
    Targets list;
    Texts lines;
    list.onAdded().Add(&lines, 1, [&](Targets&, const std::string& e) { lines.push_back("added " + e); });
    list.onRemoved().Add(&lines, 2, [&](Targets&, const std::string& e) { lines.push_back("removed " + e); });
    list.onChanged().Add(
        &lines, 3, [&](Targets& l) { lines.push_back("changed " + std::to_string(l.Elements().size())); });

    list.Add("x");
    // The old content goes without a "removed x" line, and the counts start again at 1, so the
    // list is emptied before the first new element is added. The repeated a is refused and adds no
    // lines.
    list.CreateFrom(Texts{"a", "b", "a"}, true);
    EXPECT_EQ(list.Elements(), (Texts{"a", "b"}));
    EXPECT_EQ(lines, (Texts{"added x", "changed 1", "added a", "changed 1", "added b", "changed 2"}));

    lines.clear();
    // Removing an absent element and adding a held one are both ignored without an event.
    list.Remove("x");
    list.Add("a");
    // With false the same refill, again reduced to distinct elements, raises nothing. A listener
    // that mirrors the list would have to read it again after such a call.
    list.CreateFrom(Texts{"c", "c", "d"}, false);
    EXPECT_EQ(list.Elements(), (Texts{"c", "d"}));
    EXPECT_TRUE(lines.empty());
    list.Remove("c");
    EXPECT_FALSE(list.Contains("c"));
    EXPECT_EQ(lines, (Texts{"removed c", "changed 1"}));
}

TEST(CallbackedListTest, RaisesOnAddRemoveAndClearOnly) {
    // Positions trace as [a], [b, a], [b, c], then [b] after c is removed, [b, d] and [d]. The log
    // should match these steps except for the replacement.
    CallbackedList<std::string> list;
    Texts lines;
    list.onGroupElementAdded().Add(&lines, 1, [&](const std::string& e) { lines.push_back("added " + e); });
    list.onGroupElementRemoved().Add(&lines, 2,
                                     [&](const std::string& e) { lines.push_back("removed " + e); });
    list.onGroupCleared().Add(&lines, 3, [&] { lines.push_back("cleared"); });

    list.Add("a");
    list.Insert(0, "b");
    // Swaps a for c without any callback, so a listener hears later that c was removed although it
    // was never told that c was added.
    list.SetAt(1, "c");
    EXPECT_FALSE(list.Remove("a"));
    EXPECT_TRUE(list.Remove("c"));
    list.Add("d");
    list.RemoveAt(0);
    // Still holds d at this point; it goes with the single cleared callback and gets no removal of
    // its own.
    list.Clear();
    EXPECT_EQ(lines, (Texts{"added a", "added b", "removed c", "added d", "removed b", "cleared"}));
}

}  // namespace
}  // namespace varnel
