/*
 * Starts the data set in its authored ability mode, or with an empty ID when none is set.
 */
#include "game/abilities/AbilityUsageDataSet.h"

namespace qv {

void AbilityUsageDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    SetAbilityMode(_startingAbilityMode ? _startingAbilityMode->ID() : std::string());
}

}  // namespace qv
