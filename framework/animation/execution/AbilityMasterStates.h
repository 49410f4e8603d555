#pragma once

#include <unordered_map>
#include <vector>

#include "framework/animation/execution/MainBehaviourExecutionStates.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/composites/BranchStates.h"
#include "framework/variables/GenericKey.h"

namespace varnel {

struct AbilityMasterStateAuthored {
    struct Setup {
        platform::Ref<GenericKey> Key;
        platform::Ref<MonoStateComponent> State;
    };
    std::vector<Setup> _stateSetup;
    VariableField<GenericKeyCVK, platform::Ref<GenericKey>> _currentMode;
    VariableField<boolCVK, bool> _canContinue;
    // Watch the finish of the child entered on entry too.
    bool _evaluateOnCurrentFinish = false;
    // The main's local event that makes the master choose again.
    platform::Ref<EventSignalContainer> _evaluationLocalEvent;
};

// Keeps one child state per ability mode and runs the child of the current mode: again when told
// to re-evaluate, and after a child finishes while the character may continue.
class AbilityMasterState final : public platform::Cloneable<AbilityMasterState, MonoStateComponent>,
                                 public AbilityMasterStateAuthored,
                                 public IInitializedSubState {
  public:
    AbilityMasterState() = default;
    AbilityMasterState(const AbilityMasterState& o) : Cloneable(o), AbilityMasterStateAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;
    MonoStateComponent* CurrentState() const { return _currentState.Get(); }

    void OnEvaluationLocalEventRaised();
    void OnStateFinish(IActorState* state);

  protected:
    // A repeated key is one error; the first setup keeps it.
    void OnFirstEnable() override;
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    // A mode without a child is one error and enters nothing.
    MonoStateComponent* ChildForMode();
    // A child that finishes inside its own entry is entered again at the next frame, not inside it.
    void EnterChild(bool listen);
    void ExitChild();
    void ContinueAfterFinish();
    void OnDeferredEnter();
    void CancelDeferredEnter();

    std::unordered_map<const GenericKey*, platform::Ref<MonoStateComponent>> _stateDictionary;
    platform::Ref<MonoStateComponent> _currentState;
    bool _isInitialized = false;
    bool _enteringChild = false;
    bool _finishedDuringEntry = false;
    bool _deferredEnter = false;
};

struct AbilityBranchStatesAuthored {
    VariableField<boolCVK, bool> _isBusyExecutingAbility;
};

// The boolean branch that marks the character busy with an ability while it is entered.
class AbilityBranchStates final : public platform::Cloneable<AbilityBranchStates, BranchStates>,
                                  public AbilityBranchStatesAuthored {
  public:
    AbilityBranchStates() = default;
    AbilityBranchStates(const AbilityBranchStates& o) : Cloneable(o), AbilityBranchStatesAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

struct AbilityCycleExecutionStateAuthored {
    // Read on each executed ability's own blackboard.
    platform::Ref<boolCVK> _allowTransitionToAbilityCVK;
};

// The iteration runner in which the running ability is cut short, and the next one started, once
// it allows a transition while the character may continue.
class AbilityCycleExecutionState final
    : public platform::Cloneable<AbilityCycleExecutionState, IterationMainBehaviourExecutionState>,
      public AbilityCycleExecutionStateAuthored {
  public:
    AbilityCycleExecutionState() = default;
    AbilityCycleExecutionState(const AbilityCycleExecutionState& o)
        : Cloneable(o), AbilityCycleExecutionStateAuthored(o) {}

    void OnAllowTransitionAbility(const bool& value);
    void OnContinueChanged(const bool& value);

  protected:
    void OnAfterCurrentChanged() override;
    void OnActorExit() override;

  private:
    // Stops the current ability when both allow it; true when it did.
    bool TryCut();
    void StopListening();

    IVariable<bool>* _allowTransitionToAbility = nullptr;
    bool _registeredToTransition = false;
    bool _registeredForContinue = false;
};

struct AbilityCycleContinueStateAuthored {
    VariableField<intCVK, int> _cycleIndex;
    VariableField<floatCVK, float> _duration;
    VariableField<floatCVK, float> _elapsed;
    VariableField<boolCVK, bool> _desireUseAbility;
    VariableField<boolCVK, bool> _isUsingAbility;
    // Only its length is read.
    VariableField<IListGameObjectCVK, IListGameObjectCVK::TList> _executedPrefabs;
};

// Pressing again within a set time after an ability ended moves the cycle index on; after that
// time the index returns to 0.
class AbilityCycleContinueState final
    : public platform::Cloneable<AbilityCycleContinueState, MonoStateComponent>,
      public AbilityCycleContinueStateAuthored {
  public:
    AbilityCycleContinueState() = default;
    AbilityCycleContinueState(const AbilityCycleContinueState& o)
        : Cloneable(o), AbilityCycleContinueStateAuthored(o) {}

    void OnIsUsingAbilityChanged(const bool& value);
    // With no templates the index rises by 1.
    void OnDesireUseAbilityChanged(const bool& value);
    void CountdownForCycleReset();

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Unsubscribe();

    bool _isRegistered = false;
    bool _canTriggerCycleContinue = false;
};

struct OnExitResetContinueCycleCounterStateAuthored {
    VariableField<floatCVK, float> _cycleContinueElapsed;
};

// Finishes at once; leaving restarts the continue countdown from 0.
class OnExitResetContinueCycleCounterState final
    : public platform::Cloneable<OnExitResetContinueCycleCounterState, MonoStateComponent>,
      public OnExitResetContinueCycleCounterStateAuthored {
  public:
    OnExitResetContinueCycleCounterState() = default;
    OnExitResetContinueCycleCounterState(const OnExitResetContinueCycleCounterState& o)
        : Cloneable(o), OnExitResetContinueCycleCounterStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override { _cycleContinueElapsed.Get(VariableBlackboard()); }
    void OnActorEnter() override {
        MonoStateComponent::OnActorEnter();
        FinishIfNot();
    }
    void OnActorExit() override {
        MonoStateComponent::OnActorExit();
        _cycleContinueElapsed.SetValue(0.0f);
    }
};

}  // namespace varnel
