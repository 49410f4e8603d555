#include "framework/mains/actors/VizizozActor.h"

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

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

void VizizozActor::Begin() {
    if (IsRunning()) return;
    if (CanDebug()) platform::Log::Message("Begin Vizizoz: " + Name(), this);
    // A stop still waiting for its stopping state is over: that state's later finish must not
    // return the actor to its pool a second time.
    if (IActorState* stopping = _stoppingState.State())
        stopping->onStateFinish().Remove<&VizizozActor::OnStoppingFinish>(*this);
    ExitIfRunning(_stoppingState);
    IActorState* beginning = _beginningState.State();
    if (!beginning) {
        EnterSlot(_runningState, this);
    } else {
        beginning->CheckoutEnter(this);
        if (beginning->IsFinished()) {
            if (CanDebug()) platform::Log::Message("Beginning Finish Immediately.", this);
            beginning->CheckoutExit();
            EnterSlot(_runningState, this);
        } else {
            beginning->onStateFinish().Add<&VizizozActor::OnBeginningFinish>(*this);
        }
    }
    Actor::Begin();
    CheckoutBegin();
}

void VizizozActor::OnBeginningFinish(IActorState* state) {
    if (CanDebug()) platform::Log::Message("OnBeginningFinish", this);
    state->onStateFinish().Remove<&VizizozActor::OnBeginningFinish>(*this);
    state->CheckoutExit();
    EnterSlot(_runningState, this);
}

void VizizozActor::Stop() {
    if (!IsRunning()) return;
    if (CanDebug()) platform::Log::Message("Stop Vizizoz: " + Name(), this);
    ExitIfRunning(_initializeState);
    if (IActorState* beginning = _beginningState.State())
        beginning->onStateFinish().Remove<&VizizozActor::OnBeginningFinish>(*this);
    ExitIfRunning(_beginningState);
    ExitIfRunning(_runningState);
    IActorState* stopping = _stoppingState.State();
    bool stoppedNow = true;
    if (stopping) {
        stopping->CheckoutEnter(this);
        stoppedNow = stopping->IsFinished();
        if (stoppedNow) {
            stopping->CheckoutExit();
        } else {
            stopping->onStateFinish().Add<&VizizozActor::OnStoppingFinish>(*this);
        }
    }
    Actor::Stop();
    if (stoppedNow) {
        if (_stopMeansReturnPool) ReturnToPool();
        if (_stopMeansSetActiveFalse) GetSceneObject()->SetActive(false);
    }
    CheckoutStop();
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
