#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

// The prototype enemy state machine of the test scenes, apart from the framework's machines.
namespace qv {

class IState {
  public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

// Holds one state at a time; the machine owns the state it was given.
class StateMachine {
  public:
    // Exits the current state when there is one, then enters the new one (none leaves it empty).
    void ChangeState(std::unique_ptr<IState> newState);
    // Executes the current state when there is one.
    void Update();
    IState* CurrentState() const { return currentState.get(); }

  private:
    std::unique_ptr<IState> currentState;
};

struct EnemyBehaviourAuthored {
    // The scripted enemy it belongs to; not read.
    platform::Ref<platform::Behaviour> enemysc;
};

// Runs its machine each frame (with the debug setting on); nothing sets a state.
class EnemyBehaviour final : public platform::Cloneable<EnemyBehaviour>, public EnemyBehaviourAuthored {
  public:
    EnemyBehaviour() = default;
    EnemyBehaviour(const EnemyBehaviour& o) : Cloneable(o), EnemyBehaviourAuthored(o) {}

    void Update() override;
    StateMachine& Machine() { return stateMachine; }

  private:
    StateMachine stateMachine;
};

// Both prototype states log the same three lines.
class TestState : public IState {
  public:
    static constexpr const char* kEnterLine = "entering test state";
    static constexpr const char* kExecuteLine = "updating test state";
    static constexpr const char* kExitLine = "exiting test state";

    explicit TestState(EnemyBehaviour* owner) : owner(owner) {}
    void Enter() override;
    void Execute() override;
    void Exit() override;
    EnemyBehaviour* Owner() const { return owner.Get(); }

  private:
    platform::Ref<EnemyBehaviour> owner;
};

class PatrollingState final : public TestState {
  public:
    // The enemy component is not kept.
    PatrollingState(EnemyBehaviour* owner, platform::Behaviour* enemy) : TestState(owner) { (void)enemy; }
};

}  // namespace qv
