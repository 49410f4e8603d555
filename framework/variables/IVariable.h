#pragma once

#include <memory>
#include <string_view>

#include "framework/variables/VariableDelegateResult.h"
#include "platform/core/Boxed.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Type.h"

namespace varnel {

// IVariable<> is the untyped variable interface; IVariable<T> the typed one. Both are implemented
// by the framework's variables and by the graph package's variables (IsCustomVariable false).
template <class T = void>
class IVariable;

// Variables held by blackboards are shared (a blackboard can adopt another's variable), so a
// variable found through one blackboard can be handed to another as the same object. Its lifetime
// token lets what is bound to it (a twin's equalise handler, a debug option) see that it has gone.
template <>
class IVariable<void> : public std::enable_shared_from_this<IVariable<void>>, public platform::LifetimeToken {
  public:
    using ChangedEvent = platform::Event<IVariable<>&>;

    virtual ~IVariable() = default;

    virtual bool AllMustBeDelegated() const = 0;
    virtual void SetAllMustBeDelegated(bool value) = 0;
    virtual platform::Type ValueType() const = 0;
    virtual platform::Type VariableType() const = 0;
    virtual platform::Boxed BoxedValue() const = 0;
    // Replaces the value with no notification of any kind.
    virtual void SetBoxedValue(const platform::Boxed& value) = 0;
    virtual bool IsSavedDynamically() const = 0;
    virtual void SetIsSavedDynamically(bool value) = 0;
    virtual bool IsCustomVariable() const = 0;
    virtual bool CanSendEqualizeEvents() const = 0;
    virtual void SetCanSendEqualizeEvents(bool value) = 0;
    virtual void RegisterToGraph(IVariable<>& variable) = 0;
    virtual void RegisterToVarnel(IVariable<>& variable) = 0;
    // Raised with the variable after its value really changed.
    virtual ChangedEvent& onVariableChanged() = 0;
    // Raised with the variable when IsLocked changes.
    virtual ChangedEvent& onVariableLockChanged() = 0;
    virtual void ClearAllDelegators() = 0;
    virtual void RequestValueCheck() = 0;
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool value) = 0;
    virtual bool ContainsContribution(std::string_view tag) = 0;
    virtual void RemoveContribution(std::string_view tag) = 0;
};

template <class T>
class IVariable : public virtual IVariable<> {
  public:
    using ValueCallback = platform::Delegate<void(const T&)>;
    using ChangeDelegator = platform::Delegate<void(VariableDelegateResult<T>&)>;
    using RequestEvent = platform::Event<IVariable<T>&>;
    using ValueChangedEvent = platform::Event<const T&>;
    using OldValueChangedEvent = platform::Event<const T&, const T&>;
    // Listeners take the variable, the tag, the old value and the requested value.
    using TaggedChangeEvent = platform::Event<IVariable<T>&, std::string_view, const T&, const T&>;

    virtual T Value() const = 0;
    // The traced write: lock, delegation, change events, equalisation.
    virtual void SetValue(const T& newValue) = 0;
    virtual T GetValue() const { return Value(); }

    virtual ValueCallback onEqualizeVariableFromGraph() const = 0;
    virtual void SetOnEqualizeVariableFromGraph(ValueCallback callback) = 0;
    virtual ValueCallback onEqualizeVariableFromVarnel() const = 0;
    virtual void SetOnEqualizeVariableFromVarnel(ValueCallback callback) = 0;

    virtual void RegisterChangeDelegator(const ChangeDelegator& resultAction) = 0;
    virtual void UnregisterChangeDelegator(const ChangeDelegator& resultAction) = 0;
    virtual VariableDelegateResult<T>& SetValueDelegated(const T& value, bool sendEqualization, bool sendTag,
                                                         std::string_view tag) = 0;
    // Stores the value and does nothing else.
    virtual void SetNonTraced(const T& value) = 0;
    // Lets the providers refresh the value, then returns it.
    virtual T Request() = 0;

    virtual RequestEvent& onRequest() = 0;
    virtual ValueChangedEvent& onVariableValueChanged() = 0;
    virtual OldValueChangedEvent& onValueChangedOldValue() = 0;
    virtual TaggedChangeEvent& onTaggedVariableChange() = 0;

    virtual void SetContribution(std::string_view tag, const T& value) = 0;
    virtual void SetContributionDelegated(std::string_view tag, const T& value) = 0;
    virtual T GetContribution(std::string_view tag) = 0;
    virtual T ContributionValue() const = 0;
};

// Numeric variables read and written as float, whatever number they hold.
class INumericVariable : public virtual IVariable<> {
  public:
    PLATFORM_INTERFACE(INumericVariable);
    virtual float GetFloatValue() const = 0;
    // A traced write of f; returns the value held afterwards.
    virtual float SetWithFloat(float f) = 0;
};

}  // namespace varnel
