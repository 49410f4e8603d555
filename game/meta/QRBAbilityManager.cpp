/*
 * Stores an upgrade level per ability in the preferences and works out price, range, damage and
 * speed from it on request, so no derived figure is kept that could go stale. A caller turns an
 * item into an index with GetAbilityIndex and passes it to the getters, which look up the list
 * entry first and read the level only when the entry exists. AddAbilityLevel moves a level up and
 * announces it once it is stored.
 */
#include "game/meta/QRBAbilityManager.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Prefs.h"

namespace qv {

namespace {
platform::Ref<QRBAbilityManager>& TheQRBAbilityManager() {
    static platform::Ref<QRBAbilityManager> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

// Index 3 is stored under QRBAbilityManager3. The key carries the list position, so reordering the
// abilities would hand saved levels to other abilities.
std::string LevelKey(int32_t index) { return "QRBAbilityManager" + std::to_string(index); }

// The single-precision factor widened to double, raised in double and applied to the widened
// field, then truncated toward zero to a 32-bit integer (saturating where it would overflow).
int32_t Scaled(double field, float factor, int32_t power) {
    // 1.05f widens to slightly less than 1.05, which shows after truncation: a field of 20 at
    // power 1 gives 20.999999 and so 20, not 21.
    const double value = field * std::pow(static_cast<double>(factor), power);
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    // Truncation still brings values between -2147483649 and -2147483648 into range, so the lower
    // bound sits one below the minimum. Casting anything beyond these bounds would be undefined
    // behaviour.
    if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
}  // namespace

QRBAbilityManager* QRBAbilityManager::instance() { return TheQRBAbilityManager().Get(); }

platform::Event<>& QRBAbilityManager::onUpgrade() {
    static platform::Event<> event;
    static platform::StaticReset::Registration reset([] { event = {}; });
    return event;
}

void QRBAbilityManager::Awake() { TheQRBAbilityManager() = this; }

int32_t QRBAbilityManager::GetAbilityIndex(const varnel::ItemKeyProvider* itemKey) const {
    auto found = _itemToAbilityDictionary.find(itemKey);
    if (found != _itemToAbilityDictionary.end()) return found->second.SkillIndex;
    platform::Log::Error(
        "No ability is set up for the item " + (itemKey ? itemKey->Name() : std::string("none")), this);
    return -1;
}

int32_t QRBAbilityManager::GetAbilityLevel(int32_t index) {
    const std::string key = LevelKey(index);
    const int32_t stored = platform::Prefs::GetInt(key, 0);
    if (stored >= 0 && stored <= kMaxLevel) return stored;
    const int32_t clamped = stored < 0 ? 0 : kMaxLevel;
    platform::Log::Warning("The stored level " + std::to_string(stored) + " of " + key +
                           " is outside 0-10; it reads " + std::to_string(clamped));
    platform::Prefs::SetInt(key, clamped);
    platform::Prefs::Save();
    return clamped;
}

void QRBAbilityManager::SetAbilityLevel(int32_t index, int32_t level) {
    if (index < 0) return;
    platform::Prefs::SetInt(LevelKey(index), level);
}

void QRBAbilityManager::AddAbilityLevel(int32_t index) {
    if (index < 0) return;
    const int32_t level = GetAbilityLevel(index);
    if (level >= kMaxLevel) return;
    // The level is stored before the event is raised, so a listener that reads it back gets the
    // new one.
    SetAbilityLevel(index, level + 1);
    onUpgrade().Raise();
}

// Linear in the current level: 500 at level 0, 850 at level 1 and 4000 at level 10.
int32_t QRBAbilityManager::GetAbilityUpgradeCost(int32_t index) { return 500 + 350 * GetAbilityLevel(index); }

const QRBAbility* QRBAbilityManager::Entry(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= abilities2.size()) return nullptr;
    return &abilities2[static_cast<size_t>(index)];
}

std::string QRBAbilityManager::GetAbilityName(int32_t index) const {
    const QRBAbility* entry = Entry(index);
    return entry ? entry->name : std::string();
}

platform::Ref<platform::Sprite> QRBAbilityManager::GetAbilityIcon(int32_t index) const {
    const QRBAbility* entry = Entry(index);
    return entry ? entry->icon : nullptr;
}

int32_t QRBAbilityManager::GetAbilityCost(int32_t index) const {
    const QRBAbility* entry = Entry(index);
    if (!entry) return 0;
    return Scaled(entry->cost, 1.05f, GetAbilityLevel(index));
}

float QRBAbilityManager::GetAbilityRange(int32_t index) const {
    const QRBAbility* entry = Entry(index);
    if (!entry) return -1.0f;
    return static_cast<float>(Scaled(entry->AbilityRange, 1.05f, GetAbilityLevel(index)));
}

float QRBAbilityManager::GetAbilityDamage(int32_t index) const {
    const QRBAbility* entry = Entry(index);
    if (!entry) return -1.0f;
    // The power is one above the level, so damage is already scaled at level 0: an authored 100
    // gives 104.99999, truncated to 104.
    return static_cast<float>(Scaled(entry->AbilityDamage, 1.05f, GetAbilityLevel(index) + 1));
}

float QRBAbilityManager::GetAbilitySpeed(int32_t index) const {
    const QRBAbility* entry = Entry(index);
    if (!entry) return 1.0f;
    return 1.0f - static_cast<float>(Scaled(entry->AbilityCooldown, 0.95f, GetAbilityLevel(index) + 1));
}

}  // namespace qv
