/*
 * Links contacts and event assets: a contact raises an asset, a contact reaches a state while it
 * is entered, and a raised asset invokes an engine event. The state and the engine event response
 * record what they joined and leave through that record, not through the authored fields.
 */
#include "companion/bridge/BridgeResponses.h"

#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"

namespace tavik::CVK {

void T_EventSignal::OnResponse(platform::Collider*) {
    if (!_eventSignalContainer) throw platform::NullReferenceError("T_EventSignal has no event signal");
    _eventSignalContainer->Raise();
}

void MonoStateTriggerResponse::OnGetVariablesFromAny() {
    varnel::MonoStateComponent::OnGetVariablesFromAny();
    _triggerController.Get(VariableBlackboard());
    // Runs after the lookup, so a controller found there wins over the one on this object.
    if (!_triggerController.Value()) _triggerController.SetValue(GetComponent<TriggerController>());
}

void MonoStateTriggerResponse::OnAnyEnter() {
    varnel::MonoStateComponent::OnAnyEnter();
    TriggerController* controller = Controller();
    if (!controller) throw platform::NullReferenceError("MonoStateTriggerResponse has no trigger controller");
    controller->AssignListener(Own());
    _listened = controller;
}

void MonoStateTriggerResponse::OnAnyExit() {
    varnel::MonoStateComponent::OnAnyExit();
    if (TriggerController* controller = _listened.Get()) controller->RemoveListener(Own());
    _listened = nullptr;
}

void EventSignalEngineEventResponse::OnEnable() {
    for (const auto& [container, engineEvent] : _signals) {
        if (!container) continue;
        varnel::EventSignalContainer* signal = container.Get();
        varnel::EventAction action =
            varnel::EventAction::FromLambda(this, signal, [this, signal] { OnResponse(*signal); });
        signal->Register(action);
        // Keeps the very action registered, since OnDisable hands it back to Unregister.
        _registered.push_back({container, action});
    }
}

void EventSignalEngineEventResponse::OnDisable() {
    for (const Registered& registered : _registered) {
        if (registered.container) registered.container->Unregister(registered.action);
    }
    _registered.clear();
}

void EventSignalEngineEventResponse::OnResponse(varnel::EventSignalContainer& container) {
    // Looked up at each raise, so a mapping replaced while enabled takes effect and a removed one
    // runs nothing.
    if (platform::EngineEvent<>* engineEvent =
            _signals.Find(platform::Ref<varnel::EventSignalContainer>(&container))) {
        engineEvent->Invoke();
    }
}

}  // namespace tavik::CVK
