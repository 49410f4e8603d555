/*
 * Pins down the insertion-order contract of OrderedMap and OrderedSet: removal closes the gap, a
 * re-added key goes to the end, and index lookups agree with iteration afterwards. EntriesOf()
 * copies a map into a vector of pairs, so that order and values are compared together.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"

namespace {

using platform::OrderedMap;
using platform::OrderedSet;

template <class Map>
std::vector<std::pair<std::string, int>> EntriesOf(const Map& map) {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& [key, value] : map) entries.emplace_back(key, value);
    return entries;
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemoveAndReAdd) {
    OrderedMap<std::string, int> map;
    map.Add("c", 1);
    map.Add("a", 2);
    map.Add("b", 3);
    map.Add("d", 4);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    map.Add("a", 5);  // a re-added key goes to the end
    map["b"] = 6;     // an assigned key keeps its place
    map.Set("e", 7);
    using Entries = std::vector<std::pair<std::string, int>>;
    // The steps in order: c a b d loses a and leaves c b d; a returns behind d, b takes 6 in
    // place, and Set() appends e because that key is new.
    EXPECT_EQ(EntriesOf(map), (Entries{{"c", 1}, {"b", 6}, {"d", 4}, {"a", 5}, {"e", 7}}));
    // Lookups still find every key at its new position.
    for (size_t i = 0; i < map.Count(); ++i)
        EXPECT_EQ(map.IndexOf(map.At(i).first), static_cast<ptrdiff_t>(i));
    EXPECT_EQ(std::vector<std::string>(map.Keys().begin(), map.Keys().end()),
              (std::vector<std::string>{"c", "b", "d", "a", "e"}));
}

TEST(OrderedMap, KeysThatComeAndGoAreFoundWhereTheyStand) {
    using Entries = std::vector<std::pair<std::string, int>>;
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    // Removing b and then a leaves c alone, moved from index 2 to 0, so the lookups below fail if
    // stored positions are not updated.
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.TryAdd("c", 9)) << "a present key takes no kept entry";
    map.Add("a key longer than a short text", 4);
    map.Add("d", 5);
    map.Add("e", 6);
    EXPECT_EQ(EntriesOf(map), (Entries{{"c", 3}, {"a key longer than a short text", 4}, {"d", 5}, {"e", 6}}));
    for (size_t i = 0; i < map.Count(); ++i)
        EXPECT_EQ(map.IndexOf(map.At(i).first), static_cast<ptrdiff_t>(i));
    EXPECT_FALSE(map.ContainsKey("a"));
    EXPECT_FALSE(map.ContainsKey("b"));

    // A copy is a table of its own.
    OrderedMap<std::string, int> copy = map;
    EXPECT_TRUE(copy.Remove("d"));
    copy.Add("f", 7);
    EXPECT_EQ(EntriesOf(copy),
              (Entries{{"c", 3}, {"a key longer than a short text", 4}, {"e", 6}, {"f", 7}}));
    EXPECT_EQ(map.Get("d"), 5);
    EXPECT_FALSE(map.ContainsKey("f"));
}

TEST(OrderedMap, DictionaryOperations) {
    OrderedMap<std::string, int> map{{"x", 1}};
    EXPECT_THROW(map.Add("x", 2), platform::DuplicateKeyError);
    EXPECT_FALSE(map.TryAdd("x", 2));
    EXPECT_EQ(map.Get("x"), 1);
    // An absent key has three answers: Get() throws, TryGetValue() returns false and Find() gives
    // null. At() takes a position instead, and with one entry 1 is just past the end.
    EXPECT_THROW(map.Get("y"), platform::KeyNotFoundError);
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("x", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(map.TryGetValue("y", value));
    EXPECT_EQ(map.Find("y"), nullptr);
    EXPECT_THROW(map.At(1), platform::ArgumentOutOfRangeError);
    // Values() hands out references into the map, so the stored 1 becomes 10 without a lookup.
    for (int& v : map.Values()) v *= 10;
    EXPECT_EQ(map.Get("x"), 10);
    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.ContainsKey("x"));
}

TEST(OrderedSet, KeepsInsertionOrderThroughRemoveAndReAdd) {
    OrderedSet<int> set{3, 1, 2};
    // A duplicate Add() returns false and leaves 1 where it is, so {3, 1, 2} becomes {1, 2} and
    // then {1, 2, 3}.
    EXPECT_FALSE(set.Add(1));
    EXPECT_TRUE(set.Remove(3));
    EXPECT_TRUE(set.Add(3));
    EXPECT_EQ(set.Items(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(set.IndexOf(3), 2);
    EXPECT_EQ(set.IndexOf(7), -1);
    EXPECT_TRUE(set.Contains(2));
    EXPECT_FALSE(set.Remove(7));
    EXPECT_THROW(set.At(3), platform::ArgumentOutOfRangeError);
}

}  // namespace
