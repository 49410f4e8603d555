#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Errors.h"
#include "platform/core/Type.h"

namespace varnel {

class IVariableBlackboard;

class IVariableBlackboardOwner : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IVariableBlackboardOwner, ICastableInterface);
    // The owner's own blackboard.
    virtual IVariableBlackboard& VariableBlackboard() = 0;
    // The blackboard, or none while the owner has none; owners that may have none answer without
    // the failure.
    virtual IVariableBlackboard* VariableBlackboardOrNone() {
        try {
            return &VariableBlackboard();
        } catch (const platform::NullReferenceError&) {
            return nullptr;
        }
    }
    virtual void PrepareDataIfNot() = 0;
};

}  // namespace varnel
