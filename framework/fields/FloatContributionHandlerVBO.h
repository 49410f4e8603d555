#pragma once

#include <memory>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/VariableBlackboardOverrider.h"
#include "framework/fields/FieldKeys.h"
#include "framework/fields/VariableCreateField.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct FloatContributionHandlerVBOAuthored {
    FloatContributionHandlerVBOAuthored() = default;
    // A copy (an instantiated overrider) installs a handler of its own, unbound, with the same parts.
    FloatContributionHandlerVBOAuthored(const FloatContributionHandlerVBOAuthored& other)
        : _contribution(other._contribution) {
        if (const auto& handler = other._contribution.InitialValue) {
            _contribution.InitialValue = std::make_shared<FloatContributionHandler>(*handler);
            _contribution.InitialValue->Variable = nullptr;
        }
    }
    FloatContributionHandlerVBOAuthored& operator=(const FloatContributionHandlerVBOAuthored&) = delete;

    // Its initial value is the handler object itself: every blackboard this overrider installs
    // into holds that one handler.
    VariableCreateField<FloatContributionHandlerCVK, std::shared_ptr<FloatContributionHandler>> _contribution;
};

// Installs a stored float contribution handler into the blackboard it presets.
class FloatContributionHandlerVBO final
    : public platform::Cloneable<FloatContributionHandlerVBO, VariableBlackboardOverrider>,
      public FloatContributionHandlerVBOAuthored {
  public:
    FloatContributionHandlerVBO() = default;
    FloatContributionHandlerVBO(const FloatContributionHandlerVBO& other)
        : Cloneable(other), FloatContributionHandlerVBOAuthored(other) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _contribution.InstallVariableTo(blackboard, false, nullptr);
    }
    using VariableBlackboardOverrider::ApplyOverrides;
};

}  // namespace varnel
