#pragma once

#include "framework/events/EventSignal.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace varnel {

// A signal whose callbacks take one argument (or two), passed by value: each callback gets its own
// copy. The two-argument forms are the same templates with two type arguments.
template <class... Ts>
requires(sizeof...(Ts) == 1 || sizeof...(Ts) == 2) class IEventSignalOf {
  public:
    using Action = platform::Delegate<void(Ts...)>;

    virtual ~IEventSignalOf() = default;
    virtual void Register(const Action& action) = 0;
    virtual void Unregister(const Action& action) = 0;
    virtual void ClearAll() = 0;
};

// The registrations of one typed event and their raise; it keeps no listener objects.
template <class... Ts>
class EventSignalOf : public BaseEventSignal, public IEventSignalOf<Ts...> {
  public:
    using Action = typename IEventSignalOf<Ts...>::Action;

    EventSignalOf() = default;
    EventSignalOf(const EventSignalOf&) = delete;
    EventSignalOf& operator=(const EventSignalOf&) = delete;

    // An empty callback changes nothing.
    void Register(const Action& action) final {
        if (action) onRaised.Add(action);
    }
    void Unregister(const Action& action) final {
        if (action) onRaised.Remove(action);
    }
    void ClearAll() final { onRaised.Clear(); }
    void Clear() { onRaised.Clear(); }

    template <auto Method, class Owner>
    void Register(Owner& owner) {
        Register(Action::template Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Unregister(Owner& owner) {
        Unregister(Action::template Bind<Method>(owner));
    }

    // Calls the callbacks as they stood when the raise began; a callback's failure ends it.
    virtual void Raise(const Ts&... arguments) { onRaised.Raise(arguments...); }

    int CallbackCount() const { return onRaised.Count(); }

  private:
    platform::Event<Ts...> onRaised;
};

}  // namespace varnel
