/*
 * Checks that a component sets its object's active state from its flag when it wakes, both for the
 * default and for a copied flag of false.
 */
#include <gtest/gtest.h>

#include "framework/foundation/engine/SmallComponents.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class SmallComponentsTest : public platform::testing::WorldFixture {};

TEST_F(SmallComponentsTest, SetActiveAtAwakeSwitchesItsObject) {
    auto* on = platform::SceneObject::Create("On");
    on->AddComponent<SetActiveAtAwake>();
    EXPECT_TRUE(on->ActiveSelf());

    auto* source = platform::SceneObject::Create("Off");
    // Made inactive before the component is added, so the flag can be changed before anything
    // wakes.
    source->SetActive(false);
    source->AddComponent<SetActiveAtAwake>()->_isActive = false;
    platform::SceneObject* copy = platform::Instantiate(source);
    copy->SetActive(true);  // wakes the component, which switches the object off at once
    EXPECT_FALSE(copy->ActiveSelf());
}

}  // namespace
}  // namespace varnel
