#pragma once

#include <vector>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {

// Applies a list of overriders in list order.
class VBOList : public platform::Cloneable<VBOList, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    std::vector<platform::Ref<VariableBlackboardOverrider>> Overriders;
};

// Applies the overriders of another scene object, in its component order.
class RedirectedVariableBlackboardOverrider
    : public platform::Cloneable<RedirectedVariableBlackboardOverrider, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void RemapRefs(const platform::RefMap& map) override;

    platform::Transform* RedirectionTransform() const { return _redirectionTransform.Get(); }
    void RedirectionTransform(platform::Transform* transform) { _redirectionTransform = transform; }

    // Authored.
    platform::Ref<platform::Transform> _redirectionTransform;
};

}  // namespace varnel
