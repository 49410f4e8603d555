#pragma once

#include "framework/fields/VarField.h"

namespace varnel::testing {

// A field that holds its value itself instead of naming a variable.
template <class K, class V>
VarField<K, V> Direct(V value) {
    return VarField<K, V>(VariableFieldOptions::Direct, value);
}

}  // namespace varnel::testing
