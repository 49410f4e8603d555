#pragma once

#include <memory>

#include "framework/events/DelegationRun.h"
#include "framework/events/EventDelegation.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace varnel {

// The argument of one typed run, shared by everyone taking part: a participant that replaces
// `value` changes what later participants and events see.
template <class T1>
class ArgVar {
  public:
    T1 value{};
};

template <class T1>
class IEventDelegatorOf {
  public:
    virtual ~IEventDelegatorOf() = default;
    virtual void OnDelegationBegin(ArgVar<T1>& arg) = 0;
    virtual void OnDelegationCompleted(ArgVar<T1>& arg) = 0;
    virtual void OnDelegationCancelled(ArgVar<T1>& arg) = 0;
};

template <class T1>
class IEventDelegationOf : public virtual IBaseEventDelegation {
  public:
    using Action = platform::Delegate<void(T1)>;

    virtual void Register(IEventDelegatorOf<T1>& delegator) = 0;
    virtual void Unregister(IEventDelegatorOf<T1>& delegator) = 0;
    virtual void UpdateDelegation(IEventDelegatorOf<T1>& delegator, bool isDelegatorFinished) = 0;
    virtual bool Start(const T1& startValue) = 0;
    virtual bool Cancel() = 0;
    virtual void AddOnStart(const Action& action) = 0;
    virtual void RemoveOnStart(const Action& action) = 0;
    virtual void AddOnComplete(const Action& action) = 0;
    virtual void RemoveOnComplete(const Action& action) = 0;
    virtual void AddOnCanceled(const Action& action) = 0;
    virtual void RemoveOnCanceled(const Action& action) = 0;
    virtual void AddOnAnyFinalized(const Action& action) = 0;
    virtual void RemoveOnAnyFinalized(const Action& action) = 0;
};

// The delegation whose runs carry one start argument, in a box every participant shares. The
// begin notifications walk the live table: a participant reports after its begin callback.
template <class T1>
class EventDelegationOf : public IEventDelegationOf<T1>,
                          private detail::DelegationRun<EventDelegationOf<T1>, IEventDelegatorOf<T1>> {
    using Run = detail::DelegationRun<EventDelegationOf<T1>, IEventDelegatorOf<T1>>;

  public:
    using Action = typename IEventDelegationOf<T1>::Action;

    EventDelegationOf() = default;
    EventDelegationOf(const EventDelegationOf&) = delete;
    EventDelegationOf& operator=(const EventDelegationOf&) = delete;

    void Register(IEventDelegatorOf<T1>& delegator) override { Run::AddParticipant(delegator); }
    void Unregister(IEventDelegatorOf<T1>& delegator) override { Run::RemoveParticipant(delegator); }
    void UpdateDelegation(IEventDelegatorOf<T1>& delegator, bool isDelegatorFinished) override {
        Run::Report(delegator, isDelegatorFinished);
    }
    // Each run gets a new box holding the start value.
    bool Start(const T1& startValue) override {
        return Run::BeginRun([&] {
            _delegationArg1 = std::make_shared<ArgVar<T1>>();
            _delegationArg1->value = startValue;
        });
    }
    bool Cancel() override { return Run::CancelRun(); }

    void AddOnStart(const Action& action) override { _onStart.Add(action); }
    void RemoveOnStart(const Action& action) override { _onStart.Remove(action); }
    void AddOnComplete(const Action& action) override { _onComplete.Add(action); }
    void RemoveOnComplete(const Action& action) override { _onComplete.Remove(action); }
    void AddOnCanceled(const Action& action) override { _onCanceled.Add(action); }
    void RemoveOnCanceled(const Action& action) override { _onCanceled.Remove(action); }
    void AddOnAnyFinalized(const Action& action) override { _onAnyFinalized.Add(action); }
    void RemoveOnAnyFinalized(const Action& action) override { _onAnyFinalized.Remove(action); }

    bool IsDelegating() const override { return Run::Running(); }
    // The box of the latest run; none before the first Start.
    ArgVar<T1>* DelegationArg() const { return _delegationArg1.get(); }

  private:
    friend Run;
    static constexpr bool kBeginOverCopy = false;

    // Every step of a run gets that run's box, kept alive by the run, also after a callback has
    // started a new run with a box of its own.
    using Box = std::shared_ptr<ArgVar<T1>>;
    Box RunArgument() const { return _delegationArg1; }
    void NotifyBegin(IEventDelegatorOf<T1>& delegator, const Box& arg) { delegator.OnDelegationBegin(*arg); }
    void NotifyCompleted(IEventDelegatorOf<T1>& delegator, const Box& arg) {
        delegator.OnDelegationCompleted(*arg);
    }
    void NotifyCancelled(IEventDelegatorOf<T1>& delegator, const Box& arg) {
        delegator.OnDelegationCancelled(*arg);
    }
    // Events get the box's value as it is when they fire.
    void RaiseStart(const Box& arg) { _onStart.Raise(T1(arg->value)); }
    void RaiseComplete(const Box& arg) { _onComplete.Raise(T1(arg->value)); }
    void RaiseCanceled(const Box& arg) { _onCanceled.Raise(T1(arg->value)); }
    void RaiseAnyFinalize(const Box& arg) { _onAnyFinalized.Raise(T1(arg->value)); }

    platform::Event<T1>& onStart() { return _onStart; }
    platform::Event<T1>& onComplete() { return _onComplete; }
    platform::Event<T1>& onCanceled() { return _onCanceled; }
    platform::Event<T1>& onAnyFinalized() { return _onAnyFinalized; }
    std::shared_ptr<ArgVar<T1>> _delegationArg1;

  private:
    platform::Event<T1> _onStart;
    platform::Event<T1> _onComplete;
    platform::Event<T1> _onCanceled;
    platform::Event<T1> _onAnyFinalized;
};

}  // namespace varnel
