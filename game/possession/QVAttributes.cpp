/*
 * Finds a main's data sets by key: numeric attributes through keys held by the shared QVAttributes
 * instance, ability usage through fixed body part names.
 */
#include "game/possession/QVAttributes.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/abilities/AbilityUsageDataSet.h"
#include "platform/core/Errors.h"

namespace qv {

QVAttributes::Attribute& QVAttributes::Get(varnel::IMainBehaviour& main,
                                           platform::Ref<varnel::GenericKey> QVAttributesAuthored::*key) {
    QVAttributes* attributes = instance();
    // The member pointer selects which key to read. A missing instance and an unset key end in the
    // same throw, before the main is asked.
    const varnel::GenericKey* id = attributes ? (attributes->*key).Get() : nullptr;
    if (!id) throw platform::NullReferenceError("QVAttributes has no key for this attribute");
    return main.GetDataSet<Attribute>(id->ID());
}

AbilityUsageDataSet& QVAttributes::GetBaseBodyAbilityUsage(varnel::IMainBehaviour& main) {
    // Has to equal the name AgentStateMachineCharacterBody is built with, or the two would look up
    // different sets.
    return main.GetDataSet<AbilityUsageDataSet>("BaseBody");
}

AbilityUsageDataSet& QVAttributes::GetUpperBodyAbilityUsage(varnel::IMainBehaviour& main) {
    return main.GetDataSet<AbilityUsageDataSet>("UpperBody");
}

}  // namespace qv
