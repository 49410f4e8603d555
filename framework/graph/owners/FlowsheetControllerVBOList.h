#pragma once

#include "framework/blackboards/overriders/ObjectVariableOverriders.h"
#include "framework/graph/GraphKeys.h"
#include "platform/core/Ref.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Presets flow-graph owners in a framework blackboard, one variable per entry.
class FlowsheetControllerVBOList
    : public platform::Cloneable<FlowsheetControllerVBOList,
                                 VarListVBO<FlowsheetControllerCVK, platform::Ref<platform::GraphOwner>>> {};

}  // namespace varnel
