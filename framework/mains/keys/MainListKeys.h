#pragma once

#include <vector>

#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/actors/Actor.h"
#include "framework/states/IActorState.h"
#include "framework/variables/KeyValueField.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace varnel {

// List keys over the entity model: actors and states. Engine-object elements are held through
// handles, interface elements through interface handles, so destroyed ones read as absent.

class ListActorCVK : public ListCustomVariableKey<platform::Ref<Actor>> {
  public:
    using Field = KeyValueField<ListActorCVK, std::vector<platform::Ref<Actor>>>;
};
class ListHashSetIActorStateCVK : public ListHashSetCustomVariableKey<platform::InterfaceRef<IActorState>> {};
class SignalingListIActorCVK
    : public SignalingListCustomVariableKey<platform::InterfaceRef<IActor>, platform::Ref<Actor>> {};
class SignalingListIMainBehaviourCVK
    : public SignalingListCustomVariableKey<platform::InterfaceRef<IMainBehaviour>,
                                            platform::Ref<MainBehaviour>> {};

// The key and variable classes of these value types are compiled once, in MainListKeys.cpp.
extern template class ListCustomVariableKey<platform::Ref<Actor>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<Actor>>>);
extern template class ListHashSetCustomVariableKey<platform::InterfaceRef<IActorState>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<ListHashSet<platform::InterfaceRef<IActorState>>>);
extern template class SignalingListCustomVariableKey<platform::InterfaceRef<IActor>, platform::Ref<Actor>>;
VARNEL_KEY_COMPILED_APART(
    std::shared_ptr<SignalingList<platform::InterfaceRef<IActor>, platform::Ref<Actor>>>);
extern template class SignalingListCustomVariableKey<platform::InterfaceRef<IMainBehaviour>,
                                                     platform::Ref<MainBehaviour>>;
VARNEL_KEY_COMPILED_APART(
    std::shared_ptr<SignalingList<platform::InterfaceRef<IMainBehaviour>, platform::Ref<MainBehaviour>>>);

}  // namespace varnel
