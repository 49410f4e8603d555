/*
 * Holds authored component references and can extend them once with those found on a point object.
 * Every list operation goes through GetComponents, so whichever comes first, even a count or a
 * loop, triggers the gathering. After that the list is an ordinary vector that callers may edit.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

// An authored list of components that, on first use, can append the components of type T found on
// one point object (not its children). Held by value inside its owner.
template <class T>
class ComponentList {
  public:
    using Element = platform::Ref<T>;

    // The list after the first-use step.
    std::vector<Element>& GetComponents() {
        if (_isInitialized) return _components;
        // Set before the gathering, so a missing point is reported once and not tried again, even
        // if a point is assigned later.
        _isInitialized = true;
        if (!_fromTransform) return _components;
        platform::Transform* point = _point.Get();
        if (!point) {
            platform::Log::Error("ComponentList: no point object to gather components from");
            return _components;
        }
        // Found components go behind the authored ones without a duplicate check, so one that was
        // also authored appears twice.
        for (T* component : point->GetSceneObject()->template GetComponents<T>())
            _components.emplace_back(component);
        return _components;
    }

    int Count() { return static_cast<int>(GetComponents().size()); }
    bool IsReadOnly() const { return false; }
    Element& operator[](int index) { return At(index); }
    Element& At(int index) {
        auto& list = GetComponents();
        CheckIndex(index, list.size());
        return list[static_cast<size_t>(index)];
    }
    void Add(const Element& component) { GetComponents().push_back(component); }
    bool Remove(const Element& component) {
        auto& list = GetComponents();
        auto it = std::ranges::find(list, component);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    bool Contains(const Element& component) {
        auto& list = GetComponents();
        return std::ranges::find(list, component) != list.end();
    }
    int IndexOf(const Element& component) {
        auto& list = GetComponents();
        auto it = std::ranges::find(list, component);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    void Insert(int index, const Element& component) {
        auto& list = GetComponents();
        // The extra one lets an index equal to the count insert at the end.
        CheckIndex(index, list.size() + 1);
        list.insert(list.begin() + index, component);
    }
    void RemoveAt(int index) {
        auto& list = GetComponents();
        CheckIndex(index, list.size());
        list.erase(list.begin() + index);
    }
    // Gathers before clearing, so the point's components cannot come back on the next access.
    void Clear() { GetComponents().clear(); }
    auto begin() { return GetComponents().begin(); }
    auto end() { return GetComponents().end(); }

    // Read only at first use; changing this or _point afterwards has no effect.
    bool _fromTransform = false;
    // Reading this directly bypasses the gathering and may show only the authored entries.
    std::vector<Element> _components;
    platform::Ref<platform::Transform> _point;

  private:
    static void CheckIndex(int index, size_t bound) {
        if (index < 0 || static_cast<size_t>(index) >= bound) {
            throw platform::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
    }

    // Copied along with the list, so a copy made after the first use keeps the gathered entries
    // and does not append them again.
    bool _isInitialized = false;
};

}  // namespace varnel
