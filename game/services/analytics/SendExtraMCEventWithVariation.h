#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/analytics/JoinedSignal.h"
#include "game/services/analytics/MCEventIds.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct SendExtraMCEventWithVariationAuthored {
    // The number of levels before the current one (the 0-based level).
    varnel::VarField<varnel::intCVK, int> LevelCountCVK;
    // The static-health difficulty variation under test.
    varnel::VarField<varnel::boolCVK, bool> StaticHealthCVK;
    platform::Ref<varnel::EventSignalContainer> GameModeStartedSignal;
    platform::Ref<varnel::EventSignalContainer> LevelSucceedSignal;
    platform::Ref<varnel::EventSignalContainer> LevelFailedSignal;
};

// Reports level start, success and failure with the static-health variation: a design event, then a
// progression event, only while the internet is reachable.
class SendExtraMCEventWithVariation
    : public platform::Cloneable<SendExtraMCEventWithVariation, varnel::VizizozApplicationBehaviour>,
      public SendExtraMCEventWithVariationAuthored {
  public:
    static constexpr const char* kLogPrefix = "MC Progression Event = ";

    SendExtraMCEventWithVariation() = default;
    SendExtraMCEventWithVariation(const SendExtraMCEventWithVariation& o)
        : Cloneable(o), SendExtraMCEventWithVariationAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnDestroy() override;

    void OnLevelStarted() { SendEvent(MCLevelProgressionEvents::LevelStarted); }
    void OnLevelSucceed() { SendEvent(MCLevelProgressionEvents::LevelCompleted); }
    void OnLevelFailed() { SendEvent(MCLevelProgressionEvents::LevelFailed); }
    void SendEvent(MCLevelProgressionEvents eventType);

  private:
    JoinedSignal _started;
    JoinedSignal _succeed;
    JoinedSignal _failed;
};

}  // namespace qv
