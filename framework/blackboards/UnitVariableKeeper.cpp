/*
 * Runs the installers on the keeper they write into, once through InitializeIfNot and again on
 * each reset.
 */
#include "framework/blackboards/UnitVariableKeeper.h"

namespace varnel {

void UnitVariableKeeper::InitializeIfNot() {
    if (_isInitialized) return;
    InstallAll();
    // Set last, so if an installer throws, the next call runs the whole list again.
    _isInitialized = true;
}

void UnitVariableKeeper::ResetVariables() { InstallAll(); }

void UnitVariableKeeper::InstallAll() {
    for (const platform::Ref<UnitVariableInstaller>& installer : _variableInstallers) {
        if (UnitVariableInstaller* live = installer.Get()) live->Install(*this);
    }
}

}  // namespace varnel
