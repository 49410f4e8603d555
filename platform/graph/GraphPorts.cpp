#include "platform/graph/GraphPorts.h"

#include "platform/core/Log.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/Graph.h"

namespace platform {

namespace {
const Object* ContextOf(const Port& port) {
    Component* agent = port.Node().Agent();
    return agent;
}
}  // namespace

void detail::LogFlowFailure(const std::exception& error, const Object* context) {
    Log::Exception(error, context);
}

void FlowInput::Call(Flow flow) const {
    if (!flow.IsFresh()) {
        _handler(flow);
        return;
    }
    detail::RunFlowOrigin([this] { return ContextOf(*this); }, [&] { _handler(flow.Continued()); });
}

void FlowOutput::Call(Flow flow) const {
    if (!flow.IsFresh()) {
        CallLinks(flow);
        return;
    }
    detail::RunFlowOrigin([this] { return ContextOf(*this); }, [&] { CallLinks(flow.Continued()); });
}

}  // namespace platform
