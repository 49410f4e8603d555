/*
 * Turns three level signals into analytics events tagged with the static-health setting. Preparing
 * resolves the two variables and joins the signals; each handler then passes its event type to
 * SendEvent, which reads the variables at that moment. Destruction leaves the signals again.
 */
#include "game/services/analytics/SendExtraMCEventWithVariation.h"

#include <string>

#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"

namespace qv {

void SendExtraMCEventWithVariation::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // Both variables are resolved before the signals are joined, since a handler may read their
    // values as soon as a signal is raised.
    LevelCountCVK.Get(nullptr);
    StaticHealthCVK.Get(nullptr);
    using Self = SendExtraMCEventWithVariation;
    _started.Join<&Self::OnLevelStarted>(GameModeStartedSignal.Get(), *this);
    _succeed.Join<&Self::OnLevelSucceed>(LevelSucceedSignal.Get(), *this);
    _failed.Join<&Self::OnLevelFailed>(LevelFailedSignal.Get(), *this);
}

void SendExtraMCEventWithVariation::OnDestroy() {
    // The handlers are bound to this object, so they leave before the base class tears it down.
    _started.Leave();
    _succeed.Leave();
    _failed.Leave();
    VizizozApplicationBehaviour::OnDestroy();
}

void SendExtraMCEventWithVariation::SendEvent(MCLevelProgressionEvents eventType) {
    if (!platform::Analytics::IsInternetReachable()) return;
    // The variable is 0-based and the id 1-based: a count of 0 gives "001", and 999 gives "1000".
    const std::string level = MCEventIds::Level3(LevelCountCVK.Value() + 1);
    const std::string_view health = MCEventIds::BoolText(StaticHealthCVK.Value());
    const std::string progression = "StaticHealth_" + std::string(health) + "_level_" + level;
    platform::IAnalyticsService& service = platform::Analytics::Service();
    // Sent before the switch, so an event type without a progression status still gets its design
    // event.
    service.DesignEvent("SpecialProgressionEvent:StaticHealth_" + std::string(health) + ":outcome_" +
                        std::string(MCEventIds::ToText(eventType)) + ":level_" + level);
    // Left unset here: each case below sets both, and the default returns before either is read.
    platform::ProgressionStatus status;
    const char* word;
    switch (eventType) {
        case MCLevelProgressionEvents::LevelFailed:
            status = platform::ProgressionStatus::Fail;
            word = "Fail ";
            break;
        case MCLevelProgressionEvents::LevelCompleted:
            status = platform::ProgressionStatus::Complete;
            word = "Complete ";
            break;
        case MCLevelProgressionEvents::LevelStarted:
            status = platform::ProgressionStatus::Start;
            word = "Start ";
            break;
        // Special, for example, ends here with neither a progression event nor a log line.
        default:
            return;
    }
    service.ProgressionEvent(status, progression);
    platform::Log::Message(std::string(kLogPrefix) + word + progression +
                           " StaticHealth = " + std::string(health));
}

}  // namespace qv
