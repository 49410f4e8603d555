#include "framework/states/library/ActivationStates.h"

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// The related owner main under the key; a missing relation is a configuration error.
MainBehaviour* Related(IActor& actor, const platform::Ref<RelationKey>& key) {
    IRelationObject* relation = key ? actor.GetRelation(*key) : nullptr;
    return relation ? dynamic_cast<MainBehaviour*>(relation->OwnerMain()) : nullptr;
}

// Gives the object's main this main's update lists and initialises it.
void InitializeSharingUpdates(platform::SceneObject* object, IMainBehaviour& owner) {
    auto* main = object ? object->GetComponent<MainBehaviour>() : nullptr;
    if (!main) return;
    main->SetConfiguredUpdateHandler(owner.ConfiguredUpdateHandler());
    main->InitializeIfNot();
}

}  // namespace

void ActorActivatorState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!_actorCVK || !board) return;
    _actor.Set(_actorCVK->Get(*board));
    if (_actor.Get() && _actor.Get()->Value()) _actor.Get()->Value()->Begin();
}

void ActorActivatorState::OnActorExit() {
    if (_actor.Get() && _actor.Get()->Value()) _actor.Get()->Value()->Stop();
}

void ActorGroupActivationState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!_actorGroupCVK || !board) return;
    _actorGroup.Set(_actorGroupCVK->Get(*board));
    ActorGroup* group = _actorGroup.Get() ? _actorGroup.Get()->Value().Get() : nullptr;
    if (!group) return;
    group->EnsureInitialized();
    // A copy: beginning a member may change the group.
    std::vector<IActor*> members = group->Actors();
    for (IActor* member : members) {
        member->InitializeIfNot();
        member->Begin();
    }
}

void ActorGroupActivationState::OnActorExit() {
    ActorGroup* group = _actorGroup.Get() ? _actorGroup.Get()->Value().Get() : nullptr;
    if (!group) return;
    group->EnsureInitialized();
    std::vector<IActor*> members = group->Actors();
    for (IActor* member : members) {
        if (auto* actor = dynamic_cast<varnel::Actor*>(member)) actor->Stop();
    }
}

void ActorGroupThresholdSetBoolState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!board) return;
    if (_actorGroupCVK) {
        IVariable<platform::Ref<ActorGroup>>* variable = _actorGroupCVK->Get(*board);
        _actorGroup = variable ? variable->Value() : nullptr;
    }
    if (_booleanCVK) _boolean.Set(_booleanCVK->Get(*board));
    if (_actorGroup)
        _actorGroup->onActorCountChanged().Add<&ActorGroupThresholdSetBoolState::OnCountChanged>(*this);
}

void ActorGroupThresholdSetBoolState::OnCountChanged() {
    if (!_actorGroup) return;
    int count = _actorGroup->Count();
    bool result = false;
    switch (_compareMode) {
        case CompareMode::LessThan:
            result = count < _checkedCount;
            break;
        case CompareMode::LessThanOrEqual:
            result = count <= _checkedCount;
            break;
        case CompareMode::Equal:
            result = count == _checkedCount;
            break;
        case CompareMode::MoreThan:
            result = count > _checkedCount;
            break;
        case CompareMode::MoreThanOrEqual:
            result = count >= _checkedCount;
            break;
    }
    platform::Log::Message(std::to_string(count), this);
    if (_boolean.Get()) _boolean.Get()->SetValue(_inverse ? !result : result);
}

void ActorGroupThresholdSetBoolState::OnActorExit() {
    if (_actorGroup) {
        _actorGroup->onActorCountChanged().Remove<&ActorGroupThresholdSetBoolState::OnCountChanged>(*this);
    }
}

namespace {
MainBehaviour* OwnerOf(IRelationObject* relation) {
    return relation ? dynamic_cast<MainBehaviour*>(relation->OwnerMain()) : nullptr;
}
}  // namespace

bool RelationActivationState::Selected(const RelationKey& key) const {
    return _onlyWithKeys ? _activatedKeySet.contains(&key) : !_ignoredKeySet.contains(&key);
}

void RelationActivationState::OnActorEnter() {
    _owned = dynamic_cast<IRelationObject*>(Main());
    if (!_wasInitialized) {
        _wasInitialized = true;
        for (const auto& key : _activatedKeys)
            if (key) _activatedKeySet.insert(key.Get());
        for (const auto& key : _ignoredKeys)
            if (key) _ignoredKeySet.insert(key.Get());
    }
    IRelationObject* owned = _owned.Get();
    if (!owned) return;
    // Beginning one may change the table: each pass walks a copy.
    const RelationTable table = owned->Objects();
    for (const auto& [key, relation] : table) {
        if (MainBehaviour* main = Selected(*key) ? OwnerOf(relation.Get()) : nullptr) main->InitializeIfNot();
    }
    for (const auto& [key, relation] : table) {
        if (MainBehaviour* main = Selected(*key) ? OwnerOf(relation.Get()) : nullptr) main->BeginIfNot();
    }
    owned->AddOnRelationAdded(RelationCallback::Bind<&RelationActivationState::OnRelationAdded>(*this));
    owned->AddOnRelationRemoved(RelationCallback::Bind<&RelationActivationState::OnRelationRemoved>(*this));
}

void RelationActivationState::OnRelationAdded(const RelationKey& key, IRelationObject* relation) {
    if (!Selected(key)) return;
    if (MainBehaviour* main = OwnerOf(relation)) {
        main->InitializeIfNot();
        main->BeginIfNot();
    }
}

void RelationActivationState::OnRelationRemoved(const RelationKey& key, IRelationObject* relation) {
    if (!Selected(key)) return;
    if (MainBehaviour* main = OwnerOf(relation)) main->StopIfNot();
}

void RelationActivationState::OnActorExit() {
    IRelationObject* owned = _owned.Get();
    if (!owned) return;
    const RelationTable table = owned->Objects();
    for (const auto& [key, relation] : table) {
        if (MainBehaviour* main = Selected(*key) ? OwnerOf(relation.Get()) : nullptr) main->StopIfNot();
    }
    owned->RemoveOnRelationAdded(RelationCallback::Bind<&RelationActivationState::OnRelationAdded>(*this));
    owned->RemoveOnRelationRemoved(
        RelationCallback::Bind<&RelationActivationState::OnRelationRemoved>(*this));
}

void BeginRelationsOnEnterState::OnActorEnter() {
    IActor& actor = *Actor();
    for (const auto& key : _relationKeys) {
        if (MainBehaviour* related = Related(actor, key)) {
            related->SetConfiguredUpdateHandler(actor.ConfiguredUpdateHandler());
            related->InitializeIfNot();
        }
    }
    for (const auto& key : _relationKeys) {
        if (MainBehaviour* related = Related(actor, key)) related->BeginIfNot();
    }
    FinishIfNot();
}

void StopRelationsOnEnterState::OnActorEnter() {
    IActor& actor = *Actor();
    for (const auto& key : _relationKeys) {
        if (MainBehaviour* related = Related(actor, key)) related->StopIfNot();
    }
    FinishIfNot();
}

void InitializeMainsState::OnActorEnter() {
    for (auto& field : _gameObjectVariablesWithMain) {
        field.Get(VariableBlackboard());
        InitializeSharingUpdates(field.Value().Get(), *Main());
    }
    FinishIfNot();
}

void InitializeMainsOnListState::OnActorEnter() {
    if (IListGameObjectCVK::TList list = _gameObjectsWithMain.Value()) {
        // A copy: initialising a main may change the list.
        std::vector<platform::Ref<platform::SceneObject>> objects(list->Items().begin(), list->Items().end());
        for (const auto& object : objects) {
            if (!object || KGameObjectExtension::IsPrefab(*object)) continue;
            InitializeSharingUpdates(object.Get(), *Main());
        }
    }
    FinishIfNot();
}

}  // namespace varnel
