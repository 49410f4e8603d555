#pragma once

#include "platform/core/Type.h"

namespace platform {
class SceneObject;
}

namespace varnel {

class IMainBehaviour;
class MainBehaviour;

// Names the main (or scene object) that owns a collider; owners can point on to further owners.
class IColliderOwnerPointer {
  public:
    PLATFORM_INTERFACE(IColliderOwnerPointer);
    virtual ~IColliderOwnerPointer() = default;
    virtual void SetInitialOwner(MainBehaviour* main) = 0;
    virtual void SetOwner(IMainBehaviour* main) = 0;
    virtual void SetOwner(platform::SceneObject* sceneObject) = 0;
    virtual IMainBehaviour* Owner() = 0;
    virtual platform::SceneObject* OwnerGameObject() = 0;
    virtual IMainBehaviour* GetFinalOwner() = 0;
    virtual platform::SceneObject* GetFinalGameObjectOwner() = 0;
    virtual bool OwnerIsMainBehaviour() = 0;
};

}  // namespace varnel
