#pragma once

#include <memory>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/FieldKeys.h"
#include "framework/fields/VariableCreateField.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The create field of a float contribution handler. Its initial value is the handler object
// itself: every blackboard one field installs into holds that one handler. A copy (an
// instantiated overrider's field) installs a handler of its own, unbound, with the same parts.
class FloatContributionCreateField
    : public VariableCreateField<FloatContributionHandlerCVK, std::shared_ptr<FloatContributionHandler>> {
  public:
    FloatContributionCreateField() = default;
    FloatContributionCreateField(const FloatContributionCreateField& other) : VariableCreateField(other) {
        if (const auto& handler = other.InitialValue) {
            InitialValue = std::make_shared<FloatContributionHandler>(*handler);
            InitialValue->Variable = nullptr;
        }
    }
    FloatContributionCreateField& operator=(const FloatContributionCreateField&) = delete;

    void InstallTo(IVariableBlackboard& blackboard) const { InstallVariableTo(blackboard, false, nullptr); }
};

struct FloatContributionHandlerVBOAuthored {
    FloatContributionCreateField _contribution;
};

// Installs a stored float contribution handler into the blackboard it presets.
class FloatContributionHandlerVBO final
    : public platform::Cloneable<FloatContributionHandlerVBO, VariableBlackboardOverrider>,
      public FloatContributionHandlerVBOAuthored {
  public:
    FloatContributionHandlerVBO() = default;
    FloatContributionHandlerVBO(const FloatContributionHandlerVBO& other)
        : Cloneable(other), FloatContributionHandlerVBOAuthored(other) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override { _contribution.InstallTo(blackboard); }
    using VariableBlackboardOverrider::ApplyOverrides;
};

}  // namespace varnel
