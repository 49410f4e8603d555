#pragma once

#include "framework/states/EffectState.h"
#include "framework/states/IEffectState.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/InterfaceRef.h"
#include "platform/objects/Ref.h"

namespace varnel {

// Names a signalling list of running effects, seen through the effect interface and authored as
// effect assets.
class SignalingListIEffectStateCVK
    : public SignalingListCustomVariableKey<platform::InterfaceRef<IEffectState>,
                                            platform::Ref<EffectState>> {};

}  // namespace varnel
