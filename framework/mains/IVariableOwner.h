#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/variables/IVariable.h"
#include "framework/variables/VariableKeyProviders.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace varnel {

// An entity whose variables are read and written by key, in its own blackboard.
class IVariableOwner : public virtual IVariableBlackboardOwner {
  public:
    PLATFORM_INTERFACE(IVariableOwner, IVariableBlackboardOwner);
    // Raised after a value was set through the owner, with the key it was set by.
    using VariableSetEvent = platform::Event<const IVariableKeyProvider<>&>;

    virtual MainTypes OwnerType() const = 0;
    virtual VariableSetEvent& onVariableSetValue() = 0;

    // A variable the blackboard cannot supply is a NullReferenceError (the blackboard logs the
    // missing key first); nothing is created.
    template <class T>
    T GetVariableValue(const IVariableKeyProvider<T>& key) {
        return Owned(key).Value();
    }
    template <class T>
    void SetVariableValue(const IVariableKeyProvider<T>& key, const T& value) {
        Owned(key).SetValue(value);
        onVariableSetValue().Raise(key);
    }
    bool ContainsVariable(const IVariableKeyProvider<>& key) {
        return VariableBlackboard().HasKey(key, true);
    }

  private:
    template <class T>
    IVariable<T>& Owned(const IVariableKeyProvider<T>& key) {
        IVariable<T>* variable = VariableBlackboard().template Get<T>(key, false);
        if (!variable) throw platform::NullReferenceError("The owner has no variable " + key.VariableID());
        return *variable;
    }
};

}  // namespace varnel
