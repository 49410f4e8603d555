/*
 * Two states that start their work on entry: one sends a takeover event through MCEventSender, the
 * other listens to two signals until it exits.
 */
#include "game/services/analytics/AnalyticsStates.h"

#include "game/services/analytics/AnalyticEventFormat.h"
#include "platform/core/Log.h"

namespace qv {

void QVSendOvertakenEventState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _levelIndex.Get(nullptr);
    // Index 0 is reported as level "1".
    const int level = _levelIndex.Value() + 1;
    if (_sendOnlyOnce && _eventSent) return;
    MCEventSender::Instance().SendSpecialEvent("ObjectTakeover", _objectType, std::to_string(level));
    // Set even while _sendOnlyOnce is off, so switching that on later also counts earlier sends.
    _eventSent = true;
}

void MCEventFPSSenderState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _send.Join<&MCEventFPSSenderState::SendAnalytics>(_sendEvent.Get(), *this);
    _started.Join<&MCEventFPSSenderState::OnGameModeStart>(_gameModeStartEvent.Get(), *this);
    _levelIndex.Get(VariableBlackboard());
    _latestFPS.Get(VariableBlackboard());
}

void MCEventFPSSenderState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Without this the signal could still call the state after its exit.
    _send.Leave();
    _started.Leave();
}

void MCEventFPSSenderState::SendAnalytics() {
    if (_latestFPS.Value() == 0.0f) platform::Log::Error(kNotTrackedError, this);
}

}  // namespace qv
