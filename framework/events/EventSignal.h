#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace varnel {

// Root of every signal object, plain and typed.
class BaseEventSignal {
  public:
    virtual ~BaseEventSignal() = default;
};

// A listener object that hears every raise of a signal it is registered with.
class IEventSignalListener {
  public:
    PLATFORM_INTERFACE(IEventSignalListener);
    virtual ~IEventSignalListener() = default;
    virtual void OnInvoked() = 0;
};

struct EventSignalRegisterArgs {
    // Keeps the listener through ClearAllListeners.
    bool DoNotClear = false;
};

using EventAction = platform::Delegate<void()>;

class IEventSignal {
  public:
    PLATFORM_INTERFACE(IEventSignal);
    virtual ~IEventSignal() = default;
    virtual void Register(const EventAction& action) = 0;
    virtual void Unregister(const EventAction& action) = 0;
    virtual void ClearAllListeners() = 0;
};

// The registrations of one global event and their raise. Callbacks run before listener objects.
// Listener objects are not owned: whoever registers one unregisters it before it goes away.
class EventSignal : public BaseEventSignal, public IEventSignal {
  public:
    EventSignal() = default;
    EventSignal(const EventSignal&) = delete;
    EventSignal& operator=(const EventSignal&) = delete;

    void Register(const EventAction& action) override;
    void Unregister(const EventAction& action) override;
    // Drops the listener objects that did not ask to be kept; callbacks stay.
    void ClearAllListeners() override;

    template <auto Method, class Owner>
    void Register(Owner& owner) {
        Register(EventAction::Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Unregister(Owner& owner) {
        Unregister(EventAction::Bind<Method>(owner));
    }

    // A listener registered already is refused with DuplicateKeyError.
    void Register(IEventSignalListener& listener, EventSignalRegisterArgs args);
    void Unregister(IEventSignalListener& listener);
    void ClearForced();

    // Changing the listener objects from inside their walk ends it with InvalidOperationError.
    void Raise();

    int CallbackCount() const { return onRaised.Count(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }
    bool ContainsListener(const IEventSignalListener& listener) const;

  private:
    platform::Event<> onRaised;
    std::vector<std::pair<IEventSignalListener*, EventSignalRegisterArgs>> _listeners;
    uint64_t _listenersVersion = 0;
};

}  // namespace varnel
