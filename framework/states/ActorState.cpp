#include "framework/states/ActorState.h"

#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Log.h"

namespace varnel {

bool ActorState::HasActor() const { return _main && _main->MainType() == MainTypes::Actor; }
bool ActorState::HasUnit() const { return _main && _main->MainType() == MainTypes::Unit; }

void ActorState::CheckoutEnter(IMainBehaviour* main) {
    if (_isRunning) {
        platform::Log::Error("You cannot enter a state that you have already entered.", this);
        return;
    }
    _main = main;
    _hasMain = main != nullptr;
    if (!EvaluateCanEnter()) return;
    _isRunning = true;
    _isFinished = false;
    if (main) {
        _actor = dynamic_cast<IActor*>(main);
        _unit = dynamic_cast<IUnit*>(main);
        if (main->OwnsBlackboard()) {
            _bbOwner = dynamic_cast<IVariableBlackboardOwner*>(main);
            _variableBlackboard = _bbOwner ? &_bbOwner->VariableBlackboard() : nullptr;
        }
        switch (main->MainType()) {
            case MainTypes::Actor:
                OnActorEnter();
                break;
            case MainTypes::Unit:
                OnUnitEnter();
                break;
            default:
                OnSpecialEnter();
                break;
        }
        if (main->OwnsBlackboard()) OnBlackboardOwnerEnter();
    }
    OnAnyEnter();
}

void ActorState::CheckoutExit() {
    if (!_isRunning) {
        platform::Log::Error("You cannot exit a state that you haven't entered." + Name(), this);
        return;
    }
    if (!EvaluateCanExit()) return;
    if (_main) {
        switch (_main->MainType()) {
            case MainTypes::Actor:
                OnActorExit();
                break;
            case MainTypes::Unit:
                OnUnitExit();
                break;
            default:
                OnSpecialExit();
                break;
        }
        if (_main->OwnsBlackboard()) OnBlackboardOwnerExit();
    }
    OnAnyExit();
    // After the hooks: exit hooks still see the state running.
    _isRunning = false;
}

void ActorState::Finish() {
    if (_isFinished) return;
    _isFinished = true;
    _onStateFinish.Raise(this);
}

IActorState* ActorState::GetPluggableInstance(IScriptableObjectPool* pool, IGameObjectPoolKeeper*) {
    auto* clone = dynamic_cast<ActorState*>(pool->Retrieve(this));
    if (!clone) return nullptr;
    clone->_isCurrentlyPluggableRetrieval = true;
    clone->_pluggableSOPool = dynamic_cast<platform::Object*>(pool);
    return clone;
}

void ActorState::HandleIfPluggableInstance() {
    if (!_isCurrentlyPluggableRetrieval) return;
    _isCurrentlyPluggableRetrieval = false;
    if (auto* pool = dynamic_cast<IScriptableObjectPool*>(_pluggableSOPool.Get())) pool->Return(this);
    _pluggableSOPool = nullptr;
}

}  // namespace varnel
