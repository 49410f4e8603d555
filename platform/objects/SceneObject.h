#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Object.h"
#include "platform/core/SharedText.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Component.h"

namespace platform {

class Scene;
class Template;
class Transform;
class World;

namespace detail {
// An object's components in order, the transform first. Two fit inside the object (the transform
// and one more, the usual object); more move to the heap. The object owns what it lists.
class ComponentList {
  public:
    ComponentList() = default;
    ~ComponentList() {
        if (_capacity > kInline) delete[] _heap;
    }
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    size_t size() const { return _size; }
    Component* operator[](size_t index) const { return Data()[index]; }
    Component* const* begin() const { return Data(); }
    Component* const* end() const { return Data() + _size; }
    void push_back(Component* component);
    // Takes the entry at `index` out, keeping the order of the rest.
    void erase(size_t index);
    void clear() {
        _size = 0;
        ++_changes;
    }
    // Counts every change of the list, so that what was found among the components can tell it is stale.
    uint32_t Changes() const { return _changes; }

  private:
    static constexpr uint32_t kInline = 2;
    static constexpr uint32_t kMaxSize = UINT16_MAX;
    Component* const* Data() const { return _capacity > kInline ? _heap : _inline; }

    union {
        Component* _inline[kInline] = {};
        Component** _heap;
    };
    uint16_t _size = 0;
    uint16_t _capacity = kInline;
    uint32_t _changes = 0;
};
}  // namespace detail

// An object of a scene (or of a template's hierarchy) carrying a transform and components.
// The world's scenes own root objects, a template owns its root, and an object owns its
// children and its components, in order; the transform is always the first component.
class SceneObject final : public Object {
  public:
    static constexpr const char* kDefaultName = "New Object";
    static constexpr const char* kUntagged = "Untagged";

    // An active object, under `parent` when given (in the parent's scene or template), otherwise a
    // root of the current world's scene for new objects.
    static SceneObject* Create(std::string name = kDefaultName, Transform* parent = nullptr);

    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Transform& GetTransform() const { return *OwnTransform(); }
    // The scene the object belongs to; nullptr inside a template.
    Scene* GetScene() const { return _scene; }
    World* GetWorld() const;
    bool IsTemplate() const { return _scene == nullptr; }

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself, all its ancestors active, and in a loaded scene.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag.Str(); }
    void SetTag(std::string tag) { _tag = tag; }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    const std::string& Name() const override { return _name.Str(); }
    void SetName(std::string name) override { _name = name; }

    // Adds a component; while the object is active in a loaded scene its Awake and OnEnable run
    // inside this call. Returns nullptr when the component was destroyed during them.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    size_t ComponentCount() const { return _components.size(); }
    // Changes whenever a component is added or taken out.
    uint32_t ComponentChanges() const { return _components.Changes(); }
    Component* ComponentAt(size_t index) const {
        if (index >= _components.size()) throw std::out_of_range("component index out of range");
        return _components[index];
    }

    // Lookups by concrete class or interface, in component order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Appends to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;

    // This object, then its descendants depth-first in child order; inactive ones only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(includeInactive, out);
        return out;
    }
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;

    // This object, then its ancestors upward; inactive ones only on request.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInParent(includeInactive, out);
        return out;
    }
    template <class T>
    void GetComponentsInParent(bool includeInactive, std::vector<T*>& out) const;

    // The first active object of the current world's loaded scenes with this name; a name with "/"
    // is a path of child names ("/a/b" starts at a root object).
    static SceneObject* Find(std::string_view nameOrPath);
    // The first active object with this tag, or nullptr.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

    // Depth-first walk of this object and its descendants (active or not), in child order.
    template <class F>
    void ForEachInHierarchy(F&& visit) const;

  private:
    friend class Behaviour;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Template;
    friend class Transform;
    friend class World;
    friend struct ObjectOps;

    using ChildVector = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    Transform* OwnTransform() const {
        return reinterpret_cast<Transform*>(const_cast<std::byte*>(_transformRoom));
    }
    // Most objects have no children, so the list comes with the first one.
    const ChildVector& Children() const;
    ChildVector& ChildrenToFill() {
        if (!_children) _children = std::make_unique<ChildVector>();
        return *_children;
    }

    Component* AttachComponent(std::unique_ptr<Component> component);
    // Recomputes "active in hierarchy" below this object and runs the callbacks of what changed.
    void RefreshHierarchy();
    // Wakes, enables or disables the behaviours after the object's state in the hierarchy changed.
    void DeliverActivation();
    void SetSceneRecursive(Scene* scene);
    // Takes the object from its parent or scene; empty when neither holds it (destroyed already).
    std::unique_ptr<SceneObject> DetachFromOwner();
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    void AdoptChild(std::unique_ptr<SceneObject> child, size_t index);

    // The flags fill the byte the base leaves free.
    bool _activeSelf : 1 = true;
    bool _activeInHierarchy : 1 = false;
    bool _destroying : 1 = false;
    bool _templateRoot : 1 = false;
    int _layer = 0;
    uint32_t _rootSlot = 0;  // position among the scene's roots while a root
    SharedText _name;
    SharedText _tag;
    detail::ComponentList _components;
    std::unique_ptr<ChildVector> _children;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    // The transform's memory: every object has one, so it comes with the object's allocation.
    static constexpr size_t kTransformBytes = 88;
    static constexpr size_t kTransformAlign = 8;
    alignas(kTransformAlign) std::byte _transformRoom[kTransformBytes];
};

inline const SceneObject::ChildVector& SceneObject::Children() const {
    static const ChildVector none;
    return _children ? *_children : none;
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one transform");
    detail::EngineScope scope;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) component->_calls = Behaviour::CallsOf<T>();
    T* added = component.get();
    AttachComponent(std::move(component));
    return added->IsDestroyed() ? nullptr : added;
}

template <class T>
T* SceneObject::GetComponent() const {
    // A listed component has not been freed: a destroyed one keeps its memory until it leaves the list.
    for (Component* component : _components)
        if (T* found = InterfaceCast<T>(component)) return found;
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (Component* component : _components)
        if (T* found = InterfaceCast<T>(component)) out.push_back(found);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : Children())
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (const auto& child : Children()) child->GetComponentsInChildren(includeInactive, out);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->_parent)
        if (includeInactive || object->_activeInHierarchy)
            if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInParent(bool includeInactive, std::vector<T*>& out) const {
    for (const SceneObject* object = this; object; object = object->_parent)
        if (includeInactive || object->_activeInHierarchy) object->GetComponents(out);
}

template <class F>
void SceneObject::ForEachInHierarchy(F&& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : Children()) child->ForEachInHierarchy(visit);
}

// Component forwarders, defined here where SceneObject is complete.
template <class T>
T* Component::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    return _sceneObject->TryGetComponent(out);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _sceneObject->GetComponents<T>();
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
    _sceneObject->GetComponents(out);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    _sceneObject->GetComponentsInChildren(includeInactive, out);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _sceneObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return _sceneObject->GetComponentsInParent<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInParent(bool includeInactive, std::vector<T*>& out) const {
    _sceneObject->GetComponentsInParent(includeInactive, out);
}

}  // namespace platform
