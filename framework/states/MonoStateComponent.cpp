#include "framework/states/MonoStateComponent.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/objects/Transform.h"

namespace varnel {

void MonoStateComponent::Insert(IMainBehaviour* main) {
    _main = main;
    _hasMain = main != nullptr;
    _mainTransform = GetTransform();
    if (main) {
        if (platform::Transform* transform = main->GetTransform()) _mainTransform = transform;
        _actor = dynamic_cast<IActor*>(main);
        _hasActor = _actor != nullptr;
        _hasBlackboardMain = main->OwnsBlackboard();
        if (_hasBlackboardMain) {
            if (auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main))
                _variableBlackboard = &owner->VariableBlackboard();
            if (auto* mainBehaviour = dynamic_cast<MainBehaviour*>(main)) {
                if (platform::Transform* moved = mainBehaviour->MovementTransform()) _mainTransform = moved;
            }
            OnGetVariablesFromBlackboardOwner();
            OnGetVariablesFromBBMain();
        }
        if (_hasActor) {
            _variableBlackboard = &_actor->VariableBlackboard();
            if (platform::Transform* moved = _actor->MovementTransform()) _mainTransform = moved;
            OnGetVariablesFromActor();
        } else {
            _unit = dynamic_cast<IUnit*>(main);
            _hasUnit = _unit != nullptr;
            if (_hasUnit) {
                if (auto* mainBehaviour = dynamic_cast<MainBehaviour*>(main)) {
                    if (platform::Transform* moved = mainBehaviour->MovementTransform())
                        _mainTransform = moved;
                }
                OnGetVariablesFromUnit();
            }
        }
    }
    OnGetVariablesFromAny();
}

void MonoStateComponent::InsertMain(IMainBehaviour* main) {
    if (_insertOnce && _insertedOnce) return;
    _insertedOnce = true;
    Insert(main);
}

void MonoStateComponent::UpdateDataRecursively(IMainBehaviour* main) {
    if (_isRunning && !(_insertOnce && _insertedOnce)) {
        _insertedOnce = true;
        Insert(main);
    }
    OnRecursiveDataUpdate(main);
}

void MonoStateComponent::CheckoutEnter(IMainBehaviour* main) {
    // Before the running test, so a refused re-entry still takes the new main.
    if (!_insertMainManually && !(_insertOnce && _insertedOnce)) {
        _insertedOnce = true;
        Insert(main);
    }
    if (_isRunning) {
        platform::Log::Error("You cannot enter a state that you have already entered." + Name() + "-" +
                                 (main ? main->Name() : std::string()) + "-" +
                                 platform::ShortTypeName(typeid(*this)),
                             this);
        return;
    }
    if (CanDebug())
        platform::Log::Message("Entered " + Name() + "-" + platform::ShortTypeName(typeid(*this)), this);
    _isRunning = true;
    _isFinished = false;
    if (main) {
        auto* mainBehaviour = dynamic_cast<MainBehaviour*>(main);
        if (mainBehaviour && _dontEnterOnBeingDestroyed && mainBehaviour->IsBeingDestroyed()) return;
        if (mainBehaviour && _dontEnterBeforeInitialized && !mainBehaviour->IsInitialized()) return;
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
        platform::Log::Error("You cannot exit a state that you haven't entered." + Name(), this);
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

void MonoStateComponent::FinishIfNot() {
    if (_isFinished) return;
    _isFinished = true;
    _onStateFinish.Raise(this);
    if (CanDebug()) platform::Log::Message(Name() + " Finished", this);
}

IVariableBlackboard* MonoStateComponent::VariableBlackboard() const {
    if (_useSpecificBlackboard) return _specificBlackboard.Get();
    return _hasBlackboardMain ? _variableBlackboard : nullptr;
}

IUpdateBehaviour* MonoStateComponent::UpdateBehaviour() const {
    if (!_main) return StaticUpdater::Instance();
    return dynamic_cast<IUpdateBehaviour*>(_main);
}

IFixedUpdateBehaviour* MonoStateComponent::FixedUpdateBehaviour() const {
    if (!_main) return StaticUpdater::Instance();
    return dynamic_cast<IFixedUpdateBehaviour*>(_main);
}

ILateUpdateBehaviour* MonoStateComponent::LateUpdateBehaviour() const {
    if (!_main) return StaticUpdater::Instance();
    return dynamic_cast<ILateUpdateBehaviour*>(_main);
}

bool MonoStateComponent::CanDebug() const {
    auto* mainBehaviour = dynamic_cast<MainBehaviour*>(_main);
    return mainBehaviour && mainBehaviour->CanDebug();
}

}  // namespace varnel
