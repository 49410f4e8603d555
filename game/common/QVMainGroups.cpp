/*
 * Looks groups of mains up in the global registry on each call and keeps no result, so a group
 * registered later is found by the next call.
 */
#include "game/common/QVMainGroups.h"

#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "game/common/LevelFlowDataSet.h"

namespace qv {

varnel::UniqueMainListDataSet* QVMainGroups::GetDataSet(const std::string& id) {
    varnel::UniqueMainListDataSet* group = nullptr;
    return varnel::MBDataSetDictionaryRegistry<varnel::UniqueMainListDataSet>::TryGetGlobalData(id, group)
               ? group
               : nullptr;
}

// Nullopt means that there is no such group, which an empty list does not.
std::optional<std::vector<varnel::IMainBehaviour*>> QVMainGroups::GetGlobalList(const std::string& id) {
    if (varnel::UniqueMainListDataSet* group = GetDataSet(id)) return group->MainList();
    return std::nullopt;
}

varnel::UniqueMainListDataSet* QVMainGroups::Group(
    platform::Ref<varnel::GenericKey> QVMainGroupsAuthored::*key) {
    // No singleton, an unset key and an unregistered ID all end in null, so callers need one
    // check.
    QVMainGroups* groups = instance();
    const varnel::GenericKey* id = groups ? (groups->*key).Get() : nullptr;
    return id ? GetDataSet(id->ID()) : nullptr;
}

LevelFlowDataSet* QVMainGroups::LevelFlowData() {
    varnel::IMainBehaviour* main = LevelFlow();
    return main ? main->TryGetDataSet<LevelFlowDataSet>() : nullptr;
}

varnel::IMainBehaviour* QVMainGroups::First(varnel::UniqueMainListDataSet* group) {
    return group ? group->First() : nullptr;
}

}  // namespace qv
