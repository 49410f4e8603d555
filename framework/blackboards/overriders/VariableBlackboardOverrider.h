#pragma once

#include <string>

#include "platform/objects/Behaviour.h"

namespace varnel {

class BaseVariableBlackboard;
class IVariableBlackboard;

// A component that presets variables in a blackboard when that blackboard applies its overrides.
// It keeps nothing of what it wrote: every application writes again.
class VariableBlackboardOverrider : public platform::Behaviour {
  public:
    virtual void ApplyOverrides(BaseVariableBlackboard& blackboard) = 0;
    // The form for blackboards of any kind: no overrider writes through it, so it is not virtual
    // (an override of the scene form would otherwise hide it).
    void ApplyOverrides(IVariableBlackboard& blackboard) { (void)blackboard; }

    // The scene-blackboard form when the blackboard is one, then the general form.
    void TryApplyAllTypes(IVariableBlackboard& blackboard);

    // Authored: a free note for authors.
    std::string _note;

  protected:
    VariableBlackboardOverrider() = default;
    VariableBlackboardOverrider(const VariableBlackboardOverrider&) = default;
};

}  // namespace varnel
