#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/GameObjectBeing.h"
#include "framework/mains/ITagContainer.h"
#include "framework/mains/MainGroups.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// What an author sets on a component group.
struct ComponentGroupAuthored {
    // Follow the members of that object group.
    bool _connectGameObjectGroup = false;
    platform::Ref<GameObjectGroup> _connectedGameObjectGroup;
    std::vector<platform::Ref<GameObjectBeing>> _initialComponentBeings;
    // Where FillListByChildren looks, for which tag, and whether it empties the initial list first.
    platform::Ref<platform::SceneObject> _parent;
    std::string _tag;
    bool _clearFirst = false;
};

// The components of type T of a set of objects, each object carrying an IGameObjectBeing through
// which the group learns of its disposal; it can follow an object group's members.
template <class T>
class ComponentGroup : public platform::Cloneable<ComponentGroup<T>>, public ComponentGroupAuthored {
  public:
    using ComponentEvent = platform::Event<IGameObjectBeing&, T&>;

    ComponentGroup() = default;
    ComponentGroup(const ComponentGroup& other)
        : platform::Cloneable<ComponentGroup<T>>(other), ComponentGroupAuthored(other) {}

    // Of the live members: a member's component destroyed alone, its object staying, is no member.
    int Count() {
        Prune();
        return static_cast<int>(_componentList.size());
    }
    bool ConnectGameObjectGroup() const { return _connectGameObjectGroup; }
    const std::vector<platform::Ref<T>>& ComponentList() {
        EnsureInitialized();
        Prune();
        return _componentList;
    }
    bool ContainsComponent(const T* component) {
        EnsureInitialized();
        return component && _componentDictionary.contains(platform::Ref<T>::IdentityOf(component));
    }

    // Takes the connected group's members, then the initial ones, once and without events.
    void EnsureInitialized() {
        if (_isInitialized) return;
        _isInitialized = true;
        if (_connectGameObjectGroup)
            if (GameObjectGroup* connected = _connectedGameObjectGroup.Get()) {
                connected->onGameObjectAdded().template Add<&ComponentGroup::AddActor>(*this);
                connected->onGameObjectRemoved().template Add<&ComponentGroup::RemoveActor>(*this);
                for (platform::SceneObject* object : connected->GameObjectList())
                    if (auto* being = object->GetComponent<IGameObjectBeing>()) Take(*being);
            }
        for (const platform::Ref<GameObjectBeing>& initial : _initialComponentBeings)
            if (GameObjectBeing* being = initial.Get()) Take(*being);
    }

    // The member is the being's component T; an object without one is not taken. A component
    // already present is an error: "Component already exists!".
    void AddActor(IGameObjectBeing& being) {
        EnsureInitialized();
        T* component = being.GetComponent<T>();
        if (!component) return;
        Prune();
        if (_componentDictionary.contains(platform::Ref<T>::IdentityOf(component))) {
            platform::Log::Error("Component already exists!");
            return;
        }
        Keep(being, *component);
        _onComponentAdded.Raise(being, *component);
        _onComponentCountChanged.Raise();
    }
    // An absent component is an error: "GameObject doesn't exists!".
    void RemoveActor(IGameObjectBeing& being) {
        EnsureInitialized();
        T* component = being.GetComponent<T>();
        auto found = component ? _componentDictionary.find(platform::Ref<T>::IdentityOf(component))
                               : _componentDictionary.end();
        if (found == _componentDictionary.end()) {
            platform::Log::Error("GameObject doesn't exists!");
            return;
        }
        _componentDictionary.erase(found);
        std::erase_if(_componentList,
                      [component](const platform::Ref<T>& ref) { return ref.Get() == component; });
        _onComponentRemoved.Raise(being, *component);
        _onComponentCountChanged.Raise();
        being.onAnyDispose().template Remove<&ComponentGroup::OnDisposed>(*this);
    }

    // Appends to the initial list the beings of the active tagged objects at _parent and below.
    void FillListByChildren() {
        if (_clearFirst) _initialComponentBeings.clear();
        platform::SceneObject* parent = _parent.Get();
        if (!parent) return;
        for (platform::SceneObject* object : KGameObjectExtension::GetChildGameObjects(*parent))
            if (KTagExtension::HasObjectTag(*object, _tag))
                if (auto* being = object->GetComponent<GameObjectBeing>())
                    _initialComponentBeings.emplace_back(being);
    }

    // Stops hearing the connected group and the members, woken or not.
    void OnRelease() override {
        if (_isInitialized && _connectGameObjectGroup)
            if (GameObjectGroup* connected = _connectedGameObjectGroup.Get()) {
                connected->onGameObjectAdded().template Remove<&ComponentGroup::AddActor>(*this);
                connected->onGameObjectRemoved().template Remove<&ComponentGroup::RemoveActor>(*this);
            }
        for (auto& [component, being] : _componentDictionary)
            if (IGameObjectBeing* live = being.Get())
                live->onAnyDispose().template Remove<&ComponentGroup::OnDisposed>(*this);
    }
    void RemapRefs(const platform::RefMap& map) override {
        platform::Behaviour::RemapRefs(map);
        map.RemapInPlace(_connectedGameObjectGroup);
        detail::RemapEach(_initialComponentBeings, map);
        map.RemapInPlace(_parent);
    }

    ComponentEvent& onComponentAdded() { return _onComponentAdded; }
    ComponentEvent& onComponentRemoved() { return _onComponentRemoved; }
    platform::Event<>& onComponentCountChanged() { return _onComponentCountChanged; }

  private:
    // An initial or connected member: no events.
    void Take(IGameObjectBeing& being) {
        T* component = being.GetComponent<T>();
        if (component && !_componentDictionary.contains(platform::Ref<T>::IdentityOf(component)))
            Keep(being, *component);
    }
    void Keep(IGameObjectBeing& being, T& component) {
        _componentDictionary.emplace(platform::Ref<T>::IdentityOf(&component),
                                     platform::InterfaceRef<IGameObjectBeing>(&being));
        _componentList.emplace_back(&component);
        being.onAnyDispose().template Add<&ComponentGroup::OnDisposed>(*this);
    }
    // A connected group has already let the member go when it heard of the same disposal first.
    void OnDisposed(IGameObjectBeing& being) {
        T* component = being.GetComponent<T>();
        if (component && _componentDictionary.contains(platform::Ref<T>::IdentityOf(component)))
            RemoveActor(being);
    }
    // Members whose component went alone leave without events, and the group stops hearing their
    // beings.
    void Prune() {
        std::erase_if(_componentList, [this](const platform::Ref<T>& ref) {
            if (ref) return false;
            auto found = _componentDictionary.find(ref.Identity());
            if (found != _componentDictionary.end()) {
                if (IGameObjectBeing* being = found->second.Get())
                    being->onAnyDispose().template Remove<&ComponentGroup::OnDisposed>(*this);
                _componentDictionary.erase(found);
            }
            return true;
        });
    }

    std::vector<platform::Ref<T>> _componentList;
    // By the component's handle identity, which no later component at its address shares.
    std::unordered_map<const void*, platform::InterfaceRef<IGameObjectBeing>> _componentDictionary;
    bool _isInitialized = false;
    ComponentEvent _onComponentAdded;
    ComponentEvent _onComponentRemoved;
    platform::Event<> _onComponentCountChanged;
};

}  // namespace varnel
