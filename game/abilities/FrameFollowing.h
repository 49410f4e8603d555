#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"

namespace qv::detail {

// Subscribes or unsubscribes a member of a state component to the per-frame update of the main
// it runs with.
template <auto Method, class Owner>
void FollowFrames(Owner& owner, bool on) {
    varnel::IUpdateBehaviour* updates = owner.UpdateBehaviour();
    if (!updates) return;
    if (on)
        updates->AddOnUpdate(varnel::UpdateAction::Bind<Method>(owner));
    else
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<Method>(owner));
}

}  // namespace qv::detail
