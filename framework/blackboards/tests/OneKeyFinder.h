#pragma once

#include <memory>

#include "framework/blackboards/VariableFinder.h"
#include "framework/variables/IVariable.h"
#include "platform/objects/Cloneable.h"

namespace varnel::testing {

// A finder that answers for one key with a variable that lives elsewhere, and counts its
// initialisations.
class OneKeyFinder : public platform::Cloneable<OneKeyFinder, VariableFinder> {
  public:
    bool CanFindVariable(IVariableBlackboard&, const IVariableKeyProvider<>& asked) override {
        return &asked == key;
    }
    bool FindVariableBoxed(IVariableBlackboard&, const IVariableKeyProvider<>& asked,
                           IVariable<>*& found) override {
        if (&asked != key) return false;
        found = variable.get();
        return true;
    }
    const IVariableKeyProvider<>* key = nullptr;
    std::shared_ptr<IVariable<>> variable;
    int initializations = 0;

  protected:
    void OnInitialize() override { ++initializations; }
};

}  // namespace varnel::testing
