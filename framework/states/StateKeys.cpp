/*
 * Supplies the one instantiation of the key templates that the header declares as compiled apart.
 */
#include "framework/states/StateKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<AudioPlayerState>);
VARNEL_KEY_COMPILED_HERE(platform::InterfaceRef<IContinuousCondition>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<StateMachineComponent>);
// Backs the header's extern template declaration; without it, users could fail to link.
template class SignalingListCustomVariableKey<platform::InterfaceRef<IEffectState>,
                                              platform::Ref<EffectState>>;
VARNEL_KEY_COMPILED_HERE(
    std::shared_ptr<SignalingList<platform::InterfaceRef<IEffectState>, platform::Ref<EffectState>>>);

}  // namespace varnel
