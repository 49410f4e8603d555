#pragma once

#include <optional>
#include <vector>

#include "framework/foundation/collections/ElementCast.h"

namespace varnel {

namespace TempListExtension {

// `toList` when it exists; otherwise `toList` becomes a new list of each element of `fromList` as a
// TTo, an element of another type giving an empty entry.
template <class TTo, class TFrom>
std::vector<TTo>& GetOrAssignIfNullFrom(std::optional<std::vector<TTo>>& toList,
                                        const std::vector<TFrom>& fromList) {
    if (toList) return *toList;
    std::vector<TTo>& result = toList.emplace();
    result.reserve(fromList.size());
    for (const TFrom& element : fromList) {
        TTo cast{};
        if (detail::CastElement(element, cast) != detail::CastResult::Cast) cast = TTo{};
        result.push_back(std::move(cast));
    }
    return result;
}

}  // namespace TempListExtension

}  // namespace varnel
