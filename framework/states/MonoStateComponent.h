#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/events/LocalEventKeeper.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/IActorState.h"
#include "framework/states/StateFlags.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Behaviour.h"

namespace platform {
class Transform;
}

namespace varnel {

// What an author sets on a state component.
struct MonoStateComponentAuthored {
    bool _showMinimal = true;
    // With a main not yet initialised, entering marks the state running but runs no enter hook.
    bool _dontEnterBeforeInitialized = false;
    // With a main being destroyed, entering marks the state running but runs no enter hook.
    bool _dontEnterOnBeingDestroyed = false;
    std::string _stateKey;
    bool _showNotes = false;
    std::string _type;
    bool _useSpecificBlackboard = false;
    platform::InterfaceRef<IVariableBlackboard> _specificBlackboard;
    bool _insertMainManually = false;
    bool _insertOnce = false;
};

// A state that lives as a component on a scene object; the state classes of every subsystem derive
// from it and override its hooks. It has no frame callbacks of its own: work that runs per frame
// subscribes on entry to the update sources and unsubscribes on exit.
class MonoStateComponent : public ComponentInterfaceBehaviour,
                           public MonoStateComponentAuthored,
                           public virtual IActorState {
  public:
    MonoStateComponent() = default;
    MonoStateComponent(const MonoStateComponent& other)
        : ComponentInterfaceBehaviour(other), MonoStateComponentAuthored(other) {}

    // The object's name, for the state interface as for the component one.
    const std::string& Name() const override { return ComponentInterfaceBehaviour::Name(); }
    IMainBehaviour* Main() const override { return _main.Get(); }
    IActor* Actor() const { return _actor.Get(); }
    IUnit* Unit() const { return _unit.Get(); }
    platform::Transform* MainTransform() const { return _mainTransform.Get(); }
    bool HasMain() const { return _hasMain; }
    bool HasActor() const { return _hasActor; }
    bool HasUnit() const { return _hasUnit; }
    bool IsRunning() const override { return _isRunning; }
    bool IsFinished() const override { return _isFinished; }
    bool IsPoolableScriptableObject() const override { return false; }
    const std::string& StateKey() const { return _stateKey; }
    const std::string& DisplayID() const { return _stateKey; }
    bool ShowNotes() const { return _showNotes; }
    bool InsertMainManually() const { return _insertMainManually; }
    void SetInsertMainManually(bool value) { _insertMainManually = value; }
    IActorState* RealReference() override { return this; }
    StateEvent& onStateFinish() override { return _onStateFinish; }

    void CheckoutEnter(IMainBehaviour* main) override;
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override;
    void CheckoutEnterIfNotRunning(IMainBehaviour* main);
    void CheckoutExitIfRunning();
    // Declares the state finished once per entry; leaving is up to its owner.
    void FinishIfNot();
    // Takes a main without entering; the manual way, so it ignores _insertMainManually.
    void InsertMain(IMainBehaviour* main);
    void UpdateDataRecursively(IMainBehaviour* main) override;

    IActorState* GetPluggableInstance(IScriptableObjectPool* soPool, IGameObjectPoolKeeper* goPool) override;
    void HandleIfPluggableInstance() override;

    // The specific blackboard when used; else the one taken from a main that owns a blackboard.
    IVariableBlackboard* VariableBlackboard() const;
    // The main's update sources (none when it offers none), the static updater without a main.
    IUpdateBehaviour* UpdateBehaviour() const;
    ILateUpdateBehaviour* LateUpdateBehaviour() const;
    IFixedUpdateBehaviour* FixedUpdateBehaviour() const;
    IGameObjectPoolKeeper* GOPool() const;
    // Gates the state's extra log lines; false without a main.
    bool CanDebug() const;

    // Local events go to the main's table, or to the state's own table without a main.
    void RegisterLocalEvent(const EventSignalContainer* signal, const EventAction& action);
    void UnregisterLocalEvent(const EventSignalContainer* signal, const EventAction& action);
    void RaiseLocalEvent(const EventSignalContainer* signal);
    template <class TContainer, class TSignal, class TArg>
    void RegisterLocalEvent(const TContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (!signal) return;
        if (_hasMain && Main())
            return Main()->template RegisterLocalEvent<TContainer, TSignal, TArg>(signal, action);
        _customLocalEventKeeper.Register<TContainer, TSignal, TArg>(signal, action);
    }
    template <class TContainer, class TSignal, class TArg>
    void UnregisterLocalEvent(const TContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (!signal) return;
        if (_hasMain && Main())
            return Main()->template UnregisterLocalEvent<TContainer, TSignal, TArg>(signal, action);
        _customLocalEventKeeper.Unregister<TContainer, TSignal, TArg>(signal, action);
    }
    template <class TContainer, class TSignal, class TArg>
    void RaiseLocalEvent(const TContainer* signal, TArg arg) {
        if (!signal) return;
        if (_hasMain && Main())
            return Main()->template RaiseLocalEvent<TContainer, TSignal, TArg>(signal, arg);
        _customLocalEventKeeper.Raise<TContainer, TSignal, TArg>(signal, arg);
    }
    template <class TArg>
    void RegisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (_hasMain && Main()) return Main()->template RegisterStringLocalEvent<TArg>(id, action);
        _customLocalEventKeeper.RegisterString<TArg>(id, action);
    }
    template <class TArg>
    void UnregisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (_hasMain && Main()) return Main()->template UnregisterStringLocalEvent<TArg>(id, action);
        _customLocalEventKeeper.UnregisterString<TArg>(id, action);
    }
    template <class TArg>
    void RaiseStringLocalEvent(const std::string& id, TArg arg) {
        if (_hasMain && Main()) return Main()->template RaiseStringLocalEvent<TArg>(id, arg);
        _customLocalEventKeeper.RaiseString<TArg>(id, arg);
    }
    // The table used when the state has no main.
    LocalEventKeeper& CustomLocalEventKeeper() { return _customLocalEventKeeper; }

    // Forward to the main's configured-update handler; without a main or handler, nothing.
    void RegisterConfiguredUpdate(const std::string& key, const std::string& updateName,
                                  const platform::Delegate<void()>& action);
    void UnregisterConfiguredUpdate(const std::string& key, const platform::Delegate<void()>& action);

    virtual StateFlags Flags() const;
    virtual void ValidateOrGetStates() {}
    virtual void OnFirstEnable() {}
    virtual std::string Description() const { return "No Description"; }
    // Forgets that a main was taken, so _insertOnce allows one more insertion.
    virtual void ResetInsertions() { _insertedOnce = false; }

    void OnEnable() override;

  protected:
    virtual void OnGetVariablesFromAny() {}
    virtual void OnGetVariablesFromActor() {}
    virtual void OnGetVariablesFromBlackboardOwner() {}
    virtual void OnGetVariablesFromBBMain() {}
    virtual void OnGetVariablesFromUnit() {}
    virtual void OnRecursiveDataUpdate(IMainBehaviour* /*main*/) {}
    virtual void OnActorEnter() {}
    virtual void OnBBMainEnter() {}
    virtual void OnUnitEnter() {}
    virtual void OnNonMainEnter() {}
    virtual void OnAnyEnter() {}
    virtual void OnAnyMainEnter() {}
    virtual void OnActorExit() {}
    virtual void OnBBMainExit() {}
    virtual void OnUnitExit() {}
    virtual void OnNonMainExit() {}
    virtual void OnAnyExit() {}
    virtual void OnAnyMainExit() {}

  private:
    // Works out the main's kind once, so entering and leaving dispatch on flags.
    void Insert(IMainBehaviour* main);
    bool InsertionBlocked() const { return _insertOnce && _insertedOnce; }

    bool _enableRunOnce = false;
    platform::InterfaceRef<IMainBehaviour> _main;
    platform::InterfaceRef<IActor> _actor;
    platform::InterfaceRef<IUnit> _unit;
    platform::Ref<platform::Transform> _mainTransform;
    bool _hasMain = false;
    bool _hasActor = false;
    bool _hasBlackboardMain = false;
    bool _hasUnit = false;
    platform::InterfaceRef<IVariableBlackboard> _variableBlackboard;
    bool _insertedOnce = false;
    bool _isRunning = false;
    bool _isFinished = false;
    StateEvent _onStateFinish;
    bool _isCurrentlyPluggableRetrieval = false;
    LocalEventKeeper _customLocalEventKeeper;
};

}  // namespace varnel
