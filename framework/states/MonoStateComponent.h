#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/LocalEventKeeper.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/IActorState.h"
#include "framework/states/StateFlags.h"
#include "platform/core/Delegate.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"

namespace platform {
class Transform;
}

namespace varnel {

class BaseVariableBlackboard;
class IUpdateBehaviour;
class IFixedUpdateBehaviour;
class ILateUpdateBehaviour;

// What an author sets on a state component.
struct MonoStateComponentAuthored {
    // Inspector only: the short form of the settings.
    bool _showMinimal = true;
    // With a main not yet initialised, entering marks the state running but runs no enter hook.
    bool _dontEnterBeforeInitialized = false;
    // With a main being destroyed, likewise.
    bool _dontEnterOnBeingDestroyed = false;
    std::string _stateKey;
    // Inspector only.
    bool _showNotes = false;
    std::string _type;
    // The local events of a state entered without a main.
    platform::Ref<LocalEventKeeper> _customLocalEventKeeper;
    bool _useSpecificBlackboard = false;
    platform::Ref<BaseVariableBlackboard> _specificBlackboard;
    // Entering does not take the main; only InsertMain does.
    bool _insertMainManually = false;
    // The main is taken the first time only, until ResetInsertions.
    bool _insertOnce = false;
};

// A state that lives as a component on a scene object; the state classes of every subsystem derive
// from it and override its hooks. Entering takes the main and runs the hooks of its kind.
class MonoStateComponent : public ComponentInterfaceBehaviour,
                           public MonoStateComponentAuthored,
                           public IActorState {
  public:
    MonoStateComponent() = default;
    MonoStateComponent(const MonoStateComponent& other)
        : ComponentInterfaceBehaviour(other), MonoStateComponentAuthored(other) {}

    const std::string& Name() const override { return platform::Behaviour::Name(); }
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

    void CheckoutEnter(IMainBehaviour* main) override;
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override {
        CheckoutEnter(main);
        CheckoutExit();
    }
    void CheckoutEnterIfNotRunning(IMainBehaviour* main) {
        if (!_isRunning) CheckoutEnter(main);
    }
    void CheckoutExitIfRunning() {
        if (_isRunning) CheckoutExit();
    }
    IActorState* RealReference() override { return this; }
    StateEvent& onStateFinish() override { return _onStateFinish; }
    // A component on a template is served as a pooled instance; any other answers itself.
    IActorState* GetPluggableInstance(IScriptableObjectPool* soPool, IGameObjectPoolKeeper* goPool) override;
    void UpdateDataRecursively(IMainBehaviour* main) override;
    // A pooled instance goes back to its pool when its user is done with it.
    void HandleIfPluggableInstance() override;

    // Running when running, plus Finished when finished.
    virtual StateFlags Flags() const;
    virtual void ValidateOrGetStates() {}
    virtual std::string Description() const { return "No Description"; }
    // Forgets that a main was taken, so _insertOnce allows one more insertion.
    virtual void ResetInsertions() { _insertedOnce = false; }

    // Declares the state finished once per entry; it stays running.
    void FinishIfNot();
    // Takes a main without entering (the manual way); once only with _insertOnce.
    void InsertMain(IMainBehaviour* main);

    // The first enable runs OnFirstEnable; later ones do nothing here.
    void OnEnable() override;
    // A running state that goes is left, so it gives back what its entry took.
    void OnRelease() override;

    // Inspector aids; nothing at run time depends on them.
    void MaximizeInfo() { _showMinimal = false; }
    void MinimizeInfo() { _showMinimal = true; }
    bool HideInsertOnce() const { return _insertMainManually || _showMinimal; }
    bool ShowSpecificBlackboard() const { return _useSpecificBlackboard && !_showMinimal; }
    bool ShouldHaveBlackboard() const { return _hasBlackboardMain || _hasActor || _useSpecificBlackboard; }
    // Takes the first main on the object or above it, without touching the kind flags.
    void ValidateDataRetrievalByParentMain();

    // The specific blackboard when so configured, else the main's when it owns one, else none.
    IVariableBlackboard* VariableBlackboard() const;
    // The main's update sources, or the static updater without a main.
    IUpdateBehaviour* UpdateBehaviour() const;
    IFixedUpdateBehaviour* FixedUpdateBehaviour() const;
    ILateUpdateBehaviour* LateUpdateBehaviour() const;
    // False without a main.
    bool CanDebug() const;
    // The main's scene-object pool keeper, or the application's without a main.
    IGameObjectPoolKeeper* GOPool() const;
    // Configured updates go to the main's handler; nothing happens without one.
    void RegisterConfiguredUpdate(const std::string& key, const std::string& updateName,
                                  const platform::Delegate<void()>& action);
    void UnregisterConfiguredUpdate(const std::string& key, const platform::Delegate<void()>& action);

    // Local events: with a main, through the main's; without one, the state's own keeper. A null
    // or destroyed event asset is ignored; the string forms test nothing.
    void RegisterLocalEvent(EventSignalContainer* signal, const EventAction& action);
    void UnregisterLocalEvent(EventSignalContainer* signal, const EventAction& action);
    void RaiseLocalEvent(EventSignalContainer* signal);
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RegisterLocalEvent(TEventSignalContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (!Usable(signal)) return;
        if (IMainBehaviour* main = RoutedMain()) {
            main->template RegisterLocalEvent<TEventSignalContainer, TEventSignal, TArg>(signal, action);
        } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
            keeper->Register<TEventSignalContainer, TEventSignal, TArg>(signal, action);
        }
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void UnregisterLocalEvent(TEventSignalContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (!Usable(signal)) return;
        if (IMainBehaviour* main = RoutedMain()) {
            main->template UnregisterLocalEvent<TEventSignalContainer, TEventSignal, TArg>(signal, action);
        } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
            keeper->Unregister<TEventSignalContainer, TEventSignal, TArg>(signal, action);
        }
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RaiseLocalEvent(TEventSignalContainer* signal, const TArg& arg) {
        if (!Usable(signal)) return;
        if (IMainBehaviour* main = RoutedMain()) {
            main->template RaiseLocalEvent<TEventSignalContainer, TEventSignal, TArg>(signal, arg);
        } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
            keeper->Raise<TEventSignalContainer, TEventSignal, TArg>(signal, arg);
        }
    }
    template <class TArg>
    void RegisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (IMainBehaviour* main = RoutedMain()) {
            main->template RegisterStringLocalEvent<TArg>(id, action);
        } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
            keeper->RegisterString<TArg>(id, action);
        }
    }
    template <class TArg>
    void UnregisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (IMainBehaviour* main = RoutedMain()) {
            main->template UnregisterStringLocalEvent<TArg>(id, action);
        } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
            keeper->UnregisterString<TArg>(id, action);
        }
    }
    template <class TArg>
    void RaiseStringLocalEvent(const std::string& id, const TArg& arg) {
        if (IMainBehaviour* main = RoutedMain()) {
            main->template RaiseStringLocalEvent<TArg>(id, arg);
        } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
            keeper->RaiseString<TArg>(id, arg);
        }
    }

  protected:
    virtual void OnFirstEnable() {}
    // Insertion hooks, run when a main is taken.
    virtual void OnGetVariablesFromAny() {}
    virtual void OnGetVariablesFromActor() {}
    virtual void OnGetVariablesFromBlackboardOwner() {}
    virtual void OnGetVariablesFromBBMain() {}
    virtual void OnGetVariablesFromUnit() {}
    virtual void OnRecursiveDataUpdate(IMainBehaviour* main) { (void)main; }
    // Enter hooks: [OnBBMainEnter], one of OnActorEnter / OnUnitEnter / OnNonMainEnter,
    // [OnAnyMainEnter], OnAnyEnter; the exit hooks mirror them.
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
    template <class TAsset>
    static bool Usable(const TAsset* signal) {
        return signal && !signal->IsDestroyed();
    }
    IMainBehaviour* RoutedMain() const { return _main.Get(); }

    void Insert(IMainBehaviour* main);

    platform::InterfaceRef<IMainBehaviour> _main;
    platform::InterfaceRef<IActor> _actor;
    platform::InterfaceRef<IUnit> _unit;
    platform::Ref<platform::Transform> _mainTransform;
    bool _hasMain = false;
    bool _hasActor = false;
    bool _hasBlackboardMain = false;
    bool _hasUnit = false;
    platform::InterfaceRef<IVariableBlackboard> _variableBlackboard;
    bool _enableRunOnce = false;
    bool _insertedOnce = false;
    bool _isCurrentlyPluggableRetrieval = false;
    bool _isRunning = false;
    bool _isFinished = false;
    // Left by its release: an owner going in the same teardown that leaves it again is no misuse.
    bool _leftAsItWent = false;
    StateEvent _onStateFinish;
};

}  // namespace varnel
