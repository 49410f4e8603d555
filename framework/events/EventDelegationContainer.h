#pragma once

#include <memory>
#include <utility>

#include "framework/events/EventDelegation.h"
#include "platform/core/Log.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

namespace detail {
inline constexpr const char* kDelegationOverrideRefused =
    "You've tried to override a running event delegation reference";

// Holds the given delegation unless the held one is running (then an error and no change).
template <class TDelegation>
void ReplaceDelegation(std::shared_ptr<TDelegation>& held, std::shared_ptr<TDelegation> given) {
    if (held && held->IsDelegating()) {
        platform::Log::Error(kDelegationOverrideRefused);
        return;
    }
    held = std::move(given);
}
}  // namespace detail

// The data asset through which starters and participants reach one delegation.
class BaseEventDelegationContainer : public platform::DataAsset {
  public:
    virtual bool IsDelegating() const = 0;
};

// Owns an idle delegation without participants from its creation; nothing of it is stored.
// Listeners subscribe through EventDelegation(). With no delegation held, the forwards do nothing.
class EventDelegationContainer : public BaseEventDelegationContainer {
  public:
    EventDelegationContainer() : _eventDelegation(std::make_shared<varnel::EventDelegation>()) {}

    varnel::EventDelegation* EventDelegation() const { return _eventDelegation.get(); }
    // Refused with an error while the held delegation runs.
    void SetEventDelegation(std::shared_ptr<varnel::EventDelegation> eventDelegation) {
        detail::ReplaceDelegation(_eventDelegation, std::move(eventDelegation));
    }

    bool Start() { return _eventDelegation && _eventDelegation->Start(); }
    bool Cancel() { return _eventDelegation && _eventDelegation->Cancel(); }
    void UpdateDelegation(IEventDelegator& delegator, bool value) {
        if (_eventDelegation) _eventDelegation->UpdateDelegation(delegator, value);
    }
    void Register(IEventDelegator& delegator) {
        if (_eventDelegation) _eventDelegation->Register(delegator);
    }
    void Unregister(IEventDelegator& delegator) {
        if (_eventDelegation) _eventDelegation->Unregister(delegator);
    }
    bool IsDelegating() const override { return _eventDelegation && _eventDelegation->IsDelegating(); }

  private:
    std::shared_ptr<varnel::EventDelegation> _eventDelegation;
};

}  // namespace varnel
