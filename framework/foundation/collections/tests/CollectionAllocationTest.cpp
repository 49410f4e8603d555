/*
 * Measures heap allocations by reading AllocationCount before and after a run of operations on
 * SignalingList and ListHashSet. Each test warms or fills its collection first, so growth is not
 * counted. The first test expects no difference at all, while the second also compares its cost
 * with that of a bare OrderedSet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/collections/SignalingList.h"
#include "platform/core/OrderedSet.h"
#include "platform/testing/AllocationCount.h"

namespace varnel {
namespace {

TEST(SignalingListAllocationTest, ElementsThatComeAndGoAllocateNothingOnceWarm) {
    SignalingList<const int*, const int*> list;
    std::vector<int> values(8);
    int other = 0;
    // Listeners are attached so that raising the events to someone is part of what is measured.
    list.onAdd().Add(nullptr, 1, [](auto&, const int*) {});
    list.onRemove().Add(nullptr, 2, [](auto&, const int*) {});
    auto churn = [&] {
        for (int& value : values) list.Add(&value);
        // &other is not held yet, so SetAt releases &values[0] and admits &other with the node
        // just freed. The count stays 8, which is why eight removals at index 0 empty the list.
        list.SetAt(0, &other);
        for (int i = 0; i < 8; ++i) list.RemoveAt(0);
    };
    // This uncounted round grows the vector and the set's buckets and leaves eight spare nodes for
    // the later rounds.
    churn();
    const size_t before = platform::testing::AllocationCount();
    for (int round = 0; round < 3; ++round) churn();
    EXPECT_EQ(platform::testing::AllocationCount(), before);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Set().empty());
    const auto copy = list.CloneRecursively();
    copy->Add(&values[1]);
    EXPECT_TRUE(copy->Contains(&values[1]));
    EXPECT_FALSE(list.Contains(&values[1])) << "a copy keeps its own membership";
}

TEST(ListHashSetAllocationTest, ElementOperationsAllocateNothingBeyondTheCollection) {
    ListHashSet<int> set;
    set._enableAddEvent = set._enableRemoveEvent = set._enableChangedEvent = true;
    set.onAdd().Add(nullptr, 1, [](const ListHashSetAddArgs<int>&) {});
    set.onRemove().Add(nullptr, 2, [](const ListHashSetRemoveArgs<int>&) {});
    for (int i = 0; i < 8; ++i) set.Add(i);
    size_t before = platform::testing::AllocationCount();
    EXPECT_FALSE(set.Add(3));
    EXPECT_TRUE(set.Contains(5));
    EXPECT_EQ(set.IndexOf(6), 6);
    EXPECT_EQ(set.At(7), 7);
    EXPECT_EQ(set.Count(), 8);
    EXPECT_EQ(*set.begin(), 0);
    set.SetAt(0, 3);  // held already: nothing changes
    EXPECT_EQ(platform::testing::AllocationCount(), before) << "reads and refused writes allocate nothing";

    // Adding and removing costs what the collection's own hash set costs for the same elements.
    platform::OrderedSet<int> own;
    for (int i = 0; i < 8; ++i) own.Add(i);
    before = platform::testing::AllocationCount();
    for (int i = 0; i < 8; ++i) own.Remove(i);
    for (int i = 0; i < 8; ++i) own.Add(i);
    for (int i = 0; i < 8; ++i) own.Remove(i);
    const size_t ownCost = platform::testing::AllocationCount() - before;
    before = platform::testing::AllocationCount();
    // The sequence must mirror the one run on `own`: eight removals, eight additions, eight
    // removals, starting from eight held elements.
    for (int i = 0; i < 8; ++i) set.RemoveAt(0);
    for (int i = 0; i < 8; ++i) set.Add(i);
    for (int i = 0; i < 8; ++i) set.Remove(i);
    EXPECT_EQ(platform::testing::AllocationCount() - before, ownCost);
}

}  // namespace
}  // namespace varnel
