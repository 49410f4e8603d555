#pragma once

#include "framework/fields/FieldLines.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/library/LibraryStateSupport.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"

namespace varnel {

struct TimerStateAuthored {
    float _duration = 0.0f;
    // Its unscaled flag chooses unscaled time.
    Timer _timer{1.0f};
};

// Finishes once its duration has passed, counted from its first update after entry.
class TimerState : public platform::Cloneable<TimerState, UpdatingLibraryState>, public TimerStateAuthored {
  public:
    TimerState() = default;
    TimerState(const TimerState& o) : Cloneable(o), TimerStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override { UnsubscribeUpdate(); }
    void OnUpdate() override;
};

struct VariableTimerStateAuthored {
    VarField<floatCVK, float> _maxDuration;
    // Receives the time left.
    VarField<floatCVK, float> _currentDuration;
};

// A timer whose duration is read from a variable on entry; it writes the time left as it runs.
class VariableTimerState : public platform::Cloneable<VariableTimerState, UpdatingLibraryState>,
                           public VariableTimerStateAuthored {
  public:
    VariableTimerState() = default;
    VariableTimerState(const VariableTimerState& o) : Cloneable(o), VariableTimerStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnUpdate() override;

  private:
    Timer _timer{1.0f};
};

struct WaitAndFinishStateAuthored {
    float _waitTimeInSeconds = 1.0f;
    // Wait real seconds, also while the game is slowed or paused.
    bool _ignoreTimeScale = false;
};

// Finishes after a wait, with or without a main; the finish comes one frame after the tick that
// completed the wait.
class WaitAndFinishState : public platform::Cloneable<WaitAndFinishState, MonoStateComponent>,
                           public WaitAndFinishStateAuthored {
  public:
    WaitAndFinishState() = default;
    WaitAndFinishState(const WaitAndFinishState& o) : Cloneable(o), WaitAndFinishStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    platform::Routine Wait();

    platform::RoutineHandle _routine;
    bool _hasRoutine = false;
};

struct StateFinishedFlagStateAuthored {
    platform::Ref<MonoStateComponent> _monoStateComponent;
    VariableField<boolCVK, bool> _boolean;
    bool _valueOnFinish = false;
};

// Writes a bool when the watched state finishes; the flag is never reset here.
class StateFinishedFlagState : public platform::Cloneable<StateFinishedFlagState, MonoStateComponent>,
                               public StateFinishedFlagStateAuthored {
  public:
    StateFinishedFlagState() = default;
    StateFinishedFlagState(const StateFinishedFlagState& o)
        : Cloneable(o), StateFinishedFlagStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override { _boolean.Get(VariableBlackboard()); }
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnWatchedFinish(IActorState*) { _boolean.SetValue(_valueOnFinish); }
};

struct ActorStopOnFloatStateAuthored {
    platform::Ref<floatCVK> _valueCVK;
    platform::Ref<floatCVK> _comparedCVK;
};

// Stops its actor when a float reaches another; only a change of either is compared.
class ActorStopOnFloatState : public platform::Cloneable<ActorStopOnFloatState, MonoStateComponent>,
                              public ActorStopOnFloatStateAuthored {
  public:
    ActorStopOnFloatState() = default;
    ActorStopOnFloatState(const ActorStopOnFloatState& o) : Cloneable(o), ActorStopOnFloatStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void CompareValue(const float&);

    HeldVariable<float> _value;
    HeldVariable<float> _compared;
};

}  // namespace varnel
