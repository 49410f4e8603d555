/*
 * Keeps a look-up from scene object to component in step with a group by listening to the group's
 * added and removed events. Linking subscribes and fills the map from the current members. After
 * that each group event updates the map first and raises the matching event here second, so
 * listeners see the new state.
 */
#pragma once

#include <unordered_map>

#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/MainGroups.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// Mirrors an object group as a map from each member object to its component of type T.
template <class T>
class LinkedGameObjectGroupDictionary : public platform::LifetimeToken {
  public:
    using Map = std::unordered_map<const platform::SceneObject*, platform::Ref<T>>;
    using EntryEvent = platform::Event<platform::SceneObject*, T*>;

    LinkedGameObjectGroupDictionary() = default;
    // A copy starts unlinked and empty.
    LinkedGameObjectGroupDictionary(const LinkedGameObjectGroupDictionary&)
        : LinkedGameObjectGroupDictionary() {}
    LinkedGameObjectGroupDictionary& operator=(const LinkedGameObjectGroupDictionary&) = delete;
    // The group's events hold handlers bound to this object, so they are taken off before it goes.
    ~LinkedGameObjectGroupDictionary() { UnlinkIfLinked(); }

    const Map& Dictionary() const { return _dictionary; }
    // Stays true when the group itself goes away, until UnlinkIfLinked is called.
    bool IsLinked() const { return _isLinked; }
    int Count() const { return static_cast<int>(_dictionary.size()); }

    // Rebuilds the map from the group's members, without events, and follows the group.
    void LinkIfNotLinked(GameObjectGroup& gameObjectGroup) {
        // A second call changes nothing, even when it names another group; unlink first to switch.
        if (_isLinked) return;
        _dictionary.clear();
        _gameObjectGroup = &gameObjectGroup;
        gameObjectGroup.onGameObjectAdded().Add<&LinkedGameObjectGroupDictionary::OnAdded>(*this);
        gameObjectGroup.onGameObjectRemoved().Add<&LinkedGameObjectGroupDictionary::OnRemoved>(*this);
        for (platform::SceneObject* object : gameObjectGroup.GameObjectList())
            _dictionary[object] = object->GetComponent<T>();
        _isLinked = true;
    }
    // Stops following the group; the map stays as it is.
    void UnlinkIfLinked() {
        if (!_isLinked) return;
        // Without a group there is nothing to unsubscribe from, and only the flag is cleared.
        if (GameObjectGroup* group = _gameObjectGroup.Get()) {
            group->onGameObjectAdded().Remove<&LinkedGameObjectGroupDictionary::OnAdded>(*this);
            group->onGameObjectRemoved().Remove<&LinkedGameObjectGroupDictionary::OnRemoved>(*this);
        }
        _isLinked = false;
    }

    EntryEvent& onAdded() { return _onAdded; }
    EntryEvent& onRemoved() { return _onRemoved; }

  private:
    void OnAdded(IGameObjectBeing& being) {
        platform::SceneObject* object = being.GetSceneObject();
        T* component = being.GetComponent<T>();
        _dictionary[object] = component;
        _onAdded.Raise(object, component);
    }
    void OnRemoved(IGameObjectBeing& being) {
        platform::SceneObject* object = being.GetSceneObject();
        T* component = nullptr;
        if (auto found = _dictionary.find(object); found != _dictionary.end()) {
            // The listeners get the component the map held, read before the erase ends the entry.
            component = found->second.Get();
            _dictionary.erase(found);
        }
        // Raised for an object without an entry too, with a null component.
        _onRemoved.Raise(object, component);
    }

    platform::Ref<GameObjectGroup> _gameObjectGroup;
    Map _dictionary;
    bool _isLinked = false;
    EntryEvent _onAdded;
    EntryEvent _onRemoved;
};

}  // namespace varnel
