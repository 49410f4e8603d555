#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/fields/IInitialVariableValueConverter.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Flags.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace varnel {

// How a create field installs its variable; the bits combine.
enum class VariableCreateOptions : int32_t {
    None = 0,
    Global = 2,
    Runtime = 4,
    Ignorable = 8,
    AllMustBeDelegated = 16,
    CanOverrideWhenExists = 32,
    MustHaveInitialValue = 64,
};

PLATFORM_FLAGS(VariableCreateOptions)
constexpr bool HasOption(VariableCreateOptions options, VariableCreateOptions flag) {
    return HasFlag(options, flag);
}

namespace detail {

// The option reads, the missing-key rule and the shared handle of an installed variable, common
// to every form of the create field.
template <class TVariableKey>
class VariableCreateFieldBase {
  public:
    bool IsGlobal() const { return Has(VariableCreateOptions::Global); }
    bool IsRuntime() const { return Has(VariableCreateOptions::Runtime); }
    bool Ignorable() const { return Has(VariableCreateOptions::Ignorable); }
    bool AllMustBeDelegated() const { return Has(VariableCreateOptions::AllMustBeDelegated); }
    bool CanOverrideWhenExists() const { return Has(VariableCreateOptions::CanOverrideWhenExists); }
    bool MustHaveInitialValue() const { return Has(VariableCreateOptions::MustHaveInitialValue); }

    // Authored.
    platform::Ref<TVariableKey> Key;
    VariableCreateOptions CreateOptions = VariableCreateOptions::None;

  protected:
    bool Has(VariableCreateOptions flag) const { return HasOption(CreateOptions, flag); }

    // A missing key installs nothing; it is reported unless the field is ignorable.
    bool KeyMissing(IVariableBlackboard& blackboard) const {
        if (Key) return false;
        if (!Ignorable()) platform::Log::Error("Key is null! " + blackboard.Name() + " ignoring this one!");
        return true;
    }

    // Installs a new variable whenever the key is absent or may be overridden; a present key takes
    // the new variable's value.
    template <class T, class Make>
    std::shared_ptr<IVariable<T>> InstallByValue(IVariableBlackboard& blackboard, bool overrideInitialValue,
                                                 const T& initialValueOverride, const Make& make) const {
        if (KeyMissing(blackboard)) return nullptr;
        if (!CanOverrideWhenExists() && blackboard.HasKey(*Key, false)) return nullptr;
        std::shared_ptr<IVariable<T>> variable = make();
        if (overrideInitialValue) variable->SetValue(initialValueOverride);
        blackboard.SetValueOrCreateNewAndSet(*Key, IVariableBlackboard::VariablePtr(variable));
        return variable;
    }

    template <class T>
    static std::shared_ptr<IVariable<T>> Shared(IVariable<T>* variable) {
        if (!variable) return nullptr;
        std::shared_ptr<IVariable<>> owner = variable->weak_from_this().lock();
        return std::shared_ptr<IVariable<T>>(owner, variable);
    }
};

}  // namespace detail

// Declares one variable with its initial value, installed into a blackboard by its owner. The
// two-argument form holds the value itself; the three-argument form an initial value of a derived
// type; the four-argument form any authored value turned into the variable's value by a converter.
template <class TVariableKey, class TValue, class TInitialConcreteValue = void,
          class TInitialVariableValueConverter = void>
class VariableCreateField : public detail::VariableCreateFieldBase<TVariableKey> {
    using Converter = TInitialVariableValueConverter;
    static constexpr bool kConverts = [] {
        if constexpr (std::is_void_v<Converter>) {
            return std::convertible_to<TInitialConcreteValue, TValue>;
        } else {
            return InitialVariableValueConverter<Converter, TInitialConcreteValue, TValue>;
        }
    }();
    static_assert(kConverts);

  public:
    // Unless Runtime, the (converted) initial value; the delegation flag is not applied.
    std::shared_ptr<IVariable<TValue>> CreateVariable() const {
        std::shared_ptr<IVariable<TValue>> variable = this->Key->CreateVariable();
        if (!this->IsRuntime()) variable->SetValue(ConvertedInitialValue());
        return variable;
    }
    // A present key is installed again only with CanOverrideWhenExists, by value: the blackboard's
    // variable takes the new one's value without telling its listeners.
    std::shared_ptr<IVariable<TValue>> InstallVariableTo(IVariableBlackboard& blackboard,
                                                         bool overrideInitialValue,
                                                         const TValue& initialValueOverride) const {
        return this->InstallByValue(blackboard, overrideInitialValue, initialValueOverride,
                                    [this] { return CreateVariable(); });
    }

    // Authored.
    TInitialConcreteValue InitialValue{};

  private:
    TValue ConvertedInitialValue() const {
        if constexpr (std::is_void_v<Converter>) {
            return TValue(InitialValue);
        } else {
            const Converter converter;
            return converter.GetInitialValue(InitialValue);
        }
    }
};

template <class TVariableKey, class TValue>
class VariableCreateField<TVariableKey, TValue, void, void>
    : public detail::VariableCreateFieldBase<TVariableKey> {
  public:
    bool CanHaveInitialValue() const { return !this->IsGlobal() && !this->IsRuntime(); }
    void SetIgnorable(bool value) {
        const auto bits = static_cast<int32_t>(this->CreateOptions);
        const auto flag = static_cast<int32_t>(VariableCreateOptions::Ignorable);
        this->CreateOptions = static_cast<VariableCreateOptions>(value ? bits | flag : bits & ~flag);
    }

    // A new variable in no blackboard: the delegation flag first, then the initial value where the
    // options allow one. A reference-type initial value is shared, not copied.
    std::shared_ptr<IVariable<TValue>> CreateVariable() const {
        std::shared_ptr<IVariable<TValue>> variable = this->Key->CreateVariable();
        variable->SetAllMustBeDelegated(this->AllMustBeDelegated());
        if (CanHaveInitialValue()) variable->SetValue(InitialValue);
        return variable;
    }
    // A present key is skipped, or with CanOverrideWhenExists given the value through its traced
    // write; an absent key gets a new variable. Returns what was created or updated.
    std::shared_ptr<IVariable<TValue>> InstallVariableTo(IVariableBlackboard& blackboard,
                                                         bool overrideInitialValue,
                                                         const TValue& initialValueOverride) const {
        if (this->KeyMissing(blackboard)) return nullptr;
        const TVariableKey& key = *this->Key;
        if (blackboard.HasKey(key, false)) {
            if (!this->CanOverrideWhenExists()) return nullptr;
            IVariable<TValue>* existing = blackboard.Get<TValue>(TypedKey(key), false);
            if (!existing) return nullptr;
            existing->SetValue(overrideInitialValue ? initialValueOverride : InitialValue);
            return this->Shared(existing);
        }
        std::shared_ptr<IVariable<TValue>> variable = CreateVariable();
        if (overrideInitialValue) variable->SetValue(initialValueOverride);
        blackboard.SetValueOrCreateNewAndSet(key, IVariableBlackboard::VariablePtr(variable));
        return variable;
    }
    void SetInitialValue(const TValue& initialValue) { InitialValue = initialValue; }
    void SetInitialValueAndInstallTo(const TValue& initialValue, IVariableBlackboard& blackboard) const {
        if (std::shared_ptr<IVariable<TValue>> variable = InstallVariableTo(blackboard, false, TValue{}))
            variable->SetValue(initialValue);
    }

    // Editor colours of the key slot.
    platform::Color GetValidateColor() const {
        if (this->Key) return platform::Color(0.5f, 1.0f, 0.5f);
        return this->Ignorable() ? platform::Color::yellow : platform::Color::red;
    }
    platform::Color GetIgnorableColor() const {
        return this->Ignorable() ? platform::Color::yellow : platform::Color::white;
    }

    // Authored.
    TValue InitialValue{};

  private:
    static const IVariableKeyProvider<TValue>& TypedKey(const TVariableKey& key) { return key; }
};

}  // namespace varnel
