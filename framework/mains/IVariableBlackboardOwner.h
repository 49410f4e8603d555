#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Type.h"

namespace varnel {

class IVariableBlackboard;

class IVariableBlackboardOwner : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IVariableBlackboardOwner, ICastableInterface);
    // The owner's own blackboard.
    virtual IVariableBlackboard& VariableBlackboard() = 0;
    virtual void PrepareDataIfNot() = 0;
};

}  // namespace varnel
