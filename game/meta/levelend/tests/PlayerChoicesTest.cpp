/*
 * Checks how authored choices are written onto a blackboard, how the ability handling looks up its
 * blackboard key while the application prepares, and when an inventory counts as holding an item.
 * The tests build the objects they act on and call the hooks directly, with the fixture supplying
 * the registered variable keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/ui/InventoryData.h"
#include "game/meta/levelend/PlayerChoices.h"
#include "game/meta/levelend/SkellanGameEndFlow.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;

class PlayerChoicesTest : public testing::MetaWorld {};

TEST_F(PlayerChoicesTest, TheOverriderInstallsTheAuthoredChoicesAndKeepsAVariableAlreadyThere) {
    auto* object = SceneObject::Create("Choices");
    auto* choices = object->AddComponent<PlayerChoicesVBO>();
    choices->_currentDeck.Key = Existing<varnel::ListstringCVK>("CurrentDeck");
    choices->_currentDeck.InitialValue = {"sword", "gun"};
    choices->_isSomethingDone.Key = Existing<varnel::boolCVK>("IsSomethingDone");
    choices->_isSomethingDone.InitialValue = true;
    choices->_levelAttemptCount.Key = Existing<varnel::intCVK>("LevelAttemptCount");
    choices->_levelAttemptCount.InitialValue = 3;
    auto* target = SceneObject::Create("Target")->AddComponent<varnel::ConfigurableBlackboard>();
    // Seeded with 7 before the overrides run, while the authored initial value is 3, so the last
    // check can tell a kept value from an overwritten one.
    target->AddAndCreate(*Existing<varnel::intCVK>("LevelAttemptCount"), 7);

    choices->ApplyOverrides(*target);
    EXPECT_EQ(target->Get<Strings>(*Existing<varnel::ListstringCVK>("CurrentDeck"), false)->Value(),
              (Strings{"sword", "gun"}));
    EXPECT_TRUE(target->Get<bool>(*Existing<varnel::boolCVK>("IsSomethingDone"), false)->Value());
    EXPECT_EQ(target->Get<int>(*Existing<varnel::intCVK>("LevelAttemptCount"), false)->Value(), 7);
}

TEST_F(PlayerChoicesTest, TheWiringCheckFailsOnAnUnregisteredBlackboard) {
    auto* handling = SceneObject::Create("Handling")->AddComponent<PlayerChoicesHandlingSAB>();
    // Filled before either prepare call, so the blackboard key is the one thing that differs
    // between the call that passes and the call that throws.
    Hold(handling->_abilities, "CurrentDeck", Strings{}, true);
    handling->_key = gameKey;
    EXPECT_NO_THROW(handling->OnApplicationPrepare(false));
    // The test registers no blackboard under this id, so the lookup during prepare has to throw.
    handling->_key = platform::DataAsset::Create<varnel::BlackboardKey>(
        "Elsewhere", [](varnel::BlackboardKey& k) { k._blackboardId = "Elsewhere"; });
    EXPECT_THROW(handling->OnApplicationPrepare(false), platform::KeyNotFoundError);
}

TEST_F(PlayerChoicesTest, AnInventoryHasAnItemOnlyAboveZero) {
    varnel::InventoryData inventory;
    auto* sword = platform::DataAsset::Create<varnel::ItemKeyProvider>("Sword");
    sword->SetKey("sword");
    EXPECT_FALSE(SkellanExtensions::HasItem(inventory, *sword));
    // A stored count of 0 is a separate case from a missing entry, which the check above covers.
    // Both must read as not owned, and the step from 0 to 1 below is the smallest count that
    // passes.
    inventory.SetItemCount("sword", 0);
    EXPECT_FALSE(SkellanExtensions::HasItem(inventory, *sword)) << "present at 0";
    inventory.AddItem("sword", 1);
    EXPECT_TRUE(SkellanExtensions::HasItem(inventory, *sword));
}

}  // namespace
}  // namespace qv
