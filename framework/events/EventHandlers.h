#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/events/LocalEventKeeper.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"

namespace varnel {

namespace detail {

// The authored choice of an event asset and where it is heard: globally, on a keeper, or both
// (the global side first). Neither flag does nothing. The asset and keeper are not checked.
template <class TContainer, class TKeeper>
struct EventHandlerTarget {
    EventHandlerTarget() = default;
    EventHandlerTarget(bool isLocal, bool isGlobal) : IsGlobal(isGlobal), IsLocal(isLocal) {}

    platform::Ref<TContainer> Event;
    bool IsGlobal = false;
    bool IsLocal = false;
};

}  // namespace detail

// Registers a callback on an event asset, globally, on a local keeper, or both.
struct EventListenHandler : detail::EventHandlerTarget<EventSignalContainer, LocalEventKeeper> {
    using EventHandlerTarget::EventHandlerTarget;

    void Register(const EventAction& action) const {
        if (IsGlobal) Event->Register(action);
        if (IsLocal) EventKeeper->Register(Event.Get(), action);
    }
    void Unregister(const EventAction& action) const {
        if (IsGlobal) Event->Unregister(action);
        if (IsLocal) EventKeeper->Unregister(Event.Get(), action);
    }

    platform::Ref<LocalEventKeeper> EventKeeper;
};

// Raises an event asset globally, on a local keeper (which does not raise it globally again), or both.
struct EventRaiseHandler : detail::EventHandlerTarget<EventSignalContainer, LocalEventKeeper> {
    using EventHandlerTarget::EventHandlerTarget;

    void Raise() const {
        if (IsGlobal) Event->Raise();
        if (IsLocal) EventKeeper->Raise(Event.Get());
    }

    platform::Ref<LocalEventKeeper> EventKeeper;
};

namespace detail {

// The typed handlers hold any keeper and use it as the typed keeper of their argument.
template <class TValue, class TEventSignal, class TContainer>
struct TypedEventHandlerTarget : EventHandlerTarget<TContainer, BaseLocalEventKeeper> {
    using Keeper = LocalEventKeeperOf<TValue, TEventSignal, TContainer>;
    using EventHandlerTarget<TContainer, BaseLocalEventKeeper>::EventHandlerTarget;

    // None when the held keeper is of another kind.
    Keeper* EventKeeper() const { return dynamic_cast<Keeper*>(BaseEventKeeper.Get()); }
    Keeper& LocalKeeper() const {
        Keeper* keeper = EventKeeper();
        if (!keeper) throw platform::NullReferenceError("The handler's keeper is not a keeper of its event");
        return *keeper;
    }

    platform::Ref<BaseLocalEventKeeper> BaseEventKeeper;
};

}  // namespace detail

template <class TValue, class TEventSignal, class TContainer>
struct EventListenHandlerOf : detail::TypedEventHandlerTarget<TValue, TEventSignal, TContainer> {
    using Action = platform::Delegate<void(TValue)>;
    using detail::TypedEventHandlerTarget<TValue, TEventSignal, TContainer>::TypedEventHandlerTarget;

    void Register(const Action& action) const {
        if (this->IsGlobal) this->Event->Register(action);
        if (this->IsLocal) this->LocalKeeper().Register(this->Event.Get(), action);
    }
    void Unregister(const Action& action) const {
        if (this->IsGlobal) this->Event->Unregister(action);
        if (this->IsLocal) this->LocalKeeper().Unregister(this->Event.Get(), action);
    }
};

template <class TValue, class TEventSignal, class TContainer>
struct EventRaiseHandlerOf : detail::TypedEventHandlerTarget<TValue, TEventSignal, TContainer> {
    using detail::TypedEventHandlerTarget<TValue, TEventSignal, TContainer>::TypedEventHandlerTarget;

    // The global side goes through the asset's own raise (the panel events log there).
    void Raise(const TValue& value) const {
        if (this->IsGlobal) this->Event->Raise(value);
        if (this->IsLocal) this->LocalKeeper().Raise(this->Event.Get(), value);
    }
};

}  // namespace varnel
