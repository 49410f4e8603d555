#pragma once

#include <cstdint>

#include "platform/core/Flags.h"

namespace varnel {

// Where a variable field looks for its variable and what it tolerates; the bits combine.
enum class VariableFieldOptions : int32_t {
    None = 0,
    FromRelation = 2,
    Global = 4,
    Direct = 8,
    ByActor = 16,
    IntentionalNull = 32,
    CanBeAddedAtRuntime = 64,
    ByMain = 128,
    CanBeNull = 256,
};

PLATFORM_FLAGS(VariableFieldOptions)
constexpr bool HasOption(VariableFieldOptions options, VariableFieldOptions flag) {
    return HasFlag(options, flag);
}

}  // namespace varnel
