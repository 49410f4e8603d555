/*
 * Installs a QVAbilityUserManifest on a main and checks that the main's lookups return the
 * manifest's own members. Addresses are compared, so an installed copy would fail.
 */
#include <gtest/gtest.h>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/abilities/QVAbilityUserManifest.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/tests/AbilityRecordsFixture.h"

namespace qv {
namespace {

using AbilityRecordsTest = testing::AbilityRecordsFixture;

TEST_F(AbilityRecordsTest, ASimpleUsersManifestInstallsOnePartOneCategoryItsMultiplierAndItsModel) {
    auto* manifest = main->GetSceneObject()->AddComponent<QVAbilityUserManifest>();
    manifest->InstallManifestData(*main);
    EXPECT_EQ(&main->GetDataSet<AbilityUsageDataSet>("BaseBody"), &manifest->_abilityUsageData);
    EXPECT_EQ(&main->GetDataSet<AbilityTypeDataSet>("Skill"), &manifest->_currentAbilityTypeData);
    EXPECT_EQ(&main->GetDataSet<varnel::RodiNumericAttributeDataSet>("CooldownMultiplier"),
              &manifest->_cooldownMultiplier);
    EXPECT_EQ(&main->GetDataSet<CharacterDataSet>(), &manifest->_agentReferenceData);
    // The character data also answers the lookup by pivot offset interface. The cast is needed
    // because a base part can lie at another address than the whole object, and both sides must
    // point to that part.
    EXPECT_EQ(main->TryGetDataSet<varnel::IRodiAnimPivotOffsetDataSet>(),
              static_cast<varnel::IRodiAnimPivotOffsetDataSet*>(&manifest->_agentReferenceData));
}

}  // namespace
}  // namespace qv
