#include "framework/states/MonoStateComponent.h"

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

void MonoStateComponent::Insert(IMainBehaviour* main) {
    _main = main;
    _hasMain = main != nullptr;
    _mainTransform = GetTransform();
    if (main) {
        _mainTransform = main->GetTransform();
        auto* actor = dynamic_cast<IActor*>(main);
        _actor = actor;
        _hasActor = actor != nullptr;
        _hasBlackboardMain = main->OwnsBlackboard();
        if (_hasBlackboardMain) {
            auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main);
            if (!owner) owner = main->GetComponent<IVariableBlackboardOwner>();
            _variableBlackboard = owner ? &owner->VariableBlackboard() : nullptr;
            _mainTransform = main->MovementTransform();
            OnGetVariablesFromBlackboardOwner();
            OnGetVariablesFromBBMain();
        }
        if (_hasActor) {
            _variableBlackboard = &actor->VariableBlackboard();
            _mainTransform = actor->MovementTransform();
            OnGetVariablesFromActor();
        } else {
            auto* unit = dynamic_cast<IUnit*>(main);
            _unit = unit;
            _hasUnit = unit != nullptr;
            if (unit) {
                _mainTransform = unit->MovementTransform();
                OnGetVariablesFromUnit();
            }
        }
    }
    OnGetVariablesFromAny();
}

void MonoStateComponent::CheckoutEnter(IMainBehaviour* main) {
    // The main is taken before the running test, so a refused re-entry still takes it.
    if (!_insertMainManually && !InsertionBlocked()) {
        _insertedOnce = true;
        Insert(main);
    }
    if (_isRunning) {
        const std::string mainName = main ? main->Name() : std::string();
        platform::Log::Error("You cannot enter a state that you have already entered." + Name() + "-" +
                             mainName + "-" + platform::ShortTypeName(typeid(*this)));
        return;
    }
    if (CanDebug())
        platform::Log::Message("Entered " + Name() + "-" + platform::ShortTypeName(typeid(*this)));
    _isRunning = true;
    _isFinished = false;
    if (IMainBehaviour* taken = Main()) {
        if (_dontEnterOnBeingDestroyed && taken->IsBeingDestroyed()) return;
        if (_dontEnterBeforeInitialized && !taken->IsInitialized()) return;
    }
    if (_hasBlackboardMain) OnBBMainEnter();
    if (_hasActor) {
        OnActorEnter();
    } else if (_hasUnit) {
        OnUnitEnter();
    } else {
        OnNonMainEnter();
    }
    if (_hasMain) OnAnyMainEnter();
    OnAnyEnter();
}

void MonoStateComponent::CheckoutExit() {
    if (!_isRunning) {
        platform::Log::Error("You cannot exit a state that you haven't entered." + Name());
        return;
    }
    _isRunning = false;
    if (_hasBlackboardMain) OnBBMainExit();
    if (_hasActor) {
        OnActorExit();
    } else if (_hasUnit) {
        OnUnitExit();
    } else {
        OnNonMainExit();
    }
    if (_hasMain) OnAnyMainExit();
    OnAnyExit();
}

void MonoStateComponent::CheckoutInstant(IMainBehaviour* main) {
    CheckoutEnter(main);
    CheckoutExit();
}

void MonoStateComponent::CheckoutEnterIfNotRunning(IMainBehaviour* main) {
    if (!_isRunning) CheckoutEnter(main);
}

void MonoStateComponent::CheckoutExitIfRunning() {
    if (_isRunning) CheckoutExit();
}

void MonoStateComponent::FinishIfNot() {
    if (_isFinished) return;
    _isFinished = true;
    _onStateFinish.Raise(static_cast<IActorState*>(this));
    if (CanDebug()) platform::Log::Message(Name() + " Finished");
}

void MonoStateComponent::InsertMain(IMainBehaviour* main) {
    if (InsertionBlocked()) return;
    _insertedOnce = true;
    Insert(main);
}

void MonoStateComponent::UpdateDataRecursively(IMainBehaviour* main) {
    if (_isRunning && !InsertionBlocked()) {
        _insertedOnce = true;
        Insert(main);
    }
    OnRecursiveDataUpdate(main);
}

IActorState* MonoStateComponent::GetPluggableInstance(IScriptableObjectPool*, IGameObjectPoolKeeper* goPool) {
    platform::SceneObject* object = GetSceneObject();
    if (!object || !object->IsTemplate()) return this;
    if (!goPool) {
        platform::Log::Error("No object pool to take an instance of the template state " + Name() + " from");
        return nullptr;
    }
    platform::SceneObject* taken = goPool->Retrieve(object);
    auto* state = taken ? taken->GetComponent<MonoStateComponent>() : nullptr;
    if (!state) {
        platform::Log::Error("The pooled instance of the template state " + Name() + " holds no state");
        return nullptr;
    }
    state->_isCurrentlyPluggableRetrieval = true;
    return state;
}

void MonoStateComponent::HandleIfPluggableInstance() {
    if (!_isCurrentlyPluggableRetrieval) return;
    _isCurrentlyPluggableRetrieval = false;
    if (auto* member = GetComponent<IGameObjectPoolMember>()) member->ReturnPool();
}

IVariableBlackboard* MonoStateComponent::VariableBlackboard() const {
    if (_useSpecificBlackboard) return _specificBlackboard.Get();
    return _hasBlackboardMain ? _variableBlackboard.Get() : nullptr;
}

IUpdateBehaviour* MonoStateComponent::UpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<IUpdateBehaviour*>(Main());
}

ILateUpdateBehaviour* MonoStateComponent::LateUpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<ILateUpdateBehaviour*>(Main());
}

IFixedUpdateBehaviour* MonoStateComponent::FixedUpdateBehaviour() const {
    if (!_hasMain) return StaticUpdater::Instance();
    return dynamic_cast<IFixedUpdateBehaviour*>(Main());
}

IGameObjectPoolKeeper* MonoStateComponent::GOPool() const {
    IMainBehaviour* main = Main();
    return main ? main->GOPool() : DefaultPoolProvider::GetGOPool();
}

bool MonoStateComponent::CanDebug() const {
    IMainBehaviour* main = Main();
    return main && main->CanDebug();
}

void MonoStateComponent::RegisterLocalEvent(const EventSignalContainer* signal, const EventAction& action) {
    if (!signal) return;
    if (IMainBehaviour* main = Main()) return main->RegisterLocalEvent(signal, action);
    _customLocalEventKeeper.Register(signal, action);
}

void MonoStateComponent::UnregisterLocalEvent(const EventSignalContainer* signal, const EventAction& action) {
    if (!signal) return;
    if (IMainBehaviour* main = Main()) return main->UnregisterLocalEvent(signal, action);
    _customLocalEventKeeper.Unregister(signal, action);
}

void MonoStateComponent::RaiseLocalEvent(const EventSignalContainer* signal) {
    if (!signal) return;
    if (IMainBehaviour* main = Main()) return main->RaiseLocalEvent(signal);
    _customLocalEventKeeper.Raise(signal);
}

void MonoStateComponent::RegisterConfiguredUpdate(const std::string& key, const std::string& updateName,
                                                  const platform::Delegate<void()>& action) {
    IMainBehaviour* main = Main();
    IConfiguredUpdateBehaviour* handler = main ? main->ConfiguredUpdateHandler() : nullptr;
    if (handler) handler->RegisterConfiguredUpdate(key, updateName, action);
}

void MonoStateComponent::UnregisterConfiguredUpdate(const std::string& key,
                                                    const platform::Delegate<void()>& action) {
    IMainBehaviour* main = Main();
    IConfiguredUpdateBehaviour* handler = main ? main->ConfiguredUpdateHandler() : nullptr;
    if (handler) handler->UnregisterConfiguredUpdate(key, action);
}

StateFlags MonoStateComponent::Flags() const {
    StateFlags flags = StateFlags::Nothing;
    if (_isRunning) flags = flags | StateFlags::Running;
    if (_isFinished) flags = flags | StateFlags::Finished;
    return flags;
}

void MonoStateComponent::OnEnable() {
    if (_enableRunOnce) return;
    _enableRunOnce = true;
    OnFirstEnable();
}

}  // namespace varnel
