/*
 * Derives bools, limits and transform scales from blackboard variables while a state runs. Entry
 * resolves the variables, usually applies the result once, and then subscribes so that later
 * changes recompute it; exit undoes the subscription. The threshold state waits for a first
 * change, the int comparison is a single step that finishes, and the operator state starts and
 * stops another component. Callbacks read current values afresh, so it does not matter which
 * variable changed.
 */
#include "framework/states/library/ValueStates.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace {

// A null key or board leaves held unchanged, so callers test held.Get() before using it.
template <class T, class K>
void Resolve(HeldVariable<T>& held, const platform::Ref<K>& key, IVariableBlackboard* board) {
    if (key && board) held.Set(key->Get(*board));
}

// Gives null if the key, board, variable or stored reference is missing. The transform is read
// once, so a state keeps the one found at entry even if the variable later names another.
platform::Transform* TransformIn(const platform::Ref<TransformCVK>& key, IVariableBlackboard* board) {
    if (!key || !board) return nullptr;
    IVariable<platform::Ref<platform::Transform>>* variable = key->Get(*board);
    return variable ? variable->Value().Get() : nullptr;
}

}  // namespace

void FloatFlagState::OnGetVariablesFromActor() {
    _value.Get(VariableBlackboard());
    _targetValue.Get(VariableBlackboard());
    _flag.Get(VariableBlackboard());
}

void FloatFlagState::OnActorEnter() {
    // Sets the flag from the values at entry; without this it would stay stale until one of the
    // floats changed. With a target of 5, values 3 and 5 give true and 6 gives false.
    Refresh();
    for (auto* variable : {_value.Variable(), _targetValue.Variable()}) {
        if (variable) variable->onVariableValueChanged().Add<&FloatFlagState::Refresh>(*this);
    }
}

void FloatFlagState::OnActorExit() {
    for (auto* variable : {_value.Variable(), _targetValue.Variable()}) {
        if (variable) variable->onVariableValueChanged().Remove<&FloatFlagState::Refresh>(*this);
    }
}

void FloatThresholdSetBoolState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!board) return;
    if (_valueCVK) _value.Set(_valueCVK->Get(*board));
    if (_thresholdCVK) _threshold.Set(_thresholdCVK->Get(*board));
    if (booleanCVK) _boolean.Set(booleanCVK->Get(*board));
    for (auto* variable : {_value.Get(), _threshold.Get()}) {
        if (variable) variable->onVariableValueChanged().Add<&FloatThresholdSetBoolState::OnChanged>(*this);
    }
}

void FloatThresholdSetBoolState::OnChanged(const float&) {
    // Writes only when all three variables were found. With a threshold of 5, a value of 5 stores
    // true and 4.9 stores false.
    if (_value.Get() && _threshold.Get() && _boolean.Get()) {
        _boolean.Get()->SetValue(_value.Get()->Value() >= _threshold.Get()->Value());
    }
}

void FloatThresholdSetBoolState::OnActorExit() {
    for (auto* variable : {_value.Get(), _threshold.Get()}) {
        if (variable)
            variable->onVariableValueChanged().Remove<&FloatThresholdSetBoolState::OnChanged>(*this);
    }
}

// Entry and exit each build this delegate anew; owner and index identify it, so both calls must
// pass the same index for the same entry.
IVariable<float>::ChangeDelegator FloatClampState::DelegatorOf(size_t index) {
    return IVariable<float>::ChangeDelegator::FromLambda(
        this, static_cast<uint64_t>(index), [this, index](VariableDelegateResult<float>& result) {
            // The lambda keeps an index, not a reference, and checks it at each call because the
            // list may have changed since registration.
            if (index >= _delegators.size()) return;
            ClampDelegator& delegator = _delegators[index];
            // The bounds are read at each write, so a moved bound holds from the next write on.
            const float max = delegator._max.Value();
            const float min = delegator._min.Value();
            // FinalValue is touched only outside the range. For 0 to 10, a write of 12 ends as 10,
            // -3 ends as 0, and 5 passes unchanged.
            if (result.NewValue > max) {
                result.FinalValue = max;
            } else if (result.NewValue < min) {
                result.FinalValue = min;
            }
        });
}

void FloatClampState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    for (size_t i = 0; i < _delegators.size(); ++i) {
        ClampDelegator& delegator = _delegators[i];
        IVariable<float>* current = delegator._current.Get(board);
        delegator._min.Get(board);
        delegator._max.Get(board);
        // Brings the present value into range before the delegate is registered, since the
        // delegate acts on writes and would not correct a value already stored.
        if (delegator._current.Value() > delegator._max.Value())
            delegator._current.SetValue(delegator._max.Value());
        if (delegator._current.Value() < delegator._min.Value())
            delegator._current.SetValue(delegator._min.Value());
        if (current) current->RegisterChangeDelegator(DelegatorOf(i));
    }
}

void FloatClampState::OnActorExit() {
    for (size_t i = 0; i < _delegators.size(); ++i) {
        if (IVariable<float>* current = _delegators[i]._current.Variable()) {
            current->UnregisterChangeDelegator(DelegatorOf(i));
        }
    }
}

void IntValueCompareState::OnGetVariablesFromAny() {
    // The base hook binds storeVariable; dropping this call would leave the result without its
    // bound destination.
    ValueCompareState<int>::OnGetVariablesFromAny();
    firstVariable.Get(VariableBlackboard());
    secondVariable.Get(VariableBlackboard());
}

void IntValueCompareState::OnAnyEnter() {
    // The flags combine: Bigger with Equal is 2 + 4 = 6, so 5 against 5 and 6 against 5 store
    // true, and 4 against 5 stores false.
    storeVariable.SetValue(CompareVariables(firstVariable.Value(), secondVariable.Value()));
    FinishIfNot();
}

void ScaleByValueState::OnActorEnter() {
    _scaledTransform = TransformIn(_scaledTransformCVK, VariableBlackboard());
    Resolve(_value, _valueCVK, VariableBlackboard());
    if (_value.Get()) _value.Get()->onVariableValueChanged().Add<&ScaleByValueState::Apply>(*this);
    // Must come before Apply, which overwrites the scale that exit may have to restore.
    if (_scaledTransform) _originalScale = _scaledTransform->LocalScale();
    Apply();
}

void ScaleByValueState::Apply(const float&) {
    if (!_scaledTransform || !_value.Get()) return;
    // With factor 0.5, 1 added and 0.25 subtracted, a value of 2 gives 1.75; a value of -4 gives
    // -1.25, which is raised to 0.
    const float s =
        std::max(_value.Get()->Value() * _valueFactor + _addedBaseValue - _subtractBaseValue, 0.0f);
    _scaledTransform->SetLocalScale({s, s, s});
}

void ScaleByValueState::OnActorExit() {
    if (_returnOriginalOnExit && _scaledTransform) _scaledTransform->SetLocalScale(_originalScale);
    if (_value.Get()) _value.Get()->onVariableValueChanged().Remove<&ScaleByValueState::Apply>(*this);
}

void ScaleWithValueState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    // Decided once per entry: the variable maximum counts only if the blackboard has the key,
    // otherwise the authored _maxValue does.
    _maxValueUseVar = board && _maxValueVariableCVK && board->HasKey(*_maxValueVariableCVK);
    if (_maxValueUseVar) Resolve(_maxValueVariable, _maxValueVariableCVK, board);
    _scaledTransform = TransformIn(_scaledTransformCVK, board);
    Resolve(_value, _valueCVK, board);
    if (_value.Get()) _value.Get()->onVariableValueChanged().Add<&ScaleWithValueState::Apply>(*this);
    if (_scaledTransform) _defaultScale = _scaledTransform->LocalScale();
    Apply();
}

void ScaleWithValueState::Apply(const float&) {
    if (!_scaledTransform || !_value.Get()) return;
    // A variable maximum is read at each call but not subscribed to, so its change shows at the
    // next change of the value.
    const float max =
        _maxValueUseVar && _maxValueVariable.Get() ? _maxValueVariable.Get()->Value() : _maxValue;
    const float t = platform::Mathf::InverseLerp(_minValue, max, _value.Get()->Value());
    // Limits the curve's output: 1.2 counts as 1, which keeps the scale between _minScale and
    // _maxScale. An output of 0.5 gives the midpoint.
    const float k = platform::Mathf::Clamp01(_curve.Evaluate(t));
    _scaledTransform->SetLocalScale(_minScale + (_maxScale - _minScale) * k);
}

void ScaleWithValueState::OnActorExit() {
    // Restores the entry scale at every exit, with no option to keep the last one as in the state
    // above.
    if (_scaledTransform) _scaledTransform->SetLocalScale(_defaultScale);
    if (_value.Get()) _value.Get()->onVariableValueChanged().Remove<&ScaleWithValueState::Apply>(*this);
}

void FloatVariableOperatorRunningState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!_operatorCVK || !board) return;
    IVariable<platform::Ref<FloatVariableOperatorComponent>>* variable = _operatorCVK->Get(*board);
    // Kept for the whole run, so exit stops the component that was started even if the variable
    // has since been given another.
    _operator = variable ? variable->Value() : nullptr;
    if (!_operator) return;
    _operator->InitializeIfNot();
    _operator->StartIfNot();
}

void FloatVariableOperatorRunningState::OnActorExit() {
    if (!_operator) return;
    _operator->StopIfNot();
    // Clears after stopping; without _alsoClear the effects stay in the component for its next
    // start.
    if (_alsoClear) _operator->ClearAllEffects();
}

}  // namespace varnel
