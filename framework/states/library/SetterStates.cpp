/*
 * Writes values from a state's settings into the world around it: actor lists, collider sets,
 * active flags and blackboard variables, and passes raised events on to authored ones. The event
 * states register one action per trigger at entry and take the same actions back at exit. The
 * setters act at entry or exit, and only some finish themselves, so the others stay running until
 * something else ends them. A missing key, board or variable makes a setter write nothing.
 */
#include "framework/states/library/SetterStates.h"

#include <algorithm>

#include "framework/mains/actors/Actor.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

EventAction detail::EventTriggers::ActionOf(size_t index) {
    // Owner and index identify the action, so a second call with the same index gives one that
    // Unregister can match to the registered one. The lambda is new each time and could not be
    // compared.
    return EventAction::FromLambda(this, static_cast<uint64_t>(index), [this, index] {
        // Checked at the call, as the list may have become shorter since registration.
        if (index < _triggers.size()) _triggers[index].Event.Invoke();
    });
}

void GlobalEventTriggerState::OnAnyEnter() {
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (_triggers[i].Key) _triggers[i].Key->Register(ActionOf(i));
    }
}

void GlobalEventTriggerState::OnAnyExit() {
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (_triggers[i].Key) _triggers[i].Key->Unregister(ActionOf(i));
    }
}

void LocalEventTriggerState::OnAnyEnter() {
    if (!_eventKeeper) return;
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (_triggers[i].Key) _eventKeeper->Register(_triggers[i].Key.Get(), ActionOf(i));
    }
}

void LocalEventTriggerState::OnAnyExit() {
    if (!_eventKeeper) return;
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (_triggers[i].Key) _eventKeeper->Unregister(_triggers[i].Key.Get(), ActionOf(i));
    }
}

void OnEnterDebugState::OnAnyEnter() {
    platform::Log::Message(_message, this);
    if (_finishAfterMessage) FinishIfNot();
}

void OnEnterAddActorToListState::OnActorEnter() {
    _actorList.Get(VariableBlackboard());
    if (ListActorCVK::TList list = _actorList.Value())
        list->emplace_back(dynamic_cast<varnel::Actor*>(Actor()));
    FinishIfNot();
}

void OnEnterRemoveActorFromListState::OnActorEnter() {
    _actorList.Get(VariableBlackboard());
    if (ListActorCVK::TList list = _actorList.Value()) {
        auto* self = dynamic_cast<varnel::Actor*>(Actor());
        // Only the first match goes: from A, B, A the actor A leaves B, A.
        auto found =
            std::ranges::find_if(list->begin(), list->end(), [&](const auto& a) { return a.Get() == self; });
        if (found != list->end()) list->erase(found);
    }
    FinishIfNot();
}

void OnEnterAddRemoveFromSignalingList::OnActorEnter() {
    _list.Get(VariableBlackboard());
    SignalingListIMainBehaviourCVK::TList list = _list.Value();
    if (!list) return;
    platform::InterfaceRef<IMainBehaviour> main(Main());
    if (_isRemove) {
        list->Remove(main);
    } else {
        list->Add(main);
    }
}

void OnEnterAddColliderState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!_colliderSetCVK || !board) return;
    auto* variable = _colliderSetCVK->Get(*board);
    if (!variable) return;
    // Adds to a local first and hands the result back once, so the variable is set a single time
    // however many colliders there are.
    auto set = variable->Value();
    for (const auto& collider : _colliders) set.insert(collider);
    variable->SetValue(set);
}

void OnEnterSetLayerGameObjectListState::OnActorEnter() {
    if (IListGameObjectCVK::TList list = _list.Value()) {
        // The list is resized in place to match: with three objects, a list of five loses its last
        // two and a list of one gains two nulls, which the loop below then fills.
        const int wanted = static_cast<int>(_gameObjects.size());
        while (list->Count() > wanted) list->RemoveAt(list->Count() - 1);
        while (list->Count() < wanted) list->Add(nullptr);
        for (int i = 0; i < wanted; ++i) list->SetAt(i, _gameObjects[static_cast<size_t>(i)]);
    }
    FinishIfNot();
}

void OnEnterSetActiveGameObject::OnAnyEnter() {
    if (!_gameObject) return;
    // Has to be read before SetActive, or the exit would restore the value written here.
    _defaultValue = _gameObject->ActiveSelf();
    _gameObject->SetActive(_isActive);
}

void OnEnterSetActiveGameObject::OnActorExit() {
    if (_onExitReturnDefaultValue && _gameObject) _gameObject->SetActive(_defaultValue);
}

void OnEnterSetActiveGameObjectList::OnAnyEnter() {
    for (const auto& object : _gameObjects) {
        if (object) object->SetActive(_isActive);
    }
}

void OnEnterSetActiveGameObjectVariable::OnAnyEnter() {
    _gameObject.Get(VariableBlackboard());
    if (platform::SceneObject* object = _gameObject.Value().Get()) object->SetActive(_isActive);
    FinishIfNot();
}

void OnEnterSetBoolState::OnGetVariablesFromAny() {
    if (IVariableBlackboard* board = VariableBlackboard(); board && _booleanCVK)
        _boolean.Set(_booleanCVK->Get(*board));
}

void OnEnterSetBoolState::OnAnyEnter() {
    // The variable was looked up earlier, in OnGetVariablesFromAny; without one the state still
    // finishes.
    if (_boolean.Get()) _boolean.Get()->SetValue(_value);
    FinishIfNot();
}

void OnExitSetBoolState::OnGetVariablesFromActor() {
    if (IVariableBlackboard* board = VariableBlackboard(); board && _booleanCVK)
        _boolean.Set(_booleanCVK->Get(*board));
}

void OnExitSetBoolState::OnActorExit() {
    if (_boolean.Get()) _boolean.Get()->SetValue(_value);
}

void OnEnterSetFloatListState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!board) return;
    for (const floatCVK::Field& entry : _floats) {
        if (!entry.Key) continue;
        // Entries are written in order, so of two with the same key the later value stays.
        if (IVariable<float>* variable = entry.Key->Get(*board)) variable->SetValue(entry.Value);
    }
}

}  // namespace varnel
