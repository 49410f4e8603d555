#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"

namespace platform {

class SceneObject;
class Transform;
class World;
namespace detail {
struct ComponentDelete;
}

// A part of a scene object. Owned by its scene object; others hold it through Ref<T>.
class Component : public Object {
  public:
    PLATFORM_TYPE(Component, Object);

    ~Component() override;

    SceneObject* GetSceneObject() const { return _sceneObject; }
    Transform* GetTransform() const;
    // The world of the object's scene; nullptr inside a template.
    World* GetWorld() const;

    // A component shares its scene object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // A fresh, unattached copy of this component for instantiation. Components that can be copied
    // implement it through Cloneable<T>; the default refuses.
    virtual std::unique_ptr<Component> Clone() const;
    // After a hierarchy was copied: point fields that referred into the original at the copy.
    virtual void RemapRefs(const RefMap& map);

    // Lookups on the scene object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInParent(bool includeInactive, std::vector<T*>& out) const;

  protected:
    Component() = default;
    // A copy is a new identity, not yet attached to any object.
    Component(const Component& other) : Object(other) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class Behaviour;
    friend class SceneObject;
    friend class World;
    friend struct ObjectOps;
    friend struct detail::ComponentDelete;

    // The flags fill the byte the base leaves free.
    bool _destroying : 1 = false;
    bool _isBehaviour : 1 = false;  // spares the engine a dynamic_cast on every lifecycle walk
    bool _inObject : 1 = false;     // lives inside its object's memory (the transform), not on its own
    SceneObject* _sceneObject = nullptr;
};

namespace detail {
// How an object lets go of its components: the transform lives inside the object and is only
// destroyed there; every other component was allocated on its own.
struct ComponentDelete {
    ComponentDelete() = default;
    template <class U>
    ComponentDelete(std::default_delete<U>) {}  // NOLINT(google-explicit-constructor): takes any owned one
    void operator()(Component* component) const {
        if (component->_inObject) {
            component->~Component();
        } else {
            delete component;
        }
    }
};
}  // namespace detail

}  // namespace platform

#include "platform/objects/Behaviour.h"
