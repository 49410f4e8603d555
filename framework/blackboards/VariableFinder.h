#pragma once

#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// The finder contract on the engine object kind that carries it: a component for scene
// blackboards, a data asset for asset blackboards. A finder answers for keys a blackboard lacks
// with a variable that lives in another blackboard; it never copies the variable.
template <class Base>
class BasicVariableFinder : public Base {
  public:
    // Runs OnInitialize until it has once completed: a failed initialisation is retried.
    void InitializeIfNot() {
        if (_isInitialized) return;
        OnInitialize();
        _isInitialized = true;
    }
    bool IsInitialized() const { return _isInitialized; }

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

    // The untyped core of FindVariable; `variable` is left null unless the answer is true.
    virtual bool FindVariableBoxed(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                                   IVariable<>*& variable) = 0;

  protected:
    BasicVariableFinder() = default;
    BasicVariableFinder(const BasicVariableFinder& other) : Base(other) {}
    virtual void OnInitialize() {}

  private:
    bool _isInitialized = false;
};

class VariableFinder : public BasicVariableFinder<platform::Behaviour> {};
class SOVariableFinder : public BasicVariableFinder<platform::DataAsset> {};

namespace VariableFinders {

// The finders of `blackboard` asked in list order, as a blackboard that lacks a key asks them. A
// lookup that comes back to this blackboard and key while it is under way (A's finder to B, B's
// back to A) answers not found, with one error naming the loop.
bool CanFind(IVariableBlackboard& blackboard, const std::vector<platform::Ref<VariableFinder>>& finders,
             const IVariableKeyProvider<>& key);
bool CanFind(IVariableBlackboard& blackboard, const std::vector<platform::Ref<SOVariableFinder>>& finders,
             const IVariableKeyProvider<>& key);
// The variable of the first finder that answers; nullptr for none (or the variable answered).
bool Find(IVariableBlackboard& blackboard, const std::vector<platform::Ref<VariableFinder>>& finders,
          const IVariableKeyProvider<>& key, IVariable<>*& variable);
bool Find(IVariableBlackboard& blackboard, const std::vector<platform::Ref<SOVariableFinder>>& finders,
          const IVariableKeyProvider<>& key, IVariable<>*& variable);

}  // namespace VariableFinders

}  // namespace varnel
