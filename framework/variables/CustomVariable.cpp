/*
 * Keeps the lock state and key of a variable, whatever its value type. A key is stored either as a
 * reference to an asset or as a copied pseudo key, and reading prefers the live asset.
 */
#include "framework/variables/CustomVariable.h"

#include "framework/variables/CustomVariableKey.h"

namespace varnel {

CustomVariable<void>::CustomVariable() = default;
CustomVariable<void>::~CustomVariable() = default;

void CustomVariable<void>::SetIsLocked(bool value) {
    const bool was = _isLocked;
    _isLocked = value;
    if (value != was) _onVariableLockChanged.Raise(static_cast<IVariable<>&>(*this));
}

const IVariableKeyProvider<>& CustomVariable<void>::AssignedKey() const {
    if (const CustomVariableKey<>* key = CustomKey.Get()) return *key;
    return PseudoKey;
}

void CustomVariable<void>::SetAssignedKey(const IVariableKeyProvider<>* value) {
    if (!value) return;
    if (const auto* key = dynamic_cast<const CustomVariableKey<>*>(value)) {
        CustomKey = const_cast<CustomVariableKey<>*>(key);
    } else if (const auto* pseudo = dynamic_cast<const VariablePseudo*>(value)) {
        // Copied, so the caller's object may go away; a live CustomKey still takes precedence in
        // AssignedKey.
        PseudoKey = *pseudo;
    }
}

}  // namespace varnel
