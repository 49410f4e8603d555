#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/physics/Collider.h"

namespace varnel {

// Owns a group of colliders of an object and switches them on and off together, announcing each
// switch with itself.
class IColliderHandler {
  public:
    PLATFORM_INTERFACE(IColliderHandler);
    using HandlerEvent = platform::Event<IColliderHandler&>;
    using ColliderList = std::vector<platform::Ref<platform::Collider>>;

    virtual ~IColliderHandler() = default;
    virtual void EnableColliders() = 0;
    virtual void DisableColliders() = 0;
    virtual void InsertCollidersOnObject() = 0;
    virtual HandlerEvent& onEnableColliders() = 0;
    virtual HandlerEvent& onDisableColliders() = 0;
    virtual ColliderList& Colliders() = 0;
};

namespace detail {
// Every collider component on the object itself, in component order.
IColliderHandler::ColliderList CollidersOn(const platform::SceneObject& object);
}  // namespace detail

// What both collider handlers share: the switch (every listed collider in list order, then the
// announcement) and the look-up of the colliders on the handler's own object.
class ColliderGroupHandler : public IColliderHandler {
  public:
    void EnableColliders() override { Switch(true); }
    void DisableColliders() override { Switch(false); }
    void InsertCollidersOnObject() override;
    HandlerEvent& onEnableColliders() override { return _onEnableColliders; }
    HandlerEvent& onDisableColliders() override { return _onDisableColliders; }

  private:
    void Switch(bool enabled);

    HandlerEvent _onEnableColliders;
    HandlerEvent _onDisableColliders;
};

}  // namespace varnel
