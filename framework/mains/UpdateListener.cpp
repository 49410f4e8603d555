/*
 * Registers a listener either with a plain update source, through the base class, or with a
 * configured handler under a key's ID, one at a time. _registeredWithUpdateHandler records which
 * route was taken, and UnregisterTry uses it to leave by the same one.
 */
#include "framework/mains/UpdateListener.h"

namespace varnel {

UpdateListener::UpdateListener(const UpdateListener& other)
    : SourceListener(other),
      onInvoked(other.onInvoked),
      _defaultUpdateHandler(other._defaultUpdateHandler),
      _defaultUpdateName(other._defaultUpdateName),
      _defaultUpdateKey(other._defaultUpdateKey) {}

void UpdateListener::SetDefault(IConfiguredUpdateBehaviour* updateHandler, std::string updateName,
                                GenericKey* key) {
    _defaultUpdateHandler = updateHandler;
    _defaultUpdateName = std::move(updateName);
    _defaultUpdateKey = key;
}

// Throws when no default handler or key is set, unless the listener is already registered.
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
    // Set only after the handler has taken the step, so a throw leaves the listener unregistered;
    // until then Invoke ignores calls.
    _wasRegistered = true;
    _registeredWithUpdateHandler = true;
}

void UpdateListener::RegisterTry(IUpdateBehaviour* behaviour) {
    if (_wasRegistered) return;
    SourceListener::RegisterTry(behaviour);
    _registeredWithUpdateHandler = false;
}

void UpdateListener::UnregisterTry() {
    if (!_wasRegistered || !_registeredWithUpdateHandler) {
        SourceListener::UnregisterTry();
        return;
    }
    // With the handler gone there is nothing to remove from; the flag is cleared either way.
    if (IConfiguredUpdateBehaviour* handler = _updateHandler.Get()) {
        handler->UnregisterConfiguredUpdate(_registeredUpdateID, InvokeStep());
    }
    _wasRegistered = false;
}

}  // namespace varnel
