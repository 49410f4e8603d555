/*
 * Gives a transition its condition and the context of its run. CheckoutStartEvaluate fills in the
 * states and flags, Evaluate then asks the subclass through OnEvaluate and applies the authored
 * inversion, and CheckoutStopEvaluate ends the run. One subclass answers true each time, the other
 * holds a primed flag that an evaluation uses up.
 */
#pragma once

#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/states/IActorState.h"
#include "framework/states/IActorStateTransition.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct ActorStateTransitionAuthored {
    // Inverts the condition.
    bool _not = false;
};

// A transition condition authored as a data asset and cloned per state machine from a pool.
class ActorStateTransition : public PoolableScriptableObject,
                             public IActorStateTransition,
                             public ActorStateTransitionAuthored {
  public:
    void OnTransition(IMainBehaviour* actor, IActorState* from, IActorState* to) override {
        OnTransitionHook(actor, from, to);
    }
    // Still answers after CheckoutStopEvaluate, which leaves the target in place until the next
    // start replaces it.
    IActorState* ToState() const override { return _toState.Get(); }
    bool SupersedeDirectEvaluation() const override { return _supersedeDirectEvaluation; }
    // The asset the instance was cloned from; none when not from a pool.
    ActorStateTransition* Asset() const { return platform::InterfaceCast<ActorStateTransition>(Original()); }
    // Names the authored asset instead of this clone, so it is null when Asset() finds none.
    IActorStateTransition* RealReference() override { return Asset(); }
    bool IsPooled() const override { return true; }
    void CheckoutStartEvaluate(IMainBehaviour* actor, IActorState* fromStateInstance, IActorState* toState,
                               bool disallowReenter, bool supersedeDirectEvaluation) override;
    void CheckoutStopEvaluate() override;

    // With _not set, a hook result of true gives false and false gives true; the hook runs either
    // way, so its side effects happen even when the result is inverted.
    bool Evaluate(IMainBehaviour* actor) { return OnEvaluate(actor) != _not; }
    bool IsRunning() const { return _isRunning; }
    IActorState* FromStateInstance() const { return _fromStateInstance.Get(); }
    bool DisallowReenter() const { return _disallowReenter; }

  protected:
    ActorStateTransition() = default;
    // Copies the bases alone, so the run's fields take their initializers: a clone has the
    // authored _not but is not running and has no states.
    ActorStateTransition(const ActorStateTransition& o)
        : PoolableScriptableObject(o), IActorStateTransition(o), ActorStateTransitionAuthored(o) {}

    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual bool OnEvaluate(IMainBehaviour* actor) = 0;
    virtual void OnTransitionHook(IMainBehaviour*, IActorState*, IActorState*) {}

  private:
    bool _isRunning = false;
    platform::InterfaceRef<IActorState> _fromStateInstance;
    platform::InterfaceRef<IActorState> _toState;
    bool _disallowReenter = false;
    bool _supersedeDirectEvaluation = false;
    IMainBehaviour* _actor = nullptr;
};

// Always fires.
class EmptyActorStateTransition
    : public platform::Cloneable<EmptyActorStateTransition, ActorStateTransition> {
  protected:
    // With _not set, Evaluate turns this into a transition that never fires.
    bool OnEvaluate(IMainBehaviour*) override { return true; }
};

// Fires once after it was primed.
class TriggerActorStateTransition
    : public platform::Cloneable<TriggerActorStateTransition, ActorStateTransition> {
  public:
    TriggerActorStateTransition() = default;
    // A clone starts unprimed.
    TriggerActorStateTransition(const TriggerActorStateTransition& o) : Cloneable(o) {}

    // A flag, not a count: priming twice before an evaluation still fires once.
    void PrimeTrigger() { _isPrimed = true; }
    void CancelTrigger() { _isPrimed = false; }
    bool IsPrimed() const { return _isPrimed; }

  protected:
    bool OnEvaluate(IMainBehaviour*) override {
        if (!_isPrimed) return false;
        // Cleared before answering, so the next evaluation gives false until primed again. With
        // _not set, the primed evaluation is the one that yields false.
        _isPrimed = false;
        return true;
    }

  private:
    bool _isPrimed = false;
};

}  // namespace varnel
