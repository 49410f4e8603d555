#include <gtest/gtest.h>

#include "game/meta/QRBAbilityManager.h"
#include "platform/core/Errors.h"
#include "platform/io/Prefs.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

class QRBAbilityManagerTest : public platform::testing::WorldFixture {};

TEST_F(QRBAbilityManagerTest, TheWokenManagerFindsAnItemsAbilityAndItsStoredLevel) {
    EXPECT_EQ(QRBAbilityManager::instance(), nullptr);
    auto* manager = platform::SceneObject::Create("Abilities")->AddComponent<QRBAbilityManager>();
    ASSERT_EQ(QRBAbilityManager::instance(), manager);
    auto* katana = platform::DataAsset::Create<varnel::ItemKeyProvider>("Katana");
    auto* gun = platform::DataAsset::Create<varnel::ItemKeyProvider>("Gun");
    manager->_itemToAbilityDictionary[katana] = {katana, 12, 1};
    EXPECT_EQ(manager->GetAbilityIndex(katana), 12);
    EXPECT_THROW(manager->GetAbilityIndex(gun), platform::KeyNotFoundError);

    platform::Prefs::DeleteAll();
    EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(12), 0) << "none stored";
    platform::Prefs::SetInt("QRBAbilityManager12", 4);
    EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(12), 4);
    EXPECT_EQ(QRBAbilityManager::GetAbilityLevel(1), 0);
}

}  // namespace
}  // namespace qv
