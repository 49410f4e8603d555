/*
 * Keeps callbacks and listener objects in two separate stores, and Raise walks the callbacks
 * first. Overloads of Register and Unregister pick the store. _listenersVersion counts changes to
 * the listener vector, so Raise can notice one made during its walk; callback changes leave it
 * alone.
 */
#include "framework/events/EventSignal.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace varnel {

void EventSignal::Register(const EventAction& action) {
    if (action) onRaised.Add(action);
}

void EventSignal::Unregister(const EventAction& action) {
    if (action) onRaised.Remove(action);
}

void EventSignal::Register(IEventSignalListener& listener, EventSignalRegisterArgs args) {
    if (ContainsListener(listener)) {
        throw platform::DuplicateKeyError(
            "An item with the same key has already been added: the listener object");
    }
    _listeners.emplace_back(&listener, args);
    ++_listenersVersion;
}

void EventSignal::Unregister(IEventSignalListener& listener) {
    // Matches by address; an unknown listener is ignored and leaves the version as it was.
    auto it = std::find_if(_listeners.begin(), _listeners.end(),
                           [&](const auto& e) { return e.first == &listener; });
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    ++_listenersVersion;
}

void EventSignal::ClearAllListeners() {
    size_t before = _listeners.size();
    std::erase_if(_listeners, [](const auto& e) { return !e.second.DoNotClear; });
    // If every listener is kept, the version stays and a walk under way can continue.
    if (_listeners.size() != before) ++_listenersVersion;
}

void EventSignal::ClearForced() {
    onRaised.Clear();
    if (!_listeners.empty()) {
        _listeners.clear();
        ++_listenersVersion;
    }
}

void EventSignal::Raise() {
    onRaised.Raise();
    // Read after the callbacks have run, so they may still change the listeners. With A and B
    // registered, A unregistering itself in OnInvoked throws before B is called.
    const uint64_t version = _listenersVersion;
    for (size_t i = 0; i < _listeners.size(); ++i) {
        _listeners[i].first->OnInvoked();
        if (_listenersVersion != version) {
            throw platform::InvalidOperationError(
                "Collection was modified; the listener objects changed while they were being raised");
        }
    }
}

bool EventSignal::ContainsListener(const IEventSignalListener& listener) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const auto& e) { return e.first == &listener; });
}

}  // namespace varnel
