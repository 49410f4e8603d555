#pragma once

#include <memory>
#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/collections/IList.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "game/common/InitializeProcess.h"
#include "game/services/analytics/JoinedSignal.h"
#include "game/services/analytics/MCEventIds.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

// The start-up, game-mode and graph hooks of the analytics service. The service needs no start-up of
// ours, so they finish or go on at once.
namespace qv {

struct MCProgressionEventSenderSGMBAuthored {
    varnel::VarField<varnel::intCVK, int> _currentLevelIndex;
    // The outcome of the game mode.
    varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>> _outcomeKey;
    platform::Ref<varnel::GenericKey> _winKey;
    platform::Ref<varnel::GenericKey> _loseKey;
    bool _useCustomEvents = false;
    platform::Ref<varnel::EventSignalContainer> _gameModeStartedEvent;
    platform::Ref<varnel::EventSignalContainer> _gameModeStoppedEvent;
};

// Follows the game mode for the progression events; it sends nothing.
class MCProgressionEventSenderSGMB
    : public platform::Cloneable<MCProgressionEventSenderSGMB, varnel::VizizozGameModeBehaviour>,
      public MCProgressionEventSenderSGMBAuthored {
  public:
    MCProgressionEventSenderSGMB() = default;
    MCProgressionEventSenderSGMB(const MCProgressionEventSenderSGMB& o)
        : Cloneable(o), MCProgressionEventSenderSGMBAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void GameModeStart() {}
    void GameModeStop() {}
    int StartedLevelCount() const { return _startedLevelCount; }

  protected:
    void OnValidDestroy() override;

  private:
    JoinedSignal _started;
    JoinedSignal _stopped;
    int _startedLevelCount = 0;
};

// Sends the progression event its inputs describe while the internet is reachable: a design event of
// the special name and parameters for Special, else a progression event for the level.
class MCSendProgressionTrackingEvent final : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Analytics",
                                                      .name = "MC Send Progression Tracking Event"};

  protected:
    void RegisterPorts() override;

  private:
    void TrySend(platform::Flow flow);
    void Send() const;

    platform::FlowOutput* _outAnyTry = nullptr;
    platform::FlowOutput* _outFailure = nullptr;
    platform::FlowOutput* _outSuccess = nullptr;
    platform::ValueInput<int>* _levelID = nullptr;
    platform::ValueInput<MCLevelProgressionEvents>* _eventType = nullptr;
    platform::ValueInput<std::string>* _specialEventName = nullptr;
    platform::ValueInput<std::shared_ptr<varnel::IList<std::string>>>* _specialEventParams = nullptr;
};

// Stands for the device's tracking-authorisation prompt in scenes; no behaviour.
class MCATTListener final : public platform::Cloneable<MCATTListener> {};

struct MCSOATTListenerAuthored {
    // One bool key for each tracking-authorisation status of the device; nothing writes them.
    platform::Ref<varnel::boolCVK> _notDeterminedCVK;
    platform::Ref<varnel::boolCVK> _restrictedCVK;
    platform::Ref<varnel::boolCVK> _deniedCVK;
    platform::Ref<varnel::boolCVK> _authorizedCVK;
};

class MCSOATTListener final : public platform::DataAsset, public MCSOATTListenerAuthored {
  public:
    varnel::IVariableBlackboard* RuntimeInitializerBlackboard() const {
        return _runtimeInitializerBlackboard.Get();
    }
    void SetRuntimeInitializerBlackboard(varnel::IVariableBlackboard* blackboard) {
        _runtimeInitializerBlackboard = blackboard;
    }

  private:
    platform::InterfaceRef<varnel::IVariableBlackboard> _runtimeInitializerBlackboard;
};

struct InitializeMCAuthored {
    bool _iosEnabled = false;
    platform::Ref<MCSOATTListener> _soAttListener;
};

// The analytics service's start-up step: finished at once.
class InitializeMC final : public InitializeProcess, public InitializeMCAuthored {
  protected:
    void OnProcess() override { TryNotifyFinished(); }
};

// The analytics service's start-up node: passes the flow on.
class InitializeMCNode final : public varnel::InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Analytics",
                                                      .name = "Initialize MC"};

    // Carried for the graph; not read.
    platform::ValueInput<platform::Ref<MCATTListener>>* TrackingListener() const { return _trackingListener; }
    platform::ValueInput<bool>* EnabledOnIOS() const { return _enabledOnIOS; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override { _out->Call(flow); }

  private:
    platform::ValueInput<platform::Ref<MCATTListener>>* _trackingListener = nullptr;
    platform::ValueInput<bool>* _enabledOnIOS = nullptr;
};

inline const bool kMCNodesRegistered = [] {
    platform::NodeRegistry::Register<MCSendProgressionTrackingEvent>("MCSendProgressionTrackingEvent");
    platform::NodeRegistry::Register<InitializeMCNode>("InitializeMCNode");
    return true;
}();

}  // namespace qv
