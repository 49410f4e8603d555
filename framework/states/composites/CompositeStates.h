#pragma once

#include <vector>

#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateInstances.h"
#include "framework/states/StateReferences.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"

namespace varnel {

using StateList = std::vector<platform::InterfaceRef<IActorState>>;

// What the multi states share: main children entered together (clones for asset states),
// counted as they finish, and left together.
class CountedMultiState : public MonoStateComponent, public IInitializedSubState {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    const StateList& States() const { return _states; }

  protected:
    CountedMultiState() = default;
    CountedMultiState(const CountedMultiState& o) : MonoStateComponent(o), IInitializedSubState(o) {}

    // Finish when one child finishes, else when all have.
    virtual bool FinishIfAnyFinish() const = 0;
    // False when a child's entry left the composite: the walk ends there.
    bool EnterMainChildren();
    // After the entry: finished when enough children finished during it, or with none.
    void FinishIfDoneAtEntry();
    // Every exit starts here, so a walk of the entry under way can tell it was left.
    void LeaveMainChildren();
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

    platform::InterfaceRef<IScriptableObjectPool> _scriptableObjectPool;
    StateList _states;
    StateList _instanceStates;
    int _finishCount = 0;
    bool _isInitialized = false;
    LeaveCount _leaves;

  private:
    void OnChildFinished(IActorState* child);
};

struct MultiStateComponentAuthored {
    // Finish when one child finishes, else when all have.
    bool _finishIfAnyFinish = false;
    std::vector<StateField> _configuredStates;
    // Its state components (except this composite) are appended to the main children.
    platform::Ref<platform::Transform> _getExtraStatesTransform;
    // Entered before the main children and not counted for finishing.
    std::vector<platform::Ref<MonoStateComponent>> _parallelStates;
    platform::Ref<platform::Transform> _getExtraParallelStatesTransform;
    // Entered after the main children and not counted.
    std::vector<platform::Ref<MonoStateComponent>> _afterParallelStates;
    platform::Ref<platform::Transform> _getExtraAfterParallelStatesTransform;
};

// Enters several children at once and finishes when any or all of them have finished.
class MultiStateComponent : public platform::Cloneable<MultiStateComponent, CountedMultiState>,
                            public MultiStateComponentAuthored {
  public:
    MultiStateComponent() = default;
    MultiStateComponent(const MultiStateComponent& o) : Cloneable(o), MultiStateComponentAuthored(o) {}

    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    bool FinishIfAnyFinish() const override { return _finishIfAnyFinish; }
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    StateList _parallel;
    StateList _afterParallel;
};

struct BoolDependentMultiStateAuthored {
    bool _finishIfAnyFinish = false;
    // Each state is a child of an entry only while its bool is true then.
    std::vector<BooleanStateField> _boolStateFields;
};

// A multi state whose children are chosen at each entry by bool variables.
class BoolDependentMultiState : public platform::Cloneable<BoolDependentMultiState, CountedMultiState>,
                                public BoolDependentMultiStateAuthored {
  public:
    BoolDependentMultiState() = default;
    BoolDependentMultiState(const BoolDependentMultiState& o)
        : Cloneable(o), BoolDependentMultiStateAuthored(o) {}

    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    bool FinishIfAnyFinish() const override { return _finishIfAnyFinish; }
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;
};

// Enters every other state component on its object and finishes when all have finished.
class GameObjectMultiState : public platform::Cloneable<GameObjectMultiState, MonoStateComponent>,
                             public IInitializedSubState {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    std::string Description() const override {
        return "Retrieves IActorStates on the gameobject and enters and exits them on its enter and exit. "
               "Also "
               "finishes when all statesfinish.";
    }
    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

  private:
    void OnChildFinished(IActorState* child);

    StateList _instanceStates;
    int _finishCount = 0;
    bool _isInitialized = false;
    LeaveCount _leaves;
};

struct SequencedMultiStateAuthored {
    // The object whose state components form the sequence; none is this object.
    platform::Ref<platform::Transform> _transformToGetStates;
    bool _looping = false;
    // With looping: leave each child as soon as it finishes.
    bool _checkoutExitStateOnStateFinished = true;
    // With looping: restart at once instead of after the cooldown.
    bool _loopEveryFrame = false;
    // With every-frame looping: restarts in one frame before waiting for the next.
    int _loopLimitPerFrame = 1;
    float _loopCooldown = 0.5f;
};

// Enters its children one after another, optionally looping.
class SequencedMultiState : public platform::Cloneable<SequencedMultiState, MonoStateComponent>,
                            public SequencedMultiStateAuthored,
                            public IInitializedSubState {
  public:
    SequencedMultiState() = default;
    SequencedMultiState(const SequencedMultiState& o) : Cloneable(o), SequencedMultiStateAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

  private:
    void EnterCurrent();
    void OnChildFinished(IActorState* child);
    void LeaveRunningChildren();
    platform::Routine Cooldown();
    platform::Routine RestartNextFrame();

    StateList _instanceStates;
    size_t _currentStateIndex = 0;
    bool _isRunningStates = false;
    bool _isInitialized = false;
    int _loopCountInFrame = 0;
    int _lastUpdatedFrame = 0;
    platform::RoutineHandle _coroutine;
    LeaveCount _leaves;
};

struct RedirectedStateAuthored {
    platform::Ref<MonoStateComponent> _monoState;
};

// Forwards to another state and finishes with it; without one it finishes on entry.
class RedirectedState : public platform::Cloneable<RedirectedState, MonoStateComponent>,
                        public RedirectedStateAuthored,
                        public IInitializedSubState {
  public:
    RedirectedState() = default;
    RedirectedState(const RedirectedState& o) : Cloneable(o), RedirectedStateAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;
    bool IsNull() const { return !_monoState; }
    // The inspector's tint: blue while no target is set, green once one is.
    platform::Color GetFieldColor() const {
        return IsNull() ? platform::Color(0.0f, 0.7f, 1.0f) : platform::Color(0.0f, 1.0f, 0.7f);
    }

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void OnTargetFinished(IActorState*) { FinishIfNot(); }

    // The target entered, so the exit leaves that one even if the reference changed.
    platform::Ref<MonoStateComponent> _entered;
    bool _isInitialized = false;
};

}  // namespace varnel
