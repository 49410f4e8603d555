/*
 * Joins the actor to the game-mode controller on start and takes it out on finish, calling a hook
 * for derived classes after each.
 */
#include "framework/mains/application/GameModeActor.h"

#include "framework/mains/application/VizizozGameModeBehaviourController.h"

namespace varnel {

void GameModeActor::Start() {
    VizizozGameModeBehaviourController::Register(*this);
    OnStartAfterRegister();
}

void GameModeActor::OnDestroy() {
    Actor::OnDestroy();
    // Runs the finish step here too, so an actor destroyed before it finished still leaves the
    // controller.
    FinishAction();
}

void GameModeActor::FinishAction() {
    Actor::FinishAction();
    VizizozGameModeBehaviourController::Unregister(*this);
    OnValidFinishAfterUnregister();
}

}  // namespace varnel
