#pragma once

#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// A branch that picks its child again at every frame of its main while it is entered.
class GameModeFollowingBranch : public varnel::BranchMonoStateComponent {
  public:
    GameModeFollowingBranch() = default;
    // A copy follows nothing until it is entered.
    GameModeFollowingBranch(const GameModeFollowingBranch& o) : BranchMonoStateComponent(o) {}

  protected:
    virtual void PickChild() = 0;
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    platform::InterfaceRef<varnel::IUpdateBehaviour> _subscribed;
};

struct GameModeStatusStateMachineAuthored {
    varnel::StateField _branchingInitial;
    varnel::StateField _greet;
    varnel::StateField _running;
    varnel::StateField _ended;
};

// Follows the game mode's phase every frame: running, else ended, else greet; with none of them
// it keeps the state it is in.
class GameModeStatusStateMachine
    : public platform::Cloneable<GameModeStatusStateMachine, GameModeFollowingBranch>,
      public GameModeStatusStateMachineAuthored {
  public:
    GameModeStatusStateMachine() = default;
    GameModeStatusStateMachine(const GameModeStatusStateMachine& o)
        : Cloneable(o), GameModeStatusStateMachineAuthored(o) {}

  protected:
    varnel::IActorState* InitialState() override { return _branchingInitial.State(); }
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void PickChild() override;
};

struct GameModeOutcomeBranchAuthored {
    varnel::StateField _inconclusive;
    varnel::StateField _win;
    varnel::StateField _lose;
};

// Follows the game mode's outcome every frame: win, else lose, else inconclusive. Entering it
// enters nothing until its first update.
class GameModeOutcomeBranch : public platform::Cloneable<GameModeOutcomeBranch, GameModeFollowingBranch>,
                              public GameModeOutcomeBranchAuthored {
  public:
    GameModeOutcomeBranch() = default;
    GameModeOutcomeBranch(const GameModeOutcomeBranch& o) : Cloneable(o), GameModeOutcomeBranchAuthored(o) {}

  protected:
    varnel::IActorState* InitialState() override { return nullptr; }
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void PickChild() override;
};

}  // namespace qv
