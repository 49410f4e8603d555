/*
 * Checks how the generic nodes are registered: by class name and value type, with metadata for the
 * editor. Everything goes through the static node registry, without a world or a graph. One test
 * compares the metadata, one the concrete type of created nodes, one the descriptions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/graph/nodes/ListNodeForms.h"
#include "framework/graph/nodes/SwitchObjectForms.h"
#include "framework/graph/nodes/ValueNodeForms.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"

namespace varnel {
namespace {

TEST(NodeFormsTest, GenericNodesComeInTheTwentyFormsWithTheirEditorData) {
    struct Case {
        const char* className;
        const char* category;
        const char* name;
        const char* color;
        const char* title;  // of a created node, where it is the node's own
    };
    // Two rows share the name and title Set IVariable Value; only the class name and the colour
    // tell them apart. The row with a null title skips the title check.
    const Case cases[] = {
        {"GetIVariableValue", "Varnel/Variables", "Get IVariable Value", "ff00ff", nullptr},
        {"SetIVariableValue", "Varnel/Variables", "Set IVariable Value", "990099", "Set IVariable Value"},
        {"SetIVariableValueExact", "Varnel/Variables", "Set IVariable Value", "", "Set IVariable Value"},
        {"AddIListElement", "Varnel/IList", "IList - Add Element", "", "IList - Add Element"},
        {"RemoveIListElement", "Varnel/IList", "IList - Remove Element", "", "IList - Remove Element"},
        {"OnAddItemToList", "Varnel/IList", "IList - On Add Element", "", "IList - On Add Element"},
        {"OnRemoveItemFromList", "Varnel/IList", "IList - On Remove Element", "",
         "IList - On Remove Element"},
        {"SwitchObject", "Flow Controllers/Switchers", "Switch Object", "", "Switch Object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(platform::NodeRegistry::Forms(c.className).size(), 20u);
        // The number of forms is checked for the class as a whole, the metadata only on its
        // Vector3 form.
        const platform::NodeRegistry::Entry* entry =
            platform::NodeRegistry::Find(c.className, platform::TypeOf<platform::Vector3>());
        // An ASSERT leaves the test at once, which is needed because the entry is dereferenced
        // right below.
        ASSERT_NE(entry, nullptr);
        // STREQ compares the text; a plain EQ on these pointers would compare addresses.
        EXPECT_STREQ(entry->metadata->category, c.category);
        EXPECT_STREQ(entry->metadata->name, c.name);
        EXPECT_STREQ(entry->metadata->color, c.color);
        EXPECT_TRUE(entry->metadata->genericDefinition);
        if (c.title) {
            EXPECT_EQ(entry->create()->Title(), c.title);
        }
    }
    EXPECT_STREQ(ICallbackListEventNode<int>::kMetadata.color, "ff5c5c");
    EXPECT_STREQ(IListNode<int>::kMetadata.category, "Varnel/IList");
}

TEST(NodeFormsTest, EveryClassSharesTheObjectFormAndEachValueTypeHasItsOwn) {
    // The cast gives null when the registry made another instantiation, so a non-null result
    // proves the exact form. The created node is a temporary that lasts until the end of the full
    // expression, so the pointer is compared on the spot and not kept.
    EXPECT_NE(
        dynamic_cast<OnAddItemToList<platform::Vector3>*>(
            platform::NodeRegistry::Create("OnAddItemToList", platform::TypeOf<platform::Vector3>()).get()),
        nullptr);
    // The type asked for is SceneObject, yet the node made is the one for a reference to the base
    // Object. A value type such as Vector3 above gets an instantiation for itself.
    EXPECT_NE(
        dynamic_cast<SwitchObject<platform::Ref<platform::Object>>*>(
            platform::NodeRegistry::Create("SwitchObject", platform::TypeOf<platform::SceneObject>()).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<SetIVariableValue<platform::Ref<platform::Object>>*>(
            platform::NodeRegistry::Create("SetIVariableValue", platform::TypeOf<platform::SceneObject>())
                .get()),
        nullptr);
}

TEST(NodeFormsTest, DescriptionsAreTheEditorsTexts) {
    EXPECT_STREQ(platform::NodeRegistry::Find("SetIVariableValueExact", platform::TypeOf<float>())
                     ->metadata->description,
                 "Sets variable value");
    // Adjacent literals join into one string, so the space before the first closing quote belongs
    // to the expected text.
    EXPECT_STREQ(
        platform::NodeRegistry::Find("SwitchObject", platform::TypeOf<int>())->metadata->description,
        "Branch the Flow based on an object value. The Default output is called if there is no other "
        "matching output same as the input value");
}

}  // namespace
}  // namespace varnel
