/*
 * Picks and creates the variable class for a value type known only at run time: fixed types first,
 * then the registry of types held as themselves, then that of types held through a shared pointer.
 */
#include "framework/variables/PreconfiguredVariableFactory.h"

namespace varnel {

std::unique_ptr<CustomVariable<>> PreconfiguredVariableFactory::CreateFixed(platform::Type valueType) {
    using platform::TypeOf;
    if (valueType == TypeOf<float>()) return std::make_unique<FloatVariable>();
    if (valueType == TypeOf<bool>()) return std::make_unique<BoolVariable>();
    if (valueType == TypeOf<int>()) return std::make_unique<IntVariable>();
    if (valueType == TypeOf<double>()) return std::make_unique<DoubleVariable>();
    if (valueType == TypeOf<platform::Vector3>()) return std::make_unique<Vector3Variable>();
    if (valueType == TypeOf<platform::Vector2>()) return std::make_unique<Vector2Variable>();
    if (valueType == TypeOf<platform::Quaternion>()) return std::make_unique<QuaternionVariable>();
    return nullptr;
}

VariableClass PreconfiguredVariableFactory::ClassFor(platform::Type valueType) {
    // Engine objects are sorted out first, so one that is also a class is never reported as
    // VariableClass::Class.
    if (valueType.IsEngineObject()) {
        return valueType.IsComponent() ? VariableClass::Component : VariableClass::EngineObject;
    }
    return valueType.IsClass() ? VariableClass::Class : VariableClass::Plain;
}

std::unique_ptr<CustomVariable<>> PreconfiguredVariableFactory::Create(platform::Type valueType) {
    if (std::unique_ptr<CustomVariable<>> fixed = CreateFixed(valueType)) return fixed;
    const VariableClass chosen = ClassFor(valueType);
    // Has is asked instead of testing the result for null, because a registered type can still
    // yield nullptr; that null is returned without trying the shared registry.
    if (VariableClasses::Has(valueType)) return VariableClasses::TryCreate(valueType, chosen);
    return SharedVariableClasses::TryCreate(valueType, chosen, HeldShared{});
}

}  // namespace varnel
