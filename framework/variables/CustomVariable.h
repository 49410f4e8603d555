#pragma once

#include <memory>
#include <string_view>

#include "framework/fields/contributions/ContributionHandler.h"
#include "framework/variables/ChangeTest.h"
#include "framework/variables/IVariable.h"
#include "framework/variables/VariableDelegateResult.h"
#include "framework/variables/VariableKeyProviders.h"
#include "framework/variables/VariablePseudo.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Ref.h"

namespace varnel {

class IVariableBlackboard;

// CustomVariable<> is the root of every framework variable: lock, key, creating blackboard and
// the routing flags. CustomVariable<T> is the typed variable for one value type T.
template <class T = void>
class CustomVariable;

template <>
class CustomVariable<void> : public virtual IVariable<> {
  public:
    CustomVariable(const CustomVariable&) = delete;
    CustomVariable& operator=(const CustomVariable&) = delete;
    ~CustomVariable() override;

    // The flags every write reads are final, so the typed write path reads them without a call.

    bool AllMustBeDelegated() const final { return _allMustBeDelegated; }
    void SetAllMustBeDelegated(bool value) override { _allMustBeDelegated = value; }
    bool IsSavedDynamically() const override { return _isSavedDynamically; }
    void SetIsSavedDynamically(bool value) override { _isSavedDynamically = value; }
    bool IsCustomVariable() const override { return true; }
    bool CanSendEqualizeEvents() const final { return _canSendEqualizeEvents; }
    void SetCanSendEqualizeEvents(bool value) override { _canSendEqualizeEvents = value; }
    // A variable without a value type has no equalise handler to install.
    void RegisterToGraph(IVariable<>&) override {}
    void RegisterToVarnel(IVariable<>&) override {}
    ChangedEvent& onVariableLockChanged() override { return _onVariableLockChanged; }
    bool IsLocked() const final { return _isLocked; }
    // Subscribers already read the new state; writing the flag it has raises nothing.
    void SetIsLocked(bool value) override;

    // Stored for the variable's owners; the variable never acts on it.
    bool ImportFromGlobalBlackboard() const { return _injectFromGlobalBlackboard; }
    void SetImportFromGlobalBlackboard(bool value) { _injectFromGlobalBlackboard = value; }

    // The key the variable answers to: its key asset while that is alive, else its pseudo key
    // (the empty one for a variable that was never given one).
    const IVariableKeyProvider<>& AssignedKey() const;
    // Records a key asset or a pseudo key; nullptr or any other kind of key changes nothing.
    void SetAssignedKey(const IVariableKeyProvider<>* value);

  protected:
    CustomVariable();

    // Authored fields. The flags a write reads come first, beside the object's table pointer.
    bool _isLocked = false;
    bool _injectFromGlobalBlackboard = false;

  private:
    bool _isSavedDynamically = false;
    bool _canSendEqualizeEvents = false;
    bool _allMustBeDelegated = false;
    ChangedEvent _onVariableLockChanged;

  public:
    // Set by the creating blackboard.
    VariablePseudo PseudoKey;
    platform::Ref<CustomVariableKey<>> CustomKey;
    // The blackboard that created the variable; not owned, never called.
    IVariableBlackboard* AssignedBlackboard = nullptr;
};

template <class T>
class CustomVariable : public CustomVariable<>, public IVariable<T> {
  public:
    using typename IVariable<T>::ValueCallback;
    using typename IVariable<T>::ChangeDelegator;
    using typename IVariable<T>::RequestEvent;
    using typename IVariable<T>::ValueChangedEvent;
    using typename IVariable<T>::OldValueChangedEvent;
    using typename IVariable<T>::TaggedChangeEvent;

    CustomVariable() = default;

    T Value() const override { return _value; }
    void SetValue(const T& newValue) override {
        if (AllMustBeDelegated()) {
            SetValueDelegated(newValue, false, false, {});
        } else {
            StoreAndNotify(newValue);
        }
        SendEqualization();
    }
    void SetNonTraced(const T& value) override { _value = value; }

    platform::Boxed BoxedValue() const override { return platform::Boxed(_value); }
    // Stores with no lock test, delegation, hook, change test, event or equalisation. A value of
    // another type, or a missing value for a value type, fails and leaves the value.
    void SetBoxedValue(const platform::Boxed& value) override { _value = value.Unbox<T>(); }

    platform::Type ValueType() const override { return platform::TypeOf<T>(); }
    // Always the typed variable class, also for subclasses.
    platform::Type VariableType() const override { return platform::TypeOf<CustomVariable<T>>(); }

    ChangedEvent& onVariableChanged() override { return _onVariableChanged; }
    RequestEvent& onRequest() override { return _onRequest; }
    ValueChangedEvent& onVariableValueChanged() override { return _onVariableValueChanged; }
    OldValueChangedEvent& onValueChangedOldValue() override { return _onValueChangedOldValue; }
    TaggedChangeEvent& onTaggedVariableChange() override { return _onTaggedVariableChange; }

    void RequestValueCheck() override { _onRequest.Raise(static_cast<IVariable<T>&>(*this)); }
    T Request() override {
        RequestValueCheck();
        return Value();
    }

    // Change delegation.

    void RegisterChangeDelegator(const ChangeDelegator& resultAction) override {
        _changeDelegatorsInitialized = true;
        _changeDelegation.Add(resultAction);
    }
    void UnregisterChangeDelegator(const ChangeDelegator& resultAction) override {
        if (!_changeDelegatorsInitialized) return;
        _changeDelegation.Remove(resultAction);
    }
    void ClearAllDelegators() override {
        _changeDelegatorsInitialized = false;
        _changeDelegation.Clear();
    }

    // Delegators see the shared record and may replace FinalValue or refuse the change. The lock
    // is not consulted on this path.
    VariableDelegateResult<T>& SetValueDelegated(const T& value, bool sendEqualization, bool sendTag,
                                                 std::string_view tag) override {
        const T old = _value;
        VariableDelegateResult<T>& result = _delegateResult;
        result.HasTag = sendTag;
        result.OldValue = old;
        result.NewValue = value;
        result.Tag.assign(tag);
        result.Variable = this;
        result.FinalValue = value;
        result.ShouldChange = true;
        if (_changeDelegatorsInitialized) {
            _changeDelegation.Raise(result);
            // A nested delegated write may have refilled the record; it is read as it was left.
            if (!result.ShouldChange) return result;
            _value = result.FinalValue;
        } else {
            _value = value;
        }
        OnValueSet();
        RaiseChangeEvents(old);
        if (sendTag) _onTaggedVariableChange.Raise(static_cast<IVariable<T>&>(*this), tag, old, value);
        if (sendEqualization) SendEqualization();
        return result;
    }

    // Equalisation with a twin variable.

    ValueCallback onEqualizeVariableFromGraph() const override { return _onEqualizeVariableFromGraph; }
    void SetOnEqualizeVariableFromGraph(ValueCallback callback) override {
        _onEqualizeVariableFromGraph = std::move(callback);
    }
    ValueCallback onEqualizeVariableFromVarnel() const override { return _onEqualizeVariableFromVarnel; }
    void SetOnEqualizeVariableFromVarnel(ValueCallback callback) override {
        _onEqualizeVariableFromVarnel = std::move(callback);
    }
    // Installs this variable's equalise handler as the peer's graph-side callback.
    void RegisterToGraph(IVariable<>& variable) override {
        TypedPeer(variable).SetOnEqualizeVariableFromGraph(EqualizeHandler());
    }
    // Installs this variable's equalise handler as the callback the peer calls after its writes.
    void RegisterToVarnel(IVariable<>& variable) override {
        TypedPeer(variable).SetOnEqualizeVariableFromVarnel(EqualizeHandler());
    }
    // Applies a value received from the twin without passing it on again, so a change crosses
    // the link once and stops.
    void OnEqualizeVariable(const T& value) { StoreAndNotify(value); }

    // Tagged contributions.

    virtual bool ContributionSupported() const { return false; }
    virtual void SetContribution(std::string_view tag, const T& value) override {
        if (ContributionSupported()) {
            Handler().SetContribution(tag, value);
        } else {
            SetValue(value);
        }
    }
    void SetContributionDelegated(std::string_view tag, const T& value) override {
        if (ContributionSupported()) {
            Handler().SetContributionDelegated(tag, value);
        } else {
            SetValue(value);
        }
    }
    T GetContribution(std::string_view tag) override {
        return ContributionSupported() ? Handler().GetContribution(tag) : Value();
    }
    bool ContainsContribution(std::string_view tag) override {
        return ContributionSupported() && Handler().ContainsContribution(tag);
    }
    void RemoveContribution(std::string_view tag) override {
        if (ContributionSupported()) Handler().RemoveContribution(tag);
    }
    // Does not create the handler.
    T ContributionValue() const override {
        return _contributionHandler ? _contributionHandler->ContributionValue() : Value();
    }

  protected:
    // Called after each store of the traced path, before the change test.
    virtual void OnValueSet() {}
    virtual bool EvaluateIsChanged(const T& oldValue, const T& newValue) const {
        return DefaultIsChanged(oldValue, newValue);
    }
    // The handler of a variable that supports contributions, bound to it and seeded.
    virtual std::unique_ptr<ContributionHandler<T>> InitializeContribution() { return nullptr; }

    // The plain path of the traced write, also used for values received from a twin.
    void StoreAndNotify(const T& value) {
        if (IsLocked()) return;
        const T old = _value;
        _value = value;
        OnValueSet();
        RaiseChangeEvents(old);
    }

    T _value{};

  private:
    // What a write without listeners reads sits with the value, in one cache line.
    ValueChangedEvent _onVariableValueChanged;
    OldValueChangedEvent _onValueChangedOldValue;
    ChangedEvent _onVariableChanged;

    void RaiseChangeEvents(const T& old) {
        // One test for the usual write nobody has listened to (bitwise: no branch per event).
        const unsigned mayBeHeard = unsigned{_onVariableValueChanged.MayHaveSubscribers()} |
                                    unsigned{_onValueChangedOldValue.MayHaveSubscribers()} |
                                    unsigned{_onVariableChanged.MayHaveSubscribers()};
        if (!mayBeHeard) return;
        if (!_onVariableValueChanged.HasSubscribers() && !_onValueChangedOldValue.HasSubscribers() &&
            !_onVariableChanged.HasSubscribers()) {
            return;
        }
        if (!EvaluateIsChanged(old, _value)) return;
        // Each event reads the value afresh: a listener's nested write shows in the later ones.
        {
            const T current = _value;
            _onVariableValueChanged.Raise(current);
        }
        {
            const T current = _value;
            _onValueChangedOldValue.Raise(old, current);
        }
        _onVariableChanged.Raise(static_cast<IVariable<>&>(*this));
    }

    void SendEqualization() {
        if (!CanSendEqualizeEvents() || !_onEqualizeVariableFromVarnel) return;
        const T current = _value;
        _onEqualizeVariableFromVarnel.Invoke(current);
    }

    IVariable<T>& TypedPeer(IVariable<>& variable) const {
        auto* typed = platform::InterfaceCast<IVariable<T>>(&variable);
        if (!typed) {
            throw platform::TypeMismatchError("Cannot equalize a variable of " + ValueType().Name() +
                                              " with a variable of " + variable.ValueType().Name());
        }
        return *typed;
    }

    ValueCallback EqualizeHandler() {
        return ValueCallback::template Bind<&CustomVariable<T>::OnEqualizeVariable>(*this);
    }

    ContributionHandler<T>& Handler() {
        if (!_contributionInitialized) {
            _contributionHandler = InitializeContribution();
            _contributionInitialized = true;
        }
        if (!_contributionHandler) {
            throw platform::InvalidOperationError("A variable that supports contributions gave no handler");
        }
        return *_contributionHandler;
    }

    VariableDelegateResult<T> _delegateResult;
    std::unique_ptr<ContributionHandler<T>> _contributionHandler;
    bool _contributionInitialized = false;
    platform::Event<VariableDelegateResult<T>&> _changeDelegation;
    bool _changeDelegatorsInitialized = false;
    ValueCallback _onEqualizeVariableFromGraph;
    ValueCallback _onEqualizeVariableFromVarnel;
    RequestEvent _onRequest;
    TaggedChangeEvent _onTaggedVariableChange;
};

}  // namespace varnel
