/*
 * Compares a main's authored modes with the phase just reached and calls the steps that match.
 */
#include "framework/mains/application/GameModeEventType.h"

#include "framework/mains/MainBehaviour.h"

namespace varnel::GameModeMainSteps {

void Follow(MainBehaviour& main, const GameModeMainModes& modes, GameModeEventType phase) {
    // Separate tests rather than a chain: with init and begin modes both GameModeStart, one call
    // initialises and then begins.
    if (modes._initMode == phase) main.InitializeIfNot();
    if (modes._beginMode == phase) main.BeginIfNot();
    if (modes._stopMode == phase) main.StopIfNot();
}

void FollowFinalize(MainBehaviour& main, const GameModeMainModes& modes) {
    if (modes._stopMode == GameModeEventType::GameModeFinalize) main.StopIfNot();
}

}  // namespace varnel::GameModeMainSteps
