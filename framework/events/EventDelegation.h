#pragma once

#include "framework/events/DelegationRun.h"
#include "framework/events/EventSignal.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace varnel {

class IBaseEventDelegation {
  public:
    PLATFORM_INTERFACE(IBaseEventDelegation);
    virtual ~IBaseEventDelegation() = default;
    virtual bool IsDelegating() const = 0;
};

// A participant of a delegation: told when a run begins, completes or is cancelled.
class IEventDelegator {
  public:
    PLATFORM_INTERFACE(IEventDelegator);
    virtual ~IEventDelegator() = default;
    virtual void OnDelegationBegin() = 0;
    virtual void OnDelegationCompleted() = 0;
    virtual void OnDelegationCancelled() = 0;
};

class IEventDelegation : public virtual IBaseEventDelegation {
  public:
    PLATFORM_INTERFACE(IEventDelegation, IBaseEventDelegation);
    virtual void Register(IEventDelegator& delegator) = 0;
    virtual void Unregister(IEventDelegator& delegator) = 0;
    virtual void UpdateDelegation(IEventDelegator& delegator, bool isDelegatorFinished) = 0;
    virtual bool Start() = 0;
    virtual bool Cancel() = 0;
    virtual void AddOnStart(const EventAction& action) = 0;
    virtual void RemoveOnStart(const EventAction& action) = 0;
    virtual void AddOnComplete(const EventAction& action) = 0;
    virtual void RemoveOnComplete(const EventAction& action) = 0;
    virtual void AddOnCanceled(const EventAction& action) = 0;
    virtual void RemoveOnCanceled(const EventAction& action) = 0;
    virtual void AddOnAnyFinalize(const EventAction& action) = 0;
    virtual void RemoveOnAnyFinalize(const EventAction& action) = 0;
};

// Work that several independent participants must finish before the game goes on: a run begins
// at Start and completes once every registered participant has reported done. Participants are not
// owned; an engine-object participant destroyed without unregistering counts as gone.
class EventDelegation : public IEventDelegation,
                        private detail::DelegationRun<EventDelegation, IEventDelegator> {
  public:
    EventDelegation() = default;
    EventDelegation(const EventDelegation&) = delete;
    EventDelegation& operator=(const EventDelegation&) = delete;

    // A participant registered already is a duplicate-key failure. One added during a run is not
    // told of its begin, and the run waits for its report.
    void Register(IEventDelegator& delegator) override { AddParticipant(delegator); }
    // Completes the run under way when everyone left has reported done.
    void Unregister(IEventDelegator& delegator) override { RemoveParticipant(delegator); }
    // Refused outside a run (error) and from a non-participant (warning).
    void UpdateDelegation(IEventDelegator& delegator, bool isDelegatorFinished) override {
        Report(delegator, isDelegatorFinished);
    }
    // False with an error while a run is under way. A run that nobody holds up has completed when
    // this returns. A begin callback's failure cancels the run and then passes to the caller.
    bool Start() override {
        return BeginRun([] {});
    }
    // False with an error when no run is under way.
    bool Cancel() override { return CancelRun(); }

    void AddOnStart(const EventAction& action) override { _onStart.Add(action); }
    void RemoveOnStart(const EventAction& action) override { _onStart.Remove(action); }
    void AddOnComplete(const EventAction& action) override { _onComplete.Add(action); }
    void RemoveOnComplete(const EventAction& action) override { _onComplete.Remove(action); }
    void AddOnCanceled(const EventAction& action) override { _onCanceled.Add(action); }
    void RemoveOnCanceled(const EventAction& action) override { _onCanceled.Remove(action); }
    void AddOnAnyFinalize(const EventAction& action) override { _onAnyFinalize.Add(action); }
    void RemoveOnAnyFinalize(const EventAction& action) override { _onAnyFinalize.Remove(action); }

    bool IsDelegating() const override { return Running(); }
    bool IsRegistered(const IEventDelegator& delegator) const {
        return detail::DelegationRun<EventDelegation, IEventDelegator>::IsRegistered(delegator);
    }

  private:
    friend class detail::DelegationRun<EventDelegation, IEventDelegator>;
    // Participants may report, register and unregister while told of the begin.
    static constexpr bool kBeginOverCopy = true;

    // A plain run carries no argument.
    struct NoArgument {};
    static NoArgument RunArgument() { return {}; }
    void NotifyBegin(IEventDelegator& delegator, NoArgument) { delegator.OnDelegationBegin(); }
    void NotifyCompleted(IEventDelegator& delegator, NoArgument) { delegator.OnDelegationCompleted(); }
    void NotifyCancelled(IEventDelegator& delegator, NoArgument) { delegator.OnDelegationCancelled(); }
    void RaiseStart(NoArgument) { _onStart.Raise(); }
    void RaiseComplete(NoArgument) { _onComplete.Raise(); }
    void RaiseCanceled(NoArgument) { _onCanceled.Raise(); }
    void RaiseAnyFinalize(NoArgument) { _onAnyFinalize.Raise(); }

    platform::Event<>& onStart() { return _onStart; }
    platform::Event<>& onComplete() { return _onComplete; }
    platform::Event<>& onCanceled() { return _onCanceled; }
    platform::Event<>& onAnyFinalize() { return _onAnyFinalize; }

  private:
    platform::Event<> _onStart;
    platform::Event<> _onComplete;
    platform::Event<> _onCanceled;
    platform::Event<> _onAnyFinalize;
};

}  // namespace varnel
