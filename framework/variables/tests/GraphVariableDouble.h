#pragma once

#include <string_view>

#include "framework/variables/IVariable.h"

namespace varnel::testing {

// A graph-package variable as the framework sees it: it takes a framework twin's values through
// its equalise handler and never passes its own writes on.
template <class T>
class GraphVariableDouble : public IVariable<T> {
  public:
    using typename IVariable<T>::ValueCallback;
    using typename IVariable<T>::ChangeDelegator;
    using typename IVariable<T>::RequestEvent;
    using typename IVariable<T>::ValueChangedEvent;
    using typename IVariable<T>::OldValueChangedEvent;
    using typename IVariable<T>::TaggedChangeEvent;
    using ChangedEvent = IVariable<>::ChangedEvent;

    explicit GraphVariableDouble(T value = T{}) : _value(value) {}

    // Stores without calling any equalisation callback, delegator or lock test; with listeners
    // only a differing value is stored and announced.
    void OnEqualizeVariable(const T& value) {
        // Counted before the equality test, so a repeated value still counts as an arrival.
        ++equalizeCalls;
        if (_onVariableValueChanged.HasSubscribers()) {
            // With a subscriber, receiving 5 while holding 5 raises nothing, and receiving 6
            // stores it and raises once.
            if (_value == value) return;
            // Stored before the event is raised, so a listener that reads Value() sees the new
            // value.
            _value = value;
            _onVariableValueChanged.Raise(_value);
        } else {
            _value = value;
        }
    }

    int equalizeCalls = 0;

    bool AllMustBeDelegated() const override { return _allMustBeDelegated; }
    void SetAllMustBeDelegated(bool value) override { _allMustBeDelegated = value; }
    platform::Type ValueType() const override { return platform::TypeOf<T>(); }
    platform::Type VariableType() const override { return platform::TypeOf<GraphVariableDouble<T>>(); }
    platform::Boxed BoxedValue() const override { return platform::Boxed(_value); }
    // Replaces the value without an event, like the other setters here. The box must hold a T.
    void SetBoxedValue(const platform::Boxed& value) override { _value = value.Unbox<T>(); }
    bool IsSavedDynamically() const override { return false; }
    void SetIsSavedDynamically(bool) override {}
    bool IsCustomVariable() const override { return false; }
    bool CanSendEqualizeEvents() const override { return _canSendEqualizeEvents; }
    // Only remembered for the getter: no write in this class looks at the flag, so turning it on
    // sends nothing.
    void SetCanSendEqualizeEvents(bool value) override { _canSendEqualizeEvents = value; }
    void RegisterToGraph(IVariable<>& variable) override {
        // The peer's values will arrive here, not the other way round. If the peer holds another
        // value type, Typed throws and the peer's slot keeps what it had.
        Typed(variable).SetOnEqualizeVariableFromGraph(Handler());
    }
    void RegisterToVarnel(IVariable<>& variable) override {
        // The same handler serves both kinds of registration, so equalizeCalls adds up arrivals
        // from either.
        Typed(variable).SetOnEqualizeVariableFromVarnel(Handler());
    }
    ChangedEvent& onVariableChanged() override { return _onVariableChanged; }
    ChangedEvent& onVariableLockChanged() override { return _onVariableLockChanged; }
    void ClearAllDelegators() override {}
    void RequestValueCheck() override {}
    // Stays false even after SetIsLocked(true), so a lock cannot be tested through this class.
    bool IsLocked() const override { return false; }
    void SetIsLocked(bool) override {}
    bool ContainsContribution(std::string_view) override { return false; }
    void RemoveContribution(std::string_view) override {}

    T Value() const override { return _value; }
    // None of the graph variable's own writes reaches its twin.
    void SetValue(const T& newValue) override { _value = newValue; }
    ValueCallback onEqualizeVariableFromGraph() const override { return _fromGraph; }
    // Kept for the getter alone; no method here calls either stored callback.
    void SetOnEqualizeVariableFromGraph(ValueCallback callback) override { _fromGraph = std::move(callback); }
    ValueCallback onEqualizeVariableFromVarnel() const override { return _fromVarnel; }
    void SetOnEqualizeVariableFromVarnel(ValueCallback callback) override {
        _fromVarnel = std::move(callback);
    }
    void RegisterChangeDelegator(const ChangeDelegator&) override {}
    void UnregisterChangeDelegator(const ChangeDelegator&) override {}
    // The other arguments are ignored and no delegator runs, so FinalValue is just the value asked
    // for. The returned reference names one member, so the next call overwrites the result an
    // earlier caller still holds.
    VariableDelegateResult<T>& SetValueDelegated(const T& value, bool, bool, std::string_view) override {
        _value = value;
        _result.FinalValue = value;
        return _result;
    }
    void SetNonTraced(const T& value) override { _value = value; }
    T Request() override { return _value; }
    RequestEvent& onRequest() override { return _onRequest; }
    ValueChangedEvent& onVariableValueChanged() override { return _onVariableValueChanged; }
    OldValueChangedEvent& onValueChangedOldValue() override { return _onValueChangedOldValue; }
    TaggedChangeEvent& onTaggedVariableChange() override { return _onTaggedVariableChange; }
    // The string argument is dropped and there is one value for all: writing 2 under one string
    // and 5 under another makes both read 5, while ContainsContribution still answers false.
    void SetContribution(std::string_view, const T& value) override { _value = value; }
    void SetContributionDelegated(std::string_view, const T& value) override { _value = value; }
    T GetContribution(std::string_view) override { return _value; }
    T ContributionValue() const override { return _value; }

  private:
    static IVariable<T>& Typed(IVariable<>& variable) {
        // The pointer form of the cast gives null on a mismatch, such as an IVariable<float>
        // handed to a double of int, and that becomes the error callers expect.
        auto* typed = dynamic_cast<IVariable<T>*>(&variable);
        if (!typed) throw platform::TypeMismatchError("peer of another value type");
        return *typed;
    }
    ValueCallback Handler() {
        // ValueCallback depends on T, so the word template is needed for Bind to be read as a
        // member template.
        return ValueCallback::template Bind<&GraphVariableDouble::OnEqualizeVariable>(*this);
    }

    T _value;
    bool _allMustBeDelegated = false;
    bool _canSendEqualizeEvents = false;
    ValueCallback _fromGraph;
    ValueCallback _fromVarnel;
    VariableDelegateResult<T> _result;
    ChangedEvent _onVariableChanged;
    ChangedEvent _onVariableLockChanged;
    RequestEvent _onRequest;
    ValueChangedEvent _onVariableValueChanged;
    OldValueChangedEvent _onValueChangedOldValue;
    TaggedChangeEvent _onTaggedVariableChange;
};

}  // namespace varnel::testing
