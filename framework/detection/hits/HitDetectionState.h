#pragma once

#include "framework/detection/hits/DetectionRecords.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Event.h"

namespace varnel {

// The base of the states that sweep an attack's hits while they are entered.
class HitDetectionState : public MonoStateComponent {
  public:
    using HitEvent = platform::Event<const DetectionEventArg&>;

    virtual HitEvent& onHit() = 0;

  protected:
    HitDetectionState() = default;
    HitDetectionState(const HitDetectionState& o) : MonoStateComponent(o) {}
};

}  // namespace varnel
