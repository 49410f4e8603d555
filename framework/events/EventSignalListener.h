#pragma once

#include <utility>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/EventSignalContainerOf.h"
#include "platform/core/Delegate.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace varnel {

namespace detail {

// A field that forwards the raises of its authored event asset to its owner's callback while
// registered, registering at most once. Its lifetime guards the forwarding callback; a copy keeps
// only the authored asset and starts unregistered, without the owner's callback.
template <class TContainer, class... Args>
class ListenerField : public platform::LifetimeToken {
  public:
    using Action = platform::Delegate<void(Args...)>;

    ListenerField() = default;
    ListenerField(const ListenerField& other) : platform::LifetimeToken(other), _event(other._event) {}
    ListenerField& operator=(const ListenerField& other) {
        _event = other._event;
        return *this;
    }

    void SetEvent(TContainer* event) { _event = event; }
    TContainer* Event() const { return _event.Get(); }
    bool WasRegistered() const { return _wasRegistered; }

    // Read at every raise, so it may be set before or after registering.
    Action onInvoked;

  protected:
    // The asset is not checked.
    template <auto Forward, class Self>
    void RegisterOn(Self& self) {
        if (_wasRegistered) return;
        _event->Register(Action::template Bind<Forward>(self));
        _wasRegistered = true;
    }
    template <auto Forward, class Self>
    void UnregisterFrom(Self& self) {
        if (!_wasRegistered) return;
        if (TContainer* event = _event.Get()) event->Unregister(Action::template Bind<Forward>(self));
        _wasRegistered = false;
    }
    void Call(const Args&... args) const {
        if (onInvoked) onInvoked(args...);
    }

    platform::Ref<TContainer> _event;
    bool _wasRegistered = false;
};

}  // namespace detail

// Forwards every raise of an event asset to `onInvoked`.
class EventSignalListener : public detail::ListenerField<EventSignalContainer> {
  public:
    void Register() { RegisterOn<&EventSignalListener::Forward>(*this); }
    void Unregister() { UnregisterFrom<&EventSignalListener::Forward>(*this); }

  private:
    void Forward() { Call(); }
};

// A listener that also latches every raise heard while registered; several raises between two
// reads count as one, and the latch survives unregistering.
class EventSignalTrigger : public detail::ListenerField<EventSignalContainer> {
  public:
    void Register() { RegisterOn<&EventSignalTrigger::Forward>(*this); }
    void Unregister() { UnregisterFrom<&EventSignalTrigger::Forward>(*this); }

    bool Triggered() const { return _triggered; }
    bool GetAndUseTrigger() { return std::exchange(_triggered, false); }

  private:
    void Forward() {
        _triggered = true;
        Call();
    }

    bool _triggered = false;
};

// The typed listener; it alone guards a missing asset, with an error line and no registration.
template <class T1, class TEventSignal, class TEventSignalContainer>
class EventSignalListenerOf : public detail::ListenerField<TEventSignalContainer, T1> {
  public:
    void RegisterTry() {
        if (this->_wasRegistered) return;
        if (!this->_event) {
            platform::Log::Error(
                "Event is null, but to not break anything its handled, everything will work just fine.");
            return;
        }
        this->template RegisterOn<&EventSignalListenerOf::Forward>(*this);
    }
    void UnregisterTry() { this->template UnregisterFrom<&EventSignalListenerOf::Forward>(*this); }

  private:
    void Forward(T1 value) { this->Call(value); }
};

}  // namespace varnel
