/*
 * Spreads begin and stop over frames by hooking a step function to the static updater. A command
 * that passes the checks sets its overlap flag, calls the start hook and subscribes the step. The
 * step asks the subclass each update whether it is done, and on done it unsubscribes, runs the
 * base command and switches the running states.
 */
#include "framework/mains/actors/RunnableActor.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Log.h"

namespace varnel {

void RunnableActor::Invoke(ActionKey<>& key) {
    InvokeLifecycleKey(&key, _initializeKey.Get(), _beginKey.Get(), _stopKey.Get());
}

void RunnableActor::Begin() {
    // A stopping actor still runs, so the overlap is told before the running flag.
    if (!IsInitialized()) {
        platform::Log::Error("Tried starting without initialization, NOT ALLOWED!" + Name(), this);
    } else if (_isStopping) {
        platform::Log::Error("Object is stopping, starting while not stopped is not allowed" + Name(), this);
    } else if (IsRunning()) {
        platform::Log::Message("Object already IS running! Ignoring command" + Name(), this);
    } else if (_isBeginning) {
        platform::Log::Message("Object is already starting! Ignoring command" + Name(), this);
    } else {
        // Set before the hook, so a Begin or Stop called from inside OnStartBeginning is refused
        // as an overlap.
        _isBeginning = true;
        OnStartBeginning();
        StaticUpdater::onUpdate.Add<&RunnableActor::BeginningStep>(*this);
    }
}

void RunnableActor::BeginningStep() {
    bool finished = false;
    BeginningUpdate(finished);
    // If the subclass reports done on its third call, the first two steps end here and the third
    // applies the begin. Even with the default, the actor is not running until the first step.
    if (!finished) return;
    _isBeginning = false;
    Actor::Begin();
    StaticUpdater::onUpdate.Remove<&RunnableActor::BeginningStep>(*this);
    if (CanDebug()) platform::Log::Message("Begin Action Applied -> " + Name(), this);
    CheckoutBegin();
}

void RunnableActor::Stop() {
    // A beginning actor does not run yet, so the overlap is told before the running flag.
    if (!IsInitialized()) {
        platform::Log::Error("Tried stopping without initialization, NOT ALLOWED!" + Name(), this);
    } else if (_isBeginning) {
        platform::Log::Error("Object is starting, stopping while not stopped is not allowed" + Name(), this);
    } else if (!IsRunning()) {
        platform::Log::Message("Object already IS NOT running! Ignoring command" + Name(), this);
    } else if (_isStopping) {
        platform::Log::Message("Object already IS stopping! Ignoring command" + Name(), this);
    } else {
        _isStopping = true;
        OnStartStopping();
        StaticUpdater::onUpdate.Add<&RunnableActor::StoppingStep>(*this);
    }
}

void RunnableActor::StoppingStep() {
    bool finished = false;
    StoppingUpdate(finished);
    if (!finished) return;
    StaticUpdater::onUpdate.Remove<&RunnableActor::StoppingStep>(*this);
    // Cleared before CheckoutStop, so a Begin from a running state's exit is not refused as
    // overlapping this stop.
    _isStopping = false;
    Actor::Stop();
    if (CanDebug()) platform::Log::Message("Stop Action Applied -> " + Name(), this);
    CheckoutStop();
}

}  // namespace varnel
