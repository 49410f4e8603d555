#pragma once

#include <memory>
#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "platform/core/Boxed.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"

namespace varnel::detail {

// The list overriders hand their own list object to the variable: it is shared, never copied, and
// a missing variable is created first. An overrider without a key writes nothing.
template <class TKey, class TList>
void ApplySharedList(BaseVariableBlackboard& blackboard, const platform::Ref<TKey>& key,
                     const std::shared_ptr<TList>& list) {
    if (const TKey* live = key.Get()) blackboard.SetValueOrCreateNewAndSet(*live, platform::Boxed(list));
}

// The list object an overrider owns and hands to its variable. A copied overrider owns a list of its
// own with the same elements, so an authored list follows a defaulted copy.
template <class TElement>
class OwnedList {
  public:
    using List = std::vector<platform::Ref<TElement>>;

    OwnedList() = default;
    OwnedList(const OwnedList& other) : _list(std::make_shared<List>(*other._list)) {}
    OwnedList& operator=(const OwnedList& other) {
        if (this != &other) _list = std::make_shared<List>(*other._list);
        return *this;
    }

    List& operator*() const { return *_list; }
    List* operator->() const { return _list.get(); }
    // The list object itself, as the variable holds it.
    const std::shared_ptr<List>& Shared() const { return _list; }

    friend bool operator==(const OwnedList& a, const OwnedList& b) { return a._list == b._list; }
    friend bool operator==(const OwnedList& a, const std::shared_ptr<List>& b) { return a._list == b; }

    // The copy points into the copied hierarchy where the original pointed into its own.
    void RemapRefs(const platform::RefMap& map) const {
        for (platform::Ref<TElement>& element : *_list) map.RemapInPlace(element);
    }

  private:
    std::shared_ptr<List> _list = std::make_shared<List>();
};

}  // namespace varnel::detail
