#pragma once

#include <cstdint>

#include "framework/fields/RelationVariableField.h"
#include "framework/states/StateKeys.h"
#include "framework/states/conditions/IContinuousCondition.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace varnel {

// Selects a condition: a direct reference, or a blackboard variable holding one. A field that
// finds no condition at Begin evaluates to true for that run.
struct ConditionField {
    enum class ConditionRetrieval : int32_t { Direct = 0, Variable = 1 };

    platform::Ref<platform::Object> ConditionReference;
    ConditionRetrieval Mode = ConditionRetrieval::Direct;
    RelationVariableField<IConditionCVK, platform::InterfaceRef<IContinuousCondition>> _variable;

    bool IsDirect() const { return Mode == ConditionRetrieval::Direct; }
    bool IsVariable() const { return Mode == ConditionRetrieval::Variable; }
    bool HasCondition() const { return _hasCondition; }
    // Read at each call in variable mode, so a value changed after Begin is not begun.
    IContinuousCondition* Condition() const {
        if (IsVariable()) {
            auto* variable = _variable.Variable();
            return variable ? variable->Value().Get() : nullptr;
        }
        return dynamic_cast<IContinuousCondition*>(ConditionReference.Get());
    }

    void Begin(IMainBehaviour* main) {
        _variable.GetByMain(main);
        _hasCondition = Condition() != nullptr;
        if (_hasCondition) Condition()->Begin(main);
    }
    bool Evaluate() {
        IContinuousCondition* condition = _hasCondition ? Condition() : nullptr;
        return condition ? condition->Evaluate() : true;
    }
    void End() {
        if (IContinuousCondition* condition = _hasCondition ? Condition() : nullptr) condition->End();
    }

  private:
    bool _hasCondition = false;
};

}  // namespace varnel
