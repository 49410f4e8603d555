#pragma once

#include <memory>
#include <string>

#include "framework/variables/BlackboardKey.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Object.h"

namespace varnel {

// The error lines the variable fields share, and how a field keeps the variable it found.
namespace FieldLines {

void VariableNull(const std::string& keyId);
void NotGlobal(const platform::Object* key, const platform::Object* requestingObject);
void DependentMissing(const BlackboardKey* blackboardKey, const std::string& keyId);

}  // namespace FieldLines

// A variable held by a blackboard is shared with it; one that is not shared is only referred to.
inline std::shared_ptr<IVariable<>> ShareVariable(IVariable<>* variable) {
    if (!variable) return nullptr;
    std::shared_ptr<IVariable<>> shared = variable->weak_from_this().lock();
    return shared ? shared : std::shared_ptr<IVariable<>>(std::shared_ptr<void>(), variable);
}

// The variable a field found, kept alive with its blackboard.
template <class T>
class HeldVariable {
  public:
    IVariable<T>* Get() const { return _variable; }
    void Set(IVariable<T>* variable) {
        _variable = variable;
        _keep = ShareVariable(variable);
    }

  private:
    IVariable<T>* _variable = nullptr;
    std::shared_ptr<IVariable<>> _keep;
};

}  // namespace varnel
