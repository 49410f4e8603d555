#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/ActorState.h"
#include "framework/states/IEffectState.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// The asset form of an effect: each application enters its own clone from the pool. Mains, actors
// and blackboards are held weakly: an application may outlive any of them.
class EffectState : public ActorState, public IEffectState {
  public:
    IMainBehaviour* Source() const override { return _source.Get(); }
    // A main that is not an actor leaves the actor and blackboard of an earlier source.
    void SetSource(IMainBehaviour* source) override;
    IMainBehaviour* Target() const override { return _target.Get(); }
    void SetTarget(IMainBehaviour* target) override;
    IMainBehaviour* Main() const override { return ActorState::Main(); }
    IVariableBlackboard* SourceBlackboard() const override { return _sourceBlackboard.Get(); }
    void SetSourceBlackboard(IVariableBlackboard* blackboard) override { _sourceBlackboard = blackboard; }
    IActor* SourceActor() const override { return _sourceActor.Get(); }
    void SetSourceActor(IActor* actor) override { _sourceActor = actor; }
    IVariableBlackboard* TargetBlackboard() const override { return _targetBlackboard.Get(); }
    void SetTargetBlackboard(IVariableBlackboard* blackboard) override { _targetBlackboard = blackboard; }
    IActor* TargetActor() const override { return _targetActor.Get(); }
    void SetTargetActor(IActor* actor) override { _targetActor = actor; }

  protected:
    EffectState() = default;
    // A clone starts with no source, target, actors or blackboards.
    EffectState(const EffectState& other) : ActorState(other) {}

  private:
    platform::InterfaceRef<IMainBehaviour> _source;
    platform::InterfaceRef<IMainBehaviour> _target;
    platform::InterfaceRef<IVariableBlackboard> _sourceBlackboard;
    platform::InterfaceRef<IActor> _sourceActor;
    platform::InterfaceRef<IVariableBlackboard> _targetBlackboard;
    platform::InterfaceRef<IActor> _targetActor;
};

}  // namespace varnel
