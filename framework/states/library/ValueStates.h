#pragma once

#include <vector>

#include "framework/fields/FieldKeys.h"
#include "framework/fields/FieldLines.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/VariableDelegateResult.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

namespace detail {

// Holds every listed bool true while the state runs; the two flag states differ in the field type.
template <class TField>
struct BooleanFlagStateAuthored {
    std::vector<TField> _booleanFields;
};

template <class TField>
class BooleanFlags : public MonoStateComponent, public BooleanFlagStateAuthored<TField> {
  protected:
    BooleanFlags() = default;
    BooleanFlags(const BooleanFlags& o) : MonoStateComponent(o), BooleanFlagStateAuthored<TField>(o) {}

    void OnActorEnter() override {
        _booleans.clear();
        for (TField& field : this->_booleanFields) {
            IVariable<bool>* variable = field.Get(VariableBlackboard());
            if (!variable) continue;
            variable->SetValue(true);
            _booleans.emplace_back().Set(variable);
        }
    }
    void OnActorExit() override {
        for (HeldVariable<bool>& held : _booleans) {
            if (held.Get()) held.Get()->SetValue(false);
        }
    }

  private:
    std::vector<HeldVariable<bool>> _booleans;
};

}  // namespace detail

// Holds bool variables true while it runs.
class BooleanFlagState
    : public platform::Cloneable<BooleanFlagState, detail::BooleanFlags<VariableField<boolCVK, bool>>> {};

// The same with relation fields, resolved without an overriding relation.
class RelationBooleanFlagState
    : public platform::Cloneable<RelationBooleanFlagState,
                                 detail::BooleanFlags<RelationVariableField<boolCVK, bool>>> {};

struct FloatFlagStateAuthored {
    VariableField<floatCVK, float> _value;
    VariableField<floatCVK, float> _targetValue;
    VariableField<boolCVK, bool> _flag;
};

// Keeps a bool at value <= target while it runs.
class FloatFlagState : public platform::Cloneable<FloatFlagState, MonoStateComponent>,
                       public FloatFlagStateAuthored {
  public:
    FloatFlagState() = default;
    FloatFlagState(const FloatFlagState& o) : Cloneable(o), FloatFlagStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Refresh(const float& = 0.0f) { _flag.SetValue(_value.Value() <= _targetValue.Value()); }
};

struct FloatThresholdSetBoolStateAuthored {
    // Inspector only.
    bool _info = false;
    platform::Ref<floatCVK> _valueCVK;
    platform::Ref<floatCVK> _thresholdCVK;
    platform::Ref<boolCVK> booleanCVK;
};

// Sets a bool to value >= threshold at each change of either; nothing is written on entry.
class FloatThresholdSetBoolState : public platform::Cloneable<FloatThresholdSetBoolState, MonoStateComponent>,
                                   public FloatThresholdSetBoolStateAuthored {
  public:
    FloatThresholdSetBoolState() = default;
    FloatThresholdSetBoolState(const FloatThresholdSetBoolState& o)
        : Cloneable(o), FloatThresholdSetBoolStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnChanged(const float&);

    HeldVariable<float> _value;
    HeldVariable<float> _threshold;
    HeldVariable<bool> _boolean;
};

struct FloatClampStateAuthored {
    // Keeps one float inside two others while its state runs.
    struct ClampDelegator {
        VariableField<floatCVK, float> _current;
        VariableField<floatCVK, float> _min;
        VariableField<floatCVK, float> _max;
    };
    std::vector<ClampDelegator> _delegators;
};

// Clamps floats while it runs: at entry, and as a change delegator at every delegated write.
class FloatClampState : public platform::Cloneable<FloatClampState, MonoStateComponent>,
                        public FloatClampStateAuthored {
  public:
    FloatClampState() = default;
    FloatClampState(const FloatClampState& o) : Cloneable(o), FloatClampStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // One delegate per delegator, owned by this state and told apart by the delegator's index.
    IVariable<float>::ChangeDelegator DelegatorOf(size_t index);
};

// The flags of a comparison.
enum class CompareType : int { Bigger = 2, Equal = 4, Smaller = 8 };

template <class T>
struct ValueCompareStateAuthored {
    int compareType = 0;
    VarField<boolCVK, bool> storeVariable;
};

// Compares two values by the flags set; no flag set compares false.
template <class T>
class ValueCompareState : public MonoStateComponent, public ValueCompareStateAuthored<T> {
  public:
    using CompareType = varnel::CompareType;

    bool isBigger() const { return (this->compareType & static_cast<int>(CompareType::Bigger)) != 0; }
    bool isEqual() const { return (this->compareType & static_cast<int>(CompareType::Equal)) != 0; }
    bool isSmaller() const { return (this->compareType & static_cast<int>(CompareType::Smaller)) != 0; }
    bool CompareVariables(const T& a, const T& b) const {
        return (isBigger() && a > b) || (isEqual() && a == b) || (isSmaller() && a < b);
    }

  protected:
    ValueCompareState() = default;
    ValueCompareState(const ValueCompareState& o) : MonoStateComponent(o), ValueCompareStateAuthored<T>(o) {}

    void OnGetVariablesFromAny() override { this->storeVariable.Get(VariableBlackboard()); }
};

struct IntValueCompareStateAuthored {
    VarField<intCVK, int> firstVariable;
    VarField<intCVK, int> secondVariable;
};

// Stores the comparison of two ints on entry, then finishes.
class IntValueCompareState : public platform::Cloneable<IntValueCompareState, ValueCompareState<int>>,
                             public IntValueCompareStateAuthored {
  public:
    IntValueCompareState() = default;
    IntValueCompareState(const IntValueCompareState& o) : Cloneable(o), IntValueCompareStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
};

struct ScaleByValueStateAuthored {
    float _valueFactor = 1.0f;
    float _addedBaseValue = 0.0f;
    float _subtractBaseValue = 0.0f;
    platform::Ref<floatCVK> _valueCVK;
    platform::Ref<TransformCVK> _scaledTransformCVK;
    bool _returnOriginalOnExit = false;
};

// Scales a transform uniformly by a float while it runs; the scale never goes below 0.
class ScaleByValueState : public platform::Cloneable<ScaleByValueState, MonoStateComponent>,
                          public ScaleByValueStateAuthored {
  public:
    ScaleByValueState() = default;
    ScaleByValueState(const ScaleByValueState& o) : Cloneable(o), ScaleByValueStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Apply(const float& = 0.0f);

    HeldVariable<float> _value;
    platform::Ref<platform::Transform> _scaledTransform;
    platform::Vector3 _originalScale;
};

struct ScaleWithValueStateAuthored {
    platform::Ref<floatCVK> _valueCVK;
    platform::Ref<TransformCVK> _scaledTransformCVK;
    platform::AnimationCurve _curve;
    platform::Vector3 _minScale;
    platform::Vector3 _maxScale;
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
    platform::Ref<floatCVK> _maxValueVariableCVK;
};

// Scales a transform between two scales along a curve of a float's place in its range.
class ScaleWithValueState : public platform::Cloneable<ScaleWithValueState, MonoStateComponent>,
                            public ScaleWithValueStateAuthored {
  public:
    ScaleWithValueState() = default;
    ScaleWithValueState(const ScaleWithValueState& o) : Cloneable(o), ScaleWithValueStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Apply(const float& = 0.0f);

    HeldVariable<float> _value;
    platform::Ref<platform::Transform> _scaledTransform;
    HeldVariable<float> _maxValueVariable;
    bool _maxValueUseVar = false;
    platform::Vector3 _defaultScale;
};

struct FloatVariableOperatorRunningStateAuthored {
    platform::Ref<FloatVariableOperatorComponentCVK> _operatorCVK;
    bool _alsoClear = false;
};

// Runs a float-operation component while it runs.
class FloatVariableOperatorRunningState
    : public platform::Cloneable<FloatVariableOperatorRunningState, MonoStateComponent>,
      public FloatVariableOperatorRunningStateAuthored {
  public:
    FloatVariableOperatorRunningState() = default;
    FloatVariableOperatorRunningState(const FloatVariableOperatorRunningState& o)
        : Cloneable(o), FloatVariableOperatorRunningStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Ref<FloatVariableOperatorComponent> _operator;
};

}  // namespace varnel
