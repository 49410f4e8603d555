/*
 * Combines or compares an insertion-ordered set with a range whose repeated items count once.
 * Tests of whether the set lies within the range first hash the range through Distinct, whereas
 * tests of the range's items look each one up in the set and stop at the first that settles the
 * answer.
 */
#pragma once

#include <ranges>
#include <unordered_set>
#include <utility>

#include "platform/core/OrderedSet.h"

namespace varnel::SetOperations {

// The set operations and tests of a hash set against any sequence, on an insertion-ordered set:
// kept elements keep their order, added ones follow in the sequence's order.

template <class T, class R>
std::unordered_set<T> Distinct(const R& other) {
    // T cannot be deduced from the range, so callers name it.
    std::unordered_set<T> set;
    for (const auto& item : other) set.insert(item);
    return set;
}

template <class T, std::ranges::input_range R>
void UnionWith(platform::OrderedSet<T>& set, const R& other) {
    for (const auto& item : other) set.Add(item);
}
template <class T, std::ranges::input_range R>
void IntersectWith(platform::OrderedSet<T>& set, const R& other) {
    // Hashing `other` first makes each test a lookup. Filling a second set in the old order keeps
    // that order and avoids erasing from `set` while walking it.
    std::unordered_set<T> keep = Distinct<T>(other);
    platform::OrderedSet<T> kept;
    for (const T& item : set) {
        if (keep.contains(item)) kept.Add(item);
    }
    set = std::move(kept);
}
template <class T, std::ranges::input_range R>
void ExceptWith(platform::OrderedSet<T>& set, const R& other) {
    for (const auto& item : other) set.Remove(item);
}
template <class T, std::ranges::input_range R>
void SymmetricExceptWith(platform::OrderedSet<T>& set, const R& other) {
    // Each distinct item may toggle membership only once. With {1, 2} and the items 2, 3, 3, the 2
    // is removed, the first 3 is added and the second skipped, giving {1, 3}; without `seen` the
    // second 3 would be removed again.
    std::unordered_set<T> seen;
    for (const auto& item : other) {
        if (!seen.insert(item).second) continue;
        if (!set.Remove(item)) set.Add(item);
    }
}

template <class T, std::ranges::input_range R>
bool IsSubsetOf(const platform::OrderedSet<T>& set, const R& other) {
    std::unordered_set<T> others = Distinct<T>(other);
    for (const T& item : set) {
        if (!others.contains(item)) return false;
    }
    // Also reached for an empty set, which is a subset of any range.
    return true;
}
template <class T, std::ranges::input_range R>
bool IsProperSubsetOf(const platform::OrderedSet<T>& set, const R& other) {
    // Distinct items are counted, not the range's length: {1, 2} is no proper subset of 1, 2, 2,
    // as both sides count 2. `other` is walked twice, so it must be readable again from its start.
    return IsSubsetOf(set, other) && Distinct<T>(other).size() > set.Count();
}
template <class T, std::ranges::input_range R>
bool IsSupersetOf(const platform::OrderedSet<T>& set, const R& other) {
    for (const auto& item : other) {
        if (!set.Contains(item)) return false;
    }
    // An empty `other` gives true here, while Overlaps gives false for it.
    return true;
}
template <class T, std::ranges::input_range R>
bool IsProperSupersetOf(const platform::OrderedSet<T>& set, const R& other) {
    return IsSupersetOf(set, other) && set.Count() > Distinct<T>(other).size();
}
template <class T, std::ranges::input_range R>
bool Overlaps(const platform::OrderedSet<T>& set, const R& other) {
    for (const auto& item : other) {
        if (set.Contains(item)) return true;
    }
    return false;
}
template <class T, std::ranges::input_range R>
bool SetEquals(const platform::OrderedSet<T>& set, const R& other) {
    // Inclusion both ways needs no counts, so {1, 2} equals 2, 1, 1.
    return IsSubsetOf(set, other) && IsSupersetOf(set, other);
}

}  // namespace varnel::SetOperations
