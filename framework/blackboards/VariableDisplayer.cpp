#include "framework/blackboards/VariableDisplayer.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace varnel {

namespace {
// The value as the inspector shows it: numbers, truth values and text as themselves, an engine
// object by its object text.
std::string ValueText(const platform::Boxed& value) {
    if (const auto* text = value.TryGet<std::string>()) return *text;
    if (const auto* number = value.TryGet<int>()) return std::to_string(*number);
    if (const auto* number = value.TryGet<float>()) return std::to_string(*number);
    if (const auto* truth = value.TryGet<bool>()) return *truth ? "True" : "False";
    if (const auto object = value.TryUnbox<platform::Ref<platform::Object>>(); object && object->Get())
        return object->Get()->ToString();
    return {};
}
}  // namespace

std::string VariableDisplayer::Values::GetFoldoutName() const {
    if (!Variable) return ID() + " : ";
    const platform::Boxed value = Variable->BoxedValue();
    if (!value.HasValue() || value.IsNullReference()) return ID() + " : ";
    return ID() + " : " + ValueText(value);
}

}  // namespace varnel
