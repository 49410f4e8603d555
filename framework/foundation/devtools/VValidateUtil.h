#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace varnel {

namespace VValidateUtil {

// Keeps, in order, only the present objects that are a T.
template <class T, class U>
void ValidateObjectListForType(std::vector<platform::Ref<U>>& list) {
    std::erase_if(list,
                  [](const platform::Ref<U>& object) { return dynamic_cast<T*>(object.Get()) == nullptr; });
}

}  // namespace VValidateUtil

}  // namespace varnel
