#pragma once

#include <string_view>
#include <vector>

#include "framework/detection/contacts/IColliderHandler.h"
#include "framework/mains/IComponentInterface.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct ColliderHandlerAuthored {
    IColliderHandler::ColliderList _colliders;
};

// A group of colliders of one object, switched on and off together; the group can also be made to
// ignore contacts with foreign colliders and be given them back.
class ColliderHandler : public platform::Cloneable<ColliderHandler, ComponentInterfaceBehaviour>,
                        public ColliderHandlerAuthored,
                        public ColliderGroupHandler {
  public:
    ColliderHandler() = default;
    ColliderHandler(const ColliderHandler& o) : Cloneable(o), ColliderHandlerAuthored(o) {}

    ColliderList& Colliders() override { return _colliders; }

    // Each own collider ignores each of the others, which are remembered until restored.
    void AddIgnoredColliders(const std::vector<platform::Collider*>& others);
    void RestoreCurrentIgnores();
    // Puts the object of every own collider on the named physics layer.
    void SetLayer(std::string_view layerName);

  private:
    void IgnoreWith(const platform::Collider& other, bool ignore);

    std::vector<platform::Ref<platform::Collider>> _ignoredColliderSet;
};

}  // namespace varnel
