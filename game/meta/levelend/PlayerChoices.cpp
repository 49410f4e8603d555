/*
 * Puts three player-choice variables into a blackboard, and when the application is prepared
 * resolves the ability list and looks up the blackboard that a key names.
 */
#include "game/meta/levelend/PlayerChoices.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/Errors.h"

namespace qv {

void PlayerChoicesVBO::ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) {
    _currentDeck.InstallVariableTo(blackboard, false, {});
    _isSomethingDone.InstallVariableTo(blackboard, false, false);
    _levelAttemptCount.InstallVariableTo(blackboard, false, 0);
}

void PlayerChoicesHandlingSAB::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    _abilities.Get(nullptr);
    if (!_key) throw platform::NullReferenceError("The player choices name no blackboard");
    // The result goes unused; the call matters because it fails on an unregistered blackboard.
    varnel::GlobalBlackboardKeeper::Get(*_key);
}

}  // namespace qv
