#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/relations/IRelationObject.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace platform {
class Transform;
}

namespace varnel {

class GOPoolMember;

// The actor main: a main with its own blackboard and relations, run through lifecycle states.
class IActor : public virtual IVariableBlackboardOwner,
               public virtual IMainBehaviour,
               public virtual IRelationObject {
  public:
    PLATFORM_INTERFACE(IActor, IVariableBlackboardOwner, IMainBehaviour, IRelationObject);
    using ActorEvent = platform::Event<IActor&>;

    // None when the actor is not pooled.
    virtual GOPoolMember* PoolMember() const = 0;
    // The transform that moves the actor.
    virtual platform::Transform* MovementTransform() const = 0;
    virtual void SetMovementTransform(platform::Transform* transform) = 0;
    virtual bool IsFinishing() const = 0;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
    // Tears the actor down to uninitialised; it can be initialised again.
    virtual void Finish() = 0;

    virtual ActorEvent& onActorDestroyed() = 0;
    virtual ActorEvent& onActorStopped() = 0;
    virtual ActorEvent& onActorBegin() = 0;
};

}  // namespace varnel
