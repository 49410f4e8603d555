#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/blackboards/KeyDictionary.h"
#include "platform/core/Type.h"

namespace varnel {

// The framework's own blackboards: global registration, the key dictionary itself, overrides and
// the standard initialisation.
class ICustomVariableBlackboard : public virtual IVariableBlackboard {
  public:
    PLATFORM_INTERFACE(ICustomVariableBlackboard, IVariableBlackboard);
    // Registers in GlobalBlackboardKeeper under its blackboard key.
    virtual bool IsGlobal() const = 0;
    // The key dictionary itself, not a copy; a lazily built blackboard builds it first.
    virtual KeyDictionary& Dictionary() = 0;
    // Lets the override blackboards and overriders preset the values, once.
    virtual void ApplyOverrideBlackboards() = 0;
    virtual void CreateInitialDictionary() = 0;
    // Builds when not built, applies overrides when not applied, then per kind reads the save or
    // registers as global.
    virtual void InitializeStandard() = 0;
};

}  // namespace varnel
