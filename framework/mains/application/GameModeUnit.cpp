/*
 * Registers the unit with the game-mode controller on start and unregisters it on destroy, calling
 * a hook after each.
 */
#include "framework/mains/application/GameModeUnit.h"

#include "framework/mains/application/VizizozGameModeBehaviourController.h"

namespace varnel {

void GameModeUnit::Start() {
    VizizozGameModeBehaviourController::Register(*this);
    OnStartAfterRegister();
}

void GameModeUnit::OnUnitDestroy() {
    Unit::OnUnitDestroy();
    VizizozGameModeBehaviourController::Unregister(*this);
    OnUnitDestroyAfterUnregister();
}

}  // namespace varnel
