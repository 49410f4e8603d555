/*
 * Lists scene objects under a key and announces additions and removals, behind an interface that
 * callers can hold instead of the class. The class adds no rules of its own: it forwards to a
 * ModelRegistry of scene object references, which updates its list first and raises the event
 * afterwards.
 */
#pragma once

#include <vector>

#include "framework/foundation/singletons/ModelRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

using GameObjectRegistryEvent =
    platform::Event<const GameObjectKey*, const platform::Ref<platform::SceneObject>&>;

class IModelGameObjectRegistry {
  public:
    PLATFORM_INTERFACE(IModelGameObjectRegistry);
    virtual ~IModelGameObjectRegistry() = default;
    virtual void Register(const GameObjectKey* type, platform::SceneObject* item) = 0;
    virtual void Unregister(const GameObjectKey* type, platform::SceneObject* item) = 0;
    virtual GameObjectRegistryEvent& onRegister() = 0;
    virtual GameObjectRegistryEvent& onUnregister() = 0;
    // Refers to the registry's own list, not a copy. Unregistering the key's last item drops that
    // list, so do not hold the reference across changes. An absent key throws; ask Contains first.
    virtual const std::vector<platform::Ref<platform::SceneObject>>& GetGameObjects(
        const GameObjectKey* type) const = 0;
    virtual bool Contains(const GameObjectKey* type) const = 0;
};

// Scene objects listed by registry key.
class ModelGameObjectRegistry : public IModelGameObjectRegistry {
  public:
    void Register(const GameObjectKey* type, platform::SceneObject* item) override {
        _registry.Register(type, item);
    }
    // Listeners run after the removal, so for a key's last item they already find the key gone.
    void Unregister(const GameObjectKey* type, platform::SceneObject* item) override {
        _registry.Unregister(type, item);
    }
    GameObjectRegistryEvent& onRegister() override { return _registry.onRegister(); }
    GameObjectRegistryEvent& onUnregister() override { return _registry.onUnregister(); }
    const std::vector<platform::Ref<platform::SceneObject>>& GetGameObjects(
        const GameObjectKey* type) const override {
        return _registry.Items(type);
    }
    bool Contains(const GameObjectKey* type) const override { return _registry.Contains(type); }

  private:
    ModelRegistry<platform::Ref<platform::SceneObject>> _registry;
};

}  // namespace varnel
