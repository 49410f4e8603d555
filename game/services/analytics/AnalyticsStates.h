#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "game/services/analytics/JoinedSignal.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QVSendOvertakenEventStateAuthored {
    // The 0-based level.
    varnel::VarField<varnel::intCVK, int> _levelIndex;
    // The kind of object that was taken over.
    std::string _objectType;
    bool _sendOnlyOnce = false;
};

// Reports an object taken over, on entry; with _sendOnlyOnce once for the component's whole life.
class QVSendOvertakenEventState
    : public platform::Cloneable<QVSendOvertakenEventState, varnel::MonoStateComponent>,
      public QVSendOvertakenEventStateAuthored {
  public:
    QVSendOvertakenEventState() = default;
    QVSendOvertakenEventState(const QVSendOvertakenEventState& o)
        : Cloneable(o), QVSendOvertakenEventStateAuthored(o) {}

    bool EventSent() const { return _eventSent; }

  protected:
    void OnBBMainEnter() override;

  private:
    bool _eventSent = false;
};

struct MCEventFPSSenderStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _gameModeStartEvent;
    platform::Ref<varnel::EventSignalContainer> _sendEvent;
    // The latest measured frames per second.
    varnel::VarField<varnel::floatCVK, float> _latestFPS;
    varnel::VarField<varnel::intCVK, int> _levelIndex;
};

// Would report the frame rate when asked; it only checks that the rate is being measured.
class MCEventFPSSenderState : public platform::Cloneable<MCEventFPSSenderState, varnel::MonoStateComponent>,
                              public MCEventFPSSenderStateAuthored {
  public:
    static constexpr const char* kNotTrackedError = "FPS is not being tracked! not sending event";

    MCEventFPSSenderState() = default;
    MCEventFPSSenderState(const MCEventFPSSenderState& o) : Cloneable(o), MCEventFPSSenderStateAuthored(o) {}

    void OnGameModeStart() { _latestStartedLevelIndex = _levelIndex.Value(); }
    void SendAnalytics();
    int LatestStartedLevelIndex() const { return _latestStartedLevelIndex; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    int _latestStartedLevelIndex = 0;
    JoinedSignal _send;
    JoinedSignal _started;
};

}  // namespace qv
