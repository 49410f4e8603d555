#pragma once

#include <memory>
#include <type_traits>

#include "framework/variables/ConcreteVariables.h"
#include "framework/variables/CustomVariable.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Component.h"

namespace varnel {

// The generic variable classes that can be made for a value type known only at run time.
enum class VariableClass { Plain, Class, EngineObject, Component };

// The registries of those classes per value type; defining the typed key of a value type registers
// its classes (PreconfiguredVariableFactory::Register). A value type held through a shared pointer
// and the same type held as itself share one platform::Type, so they keep apart registries: keys of
// both in one program must not replace each other's classes.
using VariableClasses = platform::TypeFactory<CustomVariable<>, VariableClass>;
struct HeldShared {};
using SharedVariableClasses = platform::TypeFactory<CustomVariable<>, VariableClass, HeldShared>;

// Chooses the concrete variable class for a value type and creates it, holding the default value.
class PreconfiguredVariableFactory {
  public:
    PreconfiguredVariableFactory() = default;

    // A new variable of the class chosen for `valueType`, or nullptr when that class is not a
    // CustomVariable<T>.
    template <class T>
    static std::unique_ptr<CustomVariable<T>> Create(platform::Type valueType) {
        if (std::unique_ptr<CustomVariable<>> fixed = CreateFixed(valueType)) return As<T>(std::move(fixed));
        VariableClass chosen = ClassFor(valueType);
        // A type held through a shared pointer is a class even when its description says value;
        // interfaces keep the plain variable.
        if (chosen == VariableClass::Plain && !valueType.IsInterface() &&
            valueType == platform::TypeOf<T>() && IsShared<T>::value) {
            chosen = VariableClass::Class;
        }
        // Value types, enumerations and interfaces get the plain variable of the call's own T.
        if (chosen == VariableClass::Plain) return std::make_unique<CustomVariable<T>>();
        if (valueType == platform::TypeOf<T>()) return As<T>(Make<T>(chosen));
        if constexpr (IsShared<T>::value) {
            return As<T>(SharedVariableClasses::TryCreate(valueType, chosen, HeldShared{}));
        } else {
            return As<T>(VariableClasses::TryCreate(valueType, chosen));
        }
    }

    // The same choice for a value type known only at run time; nullptr when no typed key of that
    // value type has registered its classes. Where keys of the type held as itself and held through
    // a shared pointer are both defined, the variable holds it as itself; a key creates its own
    // variables through its typed Create.
    static std::unique_ptr<CustomVariable<>> Create(platform::Type valueType);

    // The class of rows after the fixed types: component, engine object, plain or class variable.
    static VariableClass ClassFor(platform::Type valueType);

    // Registers the generic variable classes of value type T.
    template <class T>
    static void Register() {
        if constexpr (IsShared<T>::value) {
            SharedVariableClasses::Register(platform::TypeOf<T>(),
                                            [](VariableClass chosen, HeldShared) { return Make<T>(chosen); });
        } else {
            VariableClasses::Register(platform::TypeOf<T>(),
                                      [](VariableClass chosen) { return Make<T>(chosen); });
        }
    }

  private:
    // The seven fixed types, recognised by exact comparison; nullptr for any other type.
    static std::unique_ptr<CustomVariable<>> CreateFixed(platform::Type valueType);

    template <class T>
    static std::unique_ptr<CustomVariable<T>> As(std::unique_ptr<CustomVariable<>> made) {
        if (auto* typed = dynamic_cast<CustomVariable<T>*>(made.get())) {
            made.release();
            return std::unique_ptr<CustomVariable<T>>(typed);
        }
        return nullptr;
    }

    template <class T>
    struct IsShared : std::false_type {};
    template <class U>
    struct IsShared<std::shared_ptr<U>> : std::true_type {};

    template <class T>
    struct RefTarget {
        using type = void;
    };
    template <class U>
    struct RefTarget<platform::Ref<U>> {
        using type = U;
    };

    template <class T>
    static std::unique_ptr<CustomVariable<>> Make(VariableClass chosen) {
        using Target = typename RefTarget<T>::type;
        switch (chosen) {
            case VariableClass::Component:
                if constexpr (std::is_base_of_v<platform::Component, std::remove_cv_t<Target>>) {
                    return std::make_unique<ComponentVariable<T>>();
                }
                [[fallthrough]];
            case VariableClass::EngineObject:
                if constexpr (!std::is_void_v<Target>) return std::make_unique<EngineObjectVariable<T>>();
                return nullptr;
            case VariableClass::Class:
                return std::make_unique<ClassVariable<T>>();
            case VariableClass::Plain:
                break;
        }
        return std::make_unique<CustomVariable<T>>();
    }
};

}  // namespace varnel
