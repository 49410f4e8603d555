#include "framework/mains/actors/VizizozActor.h"

#include <algorithm>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/Scopes.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// Whether the actor was destroyed, or began to be, since a command began.
class Destruction {
  public:
    explicit Destruction(const Actor& actor) : _actor(actor), _wasDying(actor.IsBeingDestroyed()) {}
    bool operator()() const { return _actor.IsDestroyed() || (!_wasDying && _actor.IsBeingDestroyed()); }

  private:
    const Actor& _actor;
    bool _wasDying;
};

}  // namespace

void VizizozActor::EnterSlot(StateField& slot, IMainBehaviour* main) {
    if (IActorState* state = slot.State()) state->CheckoutEnter(main);
}

void VizizozActor::ExitIfRunning(StateField& slot) {
    IActorState* state = slot.State();
    if (state && state->IsRunning()) state->CheckoutExit();
}

void VizizozActor::Start() {
    if (!_beginAtStart) return;
    InitializeIfNot();
    BeginIfNot();
}

void VizizozActor::Update() { RaiseUpdate(IsRunning()); }

void VizizozActor::FixedUpdate() { RaiseFixedUpdate(IsRunning()); }

void VizizozActor::LateUpdate() { RaiseLateUpdate(IsRunning()); }

void VizizozActor::InitializeAction() {
    Actor::InitializeAction();
    if (IConfiguredUpdateBehaviour* handler = ConfiguredUpdateHandler()) handler->InitializeIfNot();
    IScriptableObjectPool* pool = SOPool();
    if (UsesBeforeInitialize()) _alwaysBeforeInitializeState.InitializeIfNeedsInitialize(pool);
    if (_useAlwaysState) _alwaysState.InitializeIfNeedsInitialize(pool);
    for (StateField* slot : {&_initializeState, &_beginningState, &_runningState, &_stoppingState})
        slot->InitializeIfNeedsInitialize(pool);
    if (UsesBeforeInitialize()) EnterSlot(_alwaysBeforeInitializeState, this);
    EnterSlot(_initializeState, this);
    if (_useAlwaysState) EnterSlot(_alwaysState, this);
}

bool VizizozActor::Held(Command command) {
    // A command asked while the slots switch waits for that switch; one asked by the actor's
    // destruction does not.
    return _asked.Hold(_switchingSlots && !IsBeingDestroyed(), command);
}

void VizizozActor::TakeAsked() {
    const auto asked = _asked.Take();
    if (!asked) return;
    if (*asked == Command::Begin) {
        Begin();
    } else {
        Stop();
    }
}

void VizizozActor::Begin() {
    if (Held(Command::Begin) || IsRunning()) return;
    if (CanDebug()) platform::Log::Message("Begin Vizizoz: " + Name(), this);
    // A slot's hook may destroy the actor: its memory stays until the begin is done.
    platform::detail::EngineScope scope;
    if (!EnterBeginningSlots()) return;
    Actor::Begin();
    CheckoutBegin();
    if (!IsDestroyed()) TakeAsked();
}

bool VizizozActor::EnterBeginningSlots() {
    platform::FlagScope switching(_switchingSlots);
    const Destruction gone(*this);
    // A stop still waiting for its stopping state is over: that state's later finish must not
    // return the actor to its pool a second time.
    if (IActorState* stopping = _stoppingState.State())
        stopping->onStateFinish().Remove<&VizizozActor::OnStoppingFinish>(*this);
    ExitIfRunning(_stoppingState);
    IActorState* beginning = _beginningState.State();
    if (gone()) return false;
    if (!beginning) {
        EnterSlot(_runningState, this);
        return !gone();
    }
    beginning->CheckoutEnter(this);
    if (gone()) return false;
    if (!beginning->IsFinished()) {
        beginning->onStateFinish().Add<&VizizozActor::OnBeginningFinish>(*this);
        return true;
    }
    if (CanDebug()) platform::Log::Message("Beginning Finish Immediately.", this);
    beginning->CheckoutExit();
    if (gone()) return false;
    EnterSlot(_runningState, this);
    return !gone();
}

void VizizozActor::OnBeginningFinish(IActorState* state) {
    if (CanDebug()) platform::Log::Message("OnBeginningFinish", this);
    state->onStateFinish().Remove<&VizizozActor::OnBeginningFinish>(*this);
    state->CheckoutExit();
    EnterSlot(_runningState, this);
}

void VizizozActor::Stop() {
    if (Held(Command::Stop) || !IsRunning()) return;
    if (CanDebug()) platform::Log::Message("Stop Vizizoz: " + Name(), this);
    platform::detail::EngineScope scope;
    bool stoppedNow = true;
    if (!EnterStoppingSlots(stoppedNow)) return;
    Actor::Stop();
    if (stoppedNow) {
        if (_stopMeansReturnPool) ReturnToPool();
        if (_stopMeansSetActiveFalse) GetSceneObject()->SetActive(false);
    }
    CheckoutStop();
    if (!IsDestroyed()) TakeAsked();
}

bool VizizozActor::EnterStoppingSlots(bool& stoppedNow) {
    platform::FlagScope switching(_switchingSlots);
    const Destruction gone(*this);
    ExitIfRunning(_initializeState);
    if (IActorState* beginning = _beginningState.State())
        beginning->onStateFinish().Remove<&VizizozActor::OnBeginningFinish>(*this);
    ExitIfRunning(_beginningState);
    ExitIfRunning(_runningState);
    IActorState* stopping = _stoppingState.State();
    // Destroyed meanwhile: the destruction's own stop has run.
    if (gone() || !stopping) return !gone();
    stopping->CheckoutEnter(this);
    if (gone()) return false;
    stoppedNow = stopping->IsFinished();
    if (!stoppedNow) {
        stopping->onStateFinish().Add<&VizizozActor::OnStoppingFinish>(*this);
        return true;
    }
    stopping->CheckoutExit();
    return !gone();
}

void VizizozActor::OnStoppingFinish(IActorState* state) {
    state->onStateFinish().Remove<&VizizozActor::OnStoppingFinish>(*this);
    state->CheckoutExit();
    // The deferred path returns to the pool but does not deactivate.
    if (_stopMeansReturnPool) ReturnToPool();
}

void VizizozActor::ReturnToPool() {
    if (GOPoolMember* member = PoolMember()) member->ReturnPool();
}

void VizizozActor::FinishAction() {
    Actor::FinishAction();
    // A stop cut short by this finish (a running state's exit destroyed or finished the actor)
    // leaves the running states it had not reached.
    const bool leftBehind = std::any_of(_runningStates.begin(), _runningStates.end(), [](StateField& field) {
        IActorState* state = field.State();
        return state && state->IsRunning();
    });
    if (!IsRunning() && leftBehind) CheckoutStop();
    // A destroyed actor runs nothing: a stopping state still waiting for its finish is left too.
    if (IActorState* stopping = _stoppingState.State(); stopping && IsBeingDestroyed()) {
        stopping->onStateFinish().Remove<&VizizozActor::OnStoppingFinish>(*this);
        ExitIfRunning(_stoppingState);
    }
    if (_useAlwaysState) {
        ExitIfRunning(_alwaysState);
        if (UsesBeforeInitialize()) ExitIfRunning(_alwaysBeforeInitializeState);
    }
    // Left at the first stop; an actor finished without one leaves it here, so that the next
    // initialisation can enter it again.
    ExitIfRunning(_initializeState);
}

void VizizozActor::RemapRefs(const platform::RefMap& map) {
    Actor::RemapRefs(map);
    for (StateField* slot : Slots()) map.RemapInPlace(slot->MonoState);
}

void VizizozActor::OnUpdateDataRecursively() {
    Actor::OnUpdateDataRecursively();
    auto update = [this](StateField& slot) {
        if (IActorState* state = slot.State()) state->UpdateDataRecursively(this);
    };
    if (_useAlwaysState) update(_alwaysState);
    if (UsesBeforeInitialize()) update(_alwaysBeforeInitializeState);
    for (StateField* slot : {&_initializeState, &_beginningState, &_runningState, &_stoppingState})
        update(*slot);
}

}  // namespace varnel
