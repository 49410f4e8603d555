#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"

namespace varnel {

// Binds an owner's handlers (onInvoked) to an engine event, registering at most once:
// EngineEventListener<> for an event without arguments (Register / Unregister), EngineEventListener<T>
// for an event with one argument (RegisterTry / UnregisterTry). A copy starts unregistered and
// without handlers; a registered listener unregisters when it goes away, and its invoke step
// watches its lifetime, so an invoke under way skips a listener that an earlier handler deleted.
template <class... T>
requires(sizeof...(T) <= 1) class EngineEventListener : public platform::LifetimeToken {
  public:
    using EngineEventType = platform::EngineEvent<T...>;

    EngineEventListener() = default;
    EngineEventListener(const EngineEventListener&) : platform::LifetimeToken() {}
    EngineEventListener& operator=(const EngineEventListener&) = delete;
    ~EngineEventListener() { Detach(); }

    platform::Event<T...>& onInvoked() { return _onInvoked; }

    bool WasRegistered() const { return _wasRegistered; }

    void Register(EngineEventType& engineEvent) requires(sizeof...(T) == 0) { Attach(engineEvent); }
    void Unregister() requires(sizeof...(T) == 0) { Detach(); }
    void RegisterTry(EngineEventType& engineEvent) requires(sizeof...(T) == 1) { Attach(engineEvent); }
    void UnregisterTry() requires(sizeof...(T) == 1) { Detach(); }

  private:
    using Step = platform::Delegate<void(T...)>;

    // Reaches the handlers subscribed at the time of each invoke.
    void Invoke(T... value) {
        if (_onInvoked.HasSubscribers()) _onInvoked.Raise(value...);
    }
    Step InvokeStep() { return Step::template Bind<&EngineEventListener::Invoke>(*this); }

    void Attach(EngineEventType& engineEvent) {
        if (_wasRegistered) return;
        _engineEvent = engineEvent.GetHandle();
        engineEvent.AddListener(InvokeStep());
        _wasRegistered = true;
    }
    void Detach() {
        if (!_wasRegistered) return;
        if (EngineEventType* engineEvent = _engineEvent.Get()) engineEvent->RemoveListener(InvokeStep());
        _engineEvent = {};
        _wasRegistered = false;
    }

    platform::Event<T...> _onInvoked;
    bool _wasRegistered = false;
    typename EngineEventType::Handle _engineEvent;
};

}  // namespace varnel
