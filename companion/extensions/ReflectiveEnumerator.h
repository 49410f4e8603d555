#pragma once

#include <vector>

#include "platform/core/Type.h"

namespace tavik {

// Lists the registered concrete classes that derive from T (T itself apart), in registration order.
namespace ReflectiveEnumerator {

template <class T, class... ConstructorArgs>
std::vector<platform::Type> GetEnumerableOfType(ConstructorArgs&&...) {
    const platform::Type base = platform::TypeOf<T>();
    std::vector<platform::Type> found;
    for (platform::Type type : platform::Types::All()) {
        if (type != base && type.IsClass() && !type.IsAbstract() && type.IsSubclassOf(base))
            found.push_back(type);
    }
    return found;
}

}  // namespace ReflectiveEnumerator

}  // namespace tavik
