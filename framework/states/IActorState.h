#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace varnel {

class IMainBehaviour;
class IScriptableObjectPool;
class IGameObjectPoolKeeper;

// The interface of every state: entered with a main, running until it is left, and possibly
// finished on the way. Components, asset states, code-built states and composites implement it,
// so a state machine or a parent state can hold any of them.
class IActorState {
  public:
    PLATFORM_INTERFACE(IActorState);
    using StateEvent = platform::Event<IActorState*>;

    virtual ~IActorState() = default;

    // For a component, its object's name.
    virtual const std::string& Name() const = 0;
    // The main the state was last given; none when it was entered without one.
    virtual IMainBehaviour* Main() const = 0;
    virtual bool IsRunning() const = 0;
    // Finished since it was last entered.
    virtual bool IsFinished() const = 0;
    // Asset states are cloned from a pool before they are entered.
    virtual bool IsPoolableScriptableObject() const = 0;
    virtual void CheckoutEnter(IMainBehaviour* main) = 0;
    virtual void CheckoutExit() = 0;
    // Enters and leaves at once.
    virtual void CheckoutInstant(IMainBehaviour* main) = 0;
    // The identity state machines key transitions by: a pooled clone answers its asset.
    virtual IActorState* RealReference() = 0;
    // Raised once each time the state finishes, with the state itself.
    virtual StateEvent& onStateFinish() = 0;
    // The instance to use when the state is a template.
    virtual IActorState* GetPluggableInstance(IScriptableObjectPool* soPool,
                                              IGameObjectPoolKeeper* goPool) = 0;
    // Re-reads the main's data while running, recursively into child states.
    virtual void UpdateDataRecursively(IMainBehaviour* main) = 0;
    // Gives a pluggable instance back to its pool.
    virtual void HandleIfPluggableInstance() = 0;
};

}  // namespace varnel
