#pragma once

#include <map>
#include <set>
#include <string>

#include "framework/variables/IVariable.h"
#include "platform/core/LifetimeToken.h"

namespace varnel {

// The persisted variables of a file a read could not read, by ID: the text each held as the read
// left it, and whether it has changed since. The next save reads the file again, and a variable the
// run has not set since takes in the file's entry rather than writing over it (a change set back
// counts as a change). Its watches on the variables end with it.
class UnreadVariables : public platform::LifetimeToken {
  public:
    UnreadVariables() = default;
    UnreadVariables(const UnreadVariables&) = delete;
    UnreadVariables& operator=(const UnreadVariables&) = delete;

    // Notes the text the variable holds now under `id`, and counts its changes from here on.
    void Note(IVariable<>& variable, const std::string& id, std::string text);
    bool Noted(const std::string& id) const { return _asRead.contains(id); }
    // Whether the variable noted under `id` heard no change since and still holds that text, as
    // `textNow()` gives it (asked for only when no change was heard).
    template <class Text>
    bool Untouched(const std::string& id, Text&& textNow) const {
        auto noted = _asRead.find(id);
        return noted != _asRead.end() && !_changed.contains(id) && textNow() == noted->second;
    }
    void Forget(const std::string& id);

  private:
    std::map<std::string, std::string> _asRead;
    std::set<std::string> _changed;
};

}  // namespace varnel
