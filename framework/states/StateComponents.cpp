#include "framework/states/StateComponents.h"

#include "framework/foundation/timing/UpdateBehaviours.h"

namespace varnel {

void UpdatedMonoStateComponent::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (_fixedUpdateEnabled && (_fixed = FixedUpdateBehaviour())) {
        _fixed->AddOnFixedUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnFixedUpdate>(*this));
    }
    if (_updateEnabled && (_update = UpdateBehaviour())) {
        _update->AddOnUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnUpdate>(*this));
    }
    if (_lateUpdateEnabled && (_late = LateUpdateBehaviour())) {
        _late->AddOnLateUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnLateUpdate>(*this));
    }
}

void UpdatedMonoStateComponent::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (_fixed)
        _fixed->RemoveOnFixedUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnFixedUpdate>(*this));
    if (_update) _update->RemoveOnUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnUpdate>(*this));
    if (_late) _late->RemoveOnLateUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnLateUpdate>(*this));
    _fixed = nullptr;
    _update = nullptr;
    _late = nullptr;
}

}  // namespace varnel
