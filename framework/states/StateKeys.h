#pragma once

#include "framework/states/EffectState.h"
#include "framework/states/IEffectState.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/conditions/IContinuousCondition.h"
#include "framework/states/library/AudioPlayerState.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of the state components that others reach through blackboards. Components are held through
// handles, the condition through an interface handle.
class AudioPlayerStateCVK : public CustomVariableKey<platform::Ref<AudioPlayerState>> {};
class IConditionCVK : public CustomVariableKey<platform::InterfaceRef<IContinuousCondition>> {};
class StateMachineComponentCVK : public CustomVariableKey<platform::Ref<StateMachineComponent>> {};

// Names a signalling list of running effects, seen through the effect interface and authored as
// effect assets.
class SignalingListIEffectStateCVK
    : public SignalingListCustomVariableKey<platform::InterfaceRef<IEffectState>,
                                            platform::Ref<EffectState>> {};

// The key and variable classes of these value types are compiled once, in StateKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<AudioPlayerState>);
VARNEL_KEY_COMPILED_APART(platform::InterfaceRef<IContinuousCondition>);
VARNEL_KEY_COMPILED_APART(platform::Ref<StateMachineComponent>);
extern template class SignalingListCustomVariableKey<platform::InterfaceRef<IEffectState>,
                                                     platform::Ref<EffectState>>;
VARNEL_KEY_COMPILED_APART(
    std::shared_ptr<SignalingList<platform::InterfaceRef<IEffectState>, platform::Ref<EffectState>>>);

}  // namespace varnel
