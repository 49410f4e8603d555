/*
 * Looks up sixteen variable nodes in the node registry by class name, nine getters and seven
 * setters, and compares the results with one table row per name. Category and color come from the
 * entry's metadata, while the title is read from a node created through that entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/graph/nodes/TypedVariableNodes.h"
#include "platform/graph/NodeRegistry.h"

namespace varnel {
namespace {

TEST(TypedVariableNodesTest, SavedGraphsFindEachFormByClassNameAndItsTitleNamesTheValueType) {
    struct Case {
        const char* className;
        const char* title;
        const char* color;
    };
    // The bracketed part of a title names the value type, not the word in the class name:
    // GetFloatVariable gives "Get [Single]" and SetIntVariable gives "Set [Int32]". Getters expect
    // 00ff00 and setters ff0000.
    const Case cases[] = {
        {"GetBoolVariable", "Get [Boolean]", "00ff00"},
        {"GetIntVariable", "Get [Int32]", "00ff00"},
        {"GetFloatVariable", "Get [Single]", "00ff00"},
        {"GetStringVariable", "Get [String]", "00ff00"},
        {"GetActorVariable", "Get [Actor]", "00ff00"},
        {"GetCameraVariable", "Get [Camera]", "00ff00"},
        {"GetGameObjectVariable", "Get [SceneObject]", "00ff00"},
        {"GetTransformVariable", "Get [Transform]", "00ff00"},
        {"GetListGameObjectVariable", "Get [IList`1]", "00ff00"},
        {"SetBoolVariable", "Set [Boolean]", "ff0000"},
        {"SetIntVariable", "Set [Int32]", "ff0000"},
        {"SetFloatVariable", "Set [Single]", "ff0000"},
        {"SetStringVariable", "Set [String]", "ff0000"},
        {"SetGameObjectVariable", "Set [SceneObject]", "ff0000"},
        {"SetTransformVariable", "Set [Transform]", "ff0000"},
        {"SetListGameObjectVariable", "Set [IList`1]", "ff0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const platform::NodeRegistry::Entry* entry = platform::NodeRegistry::Find(c.className);
        // An unknown name ends the whole test here, because entry is dereferenced next; the rows
        // after it then go unchecked.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->metadata->category, "Varnel/CustomVariables");
        EXPECT_STREQ(entry->metadata->color, c.color);
        std::unique_ptr<platform::FlowNode> node = entry->create();
        node->GatherPorts();
        EXPECT_EQ(node->Title(), c.title);
    }
}

}  // namespace
}  // namespace varnel
