#pragma once

#include <cstdint>

namespace varnel {

class MainBehaviour;

// Names a game-mode phase in authored settings. OnDestroy and None match no phase hook; the
// stopped and continue phases have no value.
enum class GameModeEventType : int32_t {
    GameModePrepare = 0,  // the initialize phase
    GameModeGreet = 1,
    GameModeStart = 2,
    GameModeEnding = 3,
    GameModeEnded = 4,  // the end phase
    GameModeFinalize = 5,
    OnDestroy = 990,
    None = 999,
};

// The phases at which a game-mode main initialises, begins and stops itself.
struct GameModeMainModes {
    GameModeEventType _initMode = GameModeEventType::GameModePrepare;
    GameModeEventType _beginMode = GameModeEventType::GameModeStart;
    GameModeEventType _stopMode = GameModeEventType::GameModeEnded;
};

namespace GameModeMainSteps {

// At a phase: initialise, then begin, then stop, each when its mode names the phase.
void Follow(MainBehaviour& main, const GameModeMainModes& modes, GameModeEventType phase);
// At finalize only the stop is tested.
void FollowFinalize(MainBehaviour& main, const GameModeMainModes& modes);

}  // namespace GameModeMainSteps

}  // namespace varnel
