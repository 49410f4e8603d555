#pragma once

#include <string>
#include <vector>

#include "platform/graph/Graph.h"

namespace varnel::testing {

// What a saved graph and the editor see of a registered node class: its ports in registration
// order, the title of a new node and the category it declares (empty when it declares nothing).
struct SavedNode {
    const char* className;
    std::vector<std::string> ports;
    std::string title;
    std::string category;
};

// Creates the node by class name in the graph and checks it against each expectation.
void ExpectSavedNodes(platform::Graph& graph, const std::vector<SavedNode>& expected);

}  // namespace varnel::testing
