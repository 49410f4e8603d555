/*
 * Checks that the utility's host queries follow the host in the player data, and that being a
 * special enemy depends on the "Specials" group.
 */
#include <gtest/gtest.h>

#include "game/agents/QVPlayerDataSet.h"
#include "game/agents/tests/PlayerDataFixture.h"
#include "game/possession/QVUtility.h"

namespace qv {
namespace {

using PlayerDataTest = testing::PlayerDataFixture;

TEST_F(PlayerDataTest, TheUtilityAsksWhetherTheHostIsASpecialEnemy) {
    EXPECT_FALSE(QVUtility::PlayerHasHost());
    QVMain* special = Character("S");
    PlayerData().SetHostMain(special);
    EXPECT_TRUE(QVUtility::PlayerHasHost());
    // A host alone is not enough: membership of the group decides.
    EXPECT_FALSE(QVUtility::IsSpecialEnemyOccupiedByPlayer()) << "no special group yet";
    Group("Specials").Add(*special);
    EXPECT_TRUE(QVUtility::IsSpecialEnemyOccupiedByPlayer());
}

}  // namespace
}  // namespace qv
