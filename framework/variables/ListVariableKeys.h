#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/ListHashSet.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariable.h"
#include "platform/core/Boxed.h"
#include "platform/core/Type.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

// What the object-list overrider asks of a collection key.
class IListCustomVariableKey {
  public:
    virtual ~IListCustomVariableKey() = default;
    virtual platform::Type ElementType() const = 0;
    // A new collection of the key's value type holding every element converted, in order, boxed as
    // the key's variables hold it; an element of another type is a type error.
    virtual platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const = 0;
};

class IObjectListCustomVariableKey {
  public:
    virtual ~IObjectListCustomVariableKey() = default;
    // The objects as a typed list boxed; an object of another type gives an empty entry.
    virtual platform::Boxed GetTypedBoxedList(
        const std::vector<platform::Ref<platform::Object>>& objects) const = 0;
};

namespace detail {
template <class T>
std::vector<T> UnboxElements(const std::vector<platform::Boxed>& array) {
    std::vector<T> elements;
    elements.reserve(array.size());
    for (const platform::Boxed& element : array) elements.push_back(UnboxElement<T>(element));
    return elements;
}

// A new variable of class V holding a new empty collection, set by the traced write.
template <class V, class TList>
std::shared_ptr<CustomVariable<TList>> WithEmptyCollection() {
    auto variable = std::make_shared<V>();
    variable->SetValue(std::make_shared<typename TList::element_type>());
    return variable;
}
}  // namespace detail

// The key of a list-of-T variable; a list of scene objects gets the scene-object list variable.
template <class T>
class ListCustomVariableKey : public CustomVariableKey<std::shared_ptr<std::vector<T>>>,
                              public IListCustomVariableKey {
  public:
    using TList = std::shared_ptr<std::vector<T>>;

    platform::Type ElementType() const override { return platform::TypeOf<T>(); }
    platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const override {
        return platform::Boxed(std::make_shared<std::vector<T>>(detail::UnboxElements<T>(array)));
    }
    std::shared_ptr<CustomVariable<TList>> CreatePreconfiguredType() const override {
        if constexpr (std::is_same_v<T, platform::Ref<platform::SceneObject>>) {
            return detail::WithEmptyCollection<GameObjectConcreteListVariable, TList>();
        } else {
            return detail::WithEmptyCollection<ListCustomVariable<T>, TList>();
        }
    }
};

// The key of a list of engine objects of type T.
template <class T>
class ObjectListCustomVariableKey : public ListCustomVariableKey<platform::Ref<T>>,
                                    public IObjectListCustomVariableKey {
  public:
    platform::Boxed GetTypedBoxedList(
        const std::vector<platform::Ref<platform::Object>>& objects) const override {
        auto typed = std::make_shared<std::vector<platform::Ref<T>>>();
        typed->reserve(objects.size());
        for (const auto& object : objects) typed->emplace_back(dynamic_cast<T*>(object.Get()));
        return platform::Boxed(typed);
    }
};

// The key of a ListHashSet<T> variable.
template <class T>
class ListHashSetCustomVariableKey : public CustomVariableKey<std::shared_ptr<ListHashSet<T>>>,
                                     public IListCustomVariableKey {
  public:
    using TList = std::shared_ptr<ListHashSet<T>>;

    platform::Type ElementType() const override { return platform::TypeOf<T>(); }
    // A set, not a plain list: the key's variables can only hold a ListHashSet<T>.
    platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const override {
        auto set = std::make_shared<ListHashSet<T>>();
        for (const T& element : detail::UnboxElements<T>(array)) set->AddItem(element);
        return platform::Boxed(set);
    }
    std::shared_ptr<CustomVariable<TList>> CreatePreconfiguredType() const override {
        return detail::WithEmptyCollection<ListHashSetCustomVariable<T>, TList>();
    }
};

class ListVector3CVK : public ListCustomVariableKey<platform::Vector3> {};
class ListTransformCVK : public ListCustomVariableKey<platform::Ref<platform::Transform>> {};
class ListGameObjectCVK : public ObjectListCustomVariableKey<platform::SceneObject> {};
class ListHashSetstringCVK : public ListHashSetCustomVariableKey<std::string> {};

}  // namespace varnel
