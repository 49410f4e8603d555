#include "framework/mains/application/VizizozApplicationBehaviour.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace varnel {

void VizizozApplicationBehaviour::Start() {
    VizizozApplicationBehaviourController::Register(*this);
    OnStart();
}

void VizizozApplicationBehaviour::OnDestroy() {
    VizizozApplicationBehaviourController::Unregister(*this);
    if (!_applicationQuitting) OnValidDestroy();
}

BehaviourSet<IVizizozApplicationBehaviour>& VizizozApplicationBehaviourController::Set() {
    // One set for the whole process: it exists before any controller and outlives scenes.
    static BehaviourSet<IVizizozApplicationBehaviour> set;
    static platform::StaticReset::Registration reset([] { set = {}; });
    return set;
}

void VizizozApplicationBehaviourController::Register(IVizizozApplicationBehaviour& behaviour) {
    if (!Set().Add(&behaviour)) return;
    VizizozApplicationBehaviourController* controller = Instance();
    if (!controller) {
        if (auto* found = platform::FindObjectOfType<VizizozApplicationBehaviourController>())
            found->Initialize();
        controller = Instance();
        if (!controller) {
            // The behaviour stays registered and hears a controller that comes later.
            platform::Log::Error(kNoControllerError);
            return;
        }
        // The controller's own catch-up has just reached every registered behaviour, this one too.
        if (controller->_isReady) return;
    }
    if (!controller->_isReady) return;
    if (controller->FlagOn(controller->_isApplicationInjected)) {
        controller->Configure(behaviour);
        behaviour.OnApplicationInjected(true);
    }
    if (controller->FlagOn(controller->_isApplicationPrepared)) {
        controller->Configure(behaviour);
        behaviour.OnApplicationPrepare(true);
    }
}

void VizizozApplicationBehaviourController::Unregister(IVizizozApplicationBehaviour& behaviour) {
    Set().Remove(&behaviour);
}

bool VizizozApplicationBehaviourController::IsRegistered(const IVizizozApplicationBehaviour& behaviour) {
    return Set().Contains(&behaviour);
}

void VizizozApplicationBehaviourController::Invoke(ActionKey<>& key) {
    if (_initializeKey && &key == _initializeKey.Get()) Initialize();
}

void VizizozApplicationBehaviourController::Configure(IVizizozApplicationBehaviour& behaviour) const {
    behaviour.Configure(_soPoolValue, _goPoolValue);
}

void VizizozApplicationBehaviourController::ConfigureBehaviours() {
    for (IVizizozApplicationBehaviour* behaviour : Set().Snapshot()) Configure(*behaviour);
}

bool VizizozApplicationBehaviourController::TakeFlags() {
    if (!_mainBBKey || !GlobalBlackboardKeeper::Contains(*_mainBBKey)) return false;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*_mainBBKey);
    _isApplicationInjected = _isApplicationInjectedCVK ? _isApplicationInjectedCVK->Get(blackboard) : nullptr;
    _isApplicationPrepared = _isApplicationPreparedCVK ? _isApplicationPreparedCVK->Get(blackboard) : nullptr;
    return true;
}

void VizizozApplicationBehaviourController::CatchUp() {
    if (FlagOn(_isApplicationInjected)) {
        ConfigureBehaviours();
        OnApplicationInjected(true);
        if (FlagOn(_isApplicationPrepared)) {
            ConfigureBehaviours();
            OnApplicationPrepare(true);
        }
    }
    _isReady = true;
}

void VizizozApplicationBehaviourController::OnInitialize() {
    if (_applicationInjected)
        _applicationInjected->Register<&VizizozApplicationBehaviourController::OnInjectedEvent>(*this);
    if (_applicationPrepared)
        _applicationPrepared->Register<&VizizozApplicationBehaviourController::OnPreparedEvent>(*this);
    if (_applicationFirstTimeRun)
        _applicationFirstTimeRun->Register<&VizizozApplicationBehaviourController::OnFirstTimeRunEvent>(
            *this);
    // Ready at once only when the application was already injected; otherwise wait for it.
    if (TakeFlags() && FlagOn(_isApplicationInjected)) {
        CatchUp();
        return;
    }
    _delayedInitialize = true;
}

void VizizozApplicationBehaviourController::OnInjectedEvent() {
    if (!_delayedInitialize) {
        ConfigureBehaviours();
        OnApplicationInjected(false);
        return;
    }
    _delayedInitialize = false;
    if (!TakeFlags()) throw platform::KeyNotFoundError("The application blackboard is not registered");
    CatchUp();
}

void VizizozApplicationBehaviourController::OnApplicationInjected(bool wasInjected) {
    for (IVizizozApplicationBehaviour* behaviour : Set().Snapshot())
        behaviour->OnApplicationInjected(wasInjected);
}

void VizizozApplicationBehaviourController::OnApplicationPrepare(bool wasPrepared) {
    if (!wasPrepared) ConfigureBehaviours();
    for (IVizizozApplicationBehaviour* behaviour : Set().Snapshot())
        behaviour->OnApplicationPrepare(wasPrepared);
}

void VizizozApplicationBehaviourController::InvokeApplicationFirstTimeRun() {
    ConfigureBehaviours();
    for (IVizizozApplicationBehaviour* behaviour : Set().Snapshot()) behaviour->OnApplicationFirstTimeRun();
}

void VizizozApplicationBehaviourController::OnValidDestroy() {
    if (_applicationInjected)
        _applicationInjected->Unregister<&VizizozApplicationBehaviourController::OnInjectedEvent>(*this);
    if (_applicationPrepared)
        _applicationPrepared->Unregister<&VizizozApplicationBehaviourController::OnPreparedEvent>(*this);
    if (_applicationFirstTimeRun)
        _applicationFirstTimeRun->Unregister<&VizizozApplicationBehaviourController::OnFirstTimeRunEvent>(
            *this);
}

}  // namespace varnel
