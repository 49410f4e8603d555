#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

class IVariableBlackboard;

// A state that lives as a component on a scene object; the state classes of every subsystem derive
// from it and override its hooks.
class MonoStateComponent : public platform::Behaviour {
  public:
    // Takes the main (and the blackboard it owns), starts the state unfinished and runs the enter
    // hooks; a state already running is reported and left as it is.
    void CheckoutEnter(IMainBehaviour* main);
    // Runs the exit hooks; a state not running is reported.
    void CheckoutExit();
    // Declares the state finished once per entry; it stays running until its owner leaves it.
    void FinishIfNot();

    bool IsRunning() const { return _isRunning; }
    bool IsFinished() const { return _isFinished; }
    IMainBehaviour* Main() const { return _main.Get(); }
    // The blackboard of the main taken at entry when the main owns one; none otherwise.
    IVariableBlackboard* VariableBlackboard() const;

    platform::Event<MonoStateComponent*>& onStateFinish() { return _onStateFinish; }

  protected:
    MonoStateComponent() = default;
    MonoStateComponent(const MonoStateComponent& other) : platform::Behaviour(other) {}

    // The last step of entering and of leaving.
    virtual void OnAnyEnter() {}
    virtual void OnAnyExit() {}

  private:
    platform::InterfaceRef<IMainBehaviour> _main;
    bool _isRunning = false;
    bool _isFinished = false;
    platform::Event<MonoStateComponent*> _onStateFinish;
};

}  // namespace varnel
