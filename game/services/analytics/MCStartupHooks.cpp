/*
 * Resolves the analytics fields of a game mode and gives graphs a node that sends level events.
 * The game-mode class joins the started and stopped signals on request and leaves them on
 * destruction. The node reads its inputs when its flow arrives, so RegisterPorts must have run
 * first: the port pointers start out null.
 */
#include "game/services/analytics/MCStartupHooks.h"

#include <initializer_list>
#include <string_view>

#include "platform/analytics/Analytics.h"

namespace qv {

void MCProgressionEventSenderSGMB::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    _outcomeKey.Get(nullptr);
    _currentLevelIndex.Get(nullptr);
    if (!_useCustomEvents) return;
    _started.Join<&MCProgressionEventSenderSGMB::GameModeStart>(_gameModeStartedEvent.Get(), *this);
    _stopped.Join<&MCProgressionEventSenderSGMB::GameModeStop>(_gameModeStoppedEvent.Get(), *this);
}

void MCProgressionEventSenderSGMB::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    _started.Leave();
    _stopped.Leave();
}

void MCSendProgressionTrackingEvent::RegisterPorts() {
    _outAnyTry = &AddFlowOutput("Out Any Try");
    _outFailure = &AddFlowOutput("Out Event Sent Failure");
    _outSuccess = &AddFlowOutput("Out Event Sent Success");
    _levelID = &AddValueInput<int>("Level ID");
    _eventType = &AddValueInput<MCLevelProgressionEvents>("Event Type");
    _specialEventName = &AddValueInput<std::string>("Special Event Name");
    _specialEventParams = &AddValueInput<std::shared_ptr<varnel::IList<std::string>>>("Special Event Params");
    AddFlowInput("Try Send", [this](platform::Flow flow) { TrySend(flow); });
}

void MCSendProgressionTrackingEvent::TrySend(platform::Flow flow) {
    // Reachability is tested once, before sending. Send returns nothing, so the success output
    // means the event was handed to the service, not that it arrived.
    if (platform::Analytics::IsInternetReachable()) {
        Send();
        _outSuccess->Call(flow);
    } else {
        _outFailure->Call(flow);
    }
    // Called after the success or failure output, whichever of them was chosen.
    _outAnyTry->Call(flow);
}

void MCSendProgressionTrackingEvent::Send() const {
    platform::IAnalyticsService& service = platform::Analytics::Service();
    const MCLevelProgressionEvents type = _eventType->Value();
    if (type == MCLevelProgressionEvents::Special) {
        std::string id = _specialEventName->Value();
        // A null list leaves the bare event name as the id; otherwise each parameter is joined
        // onto the id built so far, in list order.
        if (const std::shared_ptr<varnel::IList<std::string>> params = _specialEventParams->Value())
            for (const std::string& parameter : *params) id = MCEventIds::Join(id, {parameter});
        service.DesignEvent(id);
        return;
    }
    // Special has returned above, so whatever is neither LevelStarted nor LevelCompleted is
    // reported as Fail, including a value added to the enum later.
    const platform::ProgressionStatus status =
        type == MCLevelProgressionEvents::LevelStarted     ? platform::ProgressionStatus::Start
        : type == MCLevelProgressionEvents::LevelCompleted ? platform::ProgressionStatus::Complete
                                                           : platform::ProgressionStatus::Fail;
    service.ProgressionEvent(status, "level_" + MCEventIds::Level3(_levelID->Value()));
}

void InitializeMCNode::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _trackingListener = &AddValueInput<platform::Ref<MCATTListener>>("Tracking Listener");
    _enabledOnIOS = &AddValueInput<bool>("Enabled on IOS");
}

}  // namespace qv
