/*
 * Turns an ability item key into its event id; a malformed key gives empty text instead of an
 * exception.
 */
#include "game/services/devtools/QVHelper.h"

#include "game/services/analytics/MCEventIds.h"
#include "platform/core/Errors.h"

namespace qv::QVHelper {

std::string GetAbilityEventID(const std::string& abilityItemID) {
    try {
        return MCEventIds::AbilityEventID(abilityItemID);
    } catch (const platform::UsageError&) {
        return {};
    }
}

}  // namespace qv::QVHelper
