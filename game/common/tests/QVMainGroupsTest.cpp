/*
 * Checks that main groups are looked up by the keys set on a QVMainGroups component, through
 * static accessors. The lists themselves live with MainBehaviour under the same names, so a key
 * and a list must both exist before a group is found.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/mains/MainBehaviour.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/shell/startup/tests/GameMainsFixture.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;

using GameMainsTest = testing::GameMainsFixture;

TEST_F(GameMainsTest, MainGroupsFindTheirGroupsByKeyAndTheFirstMainOfEach) {
    auto* groups = SceneObject::Create("Groups")->AddComponent<QVMainGroups>();
    groups->_playerGroup = Key("Players");
    groups->_bossEnemyGroup = Key("Bosses");
    // The keys are set but no list exists yet. A lookup must answer with null or no value and must
    // not create the list.
    EXPECT_EQ(QVMainGroups::PlayerGroup(), nullptr);
    EXPECT_EQ(QVMainGroups::Player(), nullptr);
    EXPECT_FALSE(QVMainGroups::GetGlobalList("Players").has_value());

    QVMain* first = MakeQVMain(false);
    QVMain* second = MakeQVMain(false);
    varnel::UniqueMainListDataSet& players = varnel::MainBehaviour::GetOrCreateMainGroupList("Players");
    players.Add(*first);
    players.Add(*second);
    varnel::MainBehaviour::GetOrCreateMainGroupList("Bosses");
    // The accessor returns the registered list itself, not a copy, and the first main is the one
    // added first.
    EXPECT_EQ(QVMainGroups::PlayerGroup(), &players);
    EXPECT_EQ(QVMainGroups::Player(), first);
    EXPECT_EQ(QVMainGroups::GetGlobalList("Players"), (std::vector<varnel::IMainBehaviour*>{first, second}));
    EXPECT_EQ(QVMainGroups::Boss(), nullptr) << "an empty group has no first main";
    EXPECT_EQ(QVMainGroups::LevelFlow(), nullptr) << "no key names the level-flow group";
}

}  // namespace
}  // namespace qv
