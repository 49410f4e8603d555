#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/states/IActorState.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Behaviour.h"

namespace platform {
class Transform;
}

namespace varnel {

class IActor;
class IUnit;
class IUpdateBehaviour;
class IFixedUpdateBehaviour;
class ILateUpdateBehaviour;

struct MonoStateComponentAuthored {
    bool _showMinimal = true;
    // With a main not yet initialised, entering marks the state running and runs no hook.
    bool _dontEnterBeforeInitialized = false;
    // With a main being destroyed, entering marks the state running and runs no hook.
    bool _dontEnterOnBeingDestroyed = false;
    // The key state references find this component by.
    std::string _stateKey;
    bool _useSpecificBlackboard = false;
    platform::InterfaceRef<IVariableBlackboard> _specificBlackboard;
    // Entering does not take the main; only InsertMain does.
    bool _insertMainManually = false;
    // The main is taken only once, until ResetInsertions.
    bool _insertOnce = false;
};

// A state that lives as a component on a scene object; the state classes of every subsystem derive
// from it and override its hooks. It gets no frame callbacks of its own: states subscribe to
// their main's update sources on entry.
class MonoStateComponent : public platform::Behaviour, public MonoStateComponentAuthored, public IActorState {
  public:
    MonoStateComponent() = default;
    MonoStateComponent(const MonoStateComponent& o)
        : platform::Behaviour(o), MonoStateComponentAuthored(o), IActorState(o) {}

    const std::string& Name() const override { return platform::Behaviour::Name(); }
    IMainBehaviour* Main() const override { return _main; }
    IActor* Actor() const { return _actor; }
    IUnit* Unit() const { return _unit; }
    platform::Transform* MainTransform() const { return _mainTransform; }
    bool HasMain() const { return _hasMain; }
    bool HasActor() const { return _hasActor; }
    bool HasUnit() const { return _hasUnit; }
    bool IsRunning() const override { return _isRunning; }
    bool IsFinished() const override { return _isFinished; }
    bool IsPoolableScriptableObject() const override { return false; }
    const std::string& StateKey() const { return _stateKey; }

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
    void FinishIfNot();
    void InsertMain(IMainBehaviour* main);
    virtual void ResetInsertions() { _insertedOnce = false; }

    IActorState* RealReference() override { return this; }
    StateEvent& onStateFinish() override { return _onStateFinish; }
    IActorState* GetPluggableInstance(IScriptableObjectPool*, IGameObjectPoolKeeper*) override {
        return this;
    }
    void UpdateDataRecursively(IMainBehaviour* main) override;
    void HandleIfPluggableInstance() override {}

    IVariableBlackboard* VariableBlackboard() const;
    // The main's update sources, or the static updater without a main.
    IUpdateBehaviour* UpdateBehaviour() const;
    IFixedUpdateBehaviour* FixedUpdateBehaviour() const;
    ILateUpdateBehaviour* LateUpdateBehaviour() const;
    // Gates the extra log lines; false without a main.
    bool CanDebug() const;

  protected:
    virtual void OnGetVariablesFromAny() {}
    virtual void OnGetVariablesFromActor() {}
    virtual void OnGetVariablesFromBlackboardOwner() {}
    virtual void OnGetVariablesFromBBMain() {}
    virtual void OnGetVariablesFromUnit() {}
    virtual void OnRecursiveDataUpdate(IMainBehaviour*) {}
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
    void Insert(IMainBehaviour* main);

    IMainBehaviour* _main = nullptr;
    IActor* _actor = nullptr;
    IUnit* _unit = nullptr;
    platform::Transform* _mainTransform = nullptr;
    bool _hasMain = false;
    bool _hasActor = false;
    bool _hasBlackboardMain = false;
    bool _hasUnit = false;
    IVariableBlackboard* _variableBlackboard = nullptr;
    bool _insertedOnce = false;
    bool _isRunning = false;
    bool _isFinished = false;
    StateEvent _onStateFinish;
};

}  // namespace varnel
