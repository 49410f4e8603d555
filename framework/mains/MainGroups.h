#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/fields/VarField.h"
#include "framework/mains/DirectionalInput.h"
#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/MemberGroupCore.h"
#include "framework/mains/movement/AnimatorMotion.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {

// Types that the variable keys name as their value types; the groups, inputs and listeners get
// their behaviour with the rest of the entity model.

class Actor;
class IActor;
class IMainBehaviour;
class MainBehaviour;
class MonoStateComponent;

// What an author sets on an actor group.
struct ActorGroupAuthored {
    std::vector<platform::Ref<Actor>> _actorList;
    platform::Ref<MonoStateComponent> _beginOperation;
    // The global state-asset pool that initialises a start-up state needing it.
    VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool;
    bool _returnToPoolMeansRemoval = false;
    // Collect the initial members when the object is created.
    bool _fillAtAwake = false;
    platform::Ref<platform::Transform> _fillParent;
    std::string _mustIncludeTag;
    bool _clearFirstFill = false;
};

// A group of actors with added, removed and count-changed events. It holds references only; a
// destroyed member leaves it, and with _returnToPoolMeansRemoval so does a run-time member given
// back to its pool.
class ActorGroup : public platform::Cloneable<ActorGroup>, public ActorGroupAuthored {
  public:
    ActorGroup() = default;
    ActorGroup(const ActorGroup& other) : Cloneable(other), ActorGroupAuthored(other) {}

    // Members taken in so far; 0 before the group first takes its initial members.
    int Count();
    // The live members in the order they joined.
    const std::vector<IActor*>& Actors();
    // Takes the initial members in once, without events.
    void EnsureInitialized();
    // A member already present is an error: "Actor already exists!".
    void AddActor(IActor& actor);
    // An absent member is an error: "Actor doesn't exists!".
    void RemoveActor(IActor& actor);
    bool ContainsActor(IActor& actor);
    bool HasOperation() const { return static_cast<bool>(_beginOperation); }
    // Every member in order, each once: those that join on the way are reached too, those that
    // leave before their turn are not. False when the group was destroyed on the way.
    template <class F>
    bool ForEachActor(F&& visit) {
        EnsureInitialized();
        return _members.ForEachOnce(*this, visit);
    }
    void InitializeActors();
    void StopActors();
    // The start-up state runs instantly on every member, then every member begins.
    void BeginActors();
    // Appends to the initial list the tagged actors at the fill parent and below, inactive ones
    // included; members already taken in are not affected.
    void FillListByChildren();
    void FillListByChildren(platform::Transform* fillParent, const std::string& mustIncludeTag,
                            bool clearFirst);

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

    platform::Event<IActor&>& onActorAdded() { return _onActorAdded; }
    platform::Event<IActor&>& onActorRemoved() { return _onActorRemoved; }
    platform::Event<>& onActorCountChanged() { return _onActorCountChanged; }

  private:
    void Track(IActor& actor);
    void Untrack(IActor& actor);
    void OnActorDestroyed(IActor& actor);
    void OnMemberReturned(platform::SceneObject* object);
    // Follows or stops following the return of a run-time member's pooled object.
    void WatchPoolReturn(IActor& actor, bool watch);

    // Weak, so a member destroyed behind the group's back (an actor that is no Actor component)
    // never dangles here.
    MemberGroupCore<IActor> _members;
    bool _isInitialized = false;

  private:
    platform::Event<IActor&> _onActorAdded;
    platform::Event<IActor&> _onActorRemoved;
    platform::Event<> _onActorCountChanged;
};

// What an author sets on a main group.
struct MainBehaviourGroupAuthored {
    std::vector<platform::Ref<MainBehaviour>> _actorList;
    platform::Ref<MonoStateComponent> _beginOperation;
    VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool;
    bool _fillAtAwake = false;
    platform::Ref<platform::Transform> _fillParent;
    std::string _mustIncludeTag;
    bool _clearFirstFill = false;
};

// The twin of ActorGroup for any main: a member leaves when it raises onDestroyMain.
class MainBehaviourGroup : public platform::Cloneable<MainBehaviourGroup>, public MainBehaviourGroupAuthored {
  public:
    MainBehaviourGroup() = default;
    MainBehaviourGroup(const MainBehaviourGroup& other)
        : Cloneable(other), MainBehaviourGroupAuthored(other) {}

    int Count() { return _members.Count(); }
    const std::vector<IMainBehaviour*>& Mains();
    void EnsureInitialized();
    // A member already present is an error: "Actor already exists!".
    void AddMain(IMainBehaviour& main);
    // An absent member is an error: "Actor doesn't exists!".
    void RemoveMain(IMainBehaviour& main);
    bool ContainsMain(IMainBehaviour& main);
    bool HasOperation() const { return static_cast<bool>(_beginOperation); }
    // As ActorGroup::ForEachActor.
    template <class F>
    bool ForEachMain(F&& visit) {
        EnsureInitialized();
        return _members.ForEachOnce(*this, visit);
    }
    void InitializeMains();
    void BeginMains();
    void StopMains();
    // As ActorGroup's, for every main below the fill parent.
    void FillListByChildren();
    void FillListByChildren(platform::Transform* fillParent, const std::string& mustIncludeTag,
                            bool clearFirst);

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

    platform::Event<IMainBehaviour&>& onMainAdded() { return _onMainAdded; }
    platform::Event<IMainBehaviour&>& onMainRemoved() { return _onMainRemoved; }
    platform::Event<>& onMainCountChanged() { return _onMainCountChanged; }

  private:
    void Track(IMainBehaviour& main, bool track);
    void OnMainDestroyed(IMainBehaviour& main);

    MemberGroupCore<IMainBehaviour> _members;
    bool _isInitialized = false;

  private:
    platform::Event<IMainBehaviour&> _onMainAdded;
    platform::Event<IMainBehaviour&> _onMainRemoved;
    platform::Event<> _onMainCountChanged;
};

// What an author sets on an object group.
struct GameObjectGroupAuthored {
    std::vector<platform::Ref<platform::SceneObject>> _initialGameObjects;
    // Where FillListByChildren looks, for which tag, and whether it empties the initial list first.
    platform::Ref<platform::SceneObject> _parent;
    std::string _tag;
    bool _clearFirst = false;
};

// A group of scene objects, each carrying an IGameObjectBeing through which the group learns of
// its disposal.
class GameObjectGroup : public platform::Cloneable<GameObjectGroup>, public GameObjectGroupAuthored {
  public:
    GameObjectGroup() = default;
    GameObjectGroup(const GameObjectGroup& other) : Cloneable(other), GameObjectGroupAuthored(other) {}

    int Count() const { return static_cast<int>(_gameObjectList.size()); }
    const std::vector<platform::SceneObject*>& GameObjectList();
    // Takes the initial objects in once, without events.
    void EnsureInitialized();
    bool ContainsGameObject(platform::SceneObject* gameObject);
    // An object already present is an error: "GameObject already exists!".
    void AddActor(IGameObjectBeing& being);
    // An absent object is an error: "GameObject doesn't exists!".
    void RemoveActor(IGameObjectBeing& being);
    // Removes the first member until none is left, each with its events.
    void RemoveAll();
    // Appends to the initial list the active tagged objects at _parent and below.
    void FillListByChildren();

    // Stops hearing its members, woken or not.
    void OnRelease() override;
    void RemapRefs(const platform::RefMap& map) override;

    platform::Event<IGameObjectBeing&>& onGameObjectAdded() { return _onGameObjectAdded; }
    platform::Event<IGameObjectBeing&>& onGameObjectRemoved() { return _onGameObjectRemoved; }
    platform::Event<>& onGameObjectCountChanged() { return _onGameObjectCountChanged; }

  private:
    void OnDisposed(IGameObjectBeing& being);
    void Watch(IGameObjectBeing& being, bool watch);

    // Members are found by the object's handle identity, which no later object at its address
    // shares; a member leaves when its being is disposed of, woken or not.

    struct Member {
        // Holds the identity the member is found by.
        platform::Ref<platform::SceneObject> object;
        platform::InterfaceRef<IGameObjectBeing> being;
    };

    std::vector<platform::SceneObject*> _gameObjectList;
    std::unordered_map<const void*, Member> _gameObjectDictionary;
    bool _isInitialized = false;

  private:
    platform::Event<IGameObjectBeing&> _onGameObjectAdded;
    platform::Event<IGameObjectBeing&> _onGameObjectRemoved;
    platform::Event<> _onGameObjectCountChanged;
};

namespace detail {
// Refs of a list that point into a copied hierarchy follow the copy.
template <class T>
void RemapEach(std::vector<platform::Ref<T>>& refs, const platform::RefMap& map) {
    for (platform::Ref<T>& ref : refs) map.RemapInPlace(ref);
}
}  // namespace detail

}  // namespace varnel
