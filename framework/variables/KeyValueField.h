#pragma once

#include "platform/objects/Ref.h"

namespace varnel {

// An authored pair of a key and a preset value for it; its users read both.
template <class TKey, class TValue>
struct KeyValueField {
    platform::Ref<TKey> Key;
    TValue Value{};
};

}  // namespace varnel
