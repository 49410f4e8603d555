/*
 * Holds the one compiled copy of the list, hash-set and signaling-list key templates that the
 * header declares extern, so other sources link to it instead of instantiating them again. Keep
 * both sides paired: an extern declaration without its instantiation here can end in unresolved
 * symbols.
 */
#include "framework/mains/keys/MainListKeys.h"

namespace varnel {

template class ListCustomVariableKey<platform::Ref<Actor>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<Actor>>>);
template class ListHashSetCustomVariableKey<platform::InterfaceRef<IActorState>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<ListHashSet<platform::InterfaceRef<IActorState>>>);
template class SignalingListCustomVariableKey<platform::InterfaceRef<IActor>, platform::Ref<Actor>>;
VARNEL_KEY_COMPILED_HERE(
    std::shared_ptr<SignalingList<platform::InterfaceRef<IActor>, platform::Ref<Actor>>>);
template class SignalingListCustomVariableKey<platform::InterfaceRef<IMainBehaviour>,
                                              platform::Ref<MainBehaviour>>;
VARNEL_KEY_COMPILED_HERE(
    std::shared_ptr<SignalingList<platform::InterfaceRef<IMainBehaviour>, platform::Ref<MainBehaviour>>>);

}  // namespace varnel
