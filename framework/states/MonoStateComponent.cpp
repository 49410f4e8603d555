#include "framework/states/MonoStateComponent.h"

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

void MonoStateComponent::CheckoutEnter(IMainBehaviour* main) {
    _main = main;
    if (_isRunning) {
        platform::SceneObject* mainObject = main ? main->GetSceneObject() : nullptr;
        platform::Log::Error("You cannot enter a state that you have already entered." + Name() + "-" +
                             (mainObject ? mainObject->Name() : std::string()) + "-" + TypeName());
        return;
    }
    _isRunning = true;
    _isFinished = false;
    OnAnyEnter();
}

void MonoStateComponent::CheckoutExit() {
    if (!_isRunning) {
        platform::Log::Error("You cannot exit a state that you haven't entered." + Name());
        return;
    }
    _isRunning = false;
    OnAnyExit();
}

void MonoStateComponent::FinishIfNot() {
    if (_isFinished) return;
    _isFinished = true;
    _onStateFinish.Raise(this);
}

IVariableBlackboard* MonoStateComponent::VariableBlackboard() const {
    IMainBehaviour* main = _main.Get();
    if (!main || !main->OwnsBlackboard()) return nullptr;
    auto* owner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(main);
    return owner ? &owner->VariableBlackboard() : nullptr;
}

}  // namespace varnel
