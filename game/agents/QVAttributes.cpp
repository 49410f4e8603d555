/*
 * Looks up a main's data sets by string ID. Numeric attributes take the ID from a key authored on
 * the singleton, which Get obtains through Key; ability data sets use fixed names and need no
 * instance.
 */
#include "game/agents/QVAttributes.h"

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "platform/core/Errors.h"

namespace qv {

// Null stands for a missing instance as well as an unset key.
varnel::GenericKey* QVAttributes::Key(platform::Ref<varnel::GenericKey> QVAttributesAuthored::*key) {
    QVAttributes* attributes = instance();
    return attributes ? (attributes->*key).Get() : nullptr;
}

QVAttributes::Attribute& QVAttributes::Get(varnel::IMainBehaviour& main,
                                           platform::Ref<varnel::GenericKey> QVAttributesAuthored::*key) {
    const varnel::GenericKey* id = Key(key);
    // Checked before ID() is read, so an unset key ends in an error that names its cause.
    if (!id) throw platform::NullReferenceError("QVAttributes has no key for this attribute");
    return main.GetDataSet<Attribute>(id->ID());
}

AbilityTypeDataSet& QVAttributes::GetSkillData(varnel::IMainBehaviour& main) {
    return main.GetDataSet<AbilityTypeDataSet>("Skill");
}

AbilityTypeDataSet& QVAttributes::GetInteractionData(varnel::IMainBehaviour& main) {
    return main.GetDataSet<AbilityTypeDataSet>("Interaction");
}

AbilityUsageDataSet& QVAttributes::GetBaseBodyAbilityUsage(varnel::IMainBehaviour& main) {
    return main.GetDataSet<AbilityUsageDataSet>("BaseBody");
}

AbilityUsageDataSet& QVAttributes::GetUpperBodyAbilityUsage(varnel::IMainBehaviour& main) {
    return main.GetDataSet<AbilityUsageDataSet>("UpperBody");
}

}  // namespace qv
