/*
 * Keeps two branches on the child that matches the game mode. Entering a branch subscribes
 * PickChild to the update and leaving it unsubscribes; in between, each update reads
 * GameModeStatusProvider and switches child if needed.
 */
#include "game/shell/gamemode/GameModeBranches.h"

#include "game/common/GameModeProviders.h"
#include "game/common/UpdateFollowing.h"

namespace qv {

void GameModeFollowingBranch::OnAnyEnter() {
    BranchMonoStateComponent::OnAnyEnter();
    FollowUpdate<&GameModeFollowingBranch::PickChild>(*this, _subscribed, true);
}

void GameModeFollowingBranch::OnAnyExit() {
    BranchMonoStateComponent::OnAnyExit();
    // Uses the same _subscribed as the entry, so the update that was joined is the one that is
    // left.
    FollowUpdate<&GameModeFollowingBranch::PickChild>(*this, _subscribed, false);
}

void GameModeStatusStateMachine::OnInitialize(varnel::IScriptableObjectPool* pool) {
    for (varnel::StateField* state : {&_branchingInitial, &_greet, &_running, &_ended})
        state->InitializeIfNeedsInitialize(pool);
}

void GameModeStatusStateMachine::PickChild() {
    if (GameModeStatusProvider::IsGameModeRunning()) {
        // PickChild runs every frame, so a child that is already entered must not be entered
        // again.
        SwitchStateIfNotEntered(_running.State());
    } else if (GameModeStatusProvider::IsGameModeEnded()) {
        SwitchStateIfNotEntered(_ended.State());
    } else if (GameModeStatusProvider::IsGameModeGreet()) {
        SwitchStateIfNotEntered(_greet.State());
    }
}

void GameModeOutcomeBranch::OnInitialize(varnel::IScriptableObjectPool* pool) {
    for (varnel::StateField* state : {&_inconclusive, &_win, &_lose})
        state->InitializeIfNeedsInitialize(pool);
}

void GameModeOutcomeBranch::PickChild() {
    if (GameModeStatusProvider::IsOutcomeWin()) {
        SwitchStateIfNotEntered(_win.State());
    } else if (GameModeStatusProvider::IsOutcomeLose()) {
        SwitchStateIfNotEntered(_lose.State());
    } else {
        // Unlike the status machine, this branch has a final else, so every pick names a child.
        SwitchStateIfNotEntered(_inconclusive.State());
    }
}

}  // namespace qv
