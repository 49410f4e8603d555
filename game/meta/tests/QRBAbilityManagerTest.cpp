/*
 * Checks how ability figures are worked out from a base ability and a stored level, and how an
 * item is mapped to its ability. Each test gets a fresh manager and empty prefs; Ability sets the
 * base figures, and the static level methods keep levels in prefs under "QRBAbilityManager" plus
 * the index. Since levels live in prefs and not in the manager, a test can change the two
 * separately.
 */
#include <gtest/gtest.h>

#include "game/abilities/PlayerAbilityPermitter.h"
#include "game/meta/QRBAbilityManager.h"
#include "platform/core/Errors.h"
#include "platform/io/Prefs.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

class QRBAbilityManagerTest : public platform::testing::WorldFixture {
  protected:
    QRBAbilityManagerTest() {
        platform::Prefs::DeleteAll();
        manager = platform::SceneObject::Create("Abilities")->AddComponent<QRBAbilityManager>();
    }
    // One ability at index 0 with the figures.
    void Ability(int cost, float range, float damage, float cooldown) {
        QRBAbility ability;
        ability.cost = cost;
        ability.AbilityRange = range;
        ability.AbilityDamage = damage;
        ability.AbilityCooldown = cooldown;
        ability.name = "Katana";
        // The whole list is replaced, so index 0 is the one valid index and index 1 already lies
        // past the end.
        manager->abilities2 = {ability};
    }
    QRBAbilityManager* manager;
};

TEST_F(QRBAbilityManagerTest, TheWokenManagerFindsAnItemsAbilityAndAMissingSetupLogsOnceAndReadsPastTheList) {
    ASSERT_EQ(QRBAbilityManager::instance(), manager);
    auto* katana = platform::DataAsset::Create<varnel::ItemKeyProvider>("Katana");
    auto* gun = platform::DataAsset::Create<varnel::ItemKeyProvider>("Gun");
    // The item's index is 12 although the ability list is still empty: the lookup reads the
    // dictionary and does not check the index against the list.
    manager->_itemToAbilityDictionary[katana] = {katana, 12, 1};
    EXPECT_EQ(manager->GetAbilityIndex(katana), 12);
    Ability(300, 10.0f, 50.0f, 1.0f);
    log.Clear();
    const int missing = manager->GetAbilityIndex(gun);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"No ability is set up for the item Gun"}));
    // With an index outside the list each figure has its own fallback: 0 for the cost, -1 for the
    // range and an empty name.
    EXPECT_EQ(manager->GetAbilityCost(missing), 0);
    EXPECT_EQ(manager->GetAbilityRange(missing), -1.0f);
    EXPECT_EQ(manager->GetAbilityName(missing), "");
    QRBAbilityManager::AddAbilityLevel(missing);
    // The missing index is -1, so a level stored for it would appear under this key.
    EXPECT_FALSE(platform::Prefs::HasKey("QRBAbilityManager-1"));
}

TEST_F(QRBAbilityManagerTest, FiguresFollowTheLevelWithSinglePrecisionFactorsWidenedAndTruncated) {
    struct Case {
        int level;
        int cost;
        float range, damage;
        int upgrade;
    };
    Ability(300, 10.0f, 50.0f, 1.0f);
    // The costs fit a factor of 1.05 per level, the range uses the same power and the damage one
    // power more, so level 0 already gives 50 * 1.05 = 52.5, cut to 52. The cost at level 1 is 314
    // because 1.05f is slightly below 1.05: the widened product is 314.99998 and is truncated,
    // while rounding it to single precision first would give 315. The upgrade cost is 500 plus 350
    // per level.
    const Case cases[] = {{0, 300, 10.0f, 52.0f, 500},  {1, 314, 10.0f, 55.0f, 850},
                          {2, 330, 11.0f, 57.0f, 1200}, {3, 347, 11.0f, 60.0f, 1550},
                          {4, 364, 12.0f, 63.0f, 1900}, {10, 488, 16.0f, 85.0f, 4000}};
    for (const Case& c : cases) {
        QRBAbilityManager::SetAbilityLevel(0, c.level);
        EXPECT_EQ(manager->GetAbilityCost(0), c.cost) << c.level;
        EXPECT_EQ(manager->GetAbilityRange(0), c.range) << c.level;
        EXPECT_EQ(manager->GetAbilityDamage(0), c.damage) << c.level;
        EXPECT_EQ(QRBAbilityManager::GetAbilityUpgradeCost(0), c.upgrade) << c.level;
    }
    EXPECT_EQ(manager->GetAbilityCost(1), 0) << "past the list";
    EXPECT_EQ(manager->GetAbilityDamage(1), -1.0f);
    EXPECT_EQ(manager->GetAbilitySpeed(1), 1.0f);
}

TEST_F(QRBAbilityManagerTest, TheSpeedFigureIsOneLessTheTruncatedShrinkingCooldown) {
    struct Case {
        float cooldown;
        int level;
        float speed;
    };
    // The figures fit a cooldown multiplied by 0.95 to the power level + 1. A cooldown of 3 is
    // about 2.09 at level 6, truncated to 2, so the speed is 1 - 2 = -1; at level 7 it is about
    // 1.99, truncated to 1, so the speed is 0.
    const Case cases[] = {{1.0f, 0, 1.0f},  {1.0f, 10, 1.0f}, {2.0f, 0, 0.0f}, {2.0f, 10, 0.0f},
                          {3.0f, 0, -1.0f}, {3.0f, 6, -1.0f}, {3.0f, 7, 0.0f}, {3.0f, 10, 0.0f}};
    for (const Case& c : cases) {
        Ability(300, 10.0f, 50.0f, c.cooldown);
        QRBAbilityManager::SetAbilityLevel(0, c.level);
        EXPECT_EQ(manager->GetAbilitySpeed(0), c.speed) << c.cooldown << " at " << c.level;
    }
}

TEST_F(QRBAbilityManagerTest, LevelsStopAtTenAndAStoredLevelOutsideTheRangeIsClampedAndStoredBack) {
    int upgrades = 0;
    QRBAbilityManager::onUpgrade().Add(this, 1, [&upgrades] { ++upgrades; });
    // Setting level 9 raises no upgrade event: the count below is 1 after this call and two
    // additions, and that one belongs to the step from 9 to 10.
    QRBAbilityManager::SetAbilityLevel(3, 9);
    QRBAbilityManager::AddAbilityLevel(3);
    EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(3), 10);
    EXPECT_EQ(platform::Prefs::GetInt("QRBAbilityManager3"), 10);
    QRBAbilityManager::AddAbilityLevel(3);
    EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(3), 10);
    EXPECT_EQ(upgrades, 1) << "no upgrade at 10";

    // One stored value lies above the range and one below: 12 is cut to 10 and -2 is raised to 0.
    for (int stored : {12, -2}) {
        platform::Prefs::SetInt("QRBAbilityManager5", stored);
        log.Clear();
        EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(5), stored > 0 ? 10 : 0);
        EXPECT_EQ(log.Warnings().size(), 1u) << stored;
        EXPECT_EQ(platform::Prefs::GetInt("QRBAbilityManager5"), stored > 0 ? 10 : 0);
        QRBAbilityManager::GetAbilityLevel(5);
        EXPECT_EQ(log.Warnings().size(), 1u) << "stored back, so one warning";
    }
}

TEST_F(QRBAbilityManagerTest, ThePermitterReplacesTheManagersSetupsWhenItStarts) {
    auto* katana = platform::DataAsset::Create<varnel::ItemKeyProvider>("Katana");
    auto* gun = platform::DataAsset::Create<varnel::ItemKeyProvider>("Gun");
    manager->_itemToAbilityDictionary[katana] = {katana, 1, 0};
    auto* permitter = platform::SceneObject::Create("Permitter")->AddComponent<PlayerAbilityPermitter>();
    permitter->_setup = {{gun, 4, 2}};
    // The permitter hands over its setups when it starts, so it needs a step after they are
    // assigned. The manager's entry for the Katana is then gone, not merged with the new one.
    Step();
    EXPECT_EQ(manager->_itemToAbilityDictionary.size(), 1u);
    EXPECT_EQ(manager->GetAbilityIndex(gun), 4);
}

}  // namespace
}  // namespace qv
