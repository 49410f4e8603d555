#pragma once

#include <optional>
#include <unordered_map>

#include "framework/animation/execution/MainBehaviourExecutionStates.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/PluggableOptions.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

struct LayerExecutionStateAuthored {
    VariableField<SignalingListGameObjectCVK, SignalingListGameObjectCVK::TList> _layerList;
};

// What the layer runners share: every element of an observable list runs at once while the
// runner is entered, and the list's add, remove and replace events are followed live. An element
// without PluggableOptions is one error and does not run.
class LayerExecutionState : public MainExecutionState, public LayerExecutionStateAuthored {
  public:
    using List = SignalingListGameObjectCVK::TList::element_type;
    using Element = platform::Ref<platform::SceneObject>;

    // The instance running for the element; none when the element has no entry.
    platform::SceneObject* InstanceOf(const platform::SceneObject* element) const;

  protected:
    LayerExecutionState() = default;
    LayerExecutionState(const LayerExecutionState& o)
        : MainExecutionState(o), LayerExecutionStateAuthored(o) {}

    // How the element runs; none for an element this runner ignores.
    virtual std::optional<PluggableType> KindOf(const PluggableOptions& options) const = 0;
    virtual void OnBeforeBegin(MainBehaviour& main) { (void)main; }
    virtual bool GivesUpdateHandler() const { return false; }
    virtual bool LogsBeginningAtEntry() const { return false; }

    void OnActorEnter() override;
    void OnActorExit() override;
    void OnOtherStop(IMainBehaviour&) override {}
    // The executed states and mains hear the data update while the runner is entered.
    void UpdateExecuted(IMainBehaviour* main);

  private:
    struct Executed {
        platform::Ref<platform::SceneObject> instance;
        platform::Ref<PluggableOptions> options;
        PluggableType kind = PluggableType::State;
        platform::Ref<MainBehaviour> main;
        platform::InterfaceRef<IActorState> state;
    };

    void Begin(const Element& element);
    void Stop(const Element& element);
    void BeginMain(const Element& element, PluggableOptions& options);
    void BeginState(const Element& element, PluggableOptions& options);
    void OnAdded(List& list, const Element& element);
    void OnRemoved(List& list, const Element& element);
    void OnReplaced(List& list, int index, const Element& old, const Element& element);
    void OnPluggedMainStop(IMainBehaviour& main);
    void OnPluggedStateFinish(IActorState* state);
    // Removes the element of the finished or stopped instance from the list when it asks so.
    void RemoveOnFinish(const platform::SceneObject* instance);

    std::shared_ptr<List> _list;
    std::unordered_map<Element, Executed> _executedDictionary;
};

struct LayerMainExecutionStateAuthored {
    // Optional: run at once on every main before it begins.
    platform::Ref<MonoStateComponent> _beforeBeginOperation;
};

// The layer runners of mains, with the optional before-begin operation.
class LayerMainExecutionState : public LayerExecutionState,
                                public LayerMainExecutionStateAuthored,
                                public IInitializedSubState {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    LayerMainExecutionState() = default;
    LayerMainExecutionState(const LayerMainExecutionState& o)
        : LayerExecutionState(o), LayerMainExecutionStateAuthored(o) {}

    void OnGetVariablesFromActor() override { _layerList.Get(VariableBlackboard()); }
    void OnBeforeBegin(MainBehaviour& main) override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

  private:
    bool _isInitialized = false;
};

// Runs every element of the list as a main.
class LayerMainBehaviourExecutionState final
    : public platform::Cloneable<LayerMainBehaviourExecutionState, LayerMainExecutionState> {
  protected:
    std::optional<PluggableType> KindOf(const PluggableOptions&) const override {
        return PluggableType::Main;
    }
};

// Runs every element of the list as a main or as a state, as the element declares.
class LayerMainOrStateExecutionState final
    : public platform::Cloneable<LayerMainOrStateExecutionState, LayerMainExecutionState> {
  protected:
    std::optional<PluggableType> KindOf(const PluggableOptions& options) const override;
    bool GivesUpdateHandler() const override { return true; }
};

// Runs every element of the list as a state; the list is read at every entry.
class LayerPluggableStateExecutionState final
    : public platform::Cloneable<LayerPluggableStateExecutionState, LayerExecutionState> {
  protected:
    void OnActorEnter() override {
        _layerList.Get(VariableBlackboard());
        LayerExecutionState::OnActorEnter();
    }
    std::optional<PluggableType> KindOf(const PluggableOptions&) const override {
        return PluggableType::State;
    }
    bool LogsBeginningAtEntry() const override { return true; }
};

}  // namespace varnel
