/*
 * Chooses the starting ability mode and uses the current mode as the key to the owner's ability
 * list.
 */
#include "game/agents/AbilityUsageDataSet.h"

#include "game/agents/AbilityTypeDataSet.h"
#include "platform/core/Errors.h"

namespace qv {

void AbilityUsageDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Going through the setter tells listeners when this differs from the stored mode.
    SetAbilityMode(_startingAbilityMode ? _startingAbilityMode->ID() : std::string());
}

AbilityTypeDataSet& AbilityUsageDataSet::GetCurrentAbilityType() {
    if (!Main()) throw platform::NullReferenceError("The ability usage is installed in no main");
    return Main()->GetDataSet<AbilityTypeDataSet>(_abilityMode);
}

}  // namespace qv
