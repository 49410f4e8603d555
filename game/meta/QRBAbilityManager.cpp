#include "game/meta/QRBAbilityManager.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Prefs.h"

namespace qv {

namespace {
platform::Ref<QRBAbilityManager>& Instance() {
    static platform::Ref<QRBAbilityManager> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

QRBAbilityManager* QRBAbilityManager::instance() { return Instance().Get(); }

void QRBAbilityManager::Awake() { Instance() = this; }

int32_t QRBAbilityManager::GetAbilityIndex(const varnel::ItemKeyProvider* itemKey) const {
    auto found = _itemToAbilityDictionary.find(itemKey);
    if (found == _itemToAbilityDictionary.end())
        throw platform::KeyNotFoundError("No ability is set up for the item " +
                                         (itemKey ? itemKey->Name() : "none"));
    return found->second.SkillIndex;
}

int32_t QRBAbilityManager::GetAbilityLevel(int32_t index) {
    return platform::Prefs::GetInt("QRBAbilityManager" + std::to_string(index), 0);
}

}  // namespace qv
