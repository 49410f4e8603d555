#pragma once

#include "framework/fields/FloatVariableOperatorComponent.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"

namespace varnel {

// Names the variable that publishes a float operator component.
class FloatVariableOperatorComponentCVK
    : public CustomVariableKey<platform::Ref<FloatVariableOperatorComponent>> {};

}  // namespace varnel
