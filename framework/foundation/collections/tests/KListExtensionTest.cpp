/*
 * Pins down the behaviour of the KListExtension helpers, together with TempListExtension and the
 * collection pools they work with. Most tests run a helper on a small literal list and compare the
 * whole result, so order and duplicates count as well as content. Others fix what happens on empty
 * lists, null values, empty functions and throwing callbacks, where similar helpers differ: some
 * throw, some log and some do nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

#include "framework/foundation/collections/KListExtension.h"
#include "framework/foundation/collections/TempListExtension.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

namespace K = KListExtension;
using Ints = std::vector<int>;
using platform::testing::LogCapture;

TEST(KListExtensionTest, ArrayOperationsReturnNewArrays) {
    const Ints array{1, 2, 1};
    EXPECT_EQ(K::ArrayAdd(array, 4), (Ints{1, 2, 1, 4}));
    // Two null arguments count as nothing to join and give an empty array.
    EXPECT_EQ(K::ArrayAdd<int>(nullptr, nullptr), Ints{});
    EXPECT_EQ(K::ArrayAdd(array, Ints{5}), (Ints{1, 2, 1, 5}));
    EXPECT_EQ(K::ArrayAddRange(array, platform::OrderedSet<int>{7, 8}), (Ints{1, 2, 1, 7, 8}));
    EXPECT_EQ(K::ArrayRemoveAt(array, 1), (Ints{1, 1}));
    // Index 3 equals the length, the first value out of range.
    EXPECT_THROW(K::ArrayRemoveAt(array, 3), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(K::ArrayRemoveAt(Ints{}, 0), platform::ArgumentOutOfRangeError);
    EXPECT_EQ(K::ArrayRemoveIf(array, [](int v) { return v == 1; }), Ints{2});
    EXPECT_EQ(K::ArrayRemoveMultiple(array, 1), Ints{2});
    // The last match goes, not the first: {1, 2, 1} without its final 1 is {1, 2}, while dropping
    // the first would give {2, 1}.
    EXPECT_EQ(K::ArrayRemoveSingle(array, 1), (Ints{1, 2}));
    EXPECT_EQ(K::ArrayRemoveSingle(array, 9), array);
    EXPECT_EQ(array, (Ints{1, 2, 1}));
    int* none = nullptr;
    // A null value is refused even though the array is empty and there is nothing to search.
    EXPECT_THROW(K::ArrayRemoveMultiple(std::vector<int*>{}, none), platform::NullReferenceError);
}

TEST(KListExtensionTest, LatestAndLastIndex) {
    Ints list{1, 2};
    EXPECT_EQ(K::GetLatest(list), 2);
    EXPECT_EQ(K::SetLatest(list, 5), 5);
    EXPECT_EQ(K::Latest(list), 5);
    K::RemoveLatest(list);
    EXPECT_EQ(list, Ints{1});
    Ints empty;
    // An empty list gives -1 here, whereas the element accessors below throw.
    EXPECT_EQ(K::LastIndex(empty), -1);
    EXPECT_THROW(K::Latest(empty), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(K::GetLatest(empty), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(K::SetLatest(empty, 1), platform::ArgumentOutOfRangeError);
    EXPECT_THROW(K::RemoveLatest(empty), platform::ArgumentOutOfRangeError);
}

TEST(KListExtensionTest, RandomPicksAndSwapsUseTheEngineRandom) {
    Ints list{10, 20, 30, 40};
    platform::Random::InitState(5);
    int picked = K::GetRandom(list);
    // Seeding again with 5 replays the same sequence, so the pick has to be the first Range(0, 4)
    // draw, 4 being the list's size.
    platform::Random::InitState(5);
    EXPECT_EQ(picked, list[static_cast<size_t>(platform::Random::Range(0, 4))]);
    Ints empty;
    EXPECT_THROW(K::GetRandom(empty), platform::ArgumentOutOfRangeError);
    Ints same = list;
    K::RandomizeListOrder(same, 0);
    EXPECT_EQ(same, list);
    K::RandomizeListOrder(same, 50);
    // The order after 50 swaps is not checked. Sorting brings back the ascending original, which
    // proves no element was lost or doubled.
    std::sort(same.begin(), same.end());
    EXPECT_EQ(same, list);
    EXPECT_THROW(K::RandomizeListOrder(empty, 1), platform::ArgumentOutOfRangeError);
}

TEST(KListExtensionTest, MoveShiftsTowardsTheEnd) {
    std::vector<std::string> list{"x", "y"};
    // Two default elements enter at the front, so "x" goes from index 0 to 2 and the size from 2
    // to 4.
    K::Move(list, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"", "", "x", "y"}));
    EXPECT_THROW(K::Move(list, -1), platform::ArgumentOutOfRangeError);
}

TEST(KListExtensionTest, RemovalWhileWalkingExaminesEachElementOnce) {
    Ints list{1, 2, 2, 3};
    int tests = 0;
    K::RemoveIf(list, [&](int v) {
        ++tests;
        return v == 2;
    });
    EXPECT_EQ(list, (Ints{1, 3}));
    // Four tests for four elements: the second 2, which follows a removed one, is neither skipped
    // nor tested twice.
    EXPECT_EQ(tests, 4);

    Ints removed;
    Ints other{1, 2, 2, 3};
    K::RemoveIfAndDo(
        other, [](int v) { return v != 3; }, [&](int v) { removed.push_back(v); });
    EXPECT_EQ(other, Ints{3});
    EXPECT_EQ(removed, (Ints{1, 2, 2}));

    Ints done, gone;
    Ints third{1, 2, 3, 4};
    // The first action sees each element, kept or not; the second sees those that the final
    // condition removes.
    K::DoAndRemoveIf(
        third, [&](int v) { done.push_back(v); }, [&](int v) { gone.push_back(v); },
        [](int v) { return v % 2 == 0; });
    EXPECT_EQ(done, (Ints{1, 2, 3, 4}));
    EXPECT_EQ(gone, (Ints{2, 4}));
    EXPECT_EQ(third, (Ints{1, 3}));

    Ints order;
    Ints fourth{5, 6};
    K::DoAndRemove(fourth, [&](int v) { order.push_back(v); });
    EXPECT_TRUE(fourth.empty());
    EXPECT_EQ(order, (Ints{5, 6}));
    EXPECT_THROW(K::DoAndRemove(order, std::function<void(int)>()), platform::NullReferenceError);
}

TEST(KListExtensionTest, RemovalCutShortByACallbackKeepsEveryElementNotRemoved) {
    using Words = std::vector<std::string>;
    auto throwAtC = [](const std::string& v) {
        if (v == "c") throw std::runtime_error("stop");
        return v == "b";
    };
    Words list{"a", "b", "c", "d"};
    EXPECT_THROW(K::RemoveIf(list, throwAtC), std::runtime_error);
    // "b" was already removed when "c" threw. "c" and the untested "d" must survive, with no gap
    // or duplicate left behind.
    EXPECT_EQ(list, (Words{"a", "c", "d"}));

    Words handed{"a", "b", "c"};
    Words seen;
    EXPECT_THROW(K::DoAndRemove(handed,
                                [&](const std::string& v) {
                                    if (v == "b") throw std::runtime_error("stop");
                                    seen.push_back(v);
                                }),
                 std::runtime_error);
    EXPECT_EQ(seen, Words{"a"});
    // An element leaves the list after its action returns: "a" is gone, while "b", whose action
    // threw, stays.
    EXPECT_EQ(handed, (Words{"b", "c"}));
}

TEST(KListExtensionTest, IterateRemovalDoRetestsTheIndexAndNeverHangs) {
    Ints list{1, 2, 2, 3};
    // The helper does not erase; the action must. After the first 2 is erased, the next 2 slides
    // into index 1, so the same index has to be tested again.
    K::IterateRemovalDo(
        list, [](int v) { return v == 2; }, [&](int v) { list.erase(std::ranges::find(list, v)); });
    EXPECT_EQ(list, (Ints{1, 3}));

    LogCapture log;
    Ints stays{2, 2};
    // With no action the matches stay in place, and retesting the same index would loop forever.
    // The walk moves on instead, logging two errors for the two matches.
    K::IterateRemovalDo(
        stays, [](int v) { return v == 2; }, std::function<void(int)>());
    EXPECT_EQ(stays, (Ints{2, 2}));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(KListExtensionTest, DoForLetsTheActionMoveTheIndex) {
    Ints list{1, 2, 3, 4};
    K::DoFor(list, [&](int& v, int& i) {
        if (v % 2 == 0) {
            list.erase(list.begin() + i);
            // Stepping back cancels the loop's own increment, so the element that slid into the
            // gap is visited next. After 2 is erased at index 1, 3 is seen at index 1.
            --i;
        }
    });
    EXPECT_EQ(list, (Ints{1, 3}));
    Ints seen;
    K::DoFor(3, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (Ints{0, 1, 2}));
    int sum = 0;
    K::DoForeachIf(
        list, [&](int v) { sum += v; }, [](int v) { return v > 1; });
    EXPECT_EQ(sum, 3);
    // An empty function is accepted here, unlike in DoAndRemove, and the same list is returned by
    // reference.
    EXPECT_EQ(&K::DoForeach(list, std::function<void(int)>()), &list);
}

TEST(KListExtensionTest, DependentLoopCyclesTheLoopList) {
    std::vector<std::string> loop{"A", "B", "C"};
    Ints depend{1, 2, 3, 4, 5};
    std::vector<std::string> calls;
    // Shortens the loop list to {"A", "B"}, so its index is the dependent index modulo 2.
    loop.pop_back();
    K::DoDependentLoopAction(loop, depend, [&](const std::string& l, int d, int li, int di, auto&, auto&) {
        calls.push_back(l + std::to_string(d) + std::to_string(li) + std::to_string(di));
    });
    // Each entry joins loop element, dependent element, loop index and dependent index. "B413" is
    // B with 4, loop index 3 % 2 = 1, dependent index 3.
    EXPECT_EQ(calls, (std::vector<std::string>{"A100", "B211", "A302", "B413", "A504"}));
}

TEST(KListExtensionTest, DependentLoopWithAnEmptyLoopListLogsInsteadOfDividingByZero) {
    LogCapture log;
    std::vector<std::string> loop;
    Ints depend{1, 2};
    int calls = 0;
    K::DoDependentLoopAction(loop, depend, [&](auto&&...) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "KListExtension.DoDependentLoopAction: the loop list is empty; nothing was called for 2 "
                  "elements"});
    Ints none;
    K::DoDependentLoopAction(loop, none, [&](auto&&...) { ++calls; });
    // With no dependent elements there is nothing to miss, so the error count stays at 1.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(KListExtensionTest, Queries) {
    Ints list{1, 2, 3};
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_TRUE(K::ConditionExists(list, even));
    EXPECT_FALSE(K::ConditionExists(Ints{}, even));
    EXPECT_TRUE(K::ConditionNotExists(Ints{1}, even));
    int found = -1;
    EXPECT_TRUE(K::TryFindFirstWith(list, even, found));
    EXPECT_EQ(found, 2);
    EXPECT_FALSE(K::TryFindFirstWith(Ints{1}, even, found));
    // A failed search overwrites the earlier 2 with the default value, so callers cannot keep a
    // fallback in `found`.
    EXPECT_EQ(found, 0);
    EXPECT_EQ(K::FindAllWith(list, [](int v) { return v > 1; }), (Ints{2, 3}));
    // No match gives an empty optional, not an empty list.
    EXPECT_FALSE(K::FindAllWith(list, [](int v) { return v > 5; }).has_value());
}

TEST(KListExtensionTest, SetHelpersWorkOnEverySetKind) {
    platform::OrderedSet<int> ordered{1};
    std::unordered_set<int> plain{1};
    EXPECT_TRUE(K::TryAdd(ordered, 2));
    EXPECT_FALSE(K::TryAdd(plain, 1));
    EXPECT_TRUE(K::TryRemove(plain, 1));
    EXPECT_FALSE(K::TryRemove(plain, 1));
    EXPECT_TRUE(K::NotContains(plain, 1));
    EXPECT_TRUE(K::ContainsAny(ordered, Ints{5, 2}));
    EXPECT_FALSE(K::ContainsAny(ordered, Ints{}));
    // Duplicates collapse onto their first position, so the second 3 disappears and the order of
    // entry remains.
    EXPECT_EQ(K::CreateList(K::CreateSet(Ints{3, 1, 3, 2})), (Ints{3, 1, 2}));
}

// The virtual destructor makes the type polymorphic, which a run-time type test on Animal pointers
// needs.
struct Animal {
    virtual ~Animal() = default;
};
struct Cat : Animal {};
struct Dog : Animal {};

TEST(KListExtensionTest, CastsByTypeTest) {
    std::vector<platform::Boxed> mixed{platform::Boxed(std::string("text")), platform::Boxed(3)};
    // CastToArray keeps length and positions; an element of the wrong type becomes an empty entry.
    auto texts = K::CastToArray<std::optional<std::string>>(mixed);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "text");
    EXPECT_FALSE(texts[1].has_value());
    EXPECT_EQ(K::GetBoxedList(Ints{1, 2})[1].Unbox<int>(), 2);
    EXPECT_EQ(K::GetCollectionAs(Ints{1, 2}, [](int v) { return v * 2.5; }), (std::vector<double>{2.5, 5.0}));

    Cat cat;
    Dog dog;
    std::vector<Animal*> animals{&cat, nullptr, &dog};
    // ToListLower drops both nulls and mismatches. ToListUpper, next, throws on a mismatch but
    // lets a null through.
    EXPECT_EQ(K::ToListLower<Cat*>(animals), std::vector<Cat*>{&cat});
    EXPECT_THROW(K::ToListUpper<Cat*>(animals), platform::TypeMismatchError);
    EXPECT_EQ(K::ToListUpper<Cat*>(std::vector<Animal*>{&cat, nullptr}), (std::vector<Cat*>{&cat, nullptr}));
    EXPECT_EQ(K::CastToArray<Dog*>(animals), (std::vector<Dog*>{nullptr, nullptr, &dog}));

    platform::OrderedMap<std::string, Animal*> pets{{"c", &cat}, {"n", nullptr}};
    auto cats = K::GetDictionaryAs<std::string, Cat*>(pets);
    EXPECT_EQ(cats.Get("c"), &cat);
    EXPECT_EQ(cats.Get("n"), nullptr);
    pets.Set("d", &dog);
    EXPECT_THROW((K::GetDictionaryAs<std::string, Cat*>(pets)), platform::TypeMismatchError);

    std::optional<std::vector<Cat*>> target;
    std::vector<Cat*>& made = TempListExtension::GetOrAssignIfNullFrom(target, animals);
    EXPECT_EQ(made, (std::vector<Cat*>{&cat, nullptr, nullptr}));
    // The target already exists, so the new source is ignored and the three entries made before
    // remain.
    std::vector<Cat*>& again = TempListExtension::GetOrAssignIfNullFrom(target, std::vector<Animal*>{&dog});
    EXPECT_EQ(&again, &made);
    EXPECT_EQ(again.size(), 3u);
}

TEST(KListExtensionTest, PoolReturnGivesBackToTheMatchingPool) {
    Ints& list = VListPool<int>::Get();
    list.push_back(1);
    K::PoolReturn(list);
    EXPECT_EQ(VListPool<int>::AvailableCount(), 1u);
    auto& set = VHashSetPool<int>::Get();
    set.Add(4);
    K::PoolReturn(set);
    // Reuse is first in, first out, so getting this very set back requires it to be the one at the
    // front of the free ones. It was emptied on return, not on Get.
    EXPECT_EQ(&VHashSetPool<int>::Get(), &set);
    EXPECT_TRUE(set.IsEmpty());
    std::span<int> array = VArrayPool<int>::Get(3);
    // The pool recognises an array by its length and data pointer, so the whole span must come
    // back, not a part of it.
    K::PoolReturn(array);
    EXPECT_EQ(VArrayPool<int>::AvailableCount(3), 1u);

    platform::OrderedMap<int, int>* table = nullptr;
    VPoolUtility::AssignDictionary(table);
    ASSERT_NE(table, nullptr);
    table->Add(1, 1);
    // ReturnDictionary nulls the caller's pointer, so the address is kept here to recognise the
    // dictionary when it is handed out again.
    platform::OrderedMap<int, int>* kept = table;
    VPoolUtility::ReturnDictionary(table);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ((&VDictionaryPool<int, int>::Get()), kept);
    EXPECT_TRUE(kept->IsEmpty());
}

}  // namespace
}  // namespace varnel
