#pragma once

#include <memory>

#include "framework/fields/contributions/FloatContributionHandler.h"
#include "framework/fields/contributions/Vector3ContributionHandler.h"
#include "framework/fields/operations/FloatVariableOperatorComponent.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"

namespace varnel {

// Names the variable that publishes a float operator component.
class FloatVariableOperatorComponentCVK
    : public CustomVariableKey<platform::Ref<FloatVariableOperatorComponent>> {};
// Name variables whose value is a contribution handler, shared by every blackboard it is installed in.
class FloatContributionHandlerCVK : public CustomVariableKey<std::shared_ptr<FloatContributionHandler>> {};
class Vector3ContributionHandlerCVK : public CustomVariableKey<std::shared_ptr<Vector3ContributionHandler>> {
};

// The key and variable classes of these value types are compiled once, in FieldKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<FloatVariableOperatorComponent>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<FloatContributionHandler>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<Vector3ContributionHandler>);

}  // namespace varnel
