#pragma once

#include <unordered_set>

#include "platform/core/Type.h"

namespace varnel {

class GenericKey;
class IActor;
class IMainBehaviour;
class IVariableBlackboard;

// What one main does to another (damage, a push, a status), written as a state that knows its
// source and target.
class IEffectState {
  public:
    PLATFORM_INTERFACE(IEffectState);
    virtual ~IEffectState() = default;

    virtual std::unordered_set<GenericKey*>& Tags() = 0;

    // The main that applies the effect; setting an actor also sets the source actor and blackboard.
    virtual IMainBehaviour* Source() const = 0;
    virtual void SetSource(IMainBehaviour* source) = 0;
    // The main the effect applies to; an actor also sets the target actor and blackboard.
    virtual IMainBehaviour* Target() const = 0;
    virtual void SetTarget(IMainBehaviour* target) = 0;
    // The main the state was entered with.
    virtual IMainBehaviour* Main() const = 0;
    virtual IVariableBlackboard* SourceBlackboard() const = 0;
    virtual void SetSourceBlackboard(IVariableBlackboard* blackboard) = 0;
    virtual IActor* SourceActor() const = 0;
    virtual void SetSourceActor(IActor* actor) = 0;
    virtual IVariableBlackboard* TargetBlackboard() const = 0;
    virtual void SetTargetBlackboard(IVariableBlackboard* blackboard) = 0;
    virtual IActor* TargetActor() const = 0;
    virtual void SetTargetActor(IActor* actor) = 0;
};

}  // namespace varnel
