#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/InterfaceRef.h"

namespace qv {

// Subscribes a state's per-frame method to its update source, or leaves the source taken at the
// subscription, whatever the state's main offers meanwhile.
template <auto Method, class Owner>
void FollowUpdate(Owner& owner, platform::InterfaceRef<varnel::IUpdateBehaviour>& subscribed, bool follow) {
    if (follow) {
        subscribed = owner.UpdateBehaviour();
        if (varnel::IUpdateBehaviour* source = subscribed.Get())
            source->AddOnUpdate(varnel::UpdateAction::Bind<Method>(owner));
    } else {
        if (varnel::IUpdateBehaviour* source = subscribed.Get())
            source->RemoveOnUpdate(varnel::UpdateAction::Bind<Method>(owner));
        subscribed = nullptr;
    }
}

}  // namespace qv
