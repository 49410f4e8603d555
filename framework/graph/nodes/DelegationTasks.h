#pragma once

#include <string>

#include "framework/graph/nodes/DelegationNodes.h"
#include "platform/core/LifetimeToken.h"
#include "platform/graph/GraphTasks.h"

namespace varnel {

// Starts the delegation and succeeds in the same call.
class StartEventDelegationAction : public platform::ActionTask {
  public:
    std::string Name() const override;

    DelegationParameter _eventDelegation;

  protected:
    // Through a parameter holding no asset the action fails and the flow stops.
    void OnExecute() override;
};

namespace detail {
// A condition that latches one event of the delegation: true from its first raise after the
// enable until the next enable.
class DelegationLatch : public platform::ConditionTask, public platform::LifetimeToken {
  public:
    void OnComplete() { _latched = true; }

    DelegationParameter _eventDelegation;

  protected:
    DelegationLatch(DelegationEventSubscription::Edit add, DelegationEventSubscription::Edit remove)
        : _subscription(add, remove) {}
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override { return _latched; }

  private:
    bool _latched = false;
    DelegationEventSubscription _subscription;
};
}  // namespace detail

// Latches the delegation's completion.
class EventDelegationCompleteCondition : public detail::DelegationLatch {
  public:
    EventDelegationCompleteCondition()
        : DelegationLatch(&EventDelegation::AddOnComplete, &EventDelegation::RemoveOnComplete) {}
    std::string Name() const override;
};

// Latches the delegation's cancellation.
class EventDelegationCancelledCondition : public detail::DelegationLatch {
  public:
    EventDelegationCancelledCondition()
        : DelegationLatch(&EventDelegation::AddOnCanceled, &EventDelegation::RemoveOnCanceled) {}
    std::string Name() const override;
};

}  // namespace varnel
