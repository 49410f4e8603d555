#pragma once

#include <concepts>
#include <exception>

#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventDelegationContainerOf.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace varnel {

namespace detail {
// A delegator leaves its delegation when it goes away, so the delegation never calls into a
// destroyed owner; a run it held up may complete then.
template <class TContainer, class TDelegator>
void LeaveDelegation(const platform::Ref<TContainer>& container, TDelegator& delegator) noexcept {
    try {
        if (TContainer* held = container.Get()) held->Unregister(delegator);
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
    }
}
}  // namespace detail

// A ready-made participant a component embeds instead of implementing IEventDelegator: the owner
// registers it, listens to its events and reports through it. It reports nothing by itself, and
// without a delegation asset its forwards do nothing.
class GeneralEventDelegator : public IEventDelegator {
  public:
    GeneralEventDelegator() = default;
    GeneralEventDelegator(const GeneralEventDelegator&) = default;
    GeneralEventDelegator& operator=(const GeneralEventDelegator&) = default;
    ~GeneralEventDelegator() override { detail::LeaveDelegation(_eventDelegation, *this); }

    void Register() {
        if (EventDelegationContainer* container = _eventDelegation.Get()) container->Register(*this);
    }
    void Unregister() {
        if (EventDelegationContainer* container = _eventDelegation.Get()) container->Unregister(*this);
    }
    void UpdateDelegation(bool value) {
        if (EventDelegationContainer* container = _eventDelegation.Get())
            container->UpdateDelegation(*this, value);
    }

    void OnDelegationBegin() override { _onDelegationBegin.Raise(); }
    void OnDelegationCompleted() override { _onDelegationCompleted.Raise(); }
    void OnDelegationCancelled() override { _onDelegationCancelled.Raise(); }

    platform::Event<>& onDelegationBegin() { return _onDelegationBegin; }
    platform::Event<>& onDelegationCompleted() { return _onDelegationCompleted; }
    platform::Event<>& onDelegationCancelled() { return _onDelegationCancelled; }

    // Authored.
    platform::Ref<EventDelegationContainer> _eventDelegation;

  private:
    platform::Event<> _onDelegationBegin;
    platform::Event<> _onDelegationCompleted;
    platform::Event<> _onDelegationCancelled;
};

// The typed ready-made participant; its events get the run's argument as it is at that moment.
template <class TContainer, class T1>
requires std::derived_from<TContainer, EventDelegationContainerOf<T1>>
class GeneralEventDelegatorOf : public IEventDelegatorOf<T1> {
  public:
    ~GeneralEventDelegatorOf() override { detail::LeaveDelegation(_eventDelegation, *this); }

    void Register() {
        if (TContainer* container = _eventDelegation.Get()) container->Register(*this);
    }
    void Unregister() {
        if (TContainer* container = _eventDelegation.Get()) container->Unregister(*this);
    }
    // After the begin callback has returned: the typed begin walk fails on a report made inside it.
    void UpdateDelegation(bool value) {
        if (TContainer* container = _eventDelegation.Get()) container->UpdateDelegation(*this, value);
    }

    void OnDelegationBegin(ArgVar<T1>& arg) override { _onDelegationBegin.Raise(T1(arg.value)); }
    void OnDelegationCompleted(ArgVar<T1>& arg) override { _onDelegationCompleted.Raise(T1(arg.value)); }
    void OnDelegationCancelled(ArgVar<T1>& arg) override { _onDelegationCancelled.Raise(T1(arg.value)); }

    platform::Event<T1>& onDelegationBegin() { return _onDelegationBegin; }
    platform::Event<T1>& onDelegationCompleted() { return _onDelegationCompleted; }
    platform::Event<T1>& onDelegationCancelled() { return _onDelegationCancelled; }

    // Authored.
    platform::Ref<TContainer> _eventDelegation;

  protected:
    GeneralEventDelegatorOf() = default;
    GeneralEventDelegatorOf(const GeneralEventDelegatorOf&) = default;
    GeneralEventDelegatorOf& operator=(const GeneralEventDelegatorOf&) = default;

  private:
    platform::Event<T1> _onDelegationBegin;
    platform::Event<T1> _onDelegationCompleted;
    platform::Event<T1> _onDelegationCancelled;
};

}  // namespace varnel
