#pragma once

#include <string_view>

#include "platform/core/Errors.h"
#include "platform/io/SaveFiles.h"

namespace varnel {

namespace KSaveFileExtensions {

// The value stored under the key in the file; when there is none, the generator's value, stored
// there first. The receiver only names what the value belongs to.
template <class T, class Receiver, class Generator>
T Load(const Receiver& /*receiver*/, std::string_view key, std::string_view path,
       const Generator& generator) {
    if (platform::SaveFiles::KeyExists(key, path)) return platform::SaveFiles::Load<T>(key, path, T{});
    if constexpr (requires { static_cast<bool>(generator); }) {
        if (!static_cast<bool>(generator)) {
            throw platform::NullReferenceError("KSaveFileExtensions.Load: no stored value and no generator");
        }
    }
    T value = generator();
    platform::SaveFiles::Save(key, value, path);
    return value;
}

template <class T>
void Save(const T& value, std::string_view key, std::string_view path) {
    platform::SaveFiles::Save(key, value, path);
}

}  // namespace KSaveFileExtensions

}  // namespace varnel
