#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/variables/IVariable.h"
#include "framework/variables/VariableDelegateResult.h"
#include "platform/core/Boxed.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/graph/GraphVariables.h"

namespace varnel {

// A named variable of a graph blackboard, which framework keys, fields and nodes address like a
// framework variable. The framework's change events relay the graph's own change notification,
// which they join when the typed change event gets its first subscriber; equalisation from a
// framework peer writes it without reaching back.
class GraphVariable : public virtual IVariable<>, public virtual platform::IGraphVariable {
  public:
    static constexpr const char* kContributionLine =
        "Contribution Not supported directly for Graph variables, use handler manually.";

    explicit GraphVariable(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    // The declared value type, for the framework and the graph alike.
    platform::Type ValueType() const override = 0;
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
    ChangeEvent& onGraphValueChanged() override { return _onGraphValueChanged; }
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
    // The graph's own change notification: the graph's setter compares only while it has listeners.
    ChangeEvent _onGraphValueChanged;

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
class GraphVariableOf final : public GraphVariable,
                              public IVariable<T>,
                              public platform::IGraphVariableOf<T> {
  public:
    using Callback = typename IVariable<T>::ValueCallback;
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    explicit GraphVariableOf(std::string name, T value = T{})
        : GraphVariable(std::move(name)), _value(std::move(value)) {}

    platform::Type ValueType() const override { return platform::TypeOf<T>(); }
    platform::Type VariableType() const override { return platform::TypeOf<GraphVariableOf<T>>(); }
    platform::Boxed BoxedValue() const override { return platform::Boxed(PackageGet()); }
    // Through the graph's setter, so it notifies (a framework variable's would not).
    void SetBoxedValue(const platform::Boxed& value) override { PackageSet(value.Unbox<T>()); }

    // The graph's own access.
    platform::Boxed GetGraphBoxed() const override { return platform::Boxed(PackageGet()); }
    void SetGraphBoxed(const platform::Boxed& value) override { PackageSet(value.Unbox<T>()); }
    T GetGraphValue() const override { return PackageGet(); }
    void SetGraphValue(const T& value) override { PackageSet(value); }

    // Binds the variable to a member of a component: the getter answers every read and every
    // write that stores also goes through the setter.
    void BindProperty(Getter getter, Setter setter) {
        _getter = std::move(getter);
        _setter = std::move(setter);
    }
    void UnbindProperty() { BindProperty(nullptr, nullptr); }
    bool IsBound() const { return static_cast<bool>(_getter); }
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

    T Value() const override { return PackageGet(); }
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
        const T old = PackageGet();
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
        return PackageGet();
    }
    typename IVariable<T>::RequestEvent& onRequest() override { return _onRequest; }
    // Reaching the event makes the variable listen to its own graph notification from then on.
    typename IVariable<T>::ValueChangedEvent& onVariableValueChanged() override {
        EnsureRegister();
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
        return Value();
    }
    T ContributionValue() const override {
        platform::Log::Error(kContributionLine);
        return Value();
    }

    // Equalisation from a framework peer.
    void OnEqualizeVariable(const T& value) { SetValueInternal(value); }

  private:
    static IVariable<T>& Peer(IVariable<>& variable) {
        auto* typed = dynamic_cast<IVariable<T>*>(&variable);
        if (!typed) throw platform::NullReferenceError("The peer variable holds another value type");
        return *typed;
    }

    T PackageGet() const { return _getter ? _getter() : _value; }

    // The graph's setter: with a listener it compares and notifies on a real change only.
    void PackageSet(const T& value) {
        if (!_onGraphValueChanged.HasSubscribers()) {
            _value = value;
            if (_setter) _setter(_value);
            return;
        }
        if (PackageGet() == value) return;
        Announce(value);
    }
    // With a listener as the graph's setter; without one it only stores (no binding write).
    void SetValueInternal(const T& value) {
        if (!_onGraphValueChanged.HasSubscribers()) {
            _value = value;
            return;
        }
        if (PackageGet() == value) return;
        Announce(value);
    }
    void Announce(const T& value) {
        _relayOld = PackageGet();
        _value = value;
        if (_setter) _setter(_value);
        _onGraphValueChanged.Raise(platform::Boxed(_value));
    }

    void EnsureRegister() {
        if (_wasRegistered) return;
        _onGraphValueChanged.Add(platform::IGraphVariable::ChangeEvent::DelegateType::template Bind<
                                 &GraphVariableOf::OnVariableValueChanged>(*this));
        _wasRegistered = true;
    }
    // The relay from the graph's notification to the framework's change events. The old value is
    // the one the announcing set replaced.
    void OnVariableValueChanged(const platform::Boxed& value) {
        const T now = value.Unbox<T>();
        _onVariableValueChangedPrivate.Raise(now);
        _onValueChangedOldValue.Raise(_relayOld, now);
        _onVariableChanged.Raise(*this);
    }

    T _value;
    T _relayOld{};
    Getter _getter;
    Setter _setter;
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
