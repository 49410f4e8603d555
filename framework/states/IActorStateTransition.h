#pragma once

namespace varnel {

class IActorState;
class IMainBehaviour;

// What a state machine sees of every transition: code-built records, authored assets and light
// code transitions alike.
class IActorStateTransition {
  public:
    virtual ~IActorStateTransition() = default;
    virtual void OnTransition(IMainBehaviour* actor, IActorState* from, IActorState* to) = 0;
    virtual IActorState* ToState() const = 0;
    virtual bool SupersedeDirectEvaluation() const = 0;
    virtual IActorStateTransition* RealReference() = 0;
    virtual bool IsPooled() const = 0;
    virtual void CheckoutStartEvaluate(IMainBehaviour* actor, IActorState* fromStateInstance,
                                       IActorState* toState, bool disallowReenter,
                                       bool supersedeDirectEvaluation) = 0;
    virtual void CheckoutStopEvaluate() = 0;
};

}  // namespace varnel
