#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace tavik {

namespace ArrayExtensions {

// A uniform pick; none (no draw) for an empty list.
template <class T>
T GetRandom(const std::vector<T>* array) {
    if (!array || array->empty()) return T{};
    return (*array)[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(array->size())))];
}

// How many items come before the first match: the count when nothing matches.
template <class T, class P>
int FindIndex(const std::vector<T>& items, P&& predicate) {
    int index = 0;
    for (const T& item : items) {
        if (predicate(item)) break;
        ++index;
    }
    return index;
}

// The first match's index, -1 when nothing matches.
template <class T, class P>
int IndexOf(const std::vector<T>& list, P&& condition) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (condition(list[i])) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace ArrayExtensions

namespace ListExtensions {

namespace detail {
// Visits by index while the index is below the count read again each step, so appended items are
// visited; when a step removes items at or before the current one, the walk steps back by as many so
// no item is skipped.
template <class T, class Step>
void Walk(std::vector<T>* list, Step&& step) {
    if (!list) return;
    for (size_t i = 0; i < list->size();) {
        const size_t before = list->size();
        const T visited = (*list)[i];
        step((*list)[i], static_cast<int>(i));
        const size_t after = list->size();
        bool movedDown = after < before;
        if constexpr (std::equality_comparable<T>) {
            movedDown = movedDown && !(i < after && (*list)[i] == visited);
        }
        if (movedDown) {
            const size_t removed = before - after;
            i = i + 1 >= removed ? i + 1 - removed : 0;
        } else {
            ++i;
        }
    }
}
}  // namespace detail

template <class T, class A>
void ForEach(std::vector<T>* list, A&& action) {
    detail::Walk(list, [&](T& item, int i) {
        if constexpr (std::invocable<A&, T&, int>) {
            action(item, i);
        } else {
            action(item);
        }
    });
}
// action(item, params...) or, when it takes the index, action(item, i, params...).
template <class T, class A, class P1, class... P>
void ForEach(std::vector<T>* list, A&& action, P1&& param1, P&&... params) {
    detail::Walk(list, [&](T& item, int i) {
        if constexpr (std::invocable<A&, T&, int, P1&, P&...> && !std::invocable<A&, T&, P1&, P&...>) {
            action(item, i, param1, params...);
        } else {
            action(item, param1, params...);
        }
    });
}
// action(selector(item), params...).
template <class T, class S, class A, class... P>
requires std::invocable<S&, T&>
void ForEachSelected(std::vector<T>* list, S&& selector, A&& action, P&&... params) {
    detail::Walk(list, [&](T& item, int) { action(selector(item), params...); });
}

template <class T, class R, class Reducer, class GetValue, class Skip>
R Reduce(const std::vector<T>* list, Reducer&& reducer, GetValue&& getValue, R initialValue, Skip&& skip) {
    R acc = initialValue;
    if (!list) return acc;
    for (const T& item : *list) {
        if (skip && skip(item)) continue;
        acc = reducer(acc, getValue(item));
    }
    return acc;
}
template <class T, class R, class Reducer, class GetValue>
R Reduce(const std::vector<T>* list, Reducer&& reducer, GetValue&& getValue, R initialValue) {
    R acc = initialValue;
    if (!list) return acc;
    for (const T& item : *list) acc = reducer(acc, getValue(item));
    return acc;
}

inline float ReturnMaxFloat(float acc, float cur) { return acc > cur ? acc : cur; }
inline float ReturnMinFloat(float acc, float cur) { return acc < cur ? acc : cur; }

// The first match, or the default value when none matches or there is no list.
template <class T, class F>
T First(const std::vector<T>* list, F&& func) {
    if (!list) return T{};
    for (const T& item : *list) {
        if (func(item)) return item;
    }
    return T{};
}

// True when First answers the default value: nothing matches, or the first match is itself default.
template <class T, class F>
bool Some(const std::vector<T>* list, F&& func) {
    return First(list, func) == T{};
}

template <class T>
bool AddIfNotExists(std::vector<T>& list, const T& item) {
    for (const T& existing : list) {
        if (existing == item) return false;
    }
    list.push_back(item);
    return true;
}

template <class T>
std::vector<T>& ChainableAdd(std::vector<T>& list, const T& item) {
    list.push_back(item);
    return list;
}

// Instantiates the template at the pose, takes the copy as T (TypeMismatchError when it has none),
// appends it and returns it.
template <class T>
T* InstantiateAndAdd(std::vector<T*>& list, const platform::SceneObject& templateObject,
                     platform::Vector3 position, platform::Quaternion quaternion) {
    platform::SceneObject* copy = platform::Instantiate(&templateObject, position, quaternion);
    T* item = nullptr;
    if constexpr (std::is_same_v<T, platform::SceneObject>) {
        item = copy;
    } else {
        item = copy->GetComponent<T>();
        if (!item)
            throw platform::TypeMismatchError("The copy of " + templateObject.Name() +
                                              " is not the listed type");
    }
    list.push_back(item);
    return item;
}

// The first live match moved to the pose, else a new copy of the template added to the list.
template <class T, class F>
T* GetOrInstantiate(std::vector<T*>& list, const platform::SceneObject& templateObject,
                    platform::Vector3 position, platform::Quaternion quaternion, F&& condition) {
    T* found = First<T*>(&list, condition);
    if (found && !found->IsDestroyed()) {
        platform::Transform* transform = nullptr;
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            transform = &found->GetTransform();
        } else {
            transform = found->GetTransform();
        }
        transform->SetPosition(position);
        transform->SetRotation(quaternion);
        return found;
    }
    return InstantiateAndAdd(list, templateObject, position, quaternion);
}

// Draws from the engine's one random source, so a seeded run shuffles the same way each time.
template <class T>
void Shuffle(std::vector<T>& list) {
    size_t n = list.size();
    while (n > 1) {
        const auto k = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace ListExtensions

}  // namespace tavik
