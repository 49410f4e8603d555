#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "framework/foundation/collections/IList.h"
#include "platform/core/Event.h"

namespace varnel {

// A list seen as elements of TAbstract and authored as elements of TConcrete, optionally holding
// each element once, that tells listeners about every change after making it. Element types are
// the handles the list stores (platform::Ref<SceneObject>, ...). The owner of an authored list
// calls InitializeIfNot before use; a list made at run time needs no initialisation.
template <class TAbstract, class TConcrete>
requires std::convertible_to<const TConcrete&, TAbstract>
class SignalingList : public IList<TAbstract> {
  public:
    using ElementEvent = platform::Event<SignalingList&, const TAbstract&>;
    using ChangeEvent = platform::Event<SignalingList&>;
    // The list, the index, the old element and the new one.
    using SetIndexEvent = platform::Event<SignalingList&, int, const TAbstract&, const TAbstract&>;

    SignalingList() = default;
    explicit SignalingList(bool unique) : _unique(unique) {}

    bool IsUnique() const { return _unique; }
    // Membership of the elements, kept whether or not the list is unique.
    const std::unordered_set<TAbstract>& Set() const { return _set; }
    bool IsInitialized() const { return _isInitialized; }

    // Takes in the authored elements once, skipping repeats when unique; raises nothing.
    void InitializeIfNot() {
        if (_isInitialized) return;
        _isInitialized = true;
        for (const TConcrete& concrete : _concreteList) {
            const TAbstract element = concrete;
            if (_unique && _set.contains(element)) continue;
            _set.insert(element);
            _list.push_back(element);
        }
    }

    // The element is copied first: it may be one of the list's own, which the edit moves.
    void Add(const TAbstract& item) override {
        const TAbstract element = item;
        if (!Admit(element)) return;
        _list.push_back(element);
        RaiseAdd(element);
    }
    void Insert(int index, const TAbstract& item) override {
        detail::CheckListIndex(index, _list.size() + 1);
        const TAbstract element = item;
        if (!Admit(element)) return;
        _list.insert(_list.begin() + index, element);
        RaiseAdd(element);
    }

    // A list that is not unique raises the remove and change events even for an element it does
    // not hold.
    bool Remove(const TAbstract& item) override {
        const TAbstract element = item;
        if (!Release(element)) return false;
        auto it = std::ranges::find(_list, element);
        const bool held = it != _list.end();
        if (held) _list.erase(it);
        RaiseRemove(element);
        return held;
    }
    void RemoveAt(int index) override {
        detail::CheckListIndex(index, _list.size());
        const TAbstract element = _list[static_cast<size_t>(index)];
        if (!Release(element)) return;
        _list.erase(_list.begin() + index);
        RaiseRemove(element);
    }

    // A unique list refuses a value it already holds, even at that very index.
    void SetAt(int index, const TAbstract& item) override {
        detail::CheckListIndex(index, _list.size());
        const TAbstract value = item;
        const TAbstract old = _list[static_cast<size_t>(index)];
        if (!_set.contains(value)) {
            Release(old);
            Admit(value);
        } else if (_unique) {
            return;
        }
        _list[static_cast<size_t>(index)] = value;
        _onSetIndex.Raise(*this, index, old, value);
        _onChange.Raise(*this);
    }

    // Raises only the change event, no per-element removals.
    void Clear() override {
        _set.clear();
        _list.clear();
        _onChange.Raise(*this);
    }

    bool Contains(const TAbstract& item) const override {
        return _unique ? _set.contains(item) : std::ranges::find(_list, item) != _list.end();
    }
    int Count() const override { return static_cast<int>(_list.size()); }
    const TAbstract& At(int index) const override {
        detail::CheckListIndex(index, _list.size());
        return _list[static_cast<size_t>(index)];
    }
    int IndexOf(const TAbstract& item) const override { return detail::IndexInList<TAbstract>(_list, item); }
    void CopyTo(std::span<TAbstract> array, int arrayIndex) const override {
        detail::CopyListTo<TAbstract>(_list, array, arrayIndex);
    }
    std::span<const TAbstract> Items() const override { return _list; }

    // A copy holds the same elements, authored elements and flags, and none of the listeners.
    std::shared_ptr<IList<TAbstract>> CloneList() const override { return CloneRecursively(); }
    std::shared_ptr<SignalingList> CloneRecursively() const { return std::make_shared<SignalingList>(*this); }

    ElementEvent& onAdd() { return _onAdd; }
    ElementEvent& onRemove() { return _onRemove; }
    ChangeEvent& onChange() { return _onChange; }
    SetIndexEvent& onSetIndex() { return _onSetIndex; }

    // Authored.
    std::vector<TConcrete> _concreteList;
    bool _unique = false;

  private:
    using SetNode = typename std::unordered_set<TAbstract>::node_type;
    // The set's nodes of released elements, taken again by later admissions, so that a list whose
    // elements come and go allocates nothing once warm. A copy starts with none.
    struct SpareNodes {
        SpareNodes() = default;
        SpareNodes(const SpareNodes&) {}
        SpareNodes& operator=(const SpareNodes&) { return *this; }
        std::vector<SetNode> nodes;
    };

    // Records a new element in the set; false when a unique list already holds it.
    bool Admit(const TAbstract& item) {
        if (_set.contains(item)) return !_unique;
        if (_spare.nodes.empty()) {
            _set.insert(item);
        } else {
            SetNode node = std::move(_spare.nodes.back());
            _spare.nodes.pop_back();
            node.value() = item;
            _set.insert(std::move(node));
        }
        return true;
    }
    // Drops an element from the set; false when a unique list does not hold it.
    bool Release(const TAbstract& item) {
        SetNode node = _set.extract(item);
        if (node.empty()) return !_unique;
        if constexpr (std::is_default_constructible_v<TAbstract>) node.value() = TAbstract{};
        _spare.nodes.push_back(std::move(node));
        return true;
    }

    void RaiseAdd(const TAbstract& item) {
        _onAdd.Raise(*this, item);
        _onChange.Raise(*this);
    }
    void RaiseRemove(const TAbstract& item) {
        _onRemove.Raise(*this, item);
        _onChange.Raise(*this);
    }

    std::vector<TAbstract> _list;
    std::unordered_set<TAbstract> _set;
    SpareNodes _spare;
    bool _isInitialized = false;
    ElementEvent _onAdd;
    ElementEvent _onRemove;
    ChangeEvent _onChange;
    SetIndexEvent _onSetIndex;
};

}  // namespace varnel
