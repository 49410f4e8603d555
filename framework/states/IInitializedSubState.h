#pragma once

namespace varnel {

class IScriptableObjectPool;

// A state that needs one set-up with the scriptable-object pool before its first use; machines
// and composites initialise their children through it.
class IInitializedSubState {
  public:
    virtual ~IInitializedSubState() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(IScriptableObjectPool* pool) = 0;
};

}  // namespace varnel
