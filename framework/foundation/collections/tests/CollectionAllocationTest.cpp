#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/foundation/collections/SignalingList.h"
#include "platform/testing/AllocationCount.h"

namespace varnel {
namespace {

TEST(SignalingListAllocationTest, ElementsThatComeAndGoAllocateNothingOnceWarm) {
    SignalingList<const int*, const int*> list;
    std::vector<int> values(8);
    int other = 0;
    list.onAdd().Add(nullptr, 1, [](auto&, const int*) {});
    list.onRemove().Add(nullptr, 2, [](auto&, const int*) {});
    auto churn = [&] {
        for (int& value : values) list.Add(&value);
        list.SetAt(0, &other);
        for (int i = 0; i < 8; ++i) list.RemoveAt(0);
    };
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

}  // namespace
}  // namespace varnel
