#include "framework/mains/UpdateListener.h"

#include "platform/core/Errors.h"

namespace varnel {

UpdateListener::UpdateListener(const UpdateListener& other)
    : onInvoked(other.onInvoked),
      _invokeStep(*this),
      _defaultUpdateHandler(other._defaultUpdateHandler),
      _defaultUpdateName(other._defaultUpdateName),
      _defaultUpdateKey(other._defaultUpdateKey) {}

void UpdateListener::SetDefault(IConfiguredUpdateBehaviour* updateHandler, std::string updateName,
                                GenericKey* key) {
    _defaultUpdateHandler = updateHandler;
    _defaultUpdateName = std::move(updateName);
    _defaultUpdateKey = key;
}

void UpdateListener::RegisterTryDefaults() {
    RegisterTry(_defaultUpdateHandler.Get(), _defaultUpdateName, _defaultUpdateKey.Get());
}

void UpdateListener::RegisterTry(IConfiguredUpdateBehaviour* updateHandler, const std::string& updateName,
                                 GenericKey* key) {
    if (_wasRegistered) return;
    if (!updateHandler) throw platform::ArgumentError("A configured update needs an update handler");
    if (!key) throw platform::ArgumentError("A configured update needs an update key");
    _updateHandler = updateHandler;
    _registeredUpdateID = key->ID();
    updateHandler->RegisterConfiguredUpdate(_registeredUpdateID, updateName, InvokeStep());
    _wasRegistered = true;
    _registeredWithUpdateHandler = true;
}

void UpdateListener::RegisterTry(IUpdateBehaviour* behaviour) {
    if (_wasRegistered) return;
    if (!behaviour) throw platform::ArgumentError("No update source to register with");
    _behaviour = behaviour;
    behaviour->AddOnUpdate(InvokeStep());
    _wasRegistered = true;
    _registeredWithUpdateHandler = false;
}

void UpdateListener::UnregisterTry() {
    if (!_wasRegistered) return;
    if (_registeredWithUpdateHandler) {
        if (IConfiguredUpdateBehaviour* handler = _updateHandler.Get()) {
            handler->UnregisterConfiguredUpdate(_registeredUpdateID, InvokeStep());
        }
    } else if (IUpdateBehaviour* behaviour = _behaviour.Get()) {
        behaviour->RemoveOnUpdate(InvokeStep());
    }
    _wasRegistered = false;
}

void UpdateListener::Invoke() {
    if (_wasRegistered && onInvoked) onInvoked.Invoke();
}

void FixedUpdateListener::RegisterTry(IFixedUpdateBehaviour* behaviour) {
    if (_wasRegistered) return;
    if (!behaviour) throw platform::ArgumentError("No update source to register with");
    _behaviour = behaviour;
    behaviour->AddOnFixedUpdate(_invokeStep.Action());
    _wasRegistered = true;
}

void FixedUpdateListener::UnregisterTry() {
    if (!_wasRegistered) return;
    if (IFixedUpdateBehaviour* behaviour = _behaviour.Get()) {
        behaviour->RemoveOnFixedUpdate(_invokeStep.Action());
    }
    _wasRegistered = false;
}

void FixedUpdateListener::Invoke() {
    if (_wasRegistered) onInvoked.Raise();
}

void LateUpdateListener::RegisterTry(ILateUpdateBehaviour* behaviour) {
    if (_wasRegistered) return;
    if (!behaviour) throw platform::ArgumentError("No update source to register with");
    _behaviour = behaviour;
    behaviour->AddOnLateUpdate(_invokeStep.Action());
    _wasRegistered = true;
}

void LateUpdateListener::UnregisterTry() {
    if (!_wasRegistered) return;
    if (ILateUpdateBehaviour* behaviour = _behaviour.Get()) {
        behaviour->RemoveOnLateUpdate(_invokeStep.Action());
    }
    _wasRegistered = false;
}

void LateUpdateListener::Invoke() {
    if (_wasRegistered && onInvoked) onInvoked.Invoke();
}

}  // namespace varnel
