/*
 * Carries the game-mode phases from events to the registered behaviours and replays phases already
 * reached. ListenAll ties nine events to handlers, each of which broadcasts over one shared set.
 * OnInitialize subscribes, fetches flag pointers from the game-mode blackboard and replays to the
 * whole set; after that CatchUp does much the same for a single behaviour as it registers. The
 * flags are read here and not written, so whoever raises the events must also keep them current.
 * The behaviour base class is implemented here too: it joins in Start and leaves in OnDestroy,
 * with its pool callbacks hooked up alongside.
 */
#include "framework/mains/application/VizizozGameModeBehaviourController.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/foundation/pools/GameObjectPoolMembership.h"
#include "framework/mains/application/PhaseRegistration.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {

// A null flag counts as off, so a phase without an authored key is not replayed.
bool FlagOn(const IVariable<bool>* flag) { return flag && flag->Value(); }

IVariable<bool>* FlagIn(IVariableBlackboard& blackboard, const platform::Ref<CustomVariableKey<bool>>& key) {
    return key ? key->Get(blackboard) : nullptr;
}

}  // namespace

// Without a member, or with one not registered, this is false, the same answer as for an object in
// use.
bool VizizozGameModeBehaviour::IsInPool() const {
    GOPoolMember* member = _poolMember.Get();
    if (!member) return false;
    IGameObjectPoolMembership& membership = member->PoolMembership();
    return membership.IsRegistered() && !membership.IsActive();
}

void VizizozGameModeBehaviour::Start() {
    // Pool callbacks go on before Register, which may run replayed hooks at once, all ahead of
    // OnStart.
    if (_pooled) {
        if (GOPoolMember* member = _poolMember.Get()) {
            member->onReturnPool().Add<&VizizozGameModeBehaviour::ReturnedToPool>(*this);
            member->onRetrieved().Add<&VizizozGameModeBehaviour::RetrievedFromPool>(*this);
        }
    }
    VizizozGameModeBehaviourController::Register(*this);
    // Set once Register returns, even if no controller was found. It gates the listener removal in
    // OnDestroy, so a behaviour destroyed before Start removes nothing.
    _isRegisteredToController = true;
    OnStart();
}

void VizizozGameModeBehaviour::OnDestroy() {
    // Must mirror the conditions in Start: changing _pooled or _poolMember in between would leave
    // callbacks to a destroyed object.
    if (_isRegisteredToController && _pooled) {
        if (GOPoolMember* member = _poolMember.Get()) {
            member->onReturnPool().Remove<&VizizozGameModeBehaviour::ReturnedToPool>(*this);
            member->onRetrieved().Remove<&VizizozGameModeBehaviour::RetrievedFromPool>(*this);
        }
    }
    VizizozGameModeBehaviourController::Unregister(*this);
    OnValidDestroy();
}

BehaviourSet<IVizizozGameModeBehaviour>& VizizozGameModeBehaviourController::Set() {
    return PhaseRegistration::Set<IVizizozGameModeBehaviour>();
}

void VizizozGameModeBehaviourController::Register(IVizizozGameModeBehaviour& behaviour) {
    auto* controller = PhaseRegistration::AddAndFindController<VizizozGameModeBehaviourController>(
        behaviour, kNoControllerError);
    // Before OnInitialize the flag pointers are null, so this replays nothing; the behaviour is
    // then served from the set by OnInitialize.
    if (controller) controller->CatchUp(behaviour);
}

void VizizozGameModeBehaviourController::Unregister(IVizizozGameModeBehaviour& behaviour) {
    Set().Remove(&behaviour);
}

bool VizizozGameModeBehaviourController::IsRegistered(const IVizizozGameModeBehaviour& behaviour) {
    return Set().Contains(&behaviour);
}

void VizizozGameModeBehaviourController::Invoke(ActionKey<>& key) {
    if (_initializeKey && &key == _initializeKey.Get()) Initialize();
}

void VizizozGameModeBehaviourController::Configure(IVizizozGameModeBehaviour& behaviour) {
    behaviour.Configure(_soPool.Value().Get(), _goPool.Value().Get());
}

void VizizozGameModeBehaviourController::ConfigureBehaviours() {
    Set().ForEach([this](IVizizozGameModeBehaviour& behaviour) { Configure(behaviour); });
}

void VizizozGameModeBehaviourController::CatchUp(IVizizozGameModeBehaviour& behaviour) {
    // Each phase only when reached, each after configuring; ending, continue and finalize are
    // not replayed, and the replayed end leaves the behaviour's IsGameModeWin alone.
    const std::pair<IVariable<bool>*, void (IVizizozGameModeBehaviour::*)(bool)> phases[] = {
        {_isGameModeInjected, &IVizizozGameModeBehaviour::OnGameModeInjected},
        {_isGameModeInitialized, &IVizizozGameModeBehaviour::OnGameModeInitialize},
        {_isGameModeGreet, &IVizizozGameModeBehaviour::OnGameModeGreet},
        {_isGameModeRunning, &IVizizozGameModeBehaviour::OnGameModeStart},
        {_isGameModeStopped, &IVizizozGameModeBehaviour::OnGameModeStopped},
        {_isGameModeEnded, &IVizizozGameModeBehaviour::OnGameModeEnd},
    };
    // With injected, initialized and running on, the calls are OnGameModeInjected(true),
    // OnGameModeInitialize(true) and OnGameModeStart(true), with Configure before each. The table
    // holds pointers, so a flag is read just before its turn, and a hook that changes a later flag
    // affects the rest.
    for (const auto& [flag, hook] : phases) {
        if (!FlagOn(flag)) continue;
        Configure(behaviour);
        (behaviour.*hook)(true);
    }
}

template <auto Handler>
void VizizozGameModeBehaviourController::Listen(EventSignalContainer* event, bool add) {
    // An event left unset is skipped, and its phase then has no live broadcast.
    if (!event) return;
    if (add) {
        event->Register<Handler>(*this);
    } else {
        event->Unregister<Handler>(*this);
    }
}

// One list serves both directions, so an event added here is also removed on destroy.
void VizizozGameModeBehaviourController::ListenAll(bool add) {
    using C = VizizozGameModeBehaviourController;
    Listen<&C::OnInjectedEvent>(_injectedGameModeEvent.Get(), add);
    Listen<&C::OnInitializeEvent>(_initializeGameModeEvent.Get(), add);
    Listen<&C::OnStartEvent>(_startGameModeEvent.Get(), add);
    Listen<&C::OnStopEvent>(_stopGameModeEvent.Get(), add);
    Listen<&C::OnContinueEvent>(_continueGameModeEvent.Get(), add);
    Listen<&C::OnGreetEvent>(_greetGameModeEvent.Get(), add);
    Listen<&C::OnEndingEvent>(_endingGameModeEvent.Get(), add);
    Listen<&C::OnEndEvent>(_endGameModeEvent.Get(), add);
    Listen<&C::OnFinalizeEvent>(_finalizeGameModeEvent.Get(), add);
}

void VizizozGameModeBehaviourController::OnInitialize() {
    ListenAll(true);
    if (!_gameModeBBKey) throw platform::NullReferenceError("The game-mode controller names no blackboard");
    // The game-mode blackboard must be registered by now.
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*_gameModeBBKey);
    _isGameModeInjected = FlagIn(blackboard, _isGameModeInjectedCVK);
    _isGameModeInitialized = FlagIn(blackboard, _isGameModeInitializedCVK);
    _isGameModeGreet = FlagIn(blackboard, _isGameModeGreetCVK);
    _isGameModeRunning = FlagIn(blackboard, _isGameModeRunningCVK);
    _isGameModeStopped = FlagIn(blackboard, _isGameModeStoppedCVK);
    _isGameModeEnding = FlagIn(blackboard, _isGameModeEndingCVK);
    _isGameModeEnded = FlagIn(blackboard, _isGameModeEndedCVK);
    _outcome = _outcomeCVK ? _outcomeCVK->Get(blackboard) : nullptr;
    // The results are dropped; both fields are fetched ahead of the broadcasts because Configure
    // reads them through Value.
    _soPool.Get(nullptr);
    _goPool.Get(nullptr);
    if (FlagOn(_isGameModeInjected)) {
        ConfigureBehaviours();
        OnGameModeInjected(true);
    }
    if (FlagOn(_isGameModeInitialized)) {
        ConfigureBehaviours();
        OnGameModeInitialize(true);
    }
    // From greet on nothing is configured again; the pools given at injected or initialize are
    // kept.
    if (FlagOn(_isGameModeGreet)) OnGameModeGreet(true);
    if (FlagOn(_isGameModeRunning)) OnGameModeStart(true);
    // Ending is replayed here to the whole set, before stopped, though CatchUp leaves it out.
    if (FlagOn(_isGameModeEnding)) OnGameModeEnding(true);
    if (FlagOn(_isGameModeStopped)) OnGameModeStopped(true);
    // Goes through the normal broadcast, so unlike CatchUp it also sets IsGameModeWin.
    if (FlagOn(_isGameModeEnded)) OnGameModeEnd(true);
}

void VizizozGameModeBehaviourController::OnValidDestroy() { ListenAll(false); }

void VizizozGameModeBehaviourController::OnGameModeInjected(bool wasInjected) {
    ConfigureBehaviours();
    Set().ForEach([wasInjected](IVizizozGameModeBehaviour& b) { b.OnGameModeInjected(wasInjected); });
}

void VizizozGameModeBehaviourController::OnGameModeInitialize(bool wasInitialized) {
    ConfigureBehaviours();
    Set().ForEach([wasInitialized](IVizizozGameModeBehaviour& b) { b.OnGameModeInitialize(wasInitialized); });
}

void VizizozGameModeBehaviourController::OnGameModeGreet(bool wasGreet) {
    Set().ForEach([wasGreet](IVizizozGameModeBehaviour& b) { b.OnGameModeGreet(wasGreet); });
}

void VizizozGameModeBehaviourController::OnGameModeStart(bool wasRunning) {
    Set().ForEach([wasRunning](IVizizozGameModeBehaviour& b) { b.OnGameModeStart(wasRunning); });
}

void VizizozGameModeBehaviourController::OnGameModeStopped(bool wasStopped) {
    Set().ForEach([wasStopped](IVizizozGameModeBehaviour& b) { b.OnGameModeStopped(wasStopped); });
}

void VizizozGameModeBehaviourController::OnGameModeEnding(bool wasEnding) {
    Set().ForEach([wasEnding](IVizizozGameModeBehaviour& b) { b.OnGameModeEnding(wasEnding); });
}

void VizizozGameModeBehaviourController::OnGameModeEnd(bool wasEnded) {
    // Judged once before the loop, so all behaviours get the same result even if a hook changes
    // the outcome.
    const bool win = IsWin();
    Set().ForEach([win, wasEnded](IVizizozGameModeBehaviour& b) {
        b.SetIsGameModeWin(win);
        b.OnGameModeEnd(wasEnded);
    });
}

void VizizozGameModeBehaviourController::OnGameModeFinalize(bool wasFinalized) {
    Set().ForEach([wasFinalized](IVizizozGameModeBehaviour& b) { b.OnGameModeFinalize(wasFinalized); });
}

void VizizozGameModeBehaviourController::OnStartEvent() {
    VDebug::Log("OnGameModeStart");
    OnGameModeStart(false);
}

void VizizozGameModeBehaviourController::OnStopEvent() {
    VDebug::Log("OnGameModeStopped");
    OnGameModeStopped(false);
}

void VizizozGameModeBehaviourController::OnContinueEvent() {
    VDebug::Log("OnGameModeContinue");
    // No flag records a continue, so there is no argument and nothing to replay.
    Set().ForEach([](IVizizozGameModeBehaviour& b) { b.OnGameModeContinue(); });
}

bool VizizozGameModeBehaviourController::IsWin() const {
    const GenericKey* outcome = _outcome ? _outcome->Value().Get() : nullptr;
    // Compared by identity. Without the null test, an absent outcome and an unset _winOutcome
    // would be equal and count as a win.
    return outcome && outcome == _winOutcome.Get();
}

}  // namespace varnel
