/*
 * Starts, initialises and stops other mains when an actor enters or leaves a state. The targets
 * come from blackboard variables, actor groups, relations of the actor or lists of scene objects.
 * Some states stay active and undo or follow their work until the exit, while the one-shot ones
 * call FinishIfNot at the end of their entry. Initialising or beginning a main can run code that
 * changes the very collection being walked, so several walks use handles, copies or fresh lookups.
 * Where both steps apply to several relations, all are initialised before the first is begun.
 */
#include "framework/states/library/ActivationStates.h"

#include <algorithm>
#include <vector>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// The related owner main under the key; a missing relation is a configuration error.
MainBehaviour* Related(IActor& actor, const platform::Ref<RelationKey>& key) {
    // An empty key skips the lookup and gives null, which the callers pass over.
    IRelationObject* relation = key ? actor.GetRelation(*key) : nullptr;
    return relation ? platform::InterfaceCast<MainBehaviour>(relation->OwnerMain()) : nullptr;
}

// Gives the object's main this main's update lists and initialises it.
void InitializeSharingUpdates(platform::SceneObject* object, IMainBehaviour& owner) {
    auto* main = object ? object->GetComponent<MainBehaviour>() : nullptr;
    if (!main) return;
    // Set before the initialisation, so that anything it does with the update handler already
    // meets the owner's.
    main->SetConfiguredUpdateHandler(owner.ConfiguredUpdateHandler());
    main->InitializeIfNot();
}

}  // namespace

void ActorActivatorState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!_actorCVK || !board) return;
    // Keeps the variable and not the actor in it, so the exit stops whichever actor the variable
    // holds by then.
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
    // The group's own walk: a member's hook may add, remove or destroy members, or the group.
    group->ForEachActor([held = platform::Ref<ActorGroup>(group)](IActor& member) {
        // Taken before the initialisation, which may destroy the member. The handles are tested
        // first in the condition below, so ContainsActor is reached only with both member and
        // group alive.
        const platform::InterfaceRef<IActor> alive(&member);
        member.InitializeIfNot();
        // One that its own initialisation destroyed or took out of the group is not begun.
        if (alive && held && held->ContainsActor(member)) member.Begin();
    });
}

void ActorGroupActivationState::OnActorExit() {
    ActorGroup* group = _actorGroup.Get() ? _actorGroup.Get()->Value().Get() : nullptr;
    if (!group) return;
    group->ForEachActor([](IActor& member) {
        // Members that are not of this class are left alone. The name is qualified because the
        // state's own Actor() would otherwise hide the class.
        if (auto* actor = platform::InterfaceCast<varnel::Actor>(&member)) actor->Stop();
    });
}

void ActorGroupThresholdSetBoolState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!board) return;
    if (_actorGroupCVK) {
        IVariable<platform::Ref<ActorGroup>>* variable = _actorGroupCVK->Get(*board);
        // Here the group itself is kept, so a later change of the variable does not move the
        // subscription, and the exit unsubscribes from the same group.
        _actorGroup = variable ? variable->Value() : nullptr;
    }
    if (_booleanCVK) _boolean.Set(_booleanCVK->Get(*board));
    // Entry only subscribes; the bool is written when OnCountChanged runs.
    if (_actorGroup)
        _actorGroup->onActorCountChanged().Add<&ActorGroupThresholdSetBoolState::OnCountChanged>(*this);
}

// Compares the current count with the threshold: with 2 members, _checkedCount 3 and LessThan the
// result is true, and _inverse would write false. A mode outside the cases counts as false before
// the inversion.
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
    return relation ? platform::InterfaceCast<MainBehaviour>(relation->OwnerMain()) : nullptr;
}
}  // namespace

// The two sets are never combined. With _onlyWithKeys an empty activated set selects nothing;
// without it an empty ignored set selects everything.
bool RelationActivationState::Selected(const RelationKey& key) const {
    return _onlyWithKeys ? _activatedKeySet.contains(&key) : !_ignoredKeySet.contains(&key);
}

// Calls act for the owner of each selected relation, searching the table anew from its start after
// every call, so no iterator survives a change. If acting on A removes B and adds C, the next
// search passes over A and finds C. Returns true when no unreached key is left, and false when the
// relation object or this state is gone; after false the caller must not touch members.
template <class F>
bool RelationActivationState::ForEachSelected(F&& act) {
    const platform::Ref<RelationActivationState> self(this);
    // Ordered by key address for the binary search only; the visits follow the order of the table.
    std::vector<const RelationKey*> reached;  // sorted
    for (;;) {
        IRelationObject* owned = _owned.Get();
        if (!owned) return false;
        // The table as it stands: the last call may have changed it.
        const RelationKey* next = nullptr;
        MainBehaviour* main = nullptr;
        for (const auto& [key, relation] : owned->Objects()) {
            if (!Selected(*key) || std::binary_search(reached.begin(), reached.end(), key)) continue;
            next = key;
            main = OwnerOf(relation.Get());
            break;
        }
        if (!next) return true;
        // Recorded before the call, and also for a relation without a main, since otherwise the
        // next search would pick the same key again and never end.
        reached.insert(std::lower_bound(reached.begin(), reached.end(), next), next);
        if (main) act(*main);
        // The call may have destroyed this state, so the handle is tested before the loop reads
        // _owned again.
        if (!self) return false;
    }
}

void RelationActivationState::OnActorEnter() {
    _owned = platform::InterfaceCast<IRelationObject>(Main());
    // The sets are built at the first entry only; later changes to the key lists have no effect on
    // selection.
    if (!_wasInitialized) {
        _wasInitialized = true;
        for (const auto& key : _activatedKeys)
            if (key) _activatedKeySet.insert(key.Get());
        for (const auto& key : _ignoredKeys)
            if (key) _ignoredKeySet.insert(key.Get());
    }
    IRelationObject* owned = _owned.Get();
    if (!owned) return;
    // Heard from before the passes, so a relation removed once begun is stopped. Each pass reaches
    // every selected relation once: one added on the way too, one removed before its turn not.
    owned->AddOnRelationAdded(RelationCallback::Bind<&RelationActivationState::OnRelationAdded>(*this));
    owned->AddOnRelationRemoved(RelationCallback::Bind<&RelationActivationState::OnRelationRemoved>(*this));
    // Every selected main is initialised before any is begun, so one that begins can rely on the
    // others. On false this state may no longer exist, hence the immediate return.
    if (!ForEachSelected([](MainBehaviour& main) { main.InitializeIfNot(); })) return;
    ForEachSelected([](MainBehaviour& main) { main.BeginIfNot(); });
}

// A relation added during the entry passes is handled here at once and may be reached by a pass as
// well, which is why the IfNot forms are used.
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
    // Stopping comes before unsubscribing. True means the last search still found the relation
    // object and nothing has run since, so it is used below without a null check.
    if (!ForEachSelected([](MainBehaviour& main) { main.StopIfNot(); })) return;
    IRelationObject* owned = _owned.Get();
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
    // A second walk, so that no main begins before all are initialised. Each relation is looked up
    // again, because an initialisation may have changed it.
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
        // The field is resolved against the blackboard just before its value is read; an empty
        // object or one without a main is skipped by the helper.
        field.Get(VariableBlackboard());
        InitializeSharingUpdates(field.Value().Get(), *Main());
    }
    FinishIfNot();
}

void InitializeMainsOnListState::OnActorEnter() {
    // Without a list the state goes straight on to finish.
    if (IListGameObjectCVK::TList list = _gameObjectsWithMain.Value()) {
        // A copy: initialising a main may change the list.
        std::vector<platform::Ref<platform::SceneObject>> objects(list->Items().begin(), list->Items().end());
        for (const auto& object : objects) {
            // Tested inside the loop, since initialising an earlier main may have destroyed an
            // object further on in the copy.
            if (!object || KGameObjectExtension::IsPrefab(*object)) continue;
            InitializeSharingUpdates(object.Get(), *Main());
        }
    }
    FinishIfNot();
}

}  // namespace varnel
