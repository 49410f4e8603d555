/*
 * Runs the states that wait for time, for another state or for a float, and then finish, write a
 * flag or stop the actor. The timer states restart on entry and count in OnUpdate between
 * SubscribeUpdate and UnsubscribeUpdate, while the wait state counts in a routine. The listening
 * states must remove on exit the callbacks they added on entry.
 */
#include "framework/states/library/TimerStates.h"

#include "framework/mains/actors/Actor.h"

namespace varnel {

void TimerState::OnActorEnter() {
    _timer.SetDuration(_duration);
    _timer.Reset();
    SubscribeUpdate();
}

void TimerState::OnUpdate() {
    // Once finished, later updates neither tick nor signal again until the next entry resets the
    // timer.
    if (_timer.IsFinished()) return;
    _timer.Tick(1.0f);
    if (_timer.IsFinished()) FinishIfNot();
}

void VariableTimerState::OnGetVariablesFromAny() {
    IVariableBlackboard* board = MainOwnBlackboard(Main());
    _maxDuration.Get(board);
    _currentDuration.Get(board);
}

void VariableTimerState::OnActorEnter() {
    // Read once, so a change of the maximum during the run takes effect at the next entry.
    const float duration = _maxDuration.Value();
    _currentDuration.SetValue(duration);
    _timer.SetDuration(duration);
    _timer.Reset();
    SubscribeUpdate();
}

void VariableTimerState::OnUpdate() {
    if (_timer.IsFinished()) return;
    _timer.Tick(1.0f);
    _currentDuration.SetValue(_timer.Duration() - _timer.ElapsedTime());
    if (_timer.IsFinished()) {
        // Replaces the subtraction's result, so a last tick that overshoots still leaves exactly
        // 0.
        _currentDuration.SetValue(0.0f);
        FinishIfNot();
    }
}

void VariableTimerState::OnActorExit() {
    UnsubscribeUpdate();
    _timer.Reset();
}

void WaitAndFinishState::OnAnyEnter() {
    _routine = StartRoutine(Wait());
    _hasRoutine = true;
}

void WaitAndFinishState::OnAnyExit() {
    if (_hasRoutine) StopRoutine(_routine);
    _hasRoutine = false;
}

platform::Routine WaitAndFinishState::Wait() {
    // Scaled seconds are counted once; with _ignoreTimeScale real seconds.
    Timer timer(_waitTimeInSeconds);
    timer.SetIsUnscaled(_ignoreTimeScale);
    while (true) {
        if (timer.IsFinished()) {
            // Cleared before finishing, so an exit set off by FinishIfNot does not stop the
            // routine that is still executing.
            _hasRoutine = false;
            FinishIfNot();
            co_return;
        }
        timer.Tick(1.0f);
        co_await platform::NextFrame();
    }
}

void StateFinishedFlagState::OnActorEnter() {
    if (MonoStateComponent* watched = _monoStateComponent.Get()) {
        watched->onStateFinish().Add<&StateFinishedFlagState::OnWatchedFinish>(*this);
    }
}

void StateFinishedFlagState::OnActorExit() {
    if (MonoStateComponent* watched = _monoStateComponent.Get()) {
        watched->onStateFinish().Remove<&StateFinishedFlagState::OnWatchedFinish>(*this);
    }
}

void ActorStopOnFloatState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!board) return;
    if (_valueCVK) _value.Set(_valueCVK->Get(*board));
    if (_comparedCVK) _compared.Set(_comparedCVK->Get(*board));
    for (IVariable<float>* variable : {_value.Get(), _compared.Get()}) {
        if (variable) variable->onVariableValueChanged().Add<&ActorStopOnFloatState::CompareValue>(*this);
    }
}

// Ignores its argument, since either float may have sent it, and reads both anew. Reaching is
// enough: 10 against 10 stops the actor.
void ActorStopOnFloatState::CompareValue(const float&) {
    if (!_value.Get() || !_compared.Get()) return;
    auto* actor = dynamic_cast<varnel::Actor*>(Actor());
    if (actor && actor->IsRunning() && _value.Get()->Value() >= _compared.Get()->Value()) actor->Stop();
}

void ActorStopOnFloatState::OnActorExit() {
    // Uses the held variables, not a new lookup, so the callbacks leave the very variables they
    // were added to.
    for (IVariable<float>* variable : {_value.Get(), _compared.Get()}) {
        if (variable) variable->onVariableValueChanged().Remove<&ActorStopOnFloatState::CompareValue>(*this);
    }
}

}  // namespace varnel
