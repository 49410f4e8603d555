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

}  // namespace varnel
