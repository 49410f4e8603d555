#pragma once

#include <string>

#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"

namespace varnel {

// One keyword pair of a variable key's ID prefix: the keyword's ID, "=", then the value.
struct KeywordInfo {
    bool UseKeyForValue() const { return _useKeyForValue; }

    platform::Ref<GenericKey> Key;
    bool _useKeyForValue = false;
    std::string StringValue;
    platform::Ref<GenericKey> ObjectValue;
};

}  // namespace varnel
