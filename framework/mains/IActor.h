#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/IRelationObject.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "platform/core/Type.h"

namespace platform {
class Transform;
}

namespace varnel {

// The actor main: a main with its own blackboard and relations, run through lifecycle states.
class IActor : public virtual IVariableBlackboardOwner,
               public virtual IMainBehaviour,
               public virtual IRelationObject {
  public:
    PLATFORM_INTERFACE(IActor, IVariableBlackboardOwner, IMainBehaviour, IRelationObject);
    // The transform that moves the actor.
    virtual platform::Transform* MovementTransform() const = 0;
    virtual void Begin() = 0;
};

}  // namespace varnel
