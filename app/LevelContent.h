#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"

namespace qvplay {

// One play of a level as the summary reports it.
struct LevelResult {
    std::string scene;
    int attempt = 0;  // 1 for the first play of the level
    int hostsTaken = 0;
    // Abilities the player used: its own and its hosts'.
    int abilitiesUsed = 0;
    int kills = 0;
    std::string outcome;
};

// What the levels share with the main scene.
struct LevelWiring {
    varnel::BlackboardKey* mainKey = nullptr;
    varnel::ConfigurableBlackboard* board = nullptr;
    varnel::intCVK* attempts = nullptr;
    varnel::boolCVK* applicationInjected = nullptr;
    platform::Ref<varnel::EventSignalContainer> applicationInjectedEvent;
    platform::Ref<varnel::EventSignalContainer> levelWin, levelLose, gameModeStopped, gameModeContinue,
        requestFinalize, requestStart;
    // Seconds after a level shows at which the thumb taps its play button.
    float startAfter = 0.5f;
    std::vector<LevelResult> results;
};

// The play's line of the summary, with the coins held after it.
std::string SummaryLine(const LevelResult& play, int coins);

// The main scene's part: the main groups with their keys, the attempt count, the restart countdown
// (which asks for the finalize, the same level again, after a lost level) and the on-screen
// joystick.
void BuildLevelServices(LevelWiring& wiring);
// A level: its flow, its ground, its agents with their minds, bodies and abilities, its props and
// obstacles, the HUD's skill button and the thumb that plays it.
void BuildLevelContent(LevelWiring& wiring, const std::string& scene);

}  // namespace qvplay
