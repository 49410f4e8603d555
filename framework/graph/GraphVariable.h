#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/variables/IVariable.h"
#include "framework/variables/VariableDelegateResult.h"
#include "platform/core/Boxed.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"

namespace varnel {

// A named variable of a graph blackboard, which framework keys, fields and nodes address like a
// framework variable. Its own change notification (the graph's) runs only once somebody listens to
// the typed change event; equalisation from a framework peer writes it without reaching back.
class GraphVariable : public virtual IVariable<> {
  public:
    static constexpr const char* kContributionLine =
        "Contribution Not supported directly for Graph variables, use handler manually.";

    explicit GraphVariable(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsImportable() const { return _isInjectable; }
    void SetIsImportable(bool value) { _isInjectable = value; }
    bool ImportFromGlobalBlackboard() const { return false; }
    void SetImportFromGlobalBlackboard(bool value) {
        (void)value;
        platform::Log::Message("NotSupported");
    }

    bool AllMustBeDelegated() const override { return _allMustBeDelegated; }
    void SetAllMustBeDelegated(bool value) override { _allMustBeDelegated = value; }
    bool IsSavedDynamically() const override { return _isSavedDynamically; }
    void SetIsSavedDynamically(bool value) override { _isSavedDynamically = value; }
    bool IsCustomVariable() const override { return false; }
    bool CanSendEqualizeEvents() const override { return _canSendEqualizeEvents; }
    void SetCanSendEqualizeEvents(bool value) override { _canSendEqualizeEvents = value; }
    ChangedEvent& onVariableChanged() override { return _onVariableChanged; }
    ChangedEvent& onVariableLockChanged() override { return _onVariableLockChanged; }
    bool IsLocked() const override { return _isLocked; }
    void SetIsLocked(bool value) override {
        if (_isLocked == value) return;
        _isLocked = value;
        _onVariableLockChanged.Raise(*this);
    }
    bool ContainsContribution(std::string_view tag) override {
        (void)tag;
        platform::Log::Error(kContributionLine);
        return false;
    }
    void RemoveContribution(std::string_view tag) override {
        (void)tag;
        platform::Log::Error(kContributionLine);
    }

  protected:
    ChangedEvent _onVariableChanged;

  private:
    std::string _name;
    bool _isInjectable = false;
    bool _allMustBeDelegated = false;
    bool _isSavedDynamically = false;
    bool _canSendEqualizeEvents = false;
    bool _isLocked = false;
    ChangedEvent _onVariableLockChanged;
};

template <class T>
class GraphVariableOf final : public GraphVariable, public IVariable<T> {
  public:
    using Callback = typename IVariable<T>::ValueCallback;

    explicit GraphVariableOf(std::string name, T value = T{})
        : GraphVariable(std::move(name)), _value(std::move(value)) {}

    platform::Type ValueType() const override { return platform::TypeOf<T>(); }
    platform::Type VariableType() const override { return platform::TypeOf<GraphVariableOf<T>>(); }
    platform::Boxed BoxedValue() const override { return platform::Boxed(_value); }
    // Through the graph's setter, so it notifies (a framework variable's would not).
    void SetBoxedValue(const platform::Boxed& value) override { PackageSet(value.Unbox<T>()); }
    void RegisterToGraph(IVariable<>& variable) override {
        Peer(variable).SetOnEqualizeVariableFromGraph(
            Callback::template Bind<&GraphVariableOf::OnEqualizeVariable>(*this));
    }
    void RegisterToVarnel(IVariable<>& variable) override {
        Peer(variable).SetOnEqualizeVariableFromVarnel(
            Callback::template Bind<&GraphVariableOf::OnEqualizeVariable>(*this));
    }
    void ClearAllDelegators() override {
        _changeDelegation.Clear();
        _changeDelegatorsInitialized = false;
    }
    void RequestValueCheck() override {
        if (_onRequest.HasSubscribers()) _onRequest.Raise(*this);
    }

    T Value() const override { return _value; }
    // The value setter: delegated when every set must be.
    void SetValue(const T& value) override {
        if (AllMustBeDelegated()) {
            SetValueDelegated(value, false, false, {});
        } else {
            PackageSet(value);
        }
    }
    Callback onEqualizeVariableFromGraph() const override { return _fromGraph; }
    void SetOnEqualizeVariableFromGraph(Callback callback) override { _fromGraph = callback; }
    Callback onEqualizeVariableFromVarnel() const override { return _fromVarnel; }
    void SetOnEqualizeVariableFromVarnel(Callback callback) override { _fromVarnel = callback; }

    void RegisterChangeDelegator(const typename IVariable<T>::ChangeDelegator& delegator) override {
        _changeDelegatorsInitialized = true;
        _changeDelegation.Add(delegator);
    }
    void UnregisterChangeDelegator(const typename IVariable<T>::ChangeDelegator& delegator) override {
        if (_changeDelegatorsInitialized) _changeDelegation.Remove(delegator);
    }
    VariableDelegateResult<T>& SetValueDelegated(const T& value, bool sendEqualization, bool sendTag,
                                                 std::string_view tag) override {
        (void)sendEqualization;
        const T old = _value;
        VariableDelegateResult<T>& result = _delegateResult;
        result.HasTag = sendTag;
        result.OldValue = old;
        result.NewValue = value;
        result.Tag = std::string(tag);
        result.Variable = this;
        result.FinalValue = value;
        result.ShouldChange = true;
        if (_changeDelegatorsInitialized) {
            if (_changeDelegation.HasSubscribers()) _changeDelegation.Raise(result);
            if (!result.ShouldChange) return result;
            PackageSet(result.FinalValue);
        } else {
            PackageSet(value);
        }
        if (sendTag && _onTaggedVariableChange.HasSubscribers())
            _onTaggedVariableChange.Raise(*this, tag, old, value);
        return result;
    }
    void SetNonTraced(const T& value) override { _value = value; }
    T Request() override {
        RequestValueCheck();
        return _value;
    }
    typename IVariable<T>::RequestEvent& onRequest() override { return _onRequest; }
    // Reaching the event makes the variable listen to its own graph notification from then on.
    typename IVariable<T>::ValueChangedEvent& onVariableValueChanged() override {
        _wasRegistered = true;
        return _onVariableValueChangedPrivate;
    }
    typename IVariable<T>::OldValueChangedEvent& onValueChangedOldValue() override {
        return _onValueChangedOldValue;
    }
    typename IVariable<T>::TaggedChangeEvent& onTaggedVariableChange() override {
        return _onTaggedVariableChange;
    }

    void SetContribution(std::string_view tag, const T& value) override {
        (void)tag;
        (void)value;
        platform::Log::Error(kContributionLine);
    }
    void SetContributionDelegated(std::string_view tag, const T& value) override {
        SetContribution(tag, value);
    }
    T GetContribution(std::string_view tag) override {
        (void)tag;
        platform::Log::Error(kContributionLine);
        return _value;
    }
    T ContributionValue() const override {
        platform::Log::Error(kContributionLine);
        return _value;
    }

    // Equalisation from a framework peer: the graph's setter while somebody listens, else a plain store.
    void OnEqualizeVariable(const T& value) { PackageSet(value); }

  private:
    static IVariable<T>& Peer(IVariable<>& variable) {
        auto* typed = dynamic_cast<IVariable<T>*>(&variable);
        if (!typed) throw platform::NullReferenceError("The peer variable holds another value type");
        return *typed;
    }

    // The graph's setter: with a listener it compares and notifies on a real change only.
    void PackageSet(const T& value) {
        if (!_wasRegistered) {
            _value = value;
            return;
        }
        if (_value == value) return;
        _value = value;
        _onVariableValueChangedPrivate.Raise(_value);
        _onVariableChanged.Raise(*this);
    }

    T _value;
    bool _wasRegistered = false;
    VariableDelegateResult<T> _delegateResult;
    Callback _fromGraph;
    Callback _fromVarnel;
    typename IVariable<T>::RequestEvent _onRequest;
    typename IVariable<T>::ValueChangedEvent _onVariableValueChangedPrivate;
    typename IVariable<T>::OldValueChangedEvent _onValueChangedOldValue;
    typename IVariable<T>::TaggedChangeEvent _onTaggedVariableChange;
    platform::Event<VariableDelegateResult<T>&> _changeDelegation;
    bool _changeDelegatorsInitialized = false;
};

}  // namespace varnel
