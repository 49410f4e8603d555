/*
 * Applies an overrider to a blackboard whose kind is known only at run time, found by a cast.
 */
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"

#include "framework/blackboards/BaseVariableBlackboard.h"

namespace varnel {

void VariableBlackboardOverrider::TryApplyAllTypes(IVariableBlackboard& blackboard) {
    if (auto* scene = dynamic_cast<BaseVariableBlackboard*>(&blackboard)) ApplyOverrides(*scene);
    ApplyOverrides(blackboard);
}

}  // namespace varnel
