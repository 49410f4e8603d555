#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/collections/ElementCast.h"
#include "framework/foundation/collections/VCollectionPool.h"
#include "framework/foundation/engine/KEngineActionExtension.h"
#include "platform/core/Boxed.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/math/Random.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// Operations on lists, fixed-size arrays, sets and plain collections, the collection first.
// Lists and arrays are std::vector (array operations that add or remove return a new one),
// pooled arrays are spans, sets anything with Add/Contains/Remove (or insert/contains/erase).
namespace KListExtension {

namespace detail {

[[noreturn]] inline void ThrowIndexOutOfRange() {
    throw platform::ArgumentOutOfRangeError(
        "Index was out of range. Must be non-negative and less than the size of the collection.");
}

inline void CheckIndex(ptrdiff_t index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) ThrowIndexOutOfRange();
}

template <class T>
T& At(std::vector<T>& list, ptrdiff_t index) {
    CheckIndex(index, list.size());
    return list[static_cast<size_t>(index)];
}

// A callback that must be given: calling an empty one is a null-reference error.
template <class F, class... Args>
decltype(auto) Call(const F& callback, Args&&... args) {
    if constexpr (requires { static_cast<bool>(callback); }) {
        if (!static_cast<bool>(callback)) throw platform::NullReferenceError("The callback is not set");
    }
    return callback(std::forward<Args>(args)...);
}

// An item compared "as the item defines it" must be present.
template <class T>
void CheckItem(const T& item) {
    if constexpr (varnel::detail::Handle<T>::kIs) {
        if (!varnel::detail::Handle<T>::Get(item)) throw platform::NullReferenceError("The item is null");
    }
}

template <class S, class T>
bool SetContains(const S& set, const T& item) {
    if constexpr (requires { set.Contains(item); }) {
        return set.Contains(item);
    } else {
        return set.contains(item);
    }
}
template <class S, class T>
bool SetAdd(S& set, const T& item) {
    if constexpr (requires { set.Add(item); }) {
        return set.Add(item);
    } else {
        return set.insert(item).second;
    }
}
template <class S, class T>
bool SetRemove(S& set, const T& item) {
    if constexpr (requires { set.Remove(item); }) {
        return set.Remove(item);
    } else {
        return set.erase(item) > 0;
    }
}

template <class R>
using Element = std::remove_cvref_t<std::ranges::range_value_t<R>>;

}  // namespace detail

// Arrays.

template <class T>
std::vector<T> ArrayAdd(const std::vector<T>& array, const T& item) {
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.insert(result.end(), array.begin(), array.end());
    result.push_back(item);
    return result;
}

// The first array followed by the second; an absent array on either side counts as empty.
template <class T>
std::vector<T> ArrayAdd(const std::vector<T>* array, const std::vector<T>* items) {
    std::vector<T> result;
    if (array) result.insert(result.end(), array->begin(), array->end());
    if (items) result.insert(result.end(), items->begin(), items->end());
    return result;
}
template <class T>
std::vector<T> ArrayAdd(const std::vector<T>& array, const std::vector<T>& items) {
    return ArrayAdd(&array, &items);
}

template <class T, std::ranges::input_range R>
std::vector<T> ArrayAddRange(const std::vector<T>& array, const R& items) {
    std::vector<T> result(array.begin(), array.end());
    for (const auto& item : items) result.push_back(item);
    return result;
}

template <class T>
std::vector<T> ArrayRemoveAt(const std::vector<T>& array, ptrdiff_t index) {
    detail::CheckIndex(index, array.size());
    std::vector<T> result;
    result.reserve(array.size() - 1);
    for (size_t i = 0; i < array.size(); ++i) {
        if (static_cast<ptrdiff_t>(i) != index) result.push_back(array[i]);
    }
    return result;
}

template <class T, class Predicate>
std::vector<T> ArrayRemoveIf(const std::vector<T>& array, const Predicate& predicate) {
    std::vector<T> result;
    for (const T& element : array) {
        if (!detail::Call(predicate, element)) result.push_back(element);
    }
    return result;
}

template <class T>
std::vector<T> ArrayRemoveMultiple(const std::vector<T>& array, const T& item) {
    detail::CheckItem(item);
    return ArrayRemoveIf(array, [&](const T& element) { return item == element; });
}

// Without the last element equal to the item; an unchanged copy when none is.
template <class T>
std::vector<T> ArrayRemoveSingle(const std::vector<T>& array, const T& item) {
    detail::CheckItem(item);
    for (size_t i = array.size(); i-- > 0;) {
        if (item == array[i]) return ArrayRemoveAt(array, static_cast<ptrdiff_t>(i));
    }
    return array;
}

template <class T>
const T& GetLatest(const std::vector<T>& array) {
    if (array.empty()) detail::ThrowIndexOutOfRange();
    return array.back();
}

template <class T>
const T& SetLatest(std::vector<T>& array, const T& item) {
    if (array.empty()) detail::ThrowIndexOutOfRange();
    array.back() = item;
    return item;
}

// Lists.

template <class T>
T& Latest(std::vector<T>& list) {
    if (list.empty()) detail::ThrowIndexOutOfRange();
    return list.back();
}
template <class T>
const T& Latest(const std::vector<T>& list) {
    return GetLatest(list);
}

template <class T>
void RemoveLatest(std::vector<T>& list) {
    if (list.empty()) detail::ThrowIndexOutOfRange();
    list.pop_back();
}

template <std::ranges::sized_range R>
int LastIndex(const R& collection) {
    return static_cast<int>(std::ranges::size(collection)) - 1;
}

// The element at an index drawn from [0, count) by the engine's random source.
template <std::ranges::random_access_range R>
decltype(auto) GetRandom(R& list) {
    size_t count = std::ranges::size(list);
    ptrdiff_t index = platform::Random::Range(0, static_cast<int32_t>(count));
    detail::CheckIndex(index, count);
    return std::ranges::begin(list)[index];
}

// `iteration` swaps of two independently drawn positions (which may coincide); not a uniform shuffle.
template <class T>
void RandomizeListOrder(std::vector<T>& list, int iteration) {
    for (int i = 0; i < iteration; ++i) {
        int32_t count = static_cast<int32_t>(list.size());
        ptrdiff_t a = platform::Random::Range(0, count);
        ptrdiff_t b = platform::Random::Range(0, count);
        detail::CheckIndex(a, list.size());
        std::swap(list[static_cast<size_t>(a)], detail::At(list, b));
    }
}

// Shifts every element `count` places towards the end, filling the front with default values.
template <class T>
void Move(std::vector<T>& list, int count) {
    if (count < 0) throw platform::ArgumentOutOfRangeError("count must not be negative");
    list.insert(list.begin(), static_cast<size_t>(count), T{});
}

// Removes in place every element that satisfies the predicate; each is tested once.
template <class T, class Predicate>
std::vector<T>& RemoveIf(std::vector<T>& list, const Predicate& predicate) {
    for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(list.size()); ++i) {
        if (detail::Call(predicate, detail::At(list, i))) {
            list.erase(list.begin() + i);
            --i;
        }
    }
    return list;
}

template <class T, class Test, class Callback>
void RemoveIfAndDo(std::vector<T>& list, const Test& test, const Callback& callback) {
    for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(list.size()); ++i) {
        if (!detail::Call(test, detail::At(list, i))) continue;
        T element = list[static_cast<size_t>(i)];
        KEngineActionExtension::SafeInvoke(callback, element);
        list.erase(list.begin() + i);
        --i;
    }
}

template <class T, class Action>
void DoAndRemove(std::vector<T>& list, const Action& action) {
    while (!list.empty()) {
        detail::Call(action, list.front());
        detail::CheckIndex(0, list.size());
        list.erase(list.begin());
    }
}

template <class T, class DoAction, class RemoveAction, class Condition>
void DoAndRemoveIf(std::vector<T>& list, const DoAction& doAction, const RemoveAction& removeAction,
                   const Condition& removeCondition) {
    for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(list.size()); ++i) {
        detail::Call(doAction, detail::At(list, i));
        if (detail::Call(removeCondition, detail::At(list, i))) {
            detail::Call(removeAction, detail::At(list, i));
            list.erase(list.begin() + i);
            --i;
        }
    }
}

// For each element that satisfies the predicate, hands it to the action, which takes it out of the
// list; the same index is then tested again. An action that leaves the list as long as it was has
// not taken the element out: the walk moves on (with an error) instead of testing it for ever.
template <class T, class Predicate, class Action>
std::vector<T>& IterateRemovalDo(std::vector<T>& list, const Predicate& predicate, const Action& action) {
    for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(list.size()); ++i) {
        if (!detail::Call(predicate, list[static_cast<size_t>(i)])) continue;
        size_t before = list.size();
        KEngineActionExtension::SafeInvoke(action, list[static_cast<size_t>(i)]);
        if (list.size() < before) {
            --i;
        } else {
            platform::Log::Error(
                "KListExtension.IterateRemovalDo: the action did not remove the element at index " +
                std::to_string(i) + "; moving on");
        }
    }
    return list;
}

// Calls the action with (element, index) for index 0 while below the count; the action may move
// the index (step it back after removing).
template <std::ranges::random_access_range R, class ForAction>
void DoFor(R& list, const ForAction& action) {
    for (int i = 0; i < static_cast<int>(std::ranges::size(list)); ++i) {
        detail::Call(action, std::ranges::begin(list)[i], i);
    }
}

template <class Callback>
void DoFor(int count, const Callback& callback) {
    for (int i = 0; i < count; ++i) detail::Call(callback, i);
}

template <std::ranges::input_range R, class Action>
R& DoForeach(R& collection, const Action& action) {
    for (auto& element : collection) KEngineActionExtension::SafeInvoke(action, element);
    return collection;
}

template <std::ranges::input_range R, class Action, class Predicate>
void DoForeachIf(R& collection, const Action& action, const Predicate& predicate) {
    for (auto& element : collection) {
        if (detail::Call(predicate, element)) KEngineActionExtension::SafeInvoke(action, element);
    }
}

// Visits every element of the depend list once, cycling the loop list over its first
// min(count, count) elements: callback(loop[d % m], depend[d], d % m, d, loop, depend). An empty
// loop list has nothing to cycle: with elements to visit, that is logged and nothing is called.
template <class L, class D, class Callback>
void DoDependentLoopAction(std::vector<L>& loopList, std::vector<D>& dependList, const Callback& callback) {
    size_t m = std::min(loopList.size(), dependList.size());
    if (m == 0) {
        if (!dependList.empty()) {
            platform::Log::Error(
                "KListExtension.DoDependentLoopAction: the loop list is empty; nothing was called for " +
                std::to_string(dependList.size()) + " elements");
        }
        return;
    }
    for (ptrdiff_t d = 0; d < static_cast<ptrdiff_t>(dependList.size()); ++d) {
        ptrdiff_t l = d % static_cast<ptrdiff_t>(m);
        detail::Call(callback, detail::At(loopList, l), detail::At(dependList, d), static_cast<int>(l),
                     static_cast<int>(d), loopList, dependList);
    }
}

// Queries.

template <std::ranges::input_range R, class Predicate>
bool ConditionExists(const R& collection, const Predicate& predicate) {
    for (const auto& element : collection) {
        if (detail::Call(predicate, element)) return true;
    }
    return false;
}

template <std::ranges::input_range R, class Predicate>
bool ConditionNotExists(const R& collection, const Predicate& predicate) {
    return !ConditionExists(collection, predicate);
}

template <std::ranges::input_range R, class Predicate, class T>
bool TryFindFirstWith(const R& collection, const Predicate& predicate, T& element) {
    for (const auto& each : collection) {
        if (detail::Call(predicate, each)) {
            element = each;
            return true;
        }
    }
    element = T{};
    return false;
}

// The matching elements in order, or nothing (not an empty list) when none matches.
template <std::ranges::input_range R, class Predicate>
std::optional<std::vector<detail::Element<R>>> FindAllWith(const R& collection, const Predicate& predicate) {
    std::optional<std::vector<detail::Element<R>>> found;
    for (const auto& element : collection) {
        if (detail::Call(predicate, element)) {
            if (!found) found.emplace();
            found->push_back(element);
        }
    }
    return found;
}

// Sets.

template <class S, class T>
bool NotContains(const S& set, const T& item) {
    return !detail::SetContains(set, item);
}

template <class S, std::ranges::input_range R>
bool ContainsAny(const S& set, const R& items) {
    for (const auto& item : items) {
        if (detail::SetContains(set, item)) return true;
    }
    return false;
}

template <class S, class T>
bool TryAdd(S& set, const T& item) {
    return detail::SetAdd(set, item);
}

template <class S, class T>
bool TryRemove(S& set, const T& item) {
    return detail::SetRemove(set, item);
}

template <std::ranges::input_range R>
platform::OrderedSet<detail::Element<R>> CreateSet(const R& collection) {
    platform::OrderedSet<detail::Element<R>> set;
    for (const auto& element : collection) set.Add(element);
    return set;
}

template <std::ranges::input_range S>
std::vector<detail::Element<S>> CreateList(const S& set) {
    return std::vector<detail::Element<S>>(std::ranges::begin(set), std::ranges::end(set));
}

template <std::ranges::input_range S>
std::vector<detail::Element<S>> CreateArray(const S& set) {
    return CreateList(set);
}

// Conversions.

template <std::ranges::input_range R>
std::vector<platform::Boxed> GetBoxedList(const R& list) {
    std::vector<platform::Boxed> boxed;
    for (const auto& element : list) boxed.emplace_back(element);
    return boxed;
}

template <std::ranges::input_range R>
std::vector<platform::Boxed> GetBoxedArray(const R& list) {
    return GetBoxedList(list);
}

template <std::ranges::input_range R, class Converter>
auto GetCollectionAs(const R& collection, const Converter& converter) {
    std::vector<std::remove_cvref_t<decltype(converter(*std::ranges::begin(collection)))>> result;
    for (const auto& element : collection) result.push_back(detail::Call(converter, element));
    return result;
}

// Each element as a To by a type test; an element of another type gives an empty entry.
template <class To, std::ranges::input_range R>
std::vector<To> CastToArray(const R& collection) {
    std::vector<To> result;
    for (const auto& element : collection) {
        To cast{};
        if (varnel::detail::CastElement(element, cast) == varnel::detail::CastResult::Mismatch) cast = To{};
        result.push_back(std::move(cast));
    }
    return result;
}

template <class To, std::ranges::input_range R>
std::vector<To> CastToCollection(const R& collection) {
    return CastToArray<To>(collection);
}

// Only the elements that are a To, in order; others and empty ones are skipped.
template <class To, std::ranges::input_range R>
std::vector<To> ToListLower(const R& list) {
    std::vector<To> result;
    for (const auto& element : list) {
        To cast{};
        if (varnel::detail::CastElement(element, cast) == varnel::detail::CastResult::Cast) {
            result.push_back(std::move(cast));
        }
    }
    return result;
}

namespace detail {
template <class To, class From>
To CastOrThrow(const From& from) {
    To cast{};
    if (varnel::detail::CastElement(from, cast) == varnel::detail::CastResult::Mismatch) {
        throw platform::TypeMismatchError("Unable to cast an element to " +
                                          platform::TypeOf<To>().FullName());
    }
    return cast;
}
}  // namespace detail

// Every element as a To; an empty one stays empty, another type is a type-mismatch error.
template <class To, std::ranges::input_range R>
std::vector<To> ToListUpper(const R& list) {
    std::vector<To> result;
    for (const auto& element : list) result.push_back(detail::CastOrThrow<To>(element));
    return result;
}

// Every entry, key and value each cast as ToListUpper casts.
template <class ToKey, class ToValue, class Map>
platform::OrderedMap<ToKey, ToValue> GetDictionaryAs(const Map& dictionary) {
    platform::OrderedMap<ToKey, ToValue> result;
    for (const auto& [key, value] : dictionary) {
        result.Add(detail::CastOrThrow<ToKey>(key), detail::CastOrThrow<ToValue>(value));
    }
    return result;
}

// Components.

// Adds the first component of the collection's element type on the scene object, when there is one.
template <class C>
bool TryGetAndAdd(C& collection, const platform::SceneObject* sceneObject) {
    using Target = typename varnel::detail::Handle<detail::Element<C>>::Target;
    Target* found = sceneObject ? sceneObject->template GetComponent<Target>() : nullptr;
    if (!found) return false;
    if constexpr (requires { collection.push_back(detail::Element<C>(found)); }) {
        collection.push_back(detail::Element<C>(found));
    } else {
        detail::SetAdd(collection, detail::Element<C>(found));
    }
    return true;
}

// The same on the component's own scene object.
template <class C>
bool TryGetAndAdd(C& collection, const platform::Component* component) {
    return TryGetAndAdd(collection, component ? component->GetSceneObject() : nullptr);
}

// Pools.

template <class T>
void PoolReturn(std::vector<T>& list) {
    VListPool<T>::Return(list);
}
template <class T>
void PoolReturn(platform::OrderedSet<T>& set) {
    VHashSetPool<T>::Return(set);
}
template <class T>
void PoolReturn(std::span<T> array) {
    VArrayPool<T>::Return(array);
}

}  // namespace KListExtension

}  // namespace varnel
