/*
 * Lets callers list actors under a key and hear of additions and removals through an interface, so
 * they need not depend on the registry behind it. ModelActorRegistry forwards each call to one
 * ModelRegistry, which holds both the lists and the two events.
 */
#pragma once

#include <vector>

#include "framework/foundation/singletons/ModelRegistry.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"

namespace varnel {

using ActorRegistryEvent = platform::Event<const GameObjectKey*, const platform::Ref<Actor>&>;

class IModelActorRegistry {
  public:
    PLATFORM_INTERFACE(IModelActorRegistry);
    virtual ~IModelActorRegistry() = default;
    virtual void Register(const GameObjectKey* type, Actor* item) = 0;
    virtual void Unregister(const GameObjectKey* type, Actor* item) = 0;
    virtual ActorRegistryEvent& onRegister() = 0;
    virtual ActorRegistryEvent& onUnregister() = 0;
    // The list is handed out by reference, not copied, so a caller that registers or unregisters
    // actors while walking it should take its own copy first.
    virtual const std::vector<platform::Ref<Actor>>& GetActors(const GameObjectKey* type) const = 0;
    virtual bool Contains(const GameObjectKey* type) const = 0;
};

// Actors listed by registry key.
class ModelActorRegistry : public IModelActorRegistry {
  public:
    void Register(const GameObjectKey* type, Actor* item) override { _registry.Register(type, item); }
    void Unregister(const GameObjectKey* type, Actor* item) override { _registry.Unregister(type, item); }
    ActorRegistryEvent& onRegister() override { return _registry.onRegister(); }
    ActorRegistryEvent& onUnregister() override { return _registry.onUnregister(); }
    const std::vector<platform::Ref<Actor>>& GetActors(const GameObjectKey* type) const override {
        return _registry.Items(type);
    }
    bool Contains(const GameObjectKey* type) const override { return _registry.Contains(type); }

  private:
    // Holds the whole state of this class.
    ModelRegistry<platform::Ref<Actor>> _registry;
};

}  // namespace varnel
