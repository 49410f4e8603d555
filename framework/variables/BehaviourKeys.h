#pragma once

#include "framework/fields/FloatVariableOperatorComponent.h"
#include "framework/states/AudioPlayerState.h"
#include "framework/states/IContinuousCondition.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/DateTime.h"
#include "platform/objects/InterfaceRef.h"
#include "platform/objects/Ref.h"

namespace varnel {

// Keys of dates and of the state and value-modifier components that others reach through
// blackboards. Components are held through handles, the condition through an interface handle.

class DateTimeCVK : public CustomVariableKey<platform::DateTime> {};
class AudioPlayerStateCVK : public CustomVariableKey<platform::Ref<AudioPlayerState>> {};
class FloatVariableOperatorComponentCVK
    : public CustomVariableKey<platform::Ref<FloatVariableOperatorComponent>> {};
class IConditionCVK : public CustomVariableKey<platform::InterfaceRef<IContinuousCondition>> {};
class StateMachineComponentCVK : public CustomVariableKey<platform::Ref<StateMachineComponent>> {};

}  // namespace varnel
