/*
 * Joins a state's handler to the update source its main supplies, and finds the blackboard a main
 * owns.
 */
#include "framework/states/library/LibraryStateSupport.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IVariableBlackboardOwner.h"

namespace varnel {

void UpdatingLibraryState::SubscribeUpdate() {
    if (IUpdateBehaviour* source = UpdateBehaviour()) {
        source->AddOnUpdate(UpdateAction::Bind<&UpdatingLibraryState::OnSourceUpdate>(*this));
    }
}

void UpdatingLibraryState::UnsubscribeUpdate() {
    if (IUpdateBehaviour* source = UpdateBehaviour()) {
        // Binding the same method and object again makes an action equal to the one added, which
        // is how the removal finds it.
        source->RemoveOnUpdate(UpdateAction::Bind<&UpdatingLibraryState::OnSourceUpdate>(*this));
    }
}

IVariableBlackboard* MainOwnBlackboard(IMainBehaviour* main) {
    auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main);
    return owner && main->OwnsBlackboard() ? &owner->VariableBlackboard() : nullptr;
}

}  // namespace varnel
