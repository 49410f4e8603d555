#pragma once

#include "framework/mains/units/Unit.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class MonoStateComponent;

// What an author sets on a state-running unit.
struct VizizozUnitAuthored {
    // Run once (entered and left) at initialisation; may be none.
    platform::Ref<MonoStateComponent> _initializeState;
    // Kept running while the unit runs; required.
    platform::Ref<MonoStateComponent> _runningState;
};

// A unit that runs one state once at initialisation and keeps one state running while it runs.
class VizizozUnit : public platform::Cloneable<VizizozUnit, Unit>, public VizizozUnitAuthored {
  public:
    VizizozUnit() = default;
    VizizozUnit(const VizizozUnit& other) : Cloneable(other), VizizozUnitAuthored(other) {}

    // A copy's states point into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize() override;
    void OnBegin() override;
    void OnStop() override;
};

}  // namespace varnel
