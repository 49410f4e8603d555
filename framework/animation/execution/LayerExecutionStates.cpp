/*
 * Keeps objects running in step with an observable list: entering tries to begin the elements
 * present, list events begin or stop single ones, and leaving stops what is left. The shared state
 * is a dictionary keyed by the list's element, which for a prefab is not the instance that runs. A
 * finish travels the other way: the plugged main or state reports it, RemoveOnFinish looks up the
 * element and takes it off the list, and the remove event leads to Stop. An entry is written
 * before its main or state begins and erased before it is stopped.
 */
#include "framework/animation/execution/LayerExecutionStates.h"

#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/IActor.h"
#include "framework/states/StateReferences.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

platform::SceneObject* LayerExecutionState::InstanceOf(const platform::SceneObject* element) const {
    for (const auto& [key, executed] : _executedDictionary)
        if (key.Get() == element) return executed.instance.Get();
    return nullptr;
}

void LayerExecutionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _executedDictionary.clear();
    _list = _layerList.Value();
    if (!_list) return;
    // Listening first: an element that leaves or joins the list while the others begin is
    // followed too.
    _list->onAdd().Add<&LayerExecutionState::OnAdded>(*this);
    _list->onRemove().Add<&LayerExecutionState::OnRemoved>(*this);
    _list->onSetIndex().Add<&LayerExecutionState::OnReplaced>(*this);
    // Iterates over a copy because beginning an element may change the list. With A, B, C, if A
    // removes B while it begins, B has no entry to stop yet, and the Contains check below then
    // skips it.
    const std::vector<Element> elements(_list->Items().begin(), _list->Items().end());
    for (const Element& element : elements) {
        if (!IsRunning() || !_list->Contains(element)) continue;
        if (LogsBeginningAtEntry())
            platform::Log::Message("Beginning " + (element ? element->Name() : "None"));
        Begin(element);
    }
}

void LayerExecutionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!_list) return;
    // A copy again, since stopping an element may change the list. The list listeners go only
    // after the loop, and clearing the list pointer makes a late RemoveOnFinish return at once.
    const std::vector<Element> elements(_list->Items().begin(), _list->Items().end());
    for (const Element& element : elements) Stop(element);
    _list->onAdd().Remove<&LayerExecutionState::OnAdded>(*this);
    _list->onRemove().Remove<&LayerExecutionState::OnRemoved>(*this);
    _list->onSetIndex().Remove<&LayerExecutionState::OnReplaced>(*this);
    _list = nullptr;
}

void LayerExecutionState::Begin(const Element& element) {
    if (!element) return;
    auto* options = element->GetComponent<PluggableOptions>();
    if (!options) {
        platform::Log::Error("No PluggableOptions on " + element->Name() + " for " + Name(), this);
        return;
    }
    // One element can have only one entry, so a second occurrence in the list is reported and not
    // run.
    if (_executedDictionary.contains(element)) {
        platform::Log::Error(element->Name() + " already runs on " + Name(), this);
        return;
    }
    // An empty kind matches neither branch, so an element the runner ignores gets no instance, no
    // entry and no error.
    const std::optional<PluggableType> kind = KindOf(*options);
    if (kind == PluggableType::Main) {
        BeginMain(element, *options);
    } else if (kind == PluggableType::State) {
        BeginState(element, *options);
    }
}

void LayerExecutionState::BeginMain(const Element& element, PluggableOptions& options) {
    platform::SceneObject* instance = Instance(element.Get(), GOPool());
    MainBehaviour& main = OwnerMainOf(*instance);
    Relate(main);
    main.onMainStop().Add<&LayerExecutionState::OnPluggedMainStop>(*this);
    // The update handler is passed before initialization, and only by runners that ask for it
    // through GivesUpdateHandler.
    if (GivesUpdateHandler())
        if (IActor* actor = Actor()) main.SetConfiguredUpdateHandler(actor->ConfiguredUpdateHandler());
    main.InitializeIfNot();
    OnBeforeBegin(main);
    // Recorded before it begins: a main that stops inside its begin is found.
    _executedDictionary[element] = {instance, &options, PluggableType::Main, &main, {}};
    main.BeginIfNot();
}

void LayerExecutionState::BeginState(const Element& element, PluggableOptions& options) {
    platform::SceneObject* instance = Instance(element.Get(), GOPool());
    auto* state = instance->GetComponent<IActorState>();
    if (!state) throw platform::NullReferenceError("No state on " + instance->Name());
    VStateExtensions::TryInitializeIfInitializedSubState(state, Main() ? Main()->SOPool() : nullptr);
    state->onStateFinish().Add<&LayerExecutionState::OnPluggedStateFinish>(*this);
    // Recorded before entering, so a state that finishes during its own entry can already be
    // matched to its element.
    _executedDictionary[element] = {instance, &options, PluggableType::State, {}, state};
    state->CheckoutEnter(Main());
}

void LayerExecutionState::Stop(const Element& element) {
    auto it = _executedDictionary.find(element);
    if (it == _executedDictionary.end()) return;
    // Copied because erasing destroys the stored value. Erasing first also makes a nested Stop for
    // the same element find nothing and return.
    const Executed executed = it->second;
    _executedDictionary.erase(it);
    PluggableOptions* options = executed.options.Get();
    if (executed.kind == PluggableType::Main) {
        MainBehaviour* main = executed.main.Get();
        if (!main) return;
        Unrelate(*main);
        // Detached before stopping, so a stop made here does not come back through RemoveOnFinish.
        // Without StopIfRemovedFromList the main keeps running but is no longer followed or
        // related.
        main->onMainStop().Remove<&LayerExecutionState::OnPluggedMainStop>(*this);
        if (options && options->StopIfRemovedFromList()) main->StopIfNot();
        return;
    }
    IActorState* state = executed.state.Get();
    if (!state) return;
    state->onStateFinish().Remove<&LayerExecutionState::OnPluggedStateFinish>(*this);
    if (options && options->StopIfRemovedFromList() && state->IsRunning()) state->CheckoutExit();
    // Independent of the stop option: a state left running is still returned to its pool when this
    // option is set. Objects without a GOPoolMember are left alone.
    if (options && options->HandlePoolReturnOnStop())
        if (platform::SceneObject* instance = executed.instance.Get())
            if (auto* member = instance->GetComponent<GOPoolMember>()) member->ReturnPool();
}

void LayerExecutionState::OnAdded(List&, const Element& element) { Begin(element); }

void LayerExecutionState::OnRemoved(List&, const Element& element) { Stop(element); }

void LayerExecutionState::OnReplaced(List&, int, const Element& old, const Element& element) {
    Stop(old);
    Begin(element);
}

void LayerExecutionState::OnPluggedMainStop(IMainBehaviour& main) { RemoveOnFinish(main.GetSceneObject()); }

void LayerExecutionState::OnPluggedStateFinish(IActorState* state) {
    // IActorState is only an interface, so the cast to Component is what reaches the scene object.
    // A state that is not a component gives null, which RemoveOnFinish ignores.
    auto* component = dynamic_cast<platform::Component*>(state);
    RemoveOnFinish(component ? component->GetSceneObject() : nullptr);
}

void LayerExecutionState::RemoveOnFinish(const platform::SceneObject* instance) {
    if (!instance || !_list) return;
    // Searches by instance because the reporting main or state knows only its own object, while
    // the keys are list elements.
    for (const auto& [element, executed] : _executedDictionary) {
        if (executed.instance.Get() != instance) continue;
        // The element, not the instance: a template's entry leaves the list with its instance.
        if (executed.options && executed.options->RemoveFromListOnFinishOrStop()) {
            // Held by value because the removal calls Stop, which erases the entry that the loop
            // reference points into. The loop must also end after this, as its iterator is then
            // invalid.
            const Element held = element;
            _list->Remove(held);
        }
        return;
    }
}

void LayerExecutionState::UpdateExecuted(IMainBehaviour* main) {
    if (!IsRunning()) return;
    // Updates a copy of the entries, because an update may finish an element and so erase its
    // entry in the middle of the loop.
    std::vector<Executed> executed;
    executed.reserve(_executedDictionary.size());
    for (const auto& entry : _executedDictionary) executed.push_back(entry.second);
    for (const Executed& each : executed) {
        if (IActorState* state = each.state.Get()) state->UpdateDataRecursively(main);
        if (MainBehaviour* plugged = each.main.Get()) plugged->UpdateDataRecursively();
    }
}

void LayerMainExecutionState::Initialize(IScriptableObjectPool* pool) {
    // Prepares the optional operation once; later calls return without touching it.
    if (_isInitialized) return;
    VStateExtensions::TryInitializeIfInitializedSubState(_beforeBeginOperation.Get(), pool);
    _isInitialized = true;
}

void LayerMainExecutionState::OnBeforeBegin(MainBehaviour& main) {
    if (MonoStateComponent* operation = _beforeBeginOperation.Get()) operation->CheckoutInstant(&main);
}

void LayerMainExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    // Checked again after the base update, which may have ended this runner.
    if (!IsRunning()) return;
    if (MonoStateComponent* operation = _beforeBeginOperation.Get()) operation->UpdateDataRecursively(main);
    UpdateExecuted(main);
}

std::optional<PluggableType> LayerMainOrStateExecutionState::KindOf(const PluggableOptions& options) const {
    const PluggableType kind = options.Type();
    if (kind == PluggableType::Main || kind == PluggableType::State) return kind;
    return std::nullopt;
}

}  // namespace varnel
