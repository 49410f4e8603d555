/*
 * Keeps groups of actors, mains and scene objects that refer to their members, raise events when
 * membership changes and drop a member that announces its end. An initial list, which can be
 * filled from tagged children, is taken in once by EnsureInitialized, at first use and without
 * events; adding, removing and lookups go through that step first. Adding a member also subscribes
 * to its destruction or disposal event, whose handler leads back to the same remove method. The
 * actor and main groups share the templates at the top, of which BeginMembers runs the start-up in
 * two passes.
 */
#include "framework/mains/MainGroups.h"

#include <algorithm>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPoolMembership.h"
#include "framework/mains/ITagContainer.h"
#include "framework/mains/actors/Actor.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// The start-up state, initialised once with the group's pool when it needs it, runs instantly on
// every member; then every member begins. `forEach` walks the group's members and answers whether
// the group still stands.
template <class I, class ForEach>
void BeginMembers(const platform::Ref<MonoStateComponent>& operation,
                  VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>>& soPool,
                  const platform::Object* group, ForEach&& forEach) {
    // Identities of the members that have had the start-up state, shared by both passes so that
    // none gets it twice; the order allows a binary search.
    std::vector<const void*> startedUp;  // sorted
    auto startUp = [&](I& member) {
        MonoStateComponent* state = operation.Get();
        // Looked up anew for each member, since the start-up of an earlier one may have destroyed
        // the state; the remaining members then begin without it.
        if (!state) return;
        const void* id = platform::InterfaceRef<I>::IdentityOf(&member);
        auto at = std::lower_bound(startedUp.begin(), startedUp.end(), id);
        if (at != startedUp.end() && *at == id) return;
        startedUp.insert(at, id);
        state->CheckoutInstant(&member);
    };
    if (MonoStateComponent* state = operation.Get()) {
        auto* needsPool = platform::InterfaceCast<IInitializedSubState>(state);
        // A state that is already initialised keeps the pool it has, and the global pool is not
        // even looked up.
        if (needsPool && !needsPool->IsInitialized()) {
            soPool.GetGlobal(group);
            needsPool->Initialize(soPool.Value().Get());
        }
        // False means the group was destroyed during the walk. `operation` and `soPool` refer to
        // its fields, so nothing here may touch them afterwards.
        if (!forEach(startUp)) return;
    }
    // A member that joins while the others begin still goes through the start-up state first.
    forEach([&](I& member) {
        // With members A and B, the first pass starts up both. If A's begin adds C, this walk
        // still reaches C: A and B are found in `startedUp` and skipped, while C gets the state
        // here and then begins.
        startUp(member);
        // BeginIfNot belongs to MainBehaviour, so a member of another kind gets the start-up state
        // but no begin.
        if (auto* main = platform::InterfaceCast<MainBehaviour>(&member)) main->BeginIfNot();
    });
}

// The components of the parent's hierarchy, inactive ones included, whose object carries the tag.
template <class C>
void FillByTaggedChildren(std::vector<platform::Ref<C>>& list, platform::Transform* parent,
                          const std::string& tag, bool clearFirst) {
    // Clearing comes before the parent check, so a fill with no parent still empties the list when
    // asked to.
    if (clearFirst) list.clear();
    if (!parent) return;
    for (C* component : parent->GetSceneObject()->GetComponentsInChildren<C>(true))
        if (KTagExtension::HasObjectTag(*component->GetSceneObject(), tag)) list.emplace_back(component);
}

// The authored references of an actor or main group that point into a copied hierarchy.
template <class Authored>
void RemapGroupRefs(Authored& authored, const platform::RefMap& map) {
    // Covers references that may point at objects within the copied hierarchy; the run-time
    // members need no remapping because the groups' copy constructors leave them out.
    detail::RemapEach(authored._actorList, map);
    map.RemapInPlace(authored._beginOperation);
    map.RemapInPlace(authored._fillParent);
}
}  // namespace

int ActorGroup::Count() { return _members.Count(); }

const std::vector<IActor*>& ActorGroup::Actors() {
    EnsureInitialized();
    return _members.View();
}

void ActorGroup::EnsureInitialized() {
    if (_isInitialized) return;
    // Set before the loop and never reset, so `_actorList` is read a single time: an actor removed
    // later does not come back through it.
    _isInitialized = true;
    for (const platform::Ref<Actor>& initial : _actorList) {
        Actor* actor = initial.Get();
        // Empty references are skipped, and an actor listed twice is tracked once because the
        // second Insert fails. The `true` says that the member is an Actor, which AddActor has to
        // find out by a cast.
        if (actor && _members.Insert(*actor, true)) Track(*actor);
    }
}

void ActorGroup::AddActor(IActor& actor) {
    EnsureInitialized();
    // The initial members are in by now. If A is in `_actorList` and the first call on the group
    // is AddActor(A), A has just been taken in, so this logs the error and raises no event.
    if (!_members.Insert(actor, platform::InterfaceCast<Actor>(&actor) != nullptr)) {
        platform::Log::Error("Actor already exists!");
        return;
    }
    _onActorAdded.Raise(actor);
    _onActorCountChanged.Raise();
    WatchPoolReturn(actor, true);
    Track(actor);
}

void ActorGroup::RemoveActor(IActor& actor) {
    EnsureInitialized();
    if (!_members.Erase(actor)) {
        platform::Log::Error("Actor doesn't exists!");
        return;
    }
    // The actor has already left the members, so a handler that calls ContainsActor gets false and
    // one that reads Actors no longer sees it.
    _onActorRemoved.Raise(actor);
    _onActorCountChanged.Raise();
    WatchPoolReturn(actor, false);
    Untrack(actor);
}

bool ActorGroup::ContainsActor(IActor& actor) {
    EnsureInitialized();
    return _members.Contains(actor);
}

void ActorGroup::InitializeActors() {
    ForEachActor([](IActor& actor) { actor.InitializeIfNot(); });
}

void ActorGroup::StopActors() {
    ForEachActor([](IActor& actor) {
        // StopIfNot is declared by MainBehaviour and not by the interface, so members of another
        // kind are passed over.
        if (auto* main = platform::InterfaceCast<MainBehaviour>(&actor)) main->StopIfNot();
    });
}

void ActorGroup::BeginActors() {
    BeginMembers<IActor>(_beginOperation, _soPool, this,
                         [this](auto&& visit) { return ForEachActor(visit); });
}

void ActorGroup::FillListByChildren() {
    FillListByChildren(_fillParent.Get(), _mustIncludeTag, _clearFirstFill);
}

void ActorGroup::FillListByChildren(platform::Transform* fillParent, const std::string& mustIncludeTag,
                                    bool clearFirst) {
    FillByTaggedChildren(_actorList, fillParent, mustIncludeTag, clearFirst);
}

void ActorGroup::Awake() {
    // The fill reaches the members only if the group has not been used yet, because
    // EnsureInitialized does not read the list again.
    if (_fillAtAwake) FillListByChildren();
}

void ActorGroup::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    RemapGroupRefs<ActorGroupAuthored>(*this, map);
}

void ActorGroup::WatchPoolReturn(IActor& actor, bool watch) {
    if (!_returnToPoolMeansRemoval) return;
    auto* component = platform::InterfaceCast<Actor>(&actor);
    GOPoolMember* member = component ? component->PoolMember() : nullptr;
    if (!member) return;
    // Built afresh on each call: the removal finds the handler by its object and method, so both
    // branches must bind the same pair.
    auto handler = SceneObjectDelegate::Bind<&ActorGroup::OnMemberReturned>(*this);
    if (watch) {
        member->PoolMembership().AddOnReturnPool(handler);
    } else {
        member->PoolMembership().RemoveOnReturnPool(handler);
    }
}

void ActorGroup::OnMemberReturned(platform::SceneObject* object) {
    // The pool reports the scene object, so the actor has to be found on it again before it can be
    // removed.
    IActor* actor = object ? object->GetComponent<IActor>() : nullptr;
    if (actor) RemoveActor(*actor);
}

void ActorGroup::OnDestroy() {
    // Unsubscribes directly instead of calling RemoveActor, which would change the members during
    // this walk and raise removal events from a group that is going away.
    for (const platform::InterfaceRef<IActor>& member : _members.Members())
        if (IActor* actor = member.Get()) Untrack(*actor);
    platform::Behaviour::OnDestroy();
}

void ActorGroup::Track(IActor& actor) {
    if (auto* component = platform::InterfaceCast<Actor>(&actor))
        component->onActorDestroyed().Add<&ActorGroup::OnActorDestroyed>(*this);
}

void ActorGroup::Untrack(IActor& actor) {
    if (auto* component = platform::InterfaceCast<Actor>(&actor))
        component->onActorDestroyed().Remove<&ActorGroup::OnActorDestroyed>(*this);
}

// RemoveActor raises the removal events and then unsubscribes from the very event that is calling
// this handler.
void ActorGroup::OnActorDestroyed(IActor& actor) { RemoveActor(actor); }

const std::vector<IMainBehaviour*>& MainBehaviourGroup::Mains() {
    EnsureInitialized();
    return _members.View();
}

void MainBehaviourGroup::EnsureInitialized() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const platform::Ref<MainBehaviour>& initial : _actorList) {
        MainBehaviour* main = initial.Get();
        // As in ActorGroup, only a successful Insert subscribes, so a main listed twice is tracked
        // once.
        if (main && _members.Insert(*main, true)) Track(*main, true);
    }
}

void MainBehaviourGroup::AddMain(IMainBehaviour& main) {
    EnsureInitialized();
    // Initial mains count as present here, even when this is the first call on the group. Unlike
    // ActorGroup, this group does not follow returns to a pool.
    if (!_members.Insert(main, platform::InterfaceCast<MainBehaviour>(&main) != nullptr)) {
        platform::Log::Error("Actor already exists!");
        return;
    }
    _onMainAdded.Raise(main);
    _onMainCountChanged.Raise();
    Track(main, true);
}

void MainBehaviourGroup::RemoveMain(IMainBehaviour& main) {
    EnsureInitialized();
    if (!_members.Erase(main)) {
        platform::Log::Error("Actor doesn't exists!");
        return;
    }
    // Raised after the erase, so handlers already see the group without this main.
    _onMainRemoved.Raise(main);
    _onMainCountChanged.Raise();
    Track(main, false);
}

bool MainBehaviourGroup::ContainsMain(IMainBehaviour& main) {
    EnsureInitialized();
    return _members.Contains(main);
}

void MainBehaviourGroup::InitializeMains() {
    ForEachMain([](IMainBehaviour& main) { main.InitializeIfNot(); });
}

void MainBehaviourGroup::BeginMains() {
    BeginMembers<IMainBehaviour>(_beginOperation, _soPool, this,
                                 [this](auto&& visit) { return ForEachMain(visit); });
}

void MainBehaviourGroup::StopMains() {
    ForEachMain([](IMainBehaviour& member) {
        if (auto* main = platform::InterfaceCast<MainBehaviour>(&member)) main->StopIfNot();
    });
}

void MainBehaviourGroup::FillListByChildren() {
    FillListByChildren(_fillParent.Get(), _mustIncludeTag, _clearFirstFill);
}

void MainBehaviourGroup::FillListByChildren(platform::Transform* fillParent,
                                            const std::string& mustIncludeTag, bool clearFirst) {
    FillByTaggedChildren(_actorList, fillParent, mustIncludeTag, clearFirst);
}

void MainBehaviourGroup::Awake() {
    if (_fillAtAwake) FillListByChildren();
}

void MainBehaviourGroup::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    RemapGroupRefs<MainBehaviourGroupAuthored>(*this, map);
}

void MainBehaviourGroup::OnDestroy() {
    // Destroyed members read as null and are skipped; the others must not keep a handler bound to
    // this group.
    for (const platform::InterfaceRef<IMainBehaviour>& member : _members.Members())
        if (IMainBehaviour* main = member.Get()) Track(*main, false);
    platform::Behaviour::OnDestroy();
}

void MainBehaviourGroup::Track(IMainBehaviour& member, bool track) {
    // A member that is no MainBehaviour has no onDestroyMain to listen to, so it stays until
    // RemoveMain is called for it.
    auto* main = platform::InterfaceCast<MainBehaviour>(&member);
    if (!main) return;
    if (track) {
        main->onDestroyMain().Add<&MainBehaviourGroup::OnMainDestroyed>(*this);
    } else {
        main->onDestroyMain().Remove<&MainBehaviourGroup::OnMainDestroyed>(*this);
    }
}

void MainBehaviourGroup::OnMainDestroyed(IMainBehaviour& main) { RemoveMain(main); }

const std::vector<platform::SceneObject*>& GameObjectGroup::GameObjectList() {
    EnsureInitialized();
    return _gameObjectList;
}

void GameObjectGroup::EnsureInitialized() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const platform::Ref<platform::SceneObject>& initial : _initialGameObjects) {
        platform::SceneObject* object = initial.Get();
        IGameObjectBeing* being = object ? object->GetComponent<IGameObjectBeing>() : nullptr;
        // Skips empty references, objects without a being and repeated objects: for the list A, A,
        // B the second emplace of A fails, leaving A and B, each watched once.
        if (!being || !_gameObjectDictionary.emplace(initial.Identity(), Member{initial, being}).second)
            continue;
        Watch(*being, true);
        _gameObjectList.push_back(object);
    }
}

bool GameObjectGroup::ContainsGameObject(platform::SceneObject* gameObject) {
    EnsureInitialized();
    return gameObject &&
           _gameObjectDictionary.contains(platform::Ref<platform::SceneObject>::IdentityOf(gameObject));
}

void GameObjectGroup::AddActor(IGameObjectBeing& being) {
    EnsureInitialized();
    platform::SceneObject* object = being.GetSceneObject();
    platform::Ref<platform::SceneObject> handle(object);
    // The key is the object, not the being, so a second being on an object that is already a
    // member is refused.
    if (!_gameObjectDictionary.emplace(handle.Identity(), Member{handle, &being}).second) {
        platform::Log::Error("GameObject already exists!");
        return;
    }
    _gameObjectList.push_back(object);
    // Watched before the events go out, so a handler that removes the being at once also ends the
    // watch.
    Watch(being, true);
    _onGameObjectAdded.Raise(being);
    _onGameObjectCountChanged.Raise();
}

void GameObjectGroup::RemoveActor(IGameObjectBeing& being) {
    EnsureInitialized();
    platform::SceneObject* object = being.GetSceneObject();
    // The dictionary decides membership; the list keeps the joining order and must hold the same
    // objects.
    if (_gameObjectDictionary.erase(platform::Ref<platform::SceneObject>::IdentityOf(object)) == 0) {
        platform::Log::Error("GameObject doesn't exists!");
        return;
    }
    std::erase(_gameObjectList, object);
    _onGameObjectRemoved.Raise(being);
    _onGameObjectCountChanged.Raise();
    Watch(being, false);
}

void GameObjectGroup::RemoveAll() {
    EnsureInitialized();
    // Tested anew each turn because handlers may change the group. With A, B and C, a handler that
    // adds D when A is removed leaves B, C and D, and D is removed in its turn as well.
    while (!_gameObjectList.empty()) {
        // `at` throws for an absent key, so this relies on each listed object having its entry in
        // the dictionary.
        IGameObjectBeing* being =
            _gameObjectDictionary
                .at(platform::Ref<platform::SceneObject>::IdentityOf(_gameObjectList.front()))
                .being.Get();
        if (!being) {
            // Its being went alone, without a word: the object is no member.
            _gameObjectDictionary.erase(
                platform::Ref<platform::SceneObject>::IdentityOf(_gameObjectList.front()));
            _gameObjectList.erase(_gameObjectList.begin());
            continue;
        }
        RemoveActor(*being);
    }
}

void GameObjectGroup::FillListByChildren() {
    // As in the other groups' fill, the list is emptied even when there is no parent to collect
    // from.
    if (_clearFirst) _initialGameObjects.clear();
    platform::SceneObject* parent = _parent.Get();
    if (!parent) return;
    for (platform::SceneObject* object : KGameObjectExtension::GetChildGameObjects(*parent))
        if (KTagExtension::HasObjectTag(*object, _tag)) _initialGameObjects.emplace_back(object);
}

void GameObjectGroup::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    detail::RemapEach(_initialGameObjects, map);
    map.RemapInPlace(_parent);
}

void GameObjectGroup::OnRelease() {
    // Walks what was taken in without calling EnsureInitialized, so a group that was never used
    // does not subscribe to its initial objects just to let them go.
    for (const auto& [identity, member] : _gameObjectDictionary)
        if (IGameObjectBeing* live = member.being.Get()) Watch(*live, false);
}

void GameObjectGroup::Watch(IGameObjectBeing& being, bool watch) {
    if (watch) {
        being.onAnyDispose().Add<&GameObjectGroup::OnDisposed>(*this);
    } else {
        being.onAnyDispose().Remove<&GameObjectGroup::OnDisposed>(*this);
    }
}

// Disposal counts as an ordinary removal, with both events; RemoveActor also ends the watch.
void GameObjectGroup::OnDisposed(IGameObjectBeing& being) { RemoveActor(being); }

}  // namespace varnel
