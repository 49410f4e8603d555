#pragma once

#include <cstdint>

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

constexpr VariableFieldOptions operator|(VariableFieldOptions a, VariableFieldOptions b) {
    return static_cast<VariableFieldOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr VariableFieldOptions operator&(VariableFieldOptions a, VariableFieldOptions b) {
    return static_cast<VariableFieldOptions>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasOption(VariableFieldOptions options, VariableFieldOptions flag) {
    return (options & flag) != VariableFieldOptions::None;
}

}  // namespace varnel
