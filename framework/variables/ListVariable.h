#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/foundation/collections/IList.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/collections/SignalingDictionary.h"
#include "framework/foundation/collections/SignalingList.h"
#include "framework/variables/CustomVariable.h"
#include "platform/core/Boxed.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// IListVariable<> reaches the element operations of a collection variable with boxed elements;
// IListVariable<T, TList> with typed ones. Element operations edit the held collection in place:
// they ignore the lock, ask no delegator and raise none of the variable's change events.
template <class T = void, class TList = void>
class IListVariable;

template <>
class IListVariable<void, void> : public virtual IVariable<> {
  public:
    virtual void AddBoxed(const platform::Boxed& element) = 0;
    virtual void AddRangeBoxed(const std::vector<platform::Boxed>& elements) = 0;
    virtual void RemoveBoxed(const platform::Boxed& element) = 0;
    virtual void RemoveRangeBoxed(const std::vector<platform::Boxed>& elements) = 0;
};

template <class T, class TList>
class IListVariable : public virtual IListVariable<> {
  public:
    virtual void Add(const T& element) = 0;
    virtual void Remove(const T& element) = 0;
    virtual void AddRange(const std::vector<T>& elements) = 0;
    virtual void RemoveRange(const std::vector<T>& elements) = 0;
};

namespace detail {

// A boxed element as T: an empty one is an empty object element, and a type error for values.
template <class T>
T UnboxElement(const platform::Boxed& element) {
    if constexpr (!platform::kBoxesAsReference<T>) {
        if (element.IsMissing()) {
            throw platform::TypeMismatchError("Cannot use an empty element as a " +
                                              platform::TypeOf<T>().Name());
        }
    }
    return element.Unbox<T>();
}

// One entry per object, in order: the object when it is a T, else an empty entry.
template <class T>
std::vector<platform::Ref<T>> ConvertToTypedList(
    const std::vector<platform::Ref<platform::Object>>& objects) {
    std::vector<platform::Ref<T>> typed;
    typed.reserve(objects.size());
    for (const auto& object : objects) typed.emplace_back(dynamic_cast<T*>(object.Get()));
    return typed;
}

// A bulk append; the list given as its own range is appended once, read by index so that
// nothing it walks moves.
template <class T>
void AppendRange(std::vector<T>& list, const std::vector<T>& elements) {
    if (&elements == &list) {
        size_t count = list.size();
        list.reserve(count * 2);
        for (size_t i = 0; i < count; ++i) list.push_back(list[i]);
        return;
    }
    list.insert(list.end(), elements.begin(), elements.end());
}

// The change test of the object lists: changed exactly when the held collection is another object.
template <class TList>
bool IsOtherCollection(const TList& oldValue, const TList& newValue) {
    return oldValue != newValue;
}

// The collection variable of value type TList over elements T. Derived classes give the in-place
// add and remove of their collection.
template <class T, class TList>
class CollectionVariable : public CustomVariable<TList>, public IListVariable<T, TList> {
  public:
    // Whether the elements are engine objects; worked out on first read.
    bool IsEngineObject() const {
        if (!_isEngineObjectChecked) {
            _isEngineObject = platform::TypeOf<T>().IsEngineObject();
            _isEngineObjectChecked = true;
        }
        return _isEngineObject;
    }

    void AddBoxed(const platform::Boxed& element) override { this->Add(UnboxElement<T>(element)); }
    void AddRangeBoxed(const std::vector<platform::Boxed>& elements) override {
        for (const platform::Boxed& element : elements) this->Add(UnboxElement<T>(element));
    }
    void RemoveBoxed(const platform::Boxed& element) override { this->Remove(UnboxElement<T>(element)); }
    void RemoveRangeBoxed(const std::vector<platform::Boxed>& elements) override {
        for (const platform::Boxed& element : elements) this->Remove(UnboxElement<T>(element));
    }
    // Walks a copy: the range may be the held collection itself, which each removal edits.
    void RemoveRange(const std::vector<T>& elements) override {
        const std::vector<T> snapshot = elements;
        for (const T& element : snapshot) this->Remove(element);
    }

  protected:
    // The held collection (a plain read); element operations need one.
    auto& Held() const {
        if (!this->_value) {
            throw platform::NullReferenceError("The " + platform::TypeOf<T>().Name() +
                                               " collection variable holds no collection");
        }
        return *this->_value;
    }

  private:
    mutable bool _isEngineObject = false;
    mutable bool _isEngineObjectChecked = false;
};

}  // namespace detail

// A variable holding a list of T.
template <class T>
class ListCustomVariable : public detail::CollectionVariable<T, std::shared_ptr<std::vector<T>>> {
  public:
    void Add(const T& element) override { this->Held().push_back(element); }
    void Remove(const T& element) override {
        auto& list = this->Held();
        auto it = detail::FindElement(list, element);
        if (it != list.end()) list.erase(it);
    }
    void AddRange(const std::vector<T>& elements) override { detail::AppendRange(this->Held(), elements); }
};

// A variable holding a ListHashSet<T>: adds skip held elements and the set raises its own events.
template <class T>
class ListHashSetCustomVariable : public detail::CollectionVariable<T, std::shared_ptr<ListHashSet<T>>> {
  public:
    void Add(const T& element) override { this->Held().AddItem(element); }
    void Remove(const T& element) override { this->Held().Remove(element); }
    void AddRange(const std::vector<T>& elements) override {
        auto& set = this->Held();
        for (const T& element : elements) set.AddItem(element);
    }
};

namespace detail {

// What every collection variable of engine objects of type T adds to its base: typed conversion
// of object lists, and a change only when another collection is set.
template <class Base, class TList, class T>
class ObjectCollectionVariable : public Base {
  public:
    std::vector<platform::Ref<T>> ConvertToTypedList(
        const std::vector<platform::Ref<platform::Object>>& objects) const {
        return detail::ConvertToTypedList<T>(objects);
    }

  protected:
    bool EvaluateIsChanged(const TList& oldValue, const TList& newValue) const override {
        return detail::IsOtherCollection(oldValue, newValue);
    }
};

}  // namespace detail

// A list of engine objects of type T.
template <class T>
class ObjectListVariable
    : public detail::ObjectCollectionVariable<ListCustomVariable<platform::Ref<T>>,
                                              std::shared_ptr<std::vector<platform::Ref<T>>>, T> {
  public:
    using TList = std::shared_ptr<std::vector<platform::Ref<T>>>;
};

class GameObjectConcreteListVariable : public ObjectListVariable<platform::SceneObject> {};

// A variable holding any list-like collection of T. Adding a range to a plain list is a bulk
// append; any other list takes the elements one by one through its own add.
template <class T>
class IListCustomVariable : public detail::CollectionVariable<T, std::shared_ptr<IList<T>>> {
  public:
    void Add(const T& element) override { this->Held().Add(element); }
    void Remove(const T& element) override { this->Held().Remove(element); }
    void AddRange(const std::vector<T>& elements) override {
        IList<T>& list = this->Held();
        if (auto* plain = platform::InterfaceCast<VectorList<T>>(&list)) {
            detail::AppendRange(plain->Vector(), elements);
            return;
        }
        for (const T& element : elements) list.Add(element);
    }
};

// A list-like collection of engine objects of type T.
template <class T>
class ObjectIListVariable
    : public detail::ObjectCollectionVariable<IListCustomVariable<platform::Ref<T>>,
                                              std::shared_ptr<IList<platform::Ref<T>>>, T> {
  public:
    using TList = std::shared_ptr<IList<platform::Ref<T>>>;

    TList GetTypedObjectIList() const { return this->Value(); }
};

class GameObjectListVariable : public ObjectIListVariable<platform::SceneObject> {};

// A variable holding a signalling list: element operations go through the list, which raises its
// own add, remove and change events.
template <class TAbstract, class TConcrete>
class SignalingListCustomVariable
    : public detail::CollectionVariable<TAbstract, std::shared_ptr<SignalingList<TAbstract, TConcrete>>> {
  public:
    void Add(const TAbstract& element) override { this->Held().Add(element); }
    void Remove(const TAbstract& element) override { this->Held().Remove(element); }
    void AddRange(const std::vector<TAbstract>& elements) override {
        auto& list = this->Held();
        for (const TAbstract& element : elements) list.Add(element);
    }
};

class GameObjectSignalingListVariable
    : public SignalingListCustomVariable<platform::Ref<platform::SceneObject>,
                                         platform::Ref<platform::SceneObject>> {
  public:
    using TList = std::shared_ptr<
        SignalingList<platform::Ref<platform::SceneObject>, platform::Ref<platform::SceneObject>>>;

  protected:
    bool EvaluateIsChanged(const TList& oldValue, const TList& newValue) const override {
        return detail::IsOtherCollection(oldValue, newValue);
    }
};

// A variable holding a signalling dictionary; it has no element operations.
template <class TKeyAbs, class TValueAbs, class TKeyCon, class TValueCon>
class DictionaryCustomVariable
    : public CustomVariable<std::shared_ptr<SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>> {};

}  // namespace varnel
