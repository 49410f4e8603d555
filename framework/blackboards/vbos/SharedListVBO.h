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

// An object an overrider owns and hands to its variable as it is. A copied overrider owns a copy of
// its own, so an authored collection follows a defaulted copy.
template <class T>
class Owned {
  public:
    Owned() = default;
    Owned(const Owned& other) : _object(std::make_shared<T>(*other._object)) {}
    Owned& operator=(const Owned& other) {
        if (this != &other) _object = std::make_shared<T>(*other._object);
        return *this;
    }

    T& operator*() const { return *_object; }
    T* operator->() const { return _object.get(); }
    const std::shared_ptr<T>& Shared() const { return _object; }

  private:
    std::shared_ptr<T> _object = std::make_shared<T>();
};

// The list object an overrider owns and hands to its variable.
template <class TElement>
class OwnedList : public Owned<std::vector<platform::Ref<TElement>>> {
  public:
    using List = std::vector<platform::Ref<TElement>>;

    friend bool operator==(const OwnedList& a, const OwnedList& b) { return a.Shared() == b.Shared(); }
    friend bool operator==(const OwnedList& a, const std::shared_ptr<List>& b) { return a.Shared() == b; }

    // The copy points into the copied hierarchy where the original pointed into its own.
    void RemapRefs(const platform::RefMap& map) const {
        for (platform::Ref<TElement>& element : **this) map.RemapInPlace(element);
    }
};

}  // namespace varnel::detail
