/*
 * Looks up each expected class in the node registry, creates it in the caller's graph and compares
 * its category, ports and title.
 */
#include "framework/graph/nodes/tests/SavedNodeCheck.h"

#include <gtest/gtest.h>

#include "framework/graph/nodes/tests/NodeTestKit.h"
#include "platform/graph/NodeRegistry.h"

namespace varnel::testing {

void ExpectSavedNodes(platform::Graph& graph, const std::vector<SavedNode>& expected) {
    for (const SavedNode& node : expected) {
        SCOPED_TRACE(node.className);
        const platform::NodeRegistry::Entry* entry = platform::NodeRegistry::Find(node.className);
        // ASSERT leaves this function at the first unregistered class, so the expectations after
        // it go unchecked.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->metadata ? entry->metadata->category : "", node.category);
        platform::FlowNode& created = graph.AddNode(platform::NodeRegistry::Create(node.className));
        EXPECT_EQ(PortNames(created), node.ports);
        EXPECT_EQ(created.Title(), node.title);
    }
}

}  // namespace varnel::testing
