#pragma once

#include <concepts>
#include <memory>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/EventSignalOf.h"

namespace varnel {

// A typed global event: a data asset that owns one signal of its own named signal class. Raise is
// virtual so an event kind can act before raising; raising the signal object directly skips that.
template <class T1, class TEventSignal>
requires std::derived_from<TEventSignal, EventSignalOf<T1>> && std::default_initializable<TEventSignal>
class EventSignalContainerOf : public BaseEventSignalContainer {
  public:
    using Action = typename EventSignalOf<T1>::Action;

    EventSignalContainerOf() : _eventSignal(std::make_shared<TEventSignal>()) {}

    void Register(const Action& action) {
        if (_eventSignal) _eventSignal->Register(action);
    }
    void Unregister(const Action& action) {
        if (_eventSignal) _eventSignal->Unregister(action);
    }
    template <auto Method, class Owner>
    void Register(Owner& owner) {
        Register(Action::template Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Unregister(Owner& owner) {
        Unregister(Action::template Bind<Method>(owner));
    }

    // Unlike the plain event asset, this drops every callback.
    void ClearAllListeners() override {
        if (_eventSignal) _eventSignal->ClearAll();
    }
    void Clear() {
        if (_eventSignal) _eventSignal->Clear();
    }
    virtual void Raise(const T1& argument) {
        if (_eventSignal) _eventSignal->Raise(argument);
    }

    // Drops every callback of the held signal, then holds the given one.
    void SetEventSignal(std::shared_ptr<TEventSignal> signal) {
        if (_eventSignal) _eventSignal->Clear();
        _eventSignal = std::move(signal);
    }
    TEventSignal* Signal() const { return _eventSignal.get(); }

  private:
    std::shared_ptr<TEventSignal> _eventSignal;
};

}  // namespace varnel
