#pragma once

#include <vector>

#include "companion/bridge/ControllerKeys.h"
#include "companion/core/PhysicsInteraction.h"
#include "companion/data/EngineSerializedDictionary.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace tavik::CVK {

struct T_EventSignalAuthored {
    platform::Ref<varnel::EventSignalContainer> _eventSignalContainer;
};

// Raises a framework event asset on every contact that passes its controller.
class T_EventSignal final : public platform::Cloneable<T_EventSignal, BaseTriggerResponse>,
                            public T_EventSignalAuthored {
  public:
    T_EventSignal() = default;
    T_EventSignal(const T_EventSignal& o) : Cloneable(o), T_EventSignalAuthored(o) {}
    void OnResponse(platform::Collider* other) override;
};

struct MonoStateTriggerResponseAuthored {
    // Holds the controller itself; an empty one means the controller on the state's own object.
    varnel::VarField<TriggerControllerCVK, platform::Ref<TriggerController>> _triggerController{
        varnel::VariableFieldOptions::Direct};
};

// A framework state that hears its trigger controller's passing contacts exactly while entered.
class MonoStateTriggerResponse : public varnel::MonoStateComponent, public MonoStateTriggerResponseAuthored {
  public:
    virtual void OnResponse(platform::Collider* other) = 0;

    TriggerController* Controller() { return _triggerController.Value().Get(); }

  protected:
    MonoStateTriggerResponse() = default;
    MonoStateTriggerResponse(const MonoStateTriggerResponse& o)
        : varnel::MonoStateComponent(o), MonoStateTriggerResponseAuthored(o) {}

    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    using Callback = TriggerController::Callback;
    Callback Own() { return Callback::Bind<&MonoStateTriggerResponse::OnResponse>(*this); }

    // The controller joined on entry, left on exit whatever the field holds by then.
    platform::Ref<TriggerController> _listened;
};

// The framework event assets and the engine events they run.
using EventSignalDic =
    EngineSerializedDictionary<platform::Ref<varnel::EventSignalContainer>, platform::EngineEvent<>>;

struct EventSignalEngineEventResponseAuthored {
    EventSignalDic _signals;
};

// Runs the engine event mapped to a framework event asset each time the asset is raised, while
// enabled.
class EventSignalEngineEventResponse final : public platform::Cloneable<EventSignalEngineEventResponse>,
                                             public EventSignalEngineEventResponseAuthored {
  public:
    EventSignalEngineEventResponse() = default;
    EventSignalEngineEventResponse(const EventSignalEngineEventResponse& o)
        : Cloneable(o), EventSignalEngineEventResponseAuthored(o) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnResponse(varnel::EventSignalContainer& container);

  private:
    struct Registered {
        platform::Ref<varnel::EventSignalContainer> container;
        varnel::EventAction action;
    };
    std::vector<Registered> _registered;
};

}  // namespace tavik::CVK
