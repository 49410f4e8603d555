#pragma once

#include "framework/fields/FieldKeys.h"
#include "framework/fields/GenericSingularVBO.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Presets the variable that publishes an actor's float operator component.
class FloatVariableOperatorVBO final
    : public platform::Cloneable<FloatVariableOperatorVBO,
                                 GenericSingularVBO<FloatVariableOperatorComponentCVK,
                                                    platform::Ref<FloatVariableOperatorComponent>>> {};

}  // namespace varnel
