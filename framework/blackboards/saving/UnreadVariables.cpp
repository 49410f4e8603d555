/*
 * Remembers under each ID the text noted at a read and whether the variable's change event has
 * fired since; noting an ID again clears its mark and replaces its watch.
 */
#include "framework/blackboards/saving/UnreadVariables.h"

#include <utility>

namespace varnel {

void UnreadVariables::Note(IVariable<>& variable, const std::string& id, std::string text) {
    _asRead[id] = std::move(text);
    _changed.erase(id);
    variable.onVariableChanged().Remove(this, id);
    variable.onVariableChanged().Add(this, id, [this, id](IVariable<>&) {
        if (_asRead.contains(id)) _changed.insert(id);
    });
}

void UnreadVariables::Forget(const std::string& id) {
    _asRead.erase(id);
    _changed.erase(id);
}

}  // namespace varnel
