/*
 * Checks that the registry holds twenty forms under the one name GetIVariableValue and that the
 * value type passed beside the name picks the form.
 */
#include <gtest/gtest.h>

#include "framework/graph/nodes/ValueNodeForms.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/math/Vector3.h"

namespace varnel {
namespace {

TEST(ValueNodeFormsTest, TheValueNodeComesInTheTwentyValueForms) {
    EXPECT_EQ(platform::NodeRegistry::Forms("GetIVariableValue").size(), 20u);
    // The holder of the created node is a temporary that lasts until this statement ends, so the
    // cast pointer is compared at once and not kept.
    EXPECT_NE(dynamic_cast<GetIVariableValue<float>*>(
                  platform::NodeRegistry::Create("GetIVariableValue", platform::TypeOf<float>()).get()),
              nullptr);
    const platform::NodeRegistry::Entry* entry =
        platform::NodeRegistry::Find("GetIVariableValue", platform::TypeOf<platform::Vector3>());
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->metadata->name, "Get IVariable Value");
    EXPECT_TRUE(entry->metadata->genericDefinition);
}

}  // namespace
}  // namespace varnel
