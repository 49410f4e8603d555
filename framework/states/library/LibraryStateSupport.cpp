#include "framework/states/library/LibraryStateSupport.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "platform/core/InterfaceCast.h"

namespace varnel {

void UpdatingLibraryState::SubscribeUpdate() {
    if (IUpdateBehaviour* source = UpdateBehaviour()) {
        source->AddOnUpdate(UpdateAction::Bind<&UpdatingLibraryState::OnSourceUpdate>(*this));
    }
}

void UpdatingLibraryState::UnsubscribeUpdate() {
    if (IUpdateBehaviour* source = UpdateBehaviour()) {
        source->RemoveOnUpdate(UpdateAction::Bind<&UpdatingLibraryState::OnSourceUpdate>(*this));
    }
}

IVariableBlackboard* MainOwnBlackboard(IMainBehaviour* main) {
    auto* owner = platform::InterfaceCast<IVariableBlackboardOwner>(main);
    return owner && main->OwnsBlackboard() ? &owner->VariableBlackboard() : nullptr;
}

}  // namespace varnel
