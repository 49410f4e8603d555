#include <gtest/gtest.h>

#include "framework/foundation/collections/VCollectionPool.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using platform::testing::LogCapture;

TEST(VListPoolTest, GivesBackTheSameListEmpty) {
    std::vector<int>& first = VListPool<int>::Get();
    first.insert(first.end(), {1, 2, 3});
    VListPool<int>::Return(first);
    std::vector<int>& second = VListPool<int>::Get();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.empty());
}

TEST(VListPoolTest, ReusesInFirstReturnedOrder) {
    std::vector<int>& a = VListPool<int>::Get();
    std::vector<int>& b = VListPool<int>::Get();
    EXPECT_NE(&a, &b);
    VListPool<int>::Return(b);
    VListPool<int>::Return(a);
    EXPECT_EQ(&VListPool<int>::Get(), &b);
    EXPECT_EQ(&VListPool<int>::Get(), &a);
}

TEST(VListPoolTest, SecondReturnIsIgnoredWithAnError) {
    LogCapture log;
    std::vector<int>& list = VListPool<int>::Get();
    VListPool<int>::Return(list);
    VListPool<int>::Return(list);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "VListPool: Return of a list that isn't handed out by this pool was ignored"});
    EXPECT_EQ(VListPool<int>::AvailableCount(), 1u);
    // The list serves one user, and the next Get makes a new one.
    std::vector<int>& first = VListPool<int>::Get();
    std::vector<int>& second = VListPool<int>::Get();
    EXPECT_NE(&first, &second);
}

TEST(VCollectionPoolTest, EverySecondReturnIsIgnoredWithItsPoolsError) {
    struct Case {
        const char* expected;
        void (*returnTwice)();
        size_t (*available)();
    };
    const Case cases[] = {
        {"VListPool: Return of a list that isn't handed out by this pool was ignored",
         [] {
             auto& list = VListPool<int>::Get();
             VListPool<int>::Return(list);
             VListPool<int>::Return(list);
         },
         [] { return VListPool<int>::AvailableCount(); }},
        {"VHashSetPool: Return of a set that isn't handed out by this pool was ignored",
         [] {
             auto& set = VHashSetPool<int>::Get();
             VHashSetPool<int>::Return(set);
             VHashSetPool<int>::Return(set);
         },
         [] { return VHashSetPool<int>::AvailableCount(); }},
        {"VDictionaryPool: Return of a dictionary that isn't handed out by this pool was ignored",
         [] {
             auto& table = VDictionaryPool<int, int>::Get();
             VDictionaryPool<int, int>::Return(table);
             VDictionaryPool<int, int>::Return(table);
         },
         [] { return VDictionaryPool<int, int>::AvailableCount(); }},
        {"VArrayPool: Return of an array that isn't handed out by this pool was ignored",
         [] {
             auto array = VArrayPool<int>::Get(2);
             VArrayPool<int>::Return(array);
             VArrayPool<int>::Return(array);
         },
         [] { return VArrayPool<int>::AvailableCount(2); }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.returnTwice();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.expected});
        EXPECT_EQ(c.available(), 1u) << c.expected;
    }
}

TEST(VListPoolTest, ForeignListIsLeftAlone) {
    LogCapture log;
    std::vector<int> mine{4, 5};
    VListPool<int>::Return(mine);
    EXPECT_EQ(mine, (std::vector<int>{4, 5}));
    EXPECT_EQ(VListPool<int>::AvailableCount(), 0u);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(VArrayPoolTest, ArraysArePooledPerLengthWithTheirContents) {
    std::span<int> a = VArrayPool<int>::Get(8);
    std::span<int> b = VArrayPool<int>::Get(8);
    EXPECT_NE(a.data(), b.data());
    EXPECT_EQ(a.size(), 8u);
    a[3] = 42;
    VArrayPool<int>::Return(a);
    std::span<int> four = VArrayPool<int>::Get(4);
    EXPECT_EQ(four.size(), 4u);
    std::span<int> again = VArrayPool<int>::Get(8);
    EXPECT_EQ(again.data(), a.data());
    EXPECT_EQ(again[3], 42);
}

TEST(VArrayPoolTest, ReturnOfAnArrayNotOutIsIgnored) {
    LogCapture log;
    std::span<int> a = VArrayPool<int>::Get(2);
    VArrayPool<int>::Return(a);
    VArrayPool<int>::Return(a);
    std::vector<int> foreign(3);
    VArrayPool<int>::Return(std::span<int>(foreign));
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(VArrayPool<int>::AvailableCount(2), 1u);
}

TEST(VArrayPoolTest, ZeroLengthArraysAreToldApart) {
    std::span<int> a = VArrayPool<int>::Get(0);
    std::span<int> b = VArrayPool<int>::Get(0);
    EXPECT_NE(a.data(), b.data());
    VArrayPool<int>::Return(a);
    VArrayPool<int>::Return(b);
    EXPECT_EQ(VArrayPool<int>::AvailableCount(0), 2u);
}

}  // namespace
}  // namespace varnel
