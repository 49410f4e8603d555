#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ui/ItemKeyProvider.h"
#include "game/agents/ItemKeyToUsableAbilitySetup.h"
#include "game/meta/QRBAbility.h"
#include "platform/core/Event.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QRBAbilityManagerAuthored {
    // The ability index is the position in this list.
    std::vector<QRBAbility> abilities2;
};

// The player's upgradeable abilities, their stored upgrade levels (0 to 10) and the figures derived
// from them; one instance, registered when its object wakes.
class QRBAbilityManager : public platform::Cloneable<QRBAbilityManager, platform::Behaviour>,
                          public QRBAbilityManagerAuthored {
  public:
    using ItemToAbilityDictionary =
        std::unordered_map<const varnel::ItemKeyProvider*, ItemKeyToUsableAbilitySetup>;
    static constexpr int32_t kMaxLevel = 10;

    QRBAbilityManager() = default;
    QRBAbilityManager(const QRBAbilityManager& o) : Cloneable(o), QRBAbilityManagerAuthored(o) {}

    static QRBAbilityManager* instance();
    // Invoked after every level increase.
    static platform::Event<>& onUpgrade();

    // The item's ability index; an item without a setup logs an error and answers -1, which every
    // getter reads as an index past the list.
    int32_t GetAbilityIndex(const varnel::ItemKeyProvider* itemKey) const;
    // The stored upgrade level, 0 when none is stored; a stored value outside 0-10 is clamped and
    // stored back.
    static int32_t GetAbilityLevel(int32_t index);
    static void SetAbilityLevel(int32_t index, int32_t level);
    // One level up to 10, then `onUpgrade`; nothing at 10.
    static void AddAbilityLevel(int32_t index);
    static int32_t GetAbilityUpgradeCost(int32_t index);

    std::string GetAbilityName(int32_t index) const;
    platform::Ref<platform::Sprite> GetAbilityIcon(int32_t index) const;
    // The card price: `cost` x 1.05^level, truncated; 0 past the list.
    int32_t GetAbilityCost(int32_t index) const;
    // Whole numbers: range x 1.05^level, damage x 1.05^(level + 1), and 1 - the truncated cooldown
    // x 0.95^(level + 1); -1, -1 and 1 past the list.
    float GetAbilityRange(int32_t index) const;
    float GetAbilityDamage(int32_t index) const;
    float GetAbilitySpeed(int32_t index) const;

    // Filled by the power selection permitter, which replaces the whole table.
    ItemToAbilityDictionary _itemToAbilityDictionary;

    void Awake() override;

  private:
    const QRBAbility* Entry(int32_t index) const;
};

}  // namespace qv
