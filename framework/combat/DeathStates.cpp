#include "framework/combat/DeathStates.h"

#include "framework/mains/IActor.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

void GeneralDeadState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    _isDead.Get(VariableBlackboard());
    _isAfterlife.Get(VariableBlackboard());
}

void GeneralDeadState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isDead.SetValue(true);
    if (platform::RoutineHandle handle = StartRoutine(SetAfterlifeLater())) _pending.push_back(handle);
}

void GeneralDeadState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    for (const platform::RoutineHandle& handle : _pending) StopRoutine(handle);
    _pending.clear();
}

platform::Routine GeneralDeadState::SetAfterlifeLater() {
    co_await platform::Seconds(1.0f);
    _isAfterlife.SetValue(true);
}

void GeneralLivingStartAfterlife::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (auto* main = dynamic_cast<MainBehaviour*>(Main())) main->StopIfNot();
}

void GeneralLivingStartFromAfterlife::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    _isAfterlife.Get(VariableBlackboard());
    _shouldDie.Get(VariableBlackboard());
    _rigidbody.Get(VariableBlackboard());
}

void GeneralLivingStartFromAfterlife::Leave(bool kinematic, const char* debugLine) {
    MonoStateComponent::OnActorEnter();
    if (platform::Rigidbody* body = _rigidbody.Value().Get()) body->SetIsKinematic(kinematic);
    _isAfterlife.SetValue(false);
    _shouldDie.SetValue(false);
    if (CanDebug()) platform::Log::Message(debugLine);
}

}  // namespace varnel
