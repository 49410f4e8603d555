/*
 * Instantiates one prop template that carries three components and compares the copy with what was
 * set on the template. Authored fields must arrive unchanged, while a flag that belongs to a run
 * must be back at false.
 */
#include <gtest/gtest.h>

#include "game/abilities/props/Flytrap.h"
#include "game/abilities/props/Vacuum.h"
#include "game/abilities/props/VendingMachine.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

class PropsCloneTest : public platform::testing::WorldFixture {};

// A copy of a prop template carries what its author set and none of what a run left behind.
TEST_F(PropsCloneTest, ACopyCarriesTheAuthoredFieldsAndNoneOfTheRunTimeState) {
    platform::Template* made = platform::Template::Create("Prop");
    platform::SceneObject* root = made->Root();
    auto* flytrap = root->AddComponent<FlytrapManifest>();
    flytrap->_flytrapData._attackRange = 4.0f;
    // Set to true on the template on purpose: a false in the copy then proves that the flag was
    // not carried over.
    flytrap->_flytrapData.GrowingCompleted = true;
    auto* vending = root->AddComponent<VendingMachineManifest>();
    vending->_vendingMachineData.SodaCanAmmo = 7;
    vending->_vendingMachineData._launchForce = 3.0f;
    // The current value differs from the maximum, so the 5 read from the copy cannot be the
    // current value of 2.
    vending->_attributes._power.SetCurrentMax(5.0f);
    vending->_attributes._power.SetCurrent(2.0f);
    auto* occupy = root->AddComponent<QVVacuumOccupyOnTrigger>();
    occupy->_onlyOccupyOnce = true;
    occupy->_occupyCooldown = 2.5f;

    platform::SceneObject* copy = platform::Instantiate(made);
    const auto* flytrapCopy = copy->GetComponent<FlytrapManifest>();
    EXPECT_FLOAT_EQ(flytrapCopy->_flytrapData.AttackRange(), 4.0f);
    EXPECT_FALSE(flytrapCopy->_flytrapData.GrowingCompleted) << "the growth is a run's, not the author's";
    const auto* vendingCopy = copy->GetComponent<VendingMachineManifest>();
    EXPECT_EQ(vendingCopy->_vendingMachineData.SodaCanAmmo, 7);
    EXPECT_FLOAT_EQ(vendingCopy->_vendingMachineData.LaunchForce(), 3.0f);
    EXPECT_FLOAT_EQ(vendingCopy->_attributes._power.CurrentMax(), 5.0f);
    // Never set on the template, so this checks that an untouched attribute still reads 1 after
    // copying.
    EXPECT_FLOAT_EQ(vendingCopy->_attributes._aimingSpeedMultiplier.Current(), 1.0f);
    const auto* occupyCopy = copy->GetComponent<QVVacuumOccupyOnTrigger>();
    EXPECT_TRUE(occupyCopy->_onlyOccupyOnce);
    EXPECT_FLOAT_EQ(occupyCopy->_occupyCooldown, 2.5f);
}

}  // namespace
}  // namespace qv
