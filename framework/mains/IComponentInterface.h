/*
 * Lets code that holds only an interface reach the engine component behind it. The defaults find
 * that component by a cast on each call and fall back to an empty answer when there is none. The
 * typed look-ups all start from the virtual GetSceneObject, so an override of it redirects them
 * too. ComponentInterfaceBehaviour is a behaviour itself and skips the cast by calling its engine
 * base directly.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/engine/ICastableInterface.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Type.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// A component-like object: its name, scene object, transform, enabled flag and typed look-ups on
// its scene object. Implementers are components, so each member forwards to the engine's member
// on the implementing component; an implementer that is no component has no object (none).
class IComponentInterface : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IComponentInterface, ICastableInterface);
    virtual const std::string& Name() const {
        // Static because the method returns a reference, which has to stay valid after the call.
        static const std::string kNone;
        const platform::Component* component = AsComponent();
        return component ? component->Name() : kNone;
    }
    virtual platform::SceneObject* GetSceneObject() const {
        const platform::Component* component = AsComponent();
        return component ? component->GetSceneObject() : nullptr;
    }
    virtual platform::Transform* GetTransform() const {
        const platform::Component* component = AsComponent();
        return component ? component->GetTransform() : nullptr;
    }
    virtual bool Enabled() const {
        auto* behaviour = platform::InterfaceCast<const platform::Behaviour>(this);
        // A component that is no behaviour has no flag to read and counts as enabled; an object
        // that is no component counts as disabled.
        return behaviour ? behaviour->Enabled() : AsComponent() != nullptr;
    }
    virtual void SetEnabled(bool enabled) {
        // Without a behaviour the call does nothing, so a plain component still answers true from
        // Enabled() after SetEnabled(false).
        if (auto* behaviour = platform::InterfaceCast<platform::Behaviour>(this))
            behaviour->SetEnabled(enabled);
    }

    // On the scene object; none (or nothing) without one.
    template <class T>
    T* GetComponent() const {
        platform::SceneObject* object = GetSceneObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        platform::SceneObject* object = GetSceneObject();
        // No scene object gives an empty list, so callers can loop over the result without a
        // check.
        return object ? object->GetComponents<T>() : std::vector<T*>{};
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        platform::SceneObject* object = GetSceneObject();
        // includeInactive goes to the engine's search unchanged and has no effect when there is no
        // scene object.
        return object ? object->GetComponentInParent<T>(includeInactive) : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        platform::SceneObject* object = GetSceneObject();
        return object ? object->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        platform::SceneObject* object = GetSceneObject();
        return object ? object->GetComponentInChildren<T>(includeInactive) : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        platform::SceneObject* object = GetSceneObject();
        return object ? object->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        // The argument is overwritten on a miss too: a pointer the caller held before becomes null
        // when false is returned.
        component = GetComponent<T>();
        return component != nullptr;
    }

  private:
    const platform::Component* AsComponent() const {
        // This interface does not derive from Component; the link exists only in the implementing
        // class, so it is looked up through the cast each time and nothing is cached.
        return platform::InterfaceCast<const platform::Component>(this);
    }
};

// A behaviour seen as a component interface: every member is the behaviour's own.
class ComponentInterfaceBehaviour : public platform::Behaviour, public virtual IComponentInterface {
  public:
    // The qualified call is needed in these overrides: an unqualified Name() would call this same
    // method without end. The using lines below serve the look-ups, whose names come from both
    // bases and would otherwise be ambiguous.
    const std::string& Name() const override { return platform::Behaviour::Name(); }
    platform::SceneObject* GetSceneObject() const override { return platform::Behaviour::GetSceneObject(); }
    platform::Transform* GetTransform() const override { return platform::Behaviour::GetTransform(); }
    bool Enabled() const override { return platform::Behaviour::Enabled(); }
    void SetEnabled(bool enabled) override { platform::Behaviour::SetEnabled(enabled); }
    using platform::Component::GetComponent;
    using platform::Component::GetComponentInChildren;
    using platform::Component::GetComponentInParent;
    using platform::Component::GetComponents;
    using platform::Component::GetComponentsInChildren;
    using platform::Component::GetComponentsInParent;
    using platform::Component::TryGetComponent;

  protected:
    ComponentInterfaceBehaviour() = default;
    // Names only the behaviour base. IComponentInterface declares no data to copy and, as a
    // virtual base, is constructed by the most derived class.
    ComponentInterfaceBehaviour(const ComponentInterfaceBehaviour& other) : platform::Behaviour(other) {}
};

}  // namespace varnel
