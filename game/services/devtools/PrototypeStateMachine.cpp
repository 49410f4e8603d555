/*
 * Passes each update on to the one state the machine holds; the prototype states only log a line
 * per call.
 */
#include "game/services/devtools/PrototypeStateMachine.h"

#include "platform/core/Log.h"
#include "platform/debugpanel/DebugPanel.h"

namespace qv {

void StateMachine::ChangeState(std::unique_ptr<IState> newState) {
    if (currentState) currentState->Exit();
    // The old state is destroyed here, so its Exit has to run first.
    currentState = std::move(newState);
    if (currentState) currentState->Enter();
}

void StateMachine::Update() {
    if (currentState) currentState->Execute();
}

void EnemyBehaviour::Update() {
    if (platform::DebugPanel::IsEnabled()) stateMachine.Update();
}

void TestState::Enter() { platform::Log::Message(kEnterLine); }
void TestState::Execute() { platform::Log::Message(kExecuteLine); }
void TestState::Exit() { platform::Log::Message(kExitLine); }

}  // namespace qv
