#pragma once

#include "framework/blackboards/IVariableBlackboard.h"

namespace varnel {

// A finder that first names the blackboard that holds the key and then fetches from it, so that
// CanFindVariable and FindVariable always agree.
template <class FinderBase>
class HolderFinder : public FinderBase {
  public:
    bool CanFindVariable(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key) override {
        return HolderOf(blackboard, key) != nullptr;
    }
    bool FindVariableBoxed(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                           IVariable<>*& variable) override {
        IVariableBlackboard* holder = HolderOf(blackboard, key);
        variable = holder ? holder->GetUntyped(key) : nullptr;
        return holder != nullptr;
    }

  protected:
    // The blackboard to fetch the key from, never the asking one; nullptr when none holds it.
    virtual IVariableBlackboard* HolderOf(IVariableBlackboard& asking, const IVariableKeyProvider<>& key) = 0;
};

}  // namespace varnel
