#include "framework/variables/CustomVariable.h"

namespace varnel {

CustomVariable<void>::CustomVariable() = default;
CustomVariable<void>::~CustomVariable() = default;

void CustomVariable<void>::SetIsLocked(bool value) {
    const bool was = _isLocked;
    _isLocked = value;
    if (value != was) _onVariableLockChanged.Raise(static_cast<IVariable<>&>(*this));
}

}  // namespace varnel
