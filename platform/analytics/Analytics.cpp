/*
 * Holds the process-wide analytics back end and the recording one that stands in by default.
 * Callers send events through Service, and SetService swaps the target while the recorder stays
 * alive for Recorded. All of it sits in one static state that a registered reset replaces with a
 * fresh one.
 */
#include "platform/analytics/Analytics.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct State {
    // Declared before the service, whose initializer shares this same object.
    std::shared_ptr<RecordingAnalytics> recorded = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<IAnalyticsService> service = recorded;
    bool reachable = true;
};

State& Current() {
    static State state;
    static StaticReset::Registration reset([] { state = State{}; });
    return state;
}
}  // namespace

void RecordingAnalytics::DesignEvent(std::string_view eventId) {
    _design.emplace_back(eventId);
    // A design event has no progression status, so Start is only a filler here.
    _entries.push_back({true, std::string(eventId), ProgressionStatus::Start});
}

void RecordingAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view progressionName) {
    _progression.push_back({status, std::string(progressionName)});
    _entries.push_back({false, std::string(progressionName), status});
}

void RecordingAnalytics::Clear() {
    _design.clear();
    _progression.clear();
    _entries.clear();
}

IAnalyticsService& Analytics::Service() { return *Current().service; }

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) {
    State& state = Current();
    // Falling back to the recorder keeps the pointer non-null, which Service relies on when it
    // dereferences it.
    state.service = service ? std::move(service) : state.recorded;
}

RecordingAnalytics& Analytics::Recorded() { return *Current().recorded; }

bool Analytics::IsInternetReachable() { return Current().reachable; }

void Analytics::SetInternetReachable(bool reachable) { Current().reachable = reachable; }

}  // namespace platform
