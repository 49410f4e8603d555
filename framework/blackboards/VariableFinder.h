#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

// A component that answers for keys a blackboard lacks with a variable that lives in another
// blackboard; it never copies the variable.
class VariableFinder : public platform::Behaviour {
  public:
    // Runs OnInitialize once.
    void InitializeIfNot() {
        if (_isInitialized) return;
        _isInitialized = true;
        OnInitialize();
    }

    // True when the finder answers for the key; `variable` is what it found (possibly nothing),
    // viewed as a typed variable of T.
    template <class T>
    bool FindVariable(IVariableBlackboard& blackboard, const IVariableKeyProvider<T>& key,
                      IVariable<T>*& variable) {
        IVariable<>* found = nullptr;
        const bool answered = FindVariableBoxed(blackboard, key, found);
        variable = dynamic_cast<IVariable<T>*>(found);
        return answered;
    }
    virtual bool CanFindVariable(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key) = 0;

    // The untyped core of FindVariable.
    virtual bool FindVariableBoxed(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                                   IVariable<>*& variable) = 0;

  protected:
    VariableFinder() = default;
    virtual void OnInitialize() {}

  private:
    bool _isInitialized = false;
};

}  // namespace varnel
