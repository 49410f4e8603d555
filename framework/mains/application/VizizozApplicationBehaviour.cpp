/*
 * Broadcasts the injected, prepared and first-run phases of the application to a shared set of
 * behaviours. A behaviour joins the set from Start and leaves it in OnDestroy. The controller
 * listens to three events and reads two blackboard flags, which tell it what was reached before it
 * or a behaviour arrived. If injection has not happened when the controller initializes, it stays
 * not ready until the injected event, and behaviours registering meanwhile wait in the set. Pools
 * are handed out through Configure ahead of the phase hooks.
 */
#include "framework/mains/application/VizizozApplicationBehaviour.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/application/PhaseRegistration.h"
#include "platform/core/Log.h"

namespace varnel {

// Registering may replay phases at once, so OnApplicationInjected and OnApplicationPrepare can run
// before OnStart.
void VizizozApplicationBehaviour::Start() {
    VizizozApplicationBehaviourController::Register(*this);
    OnStart();
}

void VizizozApplicationBehaviour::OnDestroy() {
    // Leaves the set even while quitting, so no later broadcast reaches a destroyed object.
    // Skipping OnValidDestroy depends on OnApplicationQuit having run first.
    VizizozApplicationBehaviourController::Unregister(*this);
    if (!_applicationQuitting) OnValidDestroy();
}

BehaviourSet<IVizizozApplicationBehaviour>& VizizozApplicationBehaviourController::Set() {
    return PhaseRegistration::Set<IVizizozApplicationBehaviour>();
}

void VizizozApplicationBehaviourController::Register(IVizizozApplicationBehaviour& behaviour) {
    auto* controller = PhaseRegistration::AddAndFindController<VizizozApplicationBehaviourController>(
        behaviour, kNoControllerError);
    if (!controller) return;
    // Before readiness the flags may not be fetched yet; CatchUp will reach this behaviour through
    // the set.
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

// Keys match by address, so an equal but separate key object does nothing.
void VizizozApplicationBehaviourController::Invoke(ActionKey<>& key) {
    if (_initializeKey && &key == _initializeKey.Get()) Initialize();
}

void VizizozApplicationBehaviourController::Configure(IVizizozApplicationBehaviour& behaviour) const {
    behaviour.Configure(_soPoolValue, _goPoolValue);
}

void VizizozApplicationBehaviourController::ConfigureBehaviours() {
    Set().ForEach([this](IVizizozApplicationBehaviour& behaviour) { Configure(behaviour); });
}

// False leaves the old flag pointers as they were. True does not promise both flags: one without a
// key becomes null and counts as off.
bool VizizozApplicationBehaviourController::TakeFlags() {
    if (!_mainBBKey || !GlobalBlackboardKeeper::Contains(*_mainBBKey)) return false;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*_mainBBKey);
    _isApplicationInjected = _isApplicationInjectedCVK ? _isApplicationInjectedCVK->Get(blackboard) : nullptr;
    _isApplicationPrepared = _isApplicationPreparedCVK ? _isApplicationPreparedCVK->Get(blackboard) : nullptr;
    return true;
}

// Prepared is replayed only under injected. Ready is set even if neither flag is on, so a call
// from OnInjectedEvent relies on the injected flag already being on.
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
        // TakeFlags has to come first in the test above, since it fills the pointer that FlagOn
        // reads.
        CatchUp();
        return;
    }
    _delayedInitialize = true;
}

void VizizozApplicationBehaviourController::OnInjectedEvent() {
    // With no delayed start pending, the event is broadcast live with false; the delayed path goes
    // through CatchUp and passes true.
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
    Set().ForEach([wasInjected](IVizizozApplicationBehaviour& behaviour) {
        behaviour.OnApplicationInjected(wasInjected);
    });
}

void VizizozApplicationBehaviourController::OnApplicationPrepare(bool wasPrepared) {
    // On a replay CatchUp has just configured the set, so only a live prepare does it here.
    if (!wasPrepared) ConfigureBehaviours();
    Set().ForEach([wasPrepared](IVizizozApplicationBehaviour& behaviour) {
        behaviour.OnApplicationPrepare(wasPrepared);
    });
}

void VizizozApplicationBehaviourController::InvokeApplicationFirstTimeRun() {
    ConfigureBehaviours();
    Set().ForEach([](IVizizozApplicationBehaviour& behaviour) { behaviour.OnApplicationFirstTimeRun(); });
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
