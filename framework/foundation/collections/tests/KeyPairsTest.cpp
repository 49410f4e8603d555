/*
 * Checks how pairs of a key group and a value list are converted and looked up, how the dictionary
 * helpers treat present and absent keys, and how the small serializable containers edit, compare
 * and store their elements. Each test builds its own containers, so no state passes from one test
 * to the next. Within a test the order of calls matters: later expectations rest on what earlier
 * calls left behind. Several checks change one object after a conversion and then read the other,
 * which shows whether the two share a value list.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/collections/KDictionaryExtension.h"
#include "framework/foundation/collections/KeyPairs.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/collections/SerializableHashSet.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using ListPair = KeyListPair<std::string, int>;
using SetPair = KeySetPair<std::string, int>;

// Assigns through the ValueList pointer instead of replacing it, so it relies on a
// default-constructed pair already owning a list. The keys go in as given, repeats included.
ListPair MakeListPair(Strings keys, Ints values) {
    ListPair pair;
    pair.KeyList = std::move(keys);
    *pair.ValueList = std::move(values);
    return pair;
}

TEST(KKeySetPairUtilityTest, ConvertKeepsDistinctKeysAndSharesNothing) {
    // The three keys hold two distinct ones, so the converted set is {a, b}, while the value list
    // passes through unchanged.
    std::vector<ListPair> input{MakeListPair({"a", "a", "b"}, {1, 2})};
    auto converted = KKeySetPairUtility::ConvertToKeySetPairList(input);
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0].KeySet(), (platform::OrderedSet<std::string>{"a", "b"}));
    EXPECT_EQ(*converted[0].ValueList(), (Ints{1, 2}));
    // Growing the source after the conversion exposes sharing: a converted pair that aliased the
    // source would now count three keys or three values instead of two.
    input[0].KeyList.push_back("c");
    input[0].ValueList->push_back(3);
    EXPECT_EQ(converted[0].KeySet().Count(), 2u);
    EXPECT_EQ(converted[0].ValueList()->size(), 2u);
    EXPECT_TRUE(KKeySetPairUtility::ConvertToKeySetPairList(std::vector<ListPair>{}).empty());
}

TEST(KKeySetPairUtilityTest, LookupMatchesKeySetsRegardlessOfOrderAndRepeats) {
    // The first two pairs have equal key sets, {a, b}, written in different orders. A lookup that
    // fits both has to return the earlier one, which is why the value expected below is 1 and not
    // 2.
    auto pairs = KKeySetPairUtility::ConvertToKeySetPairList(std::vector<ListPair>{
        MakeListPair({"a", "b"}, {1}), MakeListPair({"b", "a"}, {2}), MakeListPair({}, {3})});
    std::shared_ptr<Ints> values;
    EXPECT_TRUE(KKeySetPairUtility::TryGetKeyGroupValues(pairs, Strings{"b", "a"}, values));
    EXPECT_EQ(*values, Ints{1});
    // The requested keys are compared as a set, so {a, a, b} reduces to {a, b} and finds the same
    // first pair.
    EXPECT_TRUE(KKeySetPairUtility::TryGetKeyGroupValues(pairs, Strings{"a", "a", "b"}, values));
    EXPECT_EQ(*values, Ints{1});
    values->push_back(9);  // the pair's own list
    EXPECT_EQ(*pairs[0].ValueList(), (Ints{1, 9}));
    // {a} is only part of {a, b}, and a partial match does not count. The pointer still holds the
    // list from the previous lookup here, so the null check proves that a miss resets the output.
    EXPECT_FALSE(KKeySetPairUtility::TryGetKeyGroupValues(pairs, Strings{"a"}, values));
    EXPECT_EQ(values, nullptr);
    // An empty request is a legal key group: it equals the key set of the third pair, which was
    // built without keys. With no pairs at all, as in the last check, even the empty group is not
    // found.
    EXPECT_TRUE(KKeySetPairUtility::TryGetKeyGroupValues(pairs, Strings{}, values));
    EXPECT_EQ(*values, Ints{3});
    EXPECT_TRUE(KKeySetPairUtility::ContainsKeySet(pairs, Strings{"b", "a"}));
    EXPECT_FALSE(KKeySetPairUtility::ContainsKeySet(pairs, Strings{"c"}));
    EXPECT_FALSE(KKeySetPairUtility::ContainsKeySet(std::vector<SetPair>{}, Strings{}));
}

TEST(KeySetPairTest, SharesOrCopiesTheValueList) {
    ListPair list = MakeListPair({"a"}, {1});
    // The flag decides who owns the values: false keeps pointing at the list pair's vector, true
    // takes a copy at construction. The later push of 2 therefore shows up in the first pair and
    // not in the second.
    SetPair shared(list, false);
    SetPair copied(list, true);
    list.ValueList->push_back(2);
    EXPECT_EQ(*shared.ValueList(), (Ints{1, 2}));
    EXPECT_EQ(*copied.ValueList(), Ints{1});
    // Converting back copies the values even though the source pair shares its own list. Pushing 3
    // makes this copy three long and leaves the shared list at two.
    ListPair back(shared);
    back.ValueList->push_back(3);
    EXPECT_EQ(shared.ValueList()->size(), 2u);
    EXPECT_EQ(back.KeyList, Strings{"a"});
}

// Smallest provider the pair helpers accept: it hands out its stored key and value by copy. Tests
// keep several entries with equal keys and different values to see which one wins.
struct Entry : IDictionaryPairProvider<std::string, int> {
    std::string key;
    int value;
    Entry(std::string k, int v) : key(std::move(k)), value(v) {}
    std::string DictionaryKey() const override { return key; }
    int DictionaryValue() const override { return value; }
};

TEST(KDictionaryExtensionTest, PairsAndProviders) {
    namespace K = KDictionaryExtension;
    platform::OrderedMap<std::string, int> map;
    K::Add(map, Pair<std::string, int>{"a", 1});
    // The three ways to meet a taken key differ: Add throws, while TryAdd and TryAddPair return
    // false. The stored value stays 1 in each case, which the last check of this test confirms.
    EXPECT_THROW(K::Add(map, Pair<std::string, int>{"a", 2}), platform::DuplicateKeyError);
    EXPECT_FALSE(K::TryAdd(map, Pair<std::string, int>{"a", 2}));
    EXPECT_TRUE(K::NotContainsKey(map, std::string("b")));
    Entry b1("b", 1), b2("b", 2), a9("a", 9);
    EXPECT_TRUE(K::TryAddPair(map, b1));
    EXPECT_FALSE(K::TryAddPair(map, b2));
    EXPECT_TRUE(K::TryRemovePair(map, b2));  // whatever the value
    // The key went with the call before, so a second removal reports false instead of throwing.
    EXPECT_FALSE(K::TryRemovePair(map, b2));
    // At this point the map holds only a=1. The first entry brings in b=2, the second is skipped
    // because b is now taken, and the third cannot replace a=1. The earliest entry for a key wins,
    // without an exception.
    K::InsertListToDictionary(map, std::vector<const Entry*>{&b2, &b1, &a9});
    EXPECT_EQ(map.Get("b"), 2);
    EXPECT_EQ(map.Get("a"), 1);
}

TEST(KDictionaryExtensionTest, MultimapsKeepAKeyOnlyWhileItHasValues) {
    namespace K = KDictionaryExtension;
    platform::OrderedMap<std::string, Ints> lists;
    K::AddOrCreate(lists, std::string("k"), 1);
    K::AddOrCreate(lists, std::string("k"), 1);
    EXPECT_EQ(lists.Get("k"), (Ints{1, 1}));
    // Neither a value missing under a held key (5 under k) nor a missing key (x) is an error, so
    // callers need not look first. The next call takes out one of the two 1s, and k stays because
    // the other remains.
    K::DecreaseOrRemove(lists, std::string("k"), 5);
    K::DecreaseOrRemove(lists, std::string("x"), 1);
    K::DecreaseOrRemove(lists, std::string("k"), 1);
    EXPECT_EQ(lists.Get("k"), Ints{1});
    // The last value takes its key along, so a key that is present has at least one value.
    K::DecreaseOrRemove(lists, std::string("k"), 1);
    EXPECT_FALSE(lists.ContainsKey("k"));

    // With a set as the value type the second add changes nothing, so one decrease is enough to
    // empty the set and drop the key. The vector above needed two.
    platform::OrderedMap<std::string, platform::OrderedSet<int>> sets;
    K::AddOrCreate(sets, std::string("k"), 1);
    K::AddOrCreate(sets, std::string("k"), 1);
    EXPECT_EQ(sets.Get("k").Count(), 1u);
    K::DecreaseOrRemove(sets, std::string("k"), 1);
    EXPECT_FALSE(sets.ContainsKey("k"));

    platform::OrderedMap<std::string, ListHashSet<int>> hashed;
    K::AddOrCreate(hashed, std::string("k"), 2);
    K::AddOrCreate(hashed, std::string("k"), 2);
    EXPECT_EQ(hashed.Get("k").List(), Ints{2});
}

TEST(KDictionaryExtensionTest, RemoveWithValuesAndDoIfValue) {
    namespace K = KDictionaryExtension;
    platform::OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    Strings seen;
    // The first function chooses by value and the second receives the chosen entries: 1 and 3
    // pass, 2 does not, giving a1 and c3.
    K::DoIfValue(
        map, [](int v) { return v != 2; },
        [&](const std::string& k, int v) { seen.push_back(k + std::to_string(v)); });
    EXPECT_EQ(seen, (Strings{"a1", "c3"}));
    // Two entries go in a single call, so the helper has to keep its place in the map while it
    // erases from it.
    K::RemoveWithValues(map, [](int v) { return v != 2; });
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_TRUE(map.ContainsKey("b"));
}

TEST(SmallContainersTest, SerializableHashSetAnswersTheSetInterface) {
    using Ints = std::vector<int>;
    // Hands each row a fresh {1, 2, 3}, so that one edit cannot influence the next.
    auto make = [] {
        SerializableHashSet<int> set;
        for (int i : {1, 2, 3}) set.Add(i);
        return set;
    };
    struct Edit {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; a row that
        // captured a variable would not compile.
        void (*apply)(SerializableHashSet<int>&);
        Ints expected;
    };
    const Edit edits[] = {
        {"UnionWith",
         [](SerializableHashSet<int>& s) {
             s.UnionWith(Ints{4, 2});
         },
         {1, 2, 3, 4}},
        {"IntersectWith",
         [](SerializableHashSet<int>& s) {
             // The result keeps the order of the set, 1 then 3, although the argument lists 3
             // first. The 9 is ignored because intersecting only removes.
             s.IntersectWith(Ints{3, 1, 9});
         },
         {1, 3}},
        {"ExceptWith", [](SerializableHashSet<int>& s) { s.ExceptWith(Ints{2}); }, {1, 3}},
        {"SymmetricExceptWith",
         [](SerializableHashSet<int>& s) {
             // 3 is held and leaves, 4 is absent and enters. The second 4 must not toggle it out
             // again, so the argument has to be reduced to distinct values first.
             s.SymmetricExceptWith(Ints{3, 4, 4});
         },
         {1, 2, 4}},
    };
    for (const Edit& edit : edits) {
        SerializableHashSet<int> set = make();
        edit.apply(set);
        EXPECT_EQ(Ints(set.begin(), set.end()), edit.expected) << edit.name;
    }
    const SerializableHashSet<int> set = make();
    EXPECT_TRUE(set.IsSubsetOf(Ints{3, 2, 1}));
    // Four entries but only three distinct values, the same ones the set holds, so the subset is
    // not a proper one. Comparing raw sizes, 3 against 4, would give the wrong answer.
    EXPECT_FALSE(set.IsProperSubsetOf(Ints{3, 2, 1, 1}));
    EXPECT_TRUE(set.IsProperSubsetOf(Ints{1, 2, 3, 4}));
    EXPECT_TRUE(set.IsProperSupersetOf(Ints{1, 1}));
    EXPECT_TRUE(set.Overlaps(Ints{9, 2}));
    EXPECT_TRUE(set.SetEquals(Ints{2, 3, 1, 2}));
    // Three elements starting at index 1 exactly fill four slots and leave slot 0 alone. Starting
    // at 2 would need a fifth slot, so that call throws.
    Ints copied(4, 0);
    set.CopyTo(copied, 1);
    EXPECT_EQ(copied, (Ints{0, 1, 2, 3}));
    EXPECT_THROW(set.CopyTo(copied, 2), platform::ArgumentError);
}

TEST(SmallContainersTest, StoredFormsRoundTrip) {
    StringIntDictionary counts{{"coin", 3}, {"gem", 1}};
    StringListSet tags{"a", "b"};
    SerializableHashSet<std::string> set;
    set.Add("x");
    set.Add("y");
    // Fills the serialized fields from the live set. For strings everything lands in the JSON
    // field and the object list stays empty, which is why copying the JSON alone is enough to
    // restore the second set.
    set.Serialize();
    EXPECT_TRUE(set._serializedObject_set.empty());
    SerializableHashSet<std::string> back;
    back._serializedJson_set = set._serializedJson_set;
    back.Deserialize();
    EXPECT_EQ(back.Set(), set.Set());

    VSerialization::ObjectList objects;
    std::string json;
    // The object list and the JSON string are reused for all three values below, so each value has
    // to be read back before the next one is written.
    VSerialization::SerializeValue(counts, objects, json);
    StringIntDictionary readCounts;
    VSerialization::DeserializeValue(readCounts, objects, json);
    EXPECT_EQ(readCounts.Get("gem"), 1);
    VSerialization::SerializeValue(tags, objects, json);
    StringListSet readTags;
    VSerialization::DeserializeValue(readTags, objects, json);
    EXPECT_TRUE(readTags.Contains("b"));

    ListHashSet<int> hashed{3, 1};
    hashed._enableAddEvent = true;
    VSerialization::SerializeValue(hashed, objects, json);
    ListHashSet<int> readHashed;
    VSerialization::DeserializeValue(readHashed, objects, json);
    // The stored form keeps list order, 3 before 1, and the event flags travel with it: the one
    // switched on comes back on, the untouched one stays off.
    EXPECT_EQ(readHashed.List(), (Ints{3, 1}));
    EXPECT_TRUE(readHashed._enableAddEvent);
    EXPECT_FALSE(readHashed._enableChangedEvent);
}

// A mistyped event flag of a stored list keeps its default; the list and the other flags are read.
TEST(SmallContainersTest, AStoredListWithAMistypedFlagKeepsItsItems) {
    ListHashSet<int> hashed{3, 1};
    hashed._enableAddEvent = hashed._enableRemoveEvent = true;
    VSerialization::ObjectList objects;
    std::string json;
    VSerialization::SerializeValue(hashed, objects, json);
    // Editing the parsed text is how the test gets a flag of the wrong type, since the field
    // itself can only hold true or false.
    nlohmann::json stored = nlohmann::json::parse(json);
    stored["value"]["_enableAddEvent"] = "yes";
    // Has to exist before the read below, or the error logged during that read would not be
    // captured.
    platform::testing::LogCapture log;
    ListHashSet<int> read;
    VSerialization::DeserializeValue(read, objects, stored.dump());
    EXPECT_EQ(read.List(), (Ints{3, 1}));
    // The flag was true when stored, so false here can only be the default. The remove flag next
    // to it still comes back true, so one bad field does not stop the reading of the others.
    EXPECT_FALSE(read._enableAddEvent);
    EXPECT_TRUE(read._enableRemoveEvent);
    EXPECT_EQ(log.Errors(),
              Strings{"ListHashSet: the field '_enableAddEvent' is not true or false and keeps its default"});
}

}  // namespace
}  // namespace varnel
