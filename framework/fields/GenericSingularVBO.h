#pragma once

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VariableCreateField.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"

namespace varnel {

namespace detail {
// Authored values that point into the overrider's own hierarchy follow it into a copy.
template <class T>
void RemapAuthoredValue(const platform::RefMap&, T&) {}
template <class T>
void RemapAuthoredValue(const platform::RefMap& map, platform::Ref<T>& value) {
    map.RemapInPlace(value);
}
template <class I>
void RemapAuthoredValue(const platform::RefMap& map, platform::InterfaceRef<I>& value) {
    auto* object = dynamic_cast<platform::Object*>(value.Get());
    if (!object) return;
    if (auto* copy = dynamic_cast<I*>(map.Find(object))) value = copy;
}
}  // namespace detail

// The overrider of one variable: installs its create field (key and initial value) into the
// blackboard, under the field's own rules for a key that is already there.
template <class TKey, class TValue>
class GenericSingularVBO : public VariableBlackboardOverrider {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _field.InstallVariableTo(blackboard, false, TValue{});
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        detail::RemapAuthoredValue(map, _field.InitialValue);
    }

    // Authored.
    VariableCreateField<TKey, TValue> _field;

  protected:
    GenericSingularVBO() = default;
    GenericSingularVBO(const GenericSingularVBO&) = default;
};

}  // namespace varnel
