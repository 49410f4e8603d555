/*
 * Takes one state through entry, finish and exit for a main. CheckoutEnter records the main and
 * calls the hooks for its kind, Finish raises an event without leaving the state, and CheckoutExit
 * calls the matching exit hooks. GetPluggableInstance and HandleIfPluggableInstance form a pair
 * that takes a clone from a pool and gives it back.
 */
#include "framework/states/ActorState.h"

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"

namespace varnel {

bool ActorState::HasActor() const {
    IMainBehaviour* main = Main();
    return main && main->MainType() == MainTypes::Actor;
}
bool ActorState::HasUnit() const {
    IMainBehaviour* main = Main();
    return main && main->MainType() == MainTypes::Unit;
}

void ActorState::CheckoutEnter(IMainBehaviour* main) {
    if (_isRunning) {
        platform::Log::Error("You cannot enter a state that you have already entered.", this);
        return;
    }
    // Set before the check, so that EvaluateCanEnter can read Main(); a refused entry leaves both
    // set while the state does not run.
    _main = main;
    _hasMain = main != nullptr;
    if (!EvaluateCanEnter()) return;
    _isRunning = true;
    // Cleared before the hooks: a hook may call Finish at once, as EmptyActorState does, and that
    // must last.
    _isFinished = false;
    // With a null main, OnAnyEnter is the one hook that runs.
    if (main) {
        // The main itself, else the component of that kind on its object.
        _actor = KGameObjectExtension::ComponentInterfaceAs<IActor>(main);
        _unit = KGameObjectExtension::ComponentInterfaceAs<IUnit>(main);
        if (main->OwnsBlackboard()) {
            _bbOwner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(main);
            // An owner without a blackboard yet gives none, as it does to component states.
            _variableBlackboard = _bbOwner ? _bbOwner->VariableBlackboardOrNone() : nullptr;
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
    // A refusal leaves the state running, with no exit hook called.
    if (!EvaluateCanExit()) return;
    // A main gone since the entry has no kind left to leave.
    if (IMainBehaviour* main = Main()) {
        switch (main->MainType()) {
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
        if (main->OwnsBlackboard()) OnBlackboardOwnerExit();
    }
    OnAnyExit();
    // After the hooks: exit hooks still see the state running.
    _isRunning = false;
}

void ActorState::Finish() {
    if (_isFinished) return;
    // Set before the event, so a listener that calls Finish again does not raise it twice.
    _isFinished = true;
    _onStateFinish.Raise(this);
}

IActorState* ActorState::GetPluggableInstance(IScriptableObjectPool* pool, IGameObjectPoolKeeper*) {
    auto* clone = platform::InterfaceCast<ActorState>(pool->Retrieve(this));
    if (!clone) return nullptr;
    clone->_isCurrentlyPluggableRetrieval = true;
    clone->_pluggableSOPool = platform::InterfaceCast<platform::Object>(pool);
    return clone;
}

void ActorState::HandleIfPluggableInstance() {
    if (!_isCurrentlyPluggableRetrieval) return;
    // Cleared before the return, so a second call gives nothing back.
    _isCurrentlyPluggableRetrieval = false;
    if (auto* pool = platform::InterfaceCast<IScriptableObjectPool>(_pluggableSOPool.Get()))
        pool->Return(this);
    _pluggableSOPool = nullptr;
}

}  // namespace varnel
