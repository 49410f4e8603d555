/*
 * Tests that a component variable remembers the transform of the last live component written with
 * SetValue. Null, boxed and non-traced writes leave the remembered transform as it was.
 */
#include <gtest/gtest.h>

#include "framework/variables/ConcreteVariables.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class Collider : public platform::Component {};
using ColliderVariable = ComponentVariable<platform::Ref<Collider>>;

class ComponentVariableTest : public platform::testing::WorldFixture {};

TEST_F(ComponentVariableTest, KeepsTheTransformOfTheLastLiveComponentStoredByATracedWrite) {
    platform::SceneObject* first = platform::SceneObject::Create("first");
    platform::SceneObject* second = platform::SceneObject::Create("second");
    Collider* a = first->AddComponent<Collider>();
    Collider* b = second->AddComponent<Collider>();
    ColliderVariable variable;
    EXPECT_EQ(variable.ComponentTransform(), nullptr);

    variable.SetValue(a);
    EXPECT_EQ(variable.ComponentTransform(), a->GetTransform());
    variable.SetValue(nullptr);
    EXPECT_EQ(variable.ComponentTransform(), a->GetTransform());
    // Boxed and non-traced writes store b yet bypass the transform tracking, so a's transform is
    // still reported.
    variable.SetBoxedValue(platform::Boxed(platform::Ref<Collider>(b)));
    EXPECT_EQ(variable.ComponentTransform(), a->GetTransform());
    variable.SetNonTraced(b);
    EXPECT_EQ(variable.ComponentTransform(), a->GetTransform());

    variable.SetValue(b);
    platform::DestroyImmediate(b);
    int changes = 0;
    variable.onVariableChanged().Add(&changes, "c", [&](IVariable<>&) { ++changes; });
    // The held b is destroyed and so reads as absent; writing null replaces absent with absent and
    // raises nothing.
    variable.SetValue(nullptr);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace varnel
