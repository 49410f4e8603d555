#pragma once

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"

namespace varnel {

// An authored pair of a key and a preset value for it; its users read both.
template <class TKey, class TValue>
struct KeyValueField {
    platform::Ref<TKey> Key;
    TValue Value{};
};

// A key of variables holding TValue that also names its authored key-value pair, whose preset is a
// TAuthored: `class RigidbodyCVK : public FieldKey<RigidbodyCVK, platform::Ref<platform::Rigidbody>> {};`
template <class TSelf, class TValue, class TAuthored = TValue>
class FieldKey : public CustomVariableKey<TValue> {
  public:
    using Field = KeyValueField<TSelf, TAuthored>;
};

}  // namespace varnel
