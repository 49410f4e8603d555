#include "platform/graph/GraphPorts.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/Graph.h"

namespace platform {

namespace {
const Object* ContextOf(const Port& port) {
    Component* agent = port.Node().Agent();
    return agent;
}

// A flow nests one call deeper at every node it reaches: content whose flow comes back to where
// it began stops at this depth, long before the stack runs out.
constexpr int kMaxFlowDepth = 256;

// The flow calls on the stack, over all graphs (one graph's flow may start another's); once a flow
// went too deep, nothing more runs until its outermost call has returned.
struct FlowNesting {
    int depth = 0;
    bool stopped = false;
};
FlowNesting g_nesting;
}  // namespace

void detail::LogFlowFailure(const std::exception& error, const Object* context) {
    Log::Exception(error, context);
}

void FlowInput::Enter(Flow flow) const {
    FlowNesting& nesting = g_nesting;
    if (nesting.stopped) return;
    const Graph* graph = Node().GetGraph();
    if (graph && graph->IsGone()) return;
    if (nesting.depth >= kMaxFlowDepth) {
        nesting.stopped = true;
        Log::Error((graph ? graph->Describe() : std::string("A node outside a graph")) +
                       " stopped a flow nested " + std::to_string(kMaxFlowDepth) + " deep, at " +
                       Node().Title(),
                   ContextOf(*this));
        return;
    }
    struct Level {
        explicit Level(FlowNesting& n) : nesting(n) { ++nesting.depth; }
        ~Level() {
            if (--nesting.depth == 0) nesting.stopped = false;
        }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        FlowNesting& nesting;
    } level(nesting);
    _handler(flow);
}

void FlowInput::Call(Flow flow) const {
    if (!flow.IsFresh()) {
        Enter(flow);
        return;
    }
    detail::RunFlowOrigin([this] { return ContextOf(*this); }, [&] { Enter(flow.Continued()); });
}

void FlowOutput::Call(Flow flow) const {
    if (!flow.IsFresh()) {
        CallLinks(flow);
        return;
    }
    detail::RunFlowOrigin([this] { return ContextOf(*this); }, [&] { CallLinks(flow.Continued()); });
}

}  // namespace platform
