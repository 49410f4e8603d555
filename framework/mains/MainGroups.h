#pragma once

#include <unordered_map>
#include <vector>

#include "framework/fields/VarField.h"
#include "framework/mains/DirectionalInput.h"
#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/MemberGroupCore.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

// Types that the variable keys name as their value types; the groups, inputs and listeners get
// their behaviour with the rest of the entity model.

class Actor;
class IActor;
class IMainBehaviour;
class MainBehaviour;
class MonoStateComponent;

// A group of actors with added, removed and count-changed events. It holds references only; a
// destroyed member leaves it, and with _returnToPoolMeansRemoval so does a run-time member given
// back to its pool.
class ActorGroup : public platform::Behaviour {
  public:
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
    void InitializeActors();
    void StopActors();
    // The start-up state runs instantly on every member, then every member begins.
    void BeginActors();

    void OnDestroy() override;

    platform::Event<IActor&>& onActorAdded() { return _onActorAdded; }
    platform::Event<IActor&>& onActorRemoved() { return _onActorRemoved; }
    platform::Event<>& onActorCountChanged() { return _onActorCountChanged; }

    // Authored.
    std::vector<platform::Ref<Actor>> _actorList;
    platform::Ref<MonoStateComponent> _beginOperation;
    // The global state-asset pool that initialises a start-up state needing it.
    VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool;
    bool _returnToPoolMeansRemoval = false;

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

// The twin of ActorGroup for any main: a member leaves when it raises onDestroyMain.
class MainBehaviourGroup : public platform::Behaviour {
  public:
    int Count() { return _members.Count(); }
    const std::vector<IMainBehaviour*>& Mains();
    void EnsureInitialized();
    // A member already present is an error: "Actor already exists!".
    void AddMain(IMainBehaviour& main);
    // An absent member is an error: "Actor doesn't exists!".
    void RemoveMain(IMainBehaviour& main);
    bool ContainsMain(IMainBehaviour& main);
    bool HasOperation() const { return static_cast<bool>(_beginOperation); }
    void InitializeMains();
    void BeginMains();
    void StopMains();

    void OnDestroy() override;

    platform::Event<IMainBehaviour&>& onMainAdded() { return _onMainAdded; }
    platform::Event<IMainBehaviour&>& onMainRemoved() { return _onMainRemoved; }
    platform::Event<>& onMainCountChanged() { return _onMainCountChanged; }

    // Authored.
    std::vector<platform::Ref<MainBehaviour>> _actorList;
    platform::Ref<MonoStateComponent> _beginOperation;
    VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool;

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
// A group of scene objects, each carrying an IGameObjectBeing through which the group learns of
// its disposal.
class GameObjectGroup : public platform::Behaviour {
  public:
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

    void OnDestroy() override;

    platform::Event<IGameObjectBeing&>& onGameObjectAdded() { return _onGameObjectAdded; }
    platform::Event<IGameObjectBeing&>& onGameObjectRemoved() { return _onGameObjectRemoved; }
    platform::Event<>& onGameObjectCountChanged() { return _onGameObjectCountChanged; }

    // Authored.
    std::vector<platform::Ref<platform::SceneObject>> _initialGameObjects;

  private:
    void OnDisposed(IGameObjectBeing& being);
    void Watch(IGameObjectBeing& being, bool watch);

    std::vector<platform::SceneObject*> _gameObjectList;
    std::unordered_map<const platform::SceneObject*, IGameObjectBeing*> _gameObjectDictionary;
    bool _isInitialized = false;

  private:
    platform::Event<IGameObjectBeing&> _onGameObjectAdded;
    platform::Event<IGameObjectBeing&> _onGameObjectRemoved;
    platform::Event<> _onGameObjectCountChanged;
};
// A motion an animator plays.
class AnimatorMotion : public platform::Behaviour {};
// The on-screen joystick.
class MobileJoystick : public DirectionalInput {};
// Swipe gestures of the touch input.
class SwipeInput : public platform::Behaviour {};
// Runs the callbacks registered for an action key.
class ActionKeyListener : public platform::Behaviour {};

}  // namespace varnel
