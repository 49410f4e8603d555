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

// A copied overrider owns a list of its own, pointing into the copy where the original's did.
template <class TElement>
std::shared_ptr<std::vector<platform::Ref<TElement>>> CopyOwnedList(
    const std::shared_ptr<std::vector<platform::Ref<TElement>>>& list) {
    return std::make_shared<std::vector<platform::Ref<TElement>>>(
        list ? *list : std::vector<platform::Ref<TElement>>{});
}
template <class TElement>
void RemapOwnedList(const platform::RefMap& map, std::vector<platform::Ref<TElement>>& list) {
    for (platform::Ref<TElement>& element : list) map.RemapInPlace(element);
}

}  // namespace varnel::detail
