#pragma once

#include <concepts>
#include <memory>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/EventSignalOf.h"
#include "framework/events/TypeListSplit.h"

namespace varnel {

namespace detail {

template <class Signature>
class TypedEventSignalContainer;

template <class TEventSignal, class... TArgs>
class TypedEventSignalContainer<TEventSignal(TArgs...)> : public BaseEventSignalContainer {
    static_assert(
        std::derived_from<TEventSignal, EventSignalOf<TArgs...>> && std::default_initializable<TEventSignal>,
        "the signal class derives from EventSignalOf of the same arguments and is made without any");

  public:
    using Action = typename EventSignalOf<TArgs...>::Action;

    TypedEventSignalContainer() : _eventSignal(std::make_shared<TEventSignal>()) {}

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
    virtual void Raise(const TArgs&... arguments) {
        if (_eventSignal) _eventSignal->Raise(arguments...);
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

}  // namespace detail

// A typed global event: a data asset that owns one signal of its own named signal class,
// EventSignalContainerOf<T1, TEventSignal> or, with two arguments, <T1, T2, TEventSignal>. Raise is
// virtual so an event kind can act before raising; raising the signal object directly skips that.
template <class... Ts>
requires(sizeof...(Ts) == 2 || sizeof...(Ts) == 3) class EventSignalContainerOf
    : public detail::TypedEventSignalContainer<detail::LastAsResult<Ts...>> {
};

}  // namespace varnel
