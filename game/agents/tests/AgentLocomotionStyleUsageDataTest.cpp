/*
 * Checks that the locomotion table keeps the first of two setups with the same index, and that the
 * setters for the current index and the equipment state raise events on a real change. Both
 * listeners write "old>new" into one list, so the comparison also fixes their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/states/MonoStateComponent.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "game/possession/styles/tests/LocomotionStylesFixture.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

using varnel::MonoStateComponent;

using LocomotionStylesTest = testing::LocomotionStylesFixture;

TEST_F(LocomotionStylesTest, TheTableKeepsTheFirstSetupOfAnIndexAndWritesRaiseOnlyOnChange) {
    platform::Template* a = Style("A", {});
    platform::Template* b = Style("B", {});
    // Both entries use index 3, so looking up 3 must give A, and B is dropped.
    MakeAgent({{3, a}, {3, b}});
    EXPECT_EQ(a, Usage().Locomotions().at(3).StylePrefab.Get());
    std::vector<std::string> raised;
    Usage().onCurrentLocomotionIndexChanged().Add(nullptr, "i", [&](varnel::IMainBehaviour*, int o, int n) {
        raised.push_back(std::to_string(o) + ">" + std::to_string(n));
    });
    Usage().onCurrentEquipmentStateChanged().Add(
        nullptr, "s", [&](varnel::IMainBehaviour*, MonoStateComponent* o, MonoStateComponent* n) {
            raised.push_back(NameOf(o) + ">" + NameOf(n));
        });
    // Index 0 and a null state are the starting values, so writing them is silent.
    Usage().SetCurrentLocomotionIndex(0);
    Usage().SetCurrentLocomotionIndex(2);
    Usage().SetCurrentEquipmentState(nullptr);
    Usage().SetCurrentEquipmentState(defaults[0]);
    Usage().SetCurrentEquipmentState(defaults[0]);
    EXPECT_EQ((std::vector<std::string>{"0>2", "none>DefaultEquipment"}), raised);
}

}  // namespace
}  // namespace qv
