/*
 * Carries a state that sits on a scene object through its life: taking a main, entering,
 * finishing, leaving and being served from a pool. Insert sorts the main by kind into cached
 * references and flags, and CheckoutEnter and CheckoutExit choose their hooks from those flags, so
 * a main taken by hand has to be inserted before entry. Finishing only sets a flag and raises an
 * event; the state runs on until it is left. Local events, update sources and the object pool are
 * looked up through the main on each call, with a fallback for a state that has none.
 */
#include "framework/states/MonoStateComponent.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "framework/states/IInitializedSubState.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/objects/SceneObject.h"

namespace varnel {
namespace {

// Empty for a null main or one without an object, so the error line can be built for a state
// entered without a main.
std::string ObjectName(const IMainBehaviour* main) {
    const platform::SceneObject* object = main ? main->GetSceneObject() : nullptr;
    return object ? object->Name() : std::string();
}

// The main as a blackboard owner: itself, else such a component on its object.
IVariableBlackboardOwner* BlackboardOwnerOf(IMainBehaviour& main) {
    if (auto* owner = platform::InterfaceCast<IVariableBlackboardOwner>(&main)) return owner;
    return main.GetComponent<IVariableBlackboardOwner>();
}

// Its blackboard, or none when it has none yet.
IVariableBlackboard* BlackboardOf(IVariableBlackboardOwner* owner) {
    return owner ? owner->VariableBlackboardOrNone() : nullptr;
}

}  // namespace

// For an actor that owns a blackboard the hooks run as OnBBMainEnter, OnActorEnter,
// OnAnyMainEnter, OnAnyEnter; a fresh state entered with null runs OnNonMainEnter, then
// OnAnyEnter.
void MonoStateComponent::CheckoutEnter(IMainBehaviour* main) {
    if (!_insertMainManually) InsertMain(main);
    // Named only for a log line: working the name out on every entry costs more than the entry.
    auto className = [this] { return platform::ShortTypeName(typeid(*this)); };
    if (_isRunning) {
        platform::Log::Error("You cannot enter a state that you have already entered." + Name() + "-" +
                                 ObjectName(main) + "-" + className(),
                             this);
        return;
    }
    if (CanDebug()) platform::Log::Message("Entered " + Name() + "-" + className(), this);
    // Both flags are set before any hook runs, so a hook may already call FinishIfNot: clearing
    // _isFinished after the hooks would wipe out that finish.
    _isRunning = true;
    _isFinished = false;
    // The returns below leave the state running, so a later CheckoutExit is accepted and runs the
    // exit hooks; those must not assume that an enter hook ran.
    if (IMainBehaviour* current = _main.Get()) {
        if (_dontEnterOnBeingDestroyed && current->IsBeingDestroyed()) return;
        if (_dontEnterBeforeInitialized && !current->IsInitialized()) return;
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
        if (_leftAsItWent) return;
        platform::Log::Error("You cannot exit a state that you haven't entered." + Name(), this);
        return;
    }
    // Cleared before the hooks, so an exit hook that calls CheckoutExitIfRunning does not leave
    // the state twice. _isFinished is kept until the next entry.
    _isRunning = false;
    // The same order as on entry, not the reverse: the blackboard hook first, OnAnyExit last.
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

// The flags add up: a state that finished but was not yet left answers Running and Finished, and
// after CheckoutExit only Finished of the two.
StateFlags MonoStateComponent::Flags() const {
    StateFlags flags = StateFlags::Nothing;
    if (_isRunning) flags = flags | StateFlags::Running;
    if (_isFinished) flags = flags | StateFlags::Finished;
    // Every state that is initialised apart (machines, composites, initialised components) says so.
    if (auto* sub = platform::InterfaceCast<const IInitializedSubState>(this); sub && sub->IsInitialized())
        flags = flags | StateFlags::Initialized;
    return flags;
}

void MonoStateComponent::OnEnable() {
    if (_enableRunOnce) return;
    // Set ahead of the hook, so an enable caused by OnFirstEnable itself does not run it again.
    _enableRunOnce = true;
    OnFirstEnable();
}

// _hasMain remembers that a main was taken, while Main() turns null once that main is gone. A
// state entered without a main has _hasMain false and is still left here.
void MonoStateComponent::OnRelease() {
    // With the main it took gone first, its exit hooks would read what is gone.
    if (!_isRunning || (_hasMain && !Main())) return;
    _leftAsItWent = true;
    CheckoutExit();
}

void MonoStateComponent::ValidateDataRetrievalByParentMain() {
    _main = GetComponentInParent<IMainBehaviour>(true);
    OnGetVariablesFromBBMain();
}

// InsertMain still obeys _insertOnce, so a running state may keep its first main, yet the hook
// gets the main passed in. The hook runs for a state that is not running too.
void MonoStateComponent::UpdateDataRecursively(IMainBehaviour* main) {
    if (_isRunning) InsertMain(main);
    OnRecursiveDataUpdate(main);
}

void MonoStateComponent::FinishIfNot() {
    if (_isFinished) return;
    // Set before the event is raised, so a listener that calls FinishIfNot again does not raise it
    // a second time.
    _isFinished = true;
    _onStateFinish.Raise(this);
    if (CanDebug()) platform::Log::Message(Name() + " Finished", this);
}

// With _insertOnce a null main uses up the insertion as well: after InsertMain(nullptr), a later
// InsertMain(main) does nothing until ResetInsertions.
void MonoStateComponent::InsertMain(IMainBehaviour* main) {
    if (_insertOnce && _insertedOnce) return;
    _insertedOnce = true;
    Insert(main);
}

// Hooks run from the blackboard ones to the actor or unit one, with OnGetVariablesFromAny last,
// and each sees only what was cached before it. A null main goes straight to
// OnGetVariablesFromAny.
void MonoStateComponent::Insert(IMainBehaviour* main) {
    _main = main;
    _hasMain = main != nullptr;
    // The state's own transform is the fallback; with a main, the more specific transforms below
    // replace it step by step.
    _mainTransform = GetTransform();
    if (main) {
        _mainTransform = main->GetTransform();
        IActor* actor = platform::InterfaceCast<IActor>(main);
        _actor = actor;
        _hasActor = actor != nullptr;
        _hasBlackboardMain = main->OwnsBlackboard();
        if (_hasBlackboardMain) {
            _variableBlackboard = BlackboardOf(BlackboardOwnerOf(*main));
            _mainTransform = main->MovementTransform();
            OnGetVariablesFromBlackboardOwner();
            OnGetVariablesFromBBMain();
        }
        if (actor) {
            // Replaces the blackboard and transform set by the block above, after the blackboard
            // hooks have already run with those.
            _variableBlackboard = BlackboardOf(actor);
            _mainTransform = actor->MovementTransform();
            OnGetVariablesFromActor();
        } else {
            // Only a main that is no actor is asked whether it is a unit, so the actor hooks win
            // for a main that is both.
            IUnit* unit = platform::InterfaceCast<IUnit>(main);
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

// A specific blackboard that is configured but not set gives null; it does not fall back to the
// main's.
IVariableBlackboard* MonoStateComponent::VariableBlackboard() const {
    if (_useSpecificBlackboard) return _specificBlackboard.Get();
    return _hasBlackboardMain ? _variableBlackboard.Get() : nullptr;
}

bool MonoStateComponent::CanDebug() const {
    const IMainBehaviour* main = _main.Get();
    return main && main->CanDebug();
}

// Without a main and without a custom keeper the call is dropped silently.
void MonoStateComponent::RegisterLocalEvent(EventSignalContainer* signal, const EventAction& action) {
    if (!Usable(signal)) return;
    if (IMainBehaviour* main = RoutedMain()) {
        main->RegisterLocalEvent(signal, action);
    } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
        keeper->Register(signal, action);
    }
}

// The route is chosen anew on each call, so unregister while the state still holds the main it
// registered with; otherwise the call goes to another keeper.
void MonoStateComponent::UnregisterLocalEvent(EventSignalContainer* signal, const EventAction& action) {
    if (!Usable(signal)) return;
    if (IMainBehaviour* main = RoutedMain()) {
        main->UnregisterLocalEvent(signal, action);
    } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
        keeper->Unregister(signal, action);
    }
}

void MonoStateComponent::RaiseLocalEvent(EventSignalContainer* signal) {
    if (!Usable(signal)) return;
    if (IMainBehaviour* main = RoutedMain()) {
        main->RaiseLocalEvent(signal);
    } else if (LocalEventKeeper* keeper = _customLocalEventKeeper.Get()) {
        keeper->Raise(signal);
    }
}

// The static updater stands in only for an absent main. A main that lacks the interface gives
// null, so callers have to test the answer; the two methods below work alike.
IUpdateBehaviour* MonoStateComponent::UpdateBehaviour() const {
    if (!_main) return StaticUpdater::Instance();
    return platform::InterfaceCast<IUpdateBehaviour>(_main.Get());
}

IFixedUpdateBehaviour* MonoStateComponent::FixedUpdateBehaviour() const {
    if (!_main) return StaticUpdater::Instance();
    return platform::InterfaceCast<IFixedUpdateBehaviour>(_main.Get());
}

ILateUpdateBehaviour* MonoStateComponent::LateUpdateBehaviour() const {
    if (!_main) return StaticUpdater::Instance();
    return platform::InterfaceCast<ILateUpdateBehaviour>(_main.Get());
}

IGameObjectPoolKeeper* MonoStateComponent::GOPool() const {
    IMainBehaviour* main = Main();
    return main ? main->GOPool() : DefaultPoolProvider::GetGOPool();
}

void MonoStateComponent::RegisterConfiguredUpdate(const std::string& key, const std::string& updateName,
                                                  const platform::Delegate<void()>& action) {
    IMainBehaviour* main = Main();
    IConfiguredUpdateBehaviour* handler = main ? main->ConfiguredUpdateHandler() : nullptr;
    if (handler) handler->RegisterConfiguredUpdate(key, updateName, action);
}

// Needs the key and the action but not the update name given at registration.
void MonoStateComponent::UnregisterConfiguredUpdate(const std::string& key,
                                                    const platform::Delegate<void()>& action) {
    IMainBehaviour* main = Main();
    IConfiguredUpdateBehaviour* handler = main ? main->ConfiguredUpdateHandler() : nullptr;
    if (handler) handler->UnregisterConfiguredUpdate(key, action);
}

// Only the object pool is used here. Null means that no instance could be served, so callers must
// test the answer before entering it.
IActorState* MonoStateComponent::GetPluggableInstance(IScriptableObjectPool*, IGameObjectPoolKeeper* goPool) {
    platform::SceneObject* object = GetSceneObject();
    if (!object || !object->IsTemplate()) return this;
    if (!goPool) {
        platform::Log::Error("No object pool to take an instance of the template state " + Name() + " from");
        return nullptr;
    }
    platform::SceneObject* taken = goPool->Retrieve(object);
    auto* state = taken ? taken->GetComponent<MonoStateComponent>() : nullptr;
    // Covers both a pool that served nothing and a served object without a state component.
    if (!state) {
        platform::Log::Error("The pooled instance of the template state " + Name() + " holds no state");
        return nullptr;
    }
    // Marks the instance, not the template, as taken from the pool; HandleIfPluggableInstance acts
    // only on this mark.
    state->_isCurrentlyPluggableRetrieval = true;
    return state;
}

void MonoStateComponent::HandleIfPluggableInstance() {
    if (!_isCurrentlyPluggableRetrieval) return;
    // Cleared before the return, so a second call does nothing and the object does not go back
    // still marked. The state is not left here; that is up to its user.
    _isCurrentlyPluggableRetrieval = false;
    if (auto* member = GetComponent<IGameObjectPoolMember>()) member->ReturnPool();
}

}  // namespace varnel
