/*
 * Turns level and special events into calls on the platform analytics service.
 * AnalyticEventHandler passes a special event on to its formats; MCEventFormat flattens the name
 * and parameters into one id with MCEventIds::Join and sends it as a design event. Level events on
 * a format take a separate route, as progression events with a status. MCEventSender inherits both
 * routes and is reached through one shared object, so callers can send without going through the
 * handler.
 */
#include "game/services/analytics/AnalyticEventFormat.h"

#include "game/services/analytics/MCEventIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/SceneObject.h"

namespace qv {

namespace {
void Design(const std::string& id) { platform::Analytics::Service().DesignEvent(id); }
void Progression(platform::ProgressionStatus status) {
    platform::Analytics::Service().ProgressionEvent(status, "level");
}

// Both statics are set up on the first call, so the reset hook is registered once however often
// this runs. Clearing the reference at a static reset makes the next Instance() call build a fresh
// sender instead of handing out the earlier one.
platform::Ref<MCEventSender>& Made() {
    static platform::Ref<MCEventSender> made;
    static platform::StaticReset::Registration reset([] { made = nullptr; });
    return made;
}
}  // namespace

// The number of arguments selects the matching SendSpecialEvent overload of the format. An entry
// with no object behind it is skipped and the rest still get the event; an empty list sends
// nothing.
template <class... Args>
void AnalyticEventHandler::ToEveryFormat(const Args&... args) {
    for (const platform::Ref<AnalyticEventFormat>& format : _formats)
        if (AnalyticEventFormat* live = format.Get()) live->SendSpecialEvent(args...);
}

void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName) { ToEveryFormat(eventName); }
void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1) {
    ToEveryFormat(eventName, parameter1);
}
void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                            const std::string& parameter2) {
    ToEveryFormat(eventName, parameter1, parameter2);
}
void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                            const std::string& parameter2, const std::string& parameter3) {
    ToEveryFormat(eventName, parameter1, parameter2, parameter3);
}
void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                            const std::string& parameter2, const std::string& parameter3,
                                            const std::string& parameter4) {
    ToEveryFormat(eventName, parameter1, parameter2, parameter3, parameter4);
}

void MCEventFormat::SendLevelStart() { Progression(platform::ProgressionStatus::Start); }
void MCEventFormat::SendLevelComplete() { Progression(platform::ProgressionStatus::Complete); }
void MCEventFormat::SendLevelFail() { Progression(platform::ProgressionStatus::Fail); }

void MCEventFormat::SendSpecialEvent(const std::string& eventName) { Design(eventName); }
void MCEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1) {
    // Name "GameMode" with parameter "Endless" becomes the single id "GameMode:Endless".
    Design(MCEventIds::Join(eventName, {parameter1}));
}
void MCEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                     const std::string& parameter2) {
    Design(MCEventIds::Join(eventName, {parameter1, parameter2}));
}
void MCEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                     const std::string& parameter2, const std::string& parameter3) {
    Design(MCEventIds::Join(eventName, {parameter1, parameter2, parameter3}));
}
void MCEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                     const std::string& parameter2, const std::string& parameter3,
                                     const std::string& parameter4) {
    Design(MCEventIds::Join(eventName, {parameter1, parameter2, parameter3, parameter4}));
}

MCEventSender& MCEventSender::Instance() {
    // Bound by reference so that the assignment below fills the shared static; with a copy, each
    // call would create another object.
    platform::Ref<MCEventSender>& made = Made();
    if (!made) made = platform::SceneObject::Create(kObjectName)->AddComponent<MCEventSender>();
    return *made.Get();
}

}  // namespace qv
