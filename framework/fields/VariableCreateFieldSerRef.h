#pragma once

#include <memory>

#include "framework/fields/VariableCreateField.h"

namespace varnel {

// A create field whose initial value is a polymorphic object stored by reference. It installs as
// the plain two-argument form, except that a variable already present always takes the stored
// object: the override serves a new variable only.
template <class TVariableKey, class TValue>
class VariableCreateFieldSerRef : public VariableCreateField<TVariableKey, TValue> {
    using Base = VariableCreateField<TVariableKey, TValue>;

  public:
    std::shared_ptr<IVariable<TValue>> InstallVariableTo(IVariableBlackboard& blackboard,
                                                         bool overrideInitialValue,
                                                         const TValue& initialValueOverride) const {
        const bool existing =
            this->Key && this->CanOverrideWhenExists() && blackboard.HasKey(*this->Key, false);
        return Base::InstallVariableTo(blackboard, overrideInitialValue && !existing, initialValueOverride);
    }
    void SetInitialValueAndInstallTo(const TValue& initialValue, IVariableBlackboard& blackboard) const {
        if (std::shared_ptr<IVariable<TValue>> variable = InstallVariableTo(blackboard, false, TValue{}))
            variable->SetValue(initialValue);
    }
};

}  // namespace varnel
