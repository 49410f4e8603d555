#pragma once

#include "framework/fields/FieldLines.h"
#include "framework/fields/VariableField.h"
#include "framework/foundation/collections/ComponentList.h"
#include "framework/states/HeldRequest.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateInstances.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class RelationStackDefinition;

struct BranchStatesAuthored {
    platform::Ref<boolCVK> booleanCVK;
    bool _isGlobal = false;
    platform::Ref<BlackboardKey> _globalKey;
    bool _fromRelation = false;
    platform::Ref<RelationStackDefinition> _relationStackDefinition;
    StateField _trueState;
    StateField _falseState;
    // Decide once on entry and ignore later changes.
    bool _commitOnEnter = false;
};

// Runs the true or the false state as one bool variable says, switching when it changes. Open to
// derivation: the ability branch adds its own actor hooks.
class BranchStates : public platform::Cloneable<BranchStates, MonoStateComponent>,
                     public BranchStatesAuthored,
                     public IInitializedSubState {
  public:
    BranchStates() = default;
    BranchStates(const BranchStates& o) : Cloneable(o), BranchStatesAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;
    IActorState* CurrentState() const { return _currentState.Get(); }

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

  private:
    // The branch for the value: a pooled copy of a poolable asset, else the state itself.
    IActorState* Take(bool value);
    // A change asked while a branch is being left waits until the switch under way is done.
    void Evaluate(bool newValue);
    // Follows the finish of the branch just entered, unless its entry changed the branch or left
    // this state (counted from `left`).
    void Follow(IActorState& state, uint32_t left);
    void OnValueChanged(const bool& newValue) { Evaluate(newValue); }
    void OnStateFinish(IActorState* state);
    void ExitCurrent();
    void Listen(IActorState& state);

    HeldVariable<bool> boolean;
    platform::InterfaceRef<IActorState> _currentState;
    platform::InterfaceRef<IScriptableObjectPool> _scriptableObjectPool;
    bool _isInitialized = false;
    // A switch is leaving a branch; the last change asked meanwhile.
    bool _leaving = false;
    HeldRequest<bool> _asked;
    LeaveCount _leaves;
};

struct BooleanStateActivatorStateAuthored {
    VariableField<boolCVK, bool> _boolean;
    ComponentList<MonoStateComponent> _monoStateComponents;
};

// Runs a whole list of states while a bool variable is true and none while it is false.
class BooleanStateActivatorState : public platform::Cloneable<BooleanStateActivatorState, MonoStateComponent>,
                                   public BooleanStateActivatorStateAuthored,
                                   public IInitializedSubState {
  public:
    BooleanStateActivatorState() = default;
    BooleanStateActivatorState(const BooleanStateActivatorState& o)
        : Cloneable(o), BooleanStateActivatorStateAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnVariableChanged(const bool& value);
    void EnterAll();
    void ExitAll();

    bool _isInitialized = false;
};

}  // namespace varnel
