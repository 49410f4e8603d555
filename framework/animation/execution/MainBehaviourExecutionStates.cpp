/*
 * Runs one main at a time, chosen as a fixed object, by a list index, in list order or by a key.
 * The runners share one path: resolve the element to an instance, find its main, relate it to the
 * actor, track it, then begin it. The tracked main is the state they have in common, and it must
 * be released before another is tracked. A main that ends by itself is forgotten and reported to
 * OnOtherStop, while StopExecuted detaches first and so ends it without that report. Variable
 * listeners are added on entry and removed on exit, before the last main is stopped.
 */
#include "framework/animation/execution/MainBehaviourExecutionStates.h"

#include <string>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/IActor.h"
#include "framework/states/PluggableOptions.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// --- shared steps ---

platform::SceneObject* MainExecutionState::Instance(platform::SceneObject* element,
                                                    IGameObjectPoolKeeper* pool) {
    if (!element) throw platform::NullReferenceError("No element to execute on " + Name());
    // An object that is not a prefab runs as it is, so the pool may be null for it. A prefab needs
    // both a pool keeper and an instance retrieved from it, and either one missing throws.
    if (!KGameObjectExtension::IsPrefab(*element)) return element;
    if (!pool) throw platform::NullReferenceError("No pool keeper for " + Name());
    platform::SceneObject* instance = pool->Retrieve(element);
    if (!instance) throw platform::NullReferenceError("No instance of " + element->Name() + " for " + Name());
    return instance;
}

MainBehaviour& MainExecutionState::OwnerMainOf(platform::SceneObject& instance) {
    // Goes through the relation object, so the main may sit on another object than the instance. A
    // missing relation object, a missing owner and an owner that is not a MainBehaviour all end in
    // the same error.
    auto* relations = instance.GetComponent<IRelationObject>();
    auto* main = relations ? dynamic_cast<MainBehaviour*>(relations->OwnerMain()) : nullptr;
    if (!main) throw platform::NullReferenceError("No main related to " + instance.Name());
    return *main;
}

void MainExecutionState::Relate(MainBehaviour& main) {
    auto* self = dynamic_cast<IRelationObject*>(Actor());
    auto* other = dynamic_cast<IRelationObject*>(&main);
    if (!self || !other) return;
    const bool strict = StrictRelations();
    // Each direction is optional and has its own key; an unset key leaves that direction without a
    // relation. Unrelate must see the same keys and strictness to undo what was added here.
    if (const RelationKey* key = _relationThisToOther.Get())
        strict ? self->AddRelation(*key, other) : self->TryAddRelation(*key, other);
    if (const RelationKey* key = _relationOtherToThis.Get())
        strict ? other->AddRelation(*key, self) : other->TryAddRelation(*key, self);
}

void MainExecutionState::Unrelate(MainBehaviour& main) {
    auto* self = dynamic_cast<IRelationObject*>(Actor());
    auto* other = dynamic_cast<IRelationObject*>(&main);
    if (!self || !other) return;
    const bool strict = StrictRelations();
    if (const RelationKey* key = _relationThisToOther.Get())
        strict ? self->RemoveRelation(*key) : self->TryRemoveRelation(*key, nullptr);
    if (const RelationKey* key = _relationOtherToThis.Get())
        strict ? other->RemoveRelation(*key) : other->TryRemoveRelation(*key, nullptr);
}

void MainExecutionState::Track(MainBehaviour& main) {
    // Overwrites the previous reference without detaching from it, so callers release the old main
    // first. Tracking comes before the begin, so that a main stopping inside its own begin is
    // noticed.
    _executedMain = &main;
    main.onMainStop().Add<&MainExecutionState::OnExecutedStop>(*this);
}

void MainExecutionState::StopExecuted() {
    MainBehaviour* main = _executedMain.Get();
    // The reference and the listener are dropped before StopIfNot, so this stop never reaches
    // OnOtherStop. Otherwise replacing a main in the iteration would count as its end and move the
    // index on.
    _executedMain = nullptr;
    if (!main) return;
    Unrelate(*main);
    main->onMainStop().Remove<&MainExecutionState::OnExecutedStop>(*this);
    main->StopIfNot();
}

void MainExecutionState::ForgetExecuted() {
    MainBehaviour* main = _executedMain.Get();
    _executedMain = nullptr;
    if (!main) return;
    Unrelate(*main);
    main->onMainStop().Remove<&MainExecutionState::OnExecutedStop>(*this);
}

void MainExecutionState::OnExecutedStop(IMainBehaviour& main) {
    // Forgetting comes first because OnOtherStop may start and track the next main. In the other
    // order the new main would be dropped at once.
    ForgetExecuted();
    OnOtherStop(main);
}

void MainExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    // The base update may have ended this state, and then the tracked main is not updated.
    if (!IsRunning()) return;
    if (MainBehaviour* executed = _executedMain.Get()) executed->UpdateDataRecursively();
}

namespace {

// The element at the index, or one error and none.
platform::SceneObject* ElementAt(const IListGameObjectCVK::TList& list, int index,
                                 const MonoStateComponent& runner) {
    // For a list of three, index 2 gives the last element, while -1 and 3 are logged and give
    // none. A missing list is treated the same way. An empty slot inside the range gives null
    // without a log entry.
    if (!list || index < 0 || index >= list->Count()) {
        platform::Log::Error("No element at index " + std::to_string(index) + " for " + runner.Name(),
                             &runner);
        return nullptr;
    }
    return list->At(index).Get();
}

// A missing list counts as empty, which lets callers test for zero before they divide or wrap.
int CountOf(const IListGameObjectCVK::TList& list) { return list ? list->Count() : 0; }

}  // namespace

// --- one fixed main ---

void MainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* board = VariableBlackboard();
    // Only the variable in use is read from the blackboard; OnActorEnter picks its value by the
    // same flag.
    if (_fromPrefab) {
        _prefab.Get(board);
    } else {
        _nonPrefab.Get(board);
    }
}

void MainBehaviourExecutionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    platform::SceneObject* element = (_fromPrefab ? _prefab.Value() : _nonPrefab.Value()).Get();
    platform::SceneObject* instance = Instance(element, GOPool());
    // Looks on the instance itself, not through its relations as OwnerMainOf does, so the main
    // must be a component of that object.
    auto* main = dynamic_cast<MainBehaviour*>(instance->GetComponent<IMainBehaviour>());
    if (!main) throw platform::NullReferenceError("No main on " + instance->Name());
    Relate(*main);
    if (IActor* actor = Actor()) main->SetConfiguredUpdateHandler(actor->ConfiguredUpdateHandler());
    main->InitializeIfNot();
    Track(*main);
    main->BeginIfNot();
}

void MainBehaviourExecutionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StopExecuted();
}

// --- the element at an index, with transitions ---

void IndexSelectionMainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* board = VariableBlackboard();
    _executedPrefabs.Get(board);
    _currentIndex.Get(board);
    if (_enableAutoTransitions) _canContinueIfTransition.Get(board);
    _forceAllowedTrigger.Get(board);
}

void IndexSelectionMainBehaviourExecutionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Added even when automatic transitions are off, since TryTransition checks that itself. It is
    // in place before the first main begins, so a trigger set during the begin is heard.
    _forceAllowedTrigger.AddOnVariableValueChanged(
        VarField<boolCVK, bool>::ValueCallback::Bind<
            &IndexSelectionMainBehaviourExecutionState::TryTransition>(*this));
    ExecuteCurrentIndex();
}

void IndexSelectionMainBehaviourExecutionState::ExecuteCurrentIndex() {
    if (!IsRunning()) return;
    // The old main is stopped before the new index is checked, so an invalid index leaves nothing
    // running.
    StopExecuted();
    platform::SceneObject* element = ElementAt(_executedPrefabs.Value(), _currentIndex.Value(), *this);
    if (!element) return;
    if (KGameObjectExtension::IsPrefab(*element)) {
        if (auto* options = element->GetComponent<PluggableOptions>())
            platform::Log::Message(options->Type() == PluggableType::Main ? "Main" : "State");
    }
    platform::SceneObject* instance = Instance(element, GOPool());
    MainBehaviour& main = OwnerMainOf(*instance);
    _currentGameObject = instance;
    Relate(main);
    if (IActor* actor = Actor()) main.SetConfiguredUpdateHandler(actor->ConfiguredUpdateHandler());
    main.InitializeIfNot();
    if (_enableAutoTransitions) {
        // Drops the previous main's permission variable before the new one is fetched; otherwise
        // the old ability could still cause transitions. The new listener is added before the
        // begin, so a permission given while beginning counts.
        StopListeningToTransition();
        auto* owner = dynamic_cast<IVariableBlackboardOwner*>(&main);
        if (_allowTransitionToAbilityCVK && owner) {
            _allowTransitionToAbility = _allowTransitionToAbilityCVK->Get(owner->VariableBlackboard());
            _allowTransitionToAbility->onVariableValueChanged()
                .Add<&IndexSelectionMainBehaviourExecutionState::TryTransition>(*this);
            _registeredToTransition = true;
        }
    }
    Track(main);
    main.BeginIfNot();
}

bool IndexSelectionMainBehaviourExecutionState::TransitionAllowed() {
    // Either the trigger or the ability's own flag can allow the transition, but the continue flag
    // is required in both cases. A set trigger with the continue flag false therefore still waits.
    const bool allowed =
        _forceAllowedTrigger.Value() || (_allowTransitionToAbility && _allowTransitionToAbility->Value());
    return allowed && _canContinueIfTransition.Value();
}

void IndexSelectionMainBehaviourExecutionState::Transition() {
    _onTransition.Raise();
    if (_incrementCurrentIndexOnTransition) {
        const int count = CountOf(_executedPrefabs.Value());
        // Wraps at the end: with three elements, index 2 becomes (2 + 1) % 3 = 0. The count check
        // avoids a division by zero on an empty list.
        if (count > 0) _currentIndex.SetValue((_currentIndex.Value() + 1) % count);
    }
    // Stopped while still tracked, unlike in StopExecuted, so the end is reported through
    // OnExecutedStop. The trigger is cleared afterwards because that write can call TryTransition
    // again, which returns once no main is tracked.
    if (MainBehaviour* main = ExecutedMain()) main->StopIfNot();
    _forceAllowedTrigger.SetValue(false);
}

void IndexSelectionMainBehaviourExecutionState::TryTransition(const bool&) {
    if (!_enableAutoTransitions || !ExecutedMain()) return;
    if (TransitionAllowed()) {
        Transition();
        return;
    }
    // A transition that is not allowed yet waits for the continue flag. The flag kept here
    // prevents a second listener when permission changes several times during the wait.
    if (_registeredForContinue) return;
    if (IVariable<bool>* canContinue = _canContinueIfTransition.Variable()) {
        canContinue->onVariableValueChanged()
            .Add<&IndexSelectionMainBehaviourExecutionState::OnContinueChanged>(*this);
        _registeredForContinue = true;
    }
}

void IndexSelectionMainBehaviourExecutionState::OnContinueChanged(const bool&) {
    if (!ExecutedMain()) return;
    // All conditions are tested again, since the trigger or the permission may have been withdrawn
    // during the wait.
    if (TransitionAllowed()) Transition();
}

void IndexSelectionMainBehaviourExecutionState::StopListeningToTransition() {
    // The listener is removed while the variable is still held; clearing the reference first would
    // leave it attached. Both registration marks end false, so the next main can register anew.
    if (_registeredToTransition && _allowTransitionToAbility)
        _allowTransitionToAbility->onVariableValueChanged()
            .Remove<&IndexSelectionMainBehaviourExecutionState::TryTransition>(*this);
    _registeredToTransition = false;
    _allowTransitionToAbility = nullptr;
    if (_registeredForContinue) {
        if (IVariable<bool>* canContinue = _canContinueIfTransition.Variable())
            canContinue->onVariableValueChanged()
                .Remove<&IndexSelectionMainBehaviourExecutionState::OnContinueChanged>(*this);
        _registeredForContinue = false;
    }
}

void IndexSelectionMainBehaviourExecutionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    _forceAllowedTrigger.RemoveOnVariableValueChanged(
        VarField<boolCVK, bool>::ValueCallback::Bind<
            &IndexSelectionMainBehaviourExecutionState::TryTransition>(*this));
    // Both kinds of listener are gone before the main is stopped, so a variable changed by that
    // stop cannot start another transition.
    if (_enableAutoTransitions) StopListeningToTransition();
    StopExecuted();
    _currentGameObject = nullptr;
}

// --- the elements of a list, one after another ---

int IterationMainBehaviourExecutionState::Count() { return CountOf(_executedPrefabs.Value()); }

void IterationMainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* board = VariableBlackboard();
    _executedPrefabs.Get(board);
    _currentIndex.Get(board);
    _canContinueIteration.Get(board);
    _runningFlag.Get(board);
}

void IterationMainBehaviourExecutionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The flag is set and the index is listened to before the first main begins, so an index
    // change made during that begin is followed.
    _runningFlag.SetValue(true);
    if (IVariable<int>* index = _currentIndex.Variable())
        index->onVariableValueChanged().Add<&IterationMainBehaviourExecutionState::IndexChanged>(*this);
    ExecuteCurrentIndex();
}

void IterationMainBehaviourExecutionState::ExecuteCurrentIndex() {
    if (!IsRunning()) return;
    StopExecuted();
    // Kept in a local because the main may change the index variable while it begins; the message
    // at the end still names the index this call started.
    const int index = _currentIndex.Value();
    platform::SceneObject* element = ElementAt(_executedPrefabs.Value(), index, *this);
    if (!element) return;
    platform::SceneObject* instance = Instance(element, GOPool());
    MainBehaviour& main = OwnerMainOf(*instance);
    _currentGameObject = instance;
    Relate(main);
    main.InitializeIfNot();
    Track(main);
    // Runs when the new object is set and tracked but has not begun, so it sees the new current
    // main in its state before the begin.
    OnAfterCurrentChanged();
    main.BeginIfNot();
    _onBeginNewIndex.Raise(*this);
    platform::Log::Message("ExecuteCurrentIndex = " + std::to_string(index));
}

void IterationMainBehaviourExecutionState::OnCurrentIndexChanged(const int& index) {
    const int count = Count();
    // With three elements, index 2 runs and index 3 goes on to the reset below. An empty list
    // takes this branch too, so it is reported as a missing element instead of being reset to an
    // index that is also out of range.
    if (index < count || count == 0) {
        ExecuteCurrentIndex();
        return;
    }
    _onBeforeIndexReset.Raise(*this);
    // Finishing leaves the index past the end, and OnActorExit sets it back to 0 for the next
    // entry. Otherwise the iteration starts over through the write to the index.
    if (_finishWhenResetIndex) {
        FinishIfNot();
    } else {
        _currentIndex.SetValue(0);
    }
}

void IterationMainBehaviourExecutionState::OnOtherStop(IMainBehaviour&) {
    platform::Log::Message("AbilityEnded");
    _currentGameObject = nullptr;
    // Writing the index is what moves the iteration on, through the listener added on entry. If it
    // may not continue, the running flag falls before the finish, so those who react to the finish
    // already read false.
    if (_canContinueIteration.Value()) {
        _currentIndex.SetValue(_currentIndex.Value() + 1);
        platform::Log::Message("Increased Current Index = " + std::to_string(_currentIndex.Value()));
    } else {
        _runningFlag.SetValue(false);
        FinishIfNot();
    }
}

void IterationMainBehaviourExecutionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IVariable<int>* index = _currentIndex.Variable())
        index->onVariableValueChanged().Remove<&IterationMainBehaviourExecutionState::IndexChanged>(*this);
    // Written after the listener is removed, so the reset is not taken for a step of the
    // iteration. Without _finishWhenResetIndex the index is kept, and the next entry resumes from
    // it.
    if (_finishWhenResetIndex) _currentIndex.SetValue(0);
    StopExecuted();
    _currentGameObject = nullptr;
    _runningFlag.SetValue(false);
}

// --- the element a key selects ---

void SelectionMainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* board = VariableBlackboard();
    _goPool.Get(board);
    _behaviourDictionary.Get(board);
    _currentSelection.Get(board);
    _runningFlag.Get(board);
}

void SelectionMainBehaviourExecutionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _runningFlag.SetValue(true);
    if (IVariable<platform::Ref<GenericKey>>* selection = _currentSelection.Variable())
        selection->onVariableValueChanged().Add<&SelectionMainBehaviourExecutionState::SelectionChanged>(
            *this);
    ExecuteCurrent();
}

void SelectionMainBehaviourExecutionState::ExecuteCurrent() {
    if (!IsRunning()) return;
    StopExecuted();
    const GenericKeyGameObjectDictionaryCVK::TDictionary dictionary = _behaviourDictionary.Value();
    const platform::Ref<GenericKey> key = _currentSelection.Value();
    platform::Ref<platform::SceneObject> element;
    // The dictionary is initialized before the lookup. A missing dictionary, an unset key and an
    // unknown key are all logged as one error and leave nothing running, though the runner stays
    // entered and a later selection can still start a main.
    if (dictionary) dictionary->InitializeIfNot();
    if (!dictionary || !key || !dictionary->TryGetValue(key, element)) {
        platform::Log::Error(
            "No element under the key " + (key ? key->Name() : std::string("None")) + " for " + Name(), this);
        return;
    }
    // The pool comes from this runner's own variable, so that variable must be filled when the
    // selected element is a prefab.
    platform::SceneObject* instance = Instance(element.Get(), _goPool.Value().Get());
    MainBehaviour& main = OwnerMainOf(*instance);
    _currentGameObject = instance;
    Relate(main);
    Track(main);
    OnAfterCurrentChanged();
    main.BeginIfNot();
}

void SelectionMainBehaviourExecutionState::OnCurrentIndexChanged(const platform::Ref<GenericKey>&) {
    // The new key is not passed on, because ExecuteCurrent reads the variable itself. The main of
    // the old key is stopped there without ending the runner.
    ExecuteCurrent();
}

void SelectionMainBehaviourExecutionState::OnOtherStop(IMainBehaviour&) {
    _currentGameObject = nullptr;
    // The end of the selected main ends the whole runner; there is no next element as in the
    // iteration. The flag is lowered before the finish is announced.
    _runningFlag.SetValue(false);
    FinishIfNot();
}

void SelectionMainBehaviourExecutionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Removed before the main is stopped, so a selection changed by that stop does not start
    // another one.
    if (IVariable<platform::Ref<GenericKey>>* selection = _currentSelection.Variable())
        selection->onVariableValueChanged().Remove<&SelectionMainBehaviourExecutionState::SelectionChanged>(
            *this);
    StopExecuted();
    _currentGameObject = nullptr;
    _runningFlag.SetValue(false);
}

}  // namespace varnel
