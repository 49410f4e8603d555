/*
 * Wraps one typed delegation in a data asset, so starters, participants and listeners reach it
 * through the asset. Each forward goes to the delegation held at that moment; with none held it
 * does nothing, and Start, Cancel and IsDelegating return false. Participants and actions are
 * stored by the delegation, so replacing it leaves them behind with the old one.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventDelegationOf.h"

namespace varnel {

// The data asset of a typed delegation; each argument type gets a named asset class of its own.
template <class T1>
class EventDelegationContainerOf : public BaseEventDelegationContainer {
  public:
    using Action = typename EventDelegationOf<T1>::Action;

    // The pointer is borrowed: a later SetEventDelegation may destroy its target unless someone
    // else shares ownership.
    EventDelegationOf<T1>* EventDelegation() const { return _eventDelegation.get(); }
    // Refused with an error while the held delegation runs.
    void SetEventDelegation(std::shared_ptr<EventDelegationOf<T1>> eventDelegation) {
        // Null is accepted while idle and leaves the asset holding nothing.
        detail::ReplaceDelegation(_eventDelegation, std::move(eventDelegation));
    }

    bool Start(const T1& startValue) { return _eventDelegation && _eventDelegation->Start(startValue); }
    bool Cancel() { return _eventDelegation && _eventDelegation->Cancel(); }
    void UpdateDelegation(IEventDelegatorOf<T1>& delegator, bool value) {
        if (_eventDelegation) _eventDelegation->UpdateDelegation(delegator, value);
    }
    void Register(IEventDelegatorOf<T1>& delegator) {
        if (_eventDelegation) _eventDelegation->Register(delegator);
    }
    void Unregister(IEventDelegatorOf<T1>& delegator) {
        if (_eventDelegation) _eventDelegation->Unregister(delegator);
    }
    // After a replacement, actions must be added again, and RemoveOnStart no longer reaches the
    // old delegation.
    void AddOnStart(const Action& action) {
        if (_eventDelegation) _eventDelegation->AddOnStart(action);
    }
    void RemoveOnStart(const Action& action) {
        if (_eventDelegation) _eventDelegation->RemoveOnStart(action);
    }
    void AddOnComplete(const Action& action) {
        if (_eventDelegation) _eventDelegation->AddOnComplete(action);
    }
    void RemoveOnComplete(const Action& action) {
        if (_eventDelegation) _eventDelegation->RemoveOnComplete(action);
    }
    void AddOnCanceled(const Action& action) {
        if (_eventDelegation) _eventDelegation->AddOnCanceled(action);
    }
    void RemoveOnCanceled(const Action& action) {
        if (_eventDelegation) _eventDelegation->RemoveOnCanceled(action);
    }
    bool IsDelegating() const override { return _eventDelegation && _eventDelegation->IsDelegating(); }

  protected:
    // Protected, so an asset is created through a derived class.
    EventDelegationContainerOf() : _eventDelegation(std::make_shared<EventDelegationOf<T1>>()) {}

  private:
    std::shared_ptr<EventDelegationOf<T1>> _eventDelegation;
};

}  // namespace varnel
