#pragma once

#include "framework/fields/VarField.h"
#include "framework/fields/VariableField.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class IGameObjectPoolKeeper;

struct MainExecutionStateAuthored {
    // Optional: the actor relates to the executed main under the first, the main to the actor
    // under the second, while the main runs.
    platform::Ref<RelationKey> _relationThisToOther;
    platform::Ref<RelationKey> _relationOtherToThis;
};

// What the runners that start mains on their actor's behalf share: turning an element into an
// instance, relating it to the actor and listening to its own stop.
class MainExecutionState : public MonoStateComponent, public MainExecutionStateAuthored {
  public:
    MainBehaviour* ExecutedMain() const { return _executedMain.Get(); }

  protected:
    MainExecutionState() = default;
    MainExecutionState(const MainExecutionState& o) : MonoStateComponent(o), MainExecutionStateAuthored(o) {}

    // A template is served by the pool keeper, a scene object is used as it is.
    platform::SceneObject* Instance(platform::SceneObject* element, IGameObjectPoolKeeper* pool);
    // The owner main of the instance's relation object.
    static MainBehaviour& OwnerMainOf(platform::SceneObject& instance);
    // Strict relations fail on a taken key; the others add or remove a further relative.
    virtual bool StrictRelations() const { return false; }
    void Relate(MainBehaviour& main);
    void Unrelate(MainBehaviour& main);

    // Starts watching the main as the one executed.
    void Track(MainBehaviour& main);
    // The runner's own stop: the stop handler does not run.
    void StopExecuted();
    // The executed main stopped by itself: relations and listener go, the main is forgotten.
    void ForgetExecuted();
    // Called when the executed main stops by itself, after it is forgotten.
    virtual void OnOtherStop(IMainBehaviour& main) = 0;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

  private:
    void OnExecutedStop(IMainBehaviour& main);

    platform::Ref<MainBehaviour> _executedMain;
};

struct MainBehaviourExecutionStateAuthored {
    bool _fromPrefab = false;
    VariableField<GameObjectCVK, platform::Ref<platform::SceneObject>> _prefab;
    VariableField<GameObjectCVK, platform::Ref<platform::SceneObject>> _nonPrefab;
};

// Runs one fixed main while entered; finishes when that main stops by itself.
class MainBehaviourExecutionState final
    : public platform::Cloneable<MainBehaviourExecutionState, MainExecutionState>,
      public MainBehaviourExecutionStateAuthored {
  public:
    MainBehaviourExecutionState() = default;
    MainBehaviourExecutionState(const MainBehaviourExecutionState& o)
        : Cloneable(o), MainBehaviourExecutionStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    bool StrictRelations() const override { return true; }
    void OnOtherStop(IMainBehaviour&) override { FinishIfNot(); }
};

struct IndexSelectionMainBehaviourExecutionStateAuthored {
    VariableField<IListGameObjectCVK, IListGameObjectCVK::TList> _executedPrefabs;
    VariableField<intCVK, int> _currentIndex;
    VariableField<boolCVK, bool> _canContinueIfTransition;
    VarField<boolCVK, bool> _forceAllowedTrigger;
    // Read on the executed main's own blackboard.
    platform::Ref<boolCVK> _allowTransitionToAbilityCVK;
    bool _enableAutoTransitions = true;
    bool _incrementCurrentIndexOnTransition = false;
};

// Runs the element at an index, chosen once per entry; the executed main is cut short when it
// allows a transition (or one is forced) while the character may continue, which finishes the
// runner.
class IndexSelectionMainBehaviourExecutionState final
    : public platform::Cloneable<IndexSelectionMainBehaviourExecutionState, MainExecutionState>,
      public IndexSelectionMainBehaviourExecutionStateAuthored {
  public:
    IndexSelectionMainBehaviourExecutionState() = default;
    IndexSelectionMainBehaviourExecutionState(const IndexSelectionMainBehaviourExecutionState& o)
        : Cloneable(o), IndexSelectionMainBehaviourExecutionStateAuthored(o) {}

    platform::Event<>& onTransition() { return _onTransition; }

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnOtherStop(IMainBehaviour&) override { FinishIfNot(); }

  private:
    void ExecuteCurrentIndex();
    void TryTransition(const bool&);
    void OnContinueChanged(const bool&);
    bool TransitionAllowed();
    void Transition();
    void StopListeningToTransition();

    platform::Ref<platform::SceneObject> _currentGameObject;
    IVariable<bool>* _allowTransitionToAbility = nullptr;
    bool _registeredToTransition = false;
    bool _registeredForContinue = false;
    platform::Event<> _onTransition;
};

struct IterationMainBehaviourExecutionStateAuthored {
    VariableField<IListGameObjectCVK, IListGameObjectCVK::TList> _executedPrefabs;
    VariableField<intCVK, int> _currentIndex;
    VariableField<boolCVK, bool> _canContinueIteration;
    VariableField<boolCVK, bool> _runningFlag;
    bool _finishWhenResetIndex = false;
};

// Runs the elements of a list one after another; the index variable drives it, and the executed
// main stopping by itself moves it on (or finishes the runner).
class IterationMainBehaviourExecutionState
    : public platform::Cloneable<IterationMainBehaviourExecutionState, MainExecutionState>,
      public IterationMainBehaviourExecutionStateAuthored {
  public:
    using RunnerEvent = platform::Event<IterationMainBehaviourExecutionState&>;

    IterationMainBehaviourExecutionState() = default;
    IterationMainBehaviourExecutionState(const IterationMainBehaviourExecutionState& o)
        : Cloneable(o), IterationMainBehaviourExecutionStateAuthored(o) {}

    RunnerEvent& onBeginNewIndex() { return _onBeginNewIndex; }
    RunnerEvent& onBeforeIndexReset() { return _onBeforeIndexReset; }

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    // An index outside the list is one error and starts nothing.
    virtual void ExecuteCurrentIndex();
    virtual void OnCurrentIndexChanged(const int& index);
    // After the new main is initialised and before it begins.
    virtual void OnAfterCurrentChanged() {}
    void OnOtherStop(IMainBehaviour& main) override;

  private:
    void IndexChanged(const int& index) { OnCurrentIndexChanged(index); }
    int Count();

    platform::Ref<platform::SceneObject> _currentGameObject;
    RunnerEvent _onBeginNewIndex;
    RunnerEvent _onBeforeIndexReset;
};

struct SelectionMainBehaviourExecutionStateAuthored {
    VariableField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>> _goPool;
    VariableField<GenericKeyGameObjectDictionaryCVK, GenericKeyGameObjectDictionaryCVK::TDictionary>
        _behaviourDictionary;
    VariableField<GenericKeyCVK, platform::Ref<GenericKey>> _currentSelection;
    VariableField<boolCVK, bool> _runningFlag;
};

// Runs the element a key selects from a dictionary, again on every change of the key. The
// selected main is begun as it is, not initialised by the runner.
class SelectionMainBehaviourExecutionState
    : public platform::Cloneable<SelectionMainBehaviourExecutionState, MainExecutionState>,
      public SelectionMainBehaviourExecutionStateAuthored {
  public:
    SelectionMainBehaviourExecutionState() = default;
    SelectionMainBehaviourExecutionState(const SelectionMainBehaviourExecutionState& o)
        : Cloneable(o), SelectionMainBehaviourExecutionStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    // A key the dictionary lacks is one error and starts nothing.
    virtual void ExecuteCurrent();
    virtual void OnCurrentIndexChanged(const platform::Ref<GenericKey>& key);
    virtual void OnAfterCurrentChanged() {}
    void OnOtherStop(IMainBehaviour& main) override;

  private:
    void SelectionChanged(const platform::Ref<GenericKey>& key) { OnCurrentIndexChanged(key); }

    platform::Ref<platform::SceneObject> _currentGameObject;
};

}  // namespace varnel
