#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "framework/foundation/serialization/LazyCloner.h"
#include "platform/core/Errors.h"

namespace varnel {

namespace detail {
inline void CheckListIndex(int index, size_t bound) {
    if (index < 0 || static_cast<size_t>(index) >= bound) {
        throw platform::ArgumentOutOfRangeError(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
}

// Elements match by the element's own equality, which for vectors and colours is exact, member by
// member: their == allows a small distance, which suits change tests but not finding an element.
template <class T>
bool SameElement(const T& a, const T& b) {
    if constexpr (requires { a.ExactlyEquals(b); }) {
        return a.ExactlyEquals(b);
    } else {
        return a == b;
    }
}

template <class T, class R>
auto FindElement(R& items, const T& item) {
    return std::ranges::find_if(items, [&](const T& each) { return SameElement(each, item); });
}

template <class T>
int IndexInList(std::span<const T> items, const T& item) {
    auto it = FindElement(items, item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

template <class T>
void CopyListTo(std::span<const T> items, std::span<T> array, int arrayIndex) {
    if (arrayIndex < 0) throw platform::ArgumentOutOfRangeError("arrayIndex must not be negative");
    if (static_cast<size_t>(arrayIndex) + items.size() > array.size()) {
        throw platform::ArgumentError("Destination array is not long enough to copy all the items");
    }
    std::ranges::copy(items, array.begin() + arrayIndex);
}
}  // namespace detail

// The list interface: an indexed collection of T that may watch its own changes. Collection
// variables hold one through this interface when any list-like collection will do; every list
// kept here is backed by one contiguous run of elements, read through Items().
template <class T>
class IList {
  public:
    using value_type = T;
    using const_iterator = typename std::span<const T>::iterator;

    virtual ~IList() = default;

    virtual int Count() const = 0;
    virtual const T& At(int index) const = 0;
    virtual void SetAt(int index, const T& value) = 0;
    virtual int IndexOf(const T& item) const = 0;
    virtual void Insert(int index, const T& item) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Add(const T& item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    // Copies the elements in order into `array` from `arrayIndex` on.
    virtual void CopyTo(std::span<T> array, int arrayIndex) const = 0;
    virtual bool Remove(const T& item) = 0;
    virtual bool IsReadOnly() const { return false; }
    // The elements in list order.
    virtual std::span<const T> Items() const = 0;
    // A deep copy of the same kind of list, without listeners.
    virtual std::shared_ptr<IList<T>> CloneList() const = 0;

    std::shared_ptr<IList<T>> CloneRecursively() const { return CloneList(); }
    const T& operator[](int index) const { return At(index); }
    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }

  protected:
    IList() = default;
    IList(const IList&) = default;
    IList& operator=(const IList&) = default;
};

// A plain list behind the list interface.
template <class T>
class VectorList final : public IList<T> {
  public:
    VectorList() = default;
    explicit VectorList(std::vector<T> items) : _items(std::move(items)) {}

    int Count() const override { return static_cast<int>(_items.size()); }
    const T& At(int index) const override {
        detail::CheckListIndex(index, _items.size());
        return _items[static_cast<size_t>(index)];
    }
    void SetAt(int index, const T& value) override {
        detail::CheckListIndex(index, _items.size());
        _items[static_cast<size_t>(index)] = value;
    }
    int IndexOf(const T& item) const override { return detail::IndexInList<T>(_items, item); }
    void Insert(int index, const T& item) override {
        detail::CheckListIndex(index, _items.size() + 1);
        _items.insert(_items.begin() + index, item);
    }
    void RemoveAt(int index) override {
        detail::CheckListIndex(index, _items.size());
        _items.erase(_items.begin() + index);
    }
    void Add(const T& item) override { _items.push_back(item); }
    void Clear() override { _items.clear(); }
    bool Contains(const T& item) const override { return IndexOf(item) >= 0; }
    void CopyTo(std::span<T> array, int arrayIndex) const override {
        detail::CopyListTo<T>(_items, array, arrayIndex);
    }
    bool Remove(const T& item) override {
        auto it = detail::FindElement(_items, item);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }
    std::span<const T> Items() const override { return _items; }
    std::shared_ptr<IList<T>> CloneList() const override { return CloneRecursively(); }
    std::shared_ptr<VectorList> CloneRecursively() const {
        return std::make_shared<VectorList>(LazyCloner::CloneRecursively(_items));
    }

    // The list itself, for bulk edits.
    std::vector<T>& Vector() { return _items; }

  private:
    std::vector<T> _items;
};

}  // namespace varnel
